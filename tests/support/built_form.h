// A fixture that brings the program up in-process as far as the message loop: the objects, the
// tables, the registries and the whole main form, with real windows. Tear-down as the program's.
#pragma once

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "gui/core/control_object.h"

class BuiltForm : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The start-up steps before BuildMainForm.
    static void PrepareStartUp();
    // What the message loop would handle first: the browser panel comes then.
    static void HandleQueuedMessages();

    // Ends the program's form as a close of the window does (its placement stored), and starts
    // it again as the next run would.
    void Restart();

    HWND Main() const;
    static HWND Of(const ControlObject* object);
    static std::string TextOf(HWND window);  // WindowTextOf
    // BM_CLICK, then what a handler threw.
    static void Click(const ControlObject* button);
    static void Type(const ControlObject* box, const std::string& text);

    // Makes 300000 names and, while they go in, asks for the dialog titled title by its window-menu
    // item (sent and posted) and by Ctrl+key from the list, closing any that opens: gives how
    // many opened (none while the command gate holds). Fails the test when the batch never pumped.
    int DialogsOpenedDuringABatch(UINT command, char key, const std::wstring& title);
};

// Removes the program's key with every value it stores, as on a machine it has never run on.
void DeleteStoredSettings();

// Stores a value of any type and bytes under the program's key, as another hand could.
void StoreRaw(const char* name, DWORD type, const void* data, DWORD size);

// The stored DWORD, or -1 when there is none (or the value is of another type).
long long StoredDword(const char* name);

// The built form with nothing stored before a test and nothing left after it.
class FormWithNothingStored : public BuiltForm {
protected:
    void SetUp() override
    {
        DeleteStoredSettings();
        BuiltForm::SetUp();
    }
    void TearDown() override
    {
        BuiltForm::TearDown();
        DeleteStoredSettings();
    }
    HMENU Menu() const { return GetSystemMenu(Main(), FALSE); }
};
