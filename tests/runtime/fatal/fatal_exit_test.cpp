// The fatal boxes and the way out, through the seam and whole in a child process.
#include <windows.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "runtime/memory/heap_block.h"
#include "runtime/fatal/runtime_error.h"
#include "support/fatal_capture.h"
#include "support/gbk.h"
#include "support/window_texts.h"

namespace {

int teardowns;
void CountTeardown() { ++teardowns; }
void FaultDuringTeardown()
{
    ++teardowns;
    ReportRuntimeError(IndexBeyondLast, 0);
}

TEST(FatalExit, RuntimeErrorShowsItsBoxRunsTheCallbackOnceAndExitsWithZero)
{
    FatalCapture capture;
    teardowns = 0;
    RegisterExitCallback(&CountTeardown);
    try {
        ReportRuntimeError(1, 0x12AB34);
        FAIL() << "returned";
    } catch (const ProcessExit& exit) {
        EXPECT_EQ(exit.code, 0u);
    }
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_EQ(capture.boxes()[0].text, "program internal error number is 1. (0x12AB34h)");
    EXPECT_EQ(capture.boxes()[0].caption, "error");
    EXPECT_EQ(capture.boxes()[0].style, unsigned(MB_OK | MB_ICONERROR));
    EXPECT_EQ(teardowns, 1);
}

TEST(FatalExit, NegativeCodesAndContextsAreShownSignedAndInUpperCaseHex)
{
    FatalCapture capture;
    EXPECT_THROW(ReportRuntimeError(-6, 0xDEADBEEF), ProcessExit);
    EXPECT_EQ(capture.boxes().at(0).text, "program internal error number is -6. (0xDEADBEEFh)");
}

TEST(FatalExit, ExhaustedHeapShowsTheOutOfMemoryBox)
{
    FatalCapture capture;
    teardowns = 0;
    RegisterExitCallback(&CountTeardown);
    try {
        AllocateBlock(0xFFFFFF00u);
        FAIL() << "returned";
    } catch (const ProcessExit& exit) {
        EXPECT_EQ(exit.code, 0u);
    }
    ASSERT_EQ(capture.boxes().size(), 1u);
    EXPECT_EQ(capture.boxes()[0].text, Gbk(u8"内存不足"));
    EXPECT_EQ(capture.boxes()[0].caption, "error");
    EXPECT_EQ(capture.boxes()[0].style, unsigned(MB_OK | MB_ICONERROR));
    EXPECT_EQ(teardowns, 1);
}

TEST(FatalExit, RuntimeExitPassesItsCodeAfterTheCallback)
{
    FatalCapture capture;
    teardowns = 0;
    RegisterExitCallback(&CountTeardown);
    try {
        RuntimeExit(7);
        FAIL() << "returned";
    } catch (const ProcessExit& exit) {
        EXPECT_EQ(exit.code, 7u);
    }
    EXPECT_EQ(teardowns, 1);
    EXPECT_TRUE(capture.boxes().empty());
}

TEST(FatalExit, AFaultDuringTheCallbackEndsWithZeroWithoutASecondTeardown)
{
    FatalCapture capture;
    teardowns = 0;
    RegisterExitCallback(&FaultDuringTeardown);
    try {
        RuntimeExit(3);
        FAIL() << "returned";
    } catch (const ProcessExit& exit) {
        EXPECT_EQ(exit.code, 0u);
    }
    EXPECT_EQ(teardowns, 1);
    EXPECT_EQ(capture.boxes().size(), 1u);
}

// The whole path in a child process: the real box, the real end of the process.
std::string Hex(const char* bytes)
{
    std::string out;
    char digits[3];
    for (; *bytes; ++bytes) {
        wsprintfA(digits, "%02X", static_cast<unsigned char>(*bytes));
        out += digits;
    }
    return out;
}

// This process's box titled "error", once it shows its text.
HWND FindOwnErrorBox()
{
    HWND box = nullptr;
    while ((box = FindWindowExA(nullptr, box, "#32770", "error"))) {
        DWORD process = 0;
        GetWindowThreadProcessId(box, &process);
        if (process == GetCurrentProcessId() && IsWindowVisible(box) && GetDlgItem(box, 0xFFFF)) return box;
    }
    return nullptr;
}

DWORD WINAPI DismissErrorBox(void*)
{
    for (int tries = 0; tries < 3000; ++tries, Sleep(10)) {
        HWND box = FindOwnErrorBox();
        if (!box) continue;
        std::fprintf(stderr, "box:%s:\n", Hex(GbkOfWide(WideTextOf(GetDlgItem(box, 0xFFFF))).c_str()).c_str());
        std::fflush(stderr);
        // Pressing OK until the box is gone: a press that arrives while it is still being set up may be lost.
        while (IsWindow(box)) {
            PostMessageA(box, WM_COMMAND, IDOK, 0);
            Sleep(50);
        }
        return 0;
    }
    std::fprintf(stderr, "no box appeared\n");
    std::fflush(stderr);
    ExitProcess(3);
}

void ReportTeardown()
{
    std::fprintf(stderr, "teardown\n");
    std::fflush(stderr);
}

void WatchForTheBox()
{
    RegisterExitCallback(&ReportTeardown);
    CloseHandle(CreateThread(nullptr, 0, &DismissErrorBox, nullptr, 0, nullptr));
}

TEST(FatalExitDeathTest, RuntimeErrorInAChildProcess)
{
    std::string expected = "box:" + Hex("program internal error number is 1. (0x12AB34h)") + ":\nteardown\n$";
    EXPECT_EXIT(
        {
            WatchForTheBox();
            ReportRuntimeError(1, 0x12AB34);
        },
        testing::ExitedWithCode(0), expected);
}

TEST(FatalExitDeathTest, OutOfMemoryInAChildProcess)
{
    std::string expected = "box:" + Hex(Gbk(u8"内存不足").c_str()) + ":\nteardown\n$";
    EXPECT_EXIT(
        {
            WatchForTheBox();
            AllocateBlock(0xFFFFFF00u);
        },
        testing::ExitedWithCode(0), expected);
}

}  // namespace
