// What the framework's tests share: fresh registries per test, recording handlers, helpers
// to pump messages and to read windows back.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "gui/core/control_object.h"
#include "gui/core/control_registry.h"
#include "support/window_texts.h"

// One recording handler per handler field of a RegistryEntry.
enum class Field {
    None,
    LeftDown,
    LeftUp,
    DoubleClick,
    RightDown,
    RightUp,
    SpareA,
    GotFocus,
    LostFocus,
    Key,
    KeyUp,
    ContentUpdating,
    Resized,
    Created,
    Destroyed,
    SelectionAccepted,
    SelectionChanged,
    Click,
    ContentChanged,
};
const char* FieldName(Field field);
std::ostream& operator<<(std::ostream& out, Field field);

// The handlers that ran, in order.
std::vector<Field>& HandlerLog();
// The recording handler of a field, and the entry member it belongs in.
Handler RecorderOf(Field field);
Handler RegistryEntry::*MemberOf(Field field);
// Every handler field of the entry gets its own recorder.
void AttachAllRecorders(RegistryEntry& entry);
// The handler fields in entry order.
extern const Field AllFields[18];

// Objects as the program holds them: a runtime block, Destroy and release at the end.
template <class Object>
class TestObject {
public:
    TestObject() : object_(Object::Construct()) {}
    ~TestObject()
    {
        object_->Destroy();
        ReleaseObject(object_);
    }
    TestObject(const TestObject&) = delete;
    TestObject& operator=(const TestObject&) = delete;
    Object* operator->() const { return object_; }
    Object& operator*() const { return *object_; }
    Object* get() const { return object_; }

private:
    Object* object_;
};

// Every test starts from fresh registries and no main window, and ends with its windows gone.
class FrameworkTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Dispatches every queued message (WM_QUIT included, which it reports).
bool PumpMessages();
// Pumps until condition holds or about two seconds have passed; whether it held.
template <class Condition>
bool PumpUntil(Condition condition)
{
    for (int round = 0; round < 200; ++round) {
        PumpMessages();
        if (condition()) return true;
        Sleep(10);
    }
    return condition();
}
// Whether a WM_QUIT is waiting, and its exit code; the message is removed.
bool TakeQuitMessage(WPARAM* code);

DWORD StyleOf(HWND window);
DWORD ExtendedStyleOf(HWND window);
int ChildWindowCount(HWND parent);
RECT WindowRectOf(HWND window);

// A message that reached a plain window's own procedure.
struct PlainMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const PlainMessage&) const = default;
};
std::ostream& operator<<(std::ostream& out, const PlainMessage& message);

// A hidden top-level window of the test's own class "TestPlainWindow", which the framework
// did not create; its procedure logs every message into PlainLog() and passes it on.
HWND CreatePlainWindow();
std::vector<PlainMessage>& PlainLog();
