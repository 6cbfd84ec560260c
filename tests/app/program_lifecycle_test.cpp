// The whole program run in-process: the start-up order, the ways out, one tear-down each.
#include "app/program_lifecycle.h"

#include <windows.h>

#include <cstdio>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/form/form_objects.h"
#include "app/main_form.h"
#include "app/form/lifecycle_watch.h"
#include "gui/core/control_registry.h"
#include "gui/core/window_handle.h"
#include "runtime/fatal/fatal_guard.h"
#include "runtime/fatal/runtime_error.h"
#include "runtime/fatal/system_seam.h"
#include "support/fatal_capture.h"
#include "support/gbk.h"

namespace {

std::vector<std::string> steps;

const char* StepName(LifecycleStep step)
{
    switch (step) {
    case LifecycleStep::ObjectConstructed: return "construct";
    case LifecycleStep::NameTablesCreated: return "tables created";
    case LifecycleStep::RegistriesCreated: return "registries created";
    case LifecycleStep::ExitRoutineRegistered: return "exit routine registered";
    case LifecycleStep::ModuleRecorded: return "module recorded";
    case LifecycleStep::TearDownStarted: return "tear-down";
    case LifecycleStep::ObjectDestroyed: return "destroy";
    case LifecycleStep::NameTablesReleased: return "tables released";
    case LifecycleStep::RegistriesFreed: return "registries freed";
    }
    return "?";
}

void RecordStep(LifecycleStep step, const char* what)
{
    steps.push_back(std::string(StepName(step)) + (what ? std::string(" ") + what : ""));
}

// What the user does once the loop runs, from a thread timer that fires inside it.
void (*userAction)();
void CALLBACK ActLater(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    userAction();
}

void RunProgramThen(void (*action)())
{
    userAction = action;
    SetTimer(nullptr, 0, 10, &ActLater);
    RunProgram();
}

std::vector<std::string> ExpectedRun()
{
    static const char* const objects[] = {
        "MainWindow",  "NameListBox", "SurnameLabel",   "SurnameBox", "MaleRadio",  "FemaleRadio",  "CountLabel",
        "CountBox",    "ClearButton", "GenerateButton", "CopyButton", "ExitButton", "BrowserPanel",
    };
    std::vector<std::string> run;
    for (const char* object : objects) run.push_back(std::string("construct ") + object);
    for (const char* step : {"tables created", "registries created", "exit routine registered", "module recorded",
                             "tear-down"})
        run.push_back(step);
    for (const char* object : objects) run.push_back(std::string("destroy ") + object);
    run.push_back("tables released");
    run.push_back("registries freed");
    return run;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += "  " + line + "\n";
    return text;
}

class ProgramLifecycle : public ::testing::Test {
protected:
    void SetUp() override
    {
        steps.clear();
        WatchLifecycle(&RecordStep);
    }
    void TearDown() override
    {
        WatchLifecycle(nullptr);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
};

TEST_F(ProgramLifecycle, ClosingTheWindowEndsWithCodeZeroAfterOneTearDownInOrder)
{
    FatalCapture capture;
    uint32_t code = 0xBAD;
    try {
        // The user closes the window (the close box sends WM_CLOSE, whose default destroys it).
        RunProgramThen([] { PostMessageA(AsWindow(MainWindowHandle), WM_CLOSE, 0, 0); });
    } catch (const ProcessExit& exit) {
        code = exit.code;
    }
    EXPECT_EQ(code, 0u);
    std::vector<std::string> expected = ExpectedRun();
    EXPECT_EQ(steps, expected) << "steps:\n" << Joined(steps) << "expected:\n" << Joined(expected);
    EXPECT_TRUE(capture.boxes().empty());
    EXPECT_EQ(MainWindow, nullptr);
    EXPECT_EQ(BrowserPanel, nullptr);
    EXPECT_EQ(MainWindowHandle, 0);
    EXPECT_EQ(ModuleInstance, 0);
}

// The exit button ends the process for real from inside its click, so it runs in a child
// process that reports on standard error: "T" for each tear-down, "D" for the main window's
// destruction event.
void ReportOnStandardError(LifecycleStep step, const char*)
{
    if (step == LifecycleStep::TearDownStarted) std::fputs("T", stderr);
}

TEST(ProgramLifecycleDeathTest, TheExitButtonEndsWithCodeZeroAfterOneTearDownAndNoDestruction)
{
    EXPECT_EXIT(
        {
            WatchLifecycle(&ReportOnStandardError);
            RunProgramThen([] {
                MainWindow->OnDestroyed([] { std::fputs("D", stderr); });
                SendMessageA(AsWindow(ExitButton->handle), BM_CLICK, 0, 0);
                std::fputs("returned", stderr);
            });
        },
        ::testing::ExitedWithCode(0), "^T$");
}

// A fatal fault while the program runs: its box (answered here, "B"), then one tear-down ("T"),
// then the real end of the process.
int WINAPI AnswerFatalBox(HWND, LPCWSTR, LPCWSTR, UINT)
{
    std::fputs("B", stderr);
    return IDOK;
}

TEST(ProgramLifecycleDeathTest, AFatalErrorWhileRunningEndsWithCodeZeroAfterItsBoxAndOneTearDown)
{
    EXPECT_EXIT(
        {
            WatchLifecycle(&ReportOnStandardError);
            CurrentSystemSeam().messageBox = &AnswerFatalBox;
            RunProgramThen([] {
                ReportRuntimeError(IndexBeyondLast, 0);
                std::fputs("returned", stderr);
            });
        },
        ::testing::ExitedWithCode(0), "^BT$");
}

// A C++ exception thrown by a click handler reaches the message loop and leaves RunProgram;
// the program's entry guard turns it into the out-of-memory fault: its box ("M" when it is the
// out-of-memory text), one tear-down ("T"), code 0 — never std::terminate.
// The box is given its text in UTF-16: "内存不足".
int WINAPI AnswerOutOfMemoryBox(HWND, LPCWSTR text, LPCWSTR, UINT)
{
    std::fputs(std::wstring(text) == L"\u5185\u5B58\u4E0D\u8DB3" ? "M" : "?", stderr);
    return IDOK;
}

struct ThrowingClick {
    const char* name;
    void (*body)();
};

const ThrowingClick throwingClicks[] = {
    {"bad_alloc",
     [] {
         RunProgramThen([] {
             GenerateButton->OnClick([] { throw std::bad_alloc(); });
             PostMessageA(AsWindow(GenerateButton->handle), BM_CLICK, 0, 0);
         });
     }},
    {"runtime_error",
     [] {
         RunProgramThen([] {
             CopyButton->OnClick([] { throw std::runtime_error("unexpected"); });
             PostMessageA(AsWindow(CopyButton->handle), BM_CLICK, 0, 0);
         });
     }},
};

TEST(ProgramLifecycleDeathTest, AnExceptionFromAHandlerEndsAsTheOutOfMemoryFaultWithOneTearDown)
{
    for (const ThrowingClick& click : throwingClicks) {
        SCOPED_TRACE(click.name);
        EXPECT_EXIT(
            {
                WatchLifecycle(&ReportOnStandardError);
                CurrentSystemSeam().messageBox = &AnswerOutOfMemoryBox;
                RunGuarded(click.body);
                std::fputs("returned", stderr);
            },
            ::testing::ExitedWithCode(0), "^MT$");
    }
}

// No main window: a hook refuses the creation of every "MyWindow" window.
int refusedCreations;
int otherCreations;
LRESULT CALLBACK RefuseMainWindow(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        const char* name = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs->lpszClass;
        if (HIWORD(reinterpret_cast<uintptr_t>(name)) && lstrcmpiA(name, "MyWindow") == 0) {
            ++refusedCreations;
            return 1;
        }
        ++otherCreations;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(ProgramLifecycle, AMainWindowThatCannotBeCreatedEndsTheProgramAfterOneTearDown)
{
    FatalCapture capture;
    refusedCreations = otherCreations = 0;
    HHOOK hook = SetWindowsHookExA(WH_CBT, &RefuseMainWindow, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    uint32_t code = 0xBAD;
    try {
        RunProgram();
    } catch (const ProcessExit& exit) {
        code = exit.code;
    }
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(refusedCreations, 1);
    EXPECT_EQ(otherCreations, 0) << "no control is made without its parent";
    EXPECT_EQ(steps, ExpectedRun()) << Joined(steps);
}

int teardowns;
void CountTeardown() { ++teardowns; }
void SayTornDown()
{
    std::fputs("torn down\n", stderr);
    std::fflush(stderr);
}

TEST(ExitProgram, RunsTheExitCallbackAndEndsWithCodeZero)
{
    FatalCapture capture;
    teardowns = 0;
    RegisterExitCallback(&CountTeardown);
    try {
        ExitProgram();
        FAIL() << "returned";
    } catch (const ProcessExit& exit) {
        EXPECT_EQ(exit.code, 0u);
    }
    EXPECT_EQ(teardowns, 1);
    EXPECT_TRUE(capture.boxes().empty());
}

TEST(ExitProgramDeathTest, EndsTheRealProcessWithCodeZeroAfterTearDown)
{
    EXPECT_EXIT(
        {
            RegisterExitCallback(&SayTornDown);
            ExitProgram();
        },
        testing::ExitedWithCode(0), "torn down");
}

}  // namespace
