// CallCodeAddress: argument order, both clean-up conventions, the result, and a balanced stack.
#include "gui/core/call_code_address.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "runtime/memory/array.h"
#include "runtime/text/owned_text.h"

// Calls stub(routine, elements, count, callerCleans) directly and reports by how many bytes
// the stack pointer differs afterwards from before the four arguments were pushed (0 when the
// stub balanced it), storing the stub's result. Written in assembly so no compiler code
// repairs the stack in between.
extern "C" int32_t MeasureStubStack(void* stub, int32_t routine, const int32_t* elements, int32_t count,
                                    int32_t callerCleans, int32_t* result);
asm(R"(
    .text
    .globl _MeasureStubStack
_MeasureStubStack:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    movl %esp, %ebx
    pushl 24(%ebp)
    pushl 20(%ebp)
    pushl 16(%ebp)
    pushl 12(%ebp)
    call *8(%ebp)
    movl 28(%ebp), %ecx
    movl %eax, (%ecx)
    movl %esp, %eax
    subl %ebx, %eax
    movl %ebx, %esp
    popl %ebx
    popl %ebp
    ret
)");

namespace {

int32_t __stdcall SubtractStd(int32_t a, int32_t b) { return a - b; }
int32_t __cdecl SubtractC(int32_t a, int32_t b) { return a - b; }
int32_t __stdcall FortyTwo() { return 42; }
int32_t __stdcall Combine(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e)
{
    return (((a * 10 + b) * 10 + c) * 10 + d) * 10 + e;
}

int32_t Address(const void* routine) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(routine)); }

struct CallCase {
    const char* what;
    const void* routine;
    std::initializer_list<int32_t> arguments;
    Optional<bool> callerCleans;
    int32_t expected;
};

const CallCase callCases[] = {
    {"stdcall, two arguments, element 1 first", reinterpret_cast<const void*>(&SubtractStd), {10, 3}, {}, 7},
    {"stdcall, clean-up said explicitly", reinterpret_cast<const void*>(&SubtractStd), {3, 10}, false, -7},
    {"cdecl, the call removes the arguments", reinterpret_cast<const void*>(&SubtractC), {10, 3}, true, 7},
    {"no arguments", reinterpret_cast<const void*>(&FortyTwo), {}, {}, 42},
    {"five arguments in order", reinterpret_cast<const void*>(&Combine), {1, 2, 3, 4, 5}, {}, 12345},
};

OwnedArray Arguments(std::initializer_list<int32_t> values)
{
    OwnedArray array(CreateArray(static_cast<int32_t>(values.size()), sizeof(int32_t)), ElementOwnership::Inline);
    int32_t index = 1;
    for (int32_t value : values) ArrayElementAt<int32_t>(array.get(), index++) = value;
    return array;
}

TEST(CallCodeAddress, PassesTheElementsInOrderAndReturnsTheResult)
{
    for (const CallCase& c : callCases) {
        SCOPED_TRACE(c.what);
        OwnedArray arguments = Arguments(c.arguments);
        EXPECT_EQ(CallCodeAddress(Address(c.routine), arguments.get(), c.callerCleans), c.expected);
    }
}

TEST(CallCodeAddress, TheStubLeavesTheStackAsItFoundIt)
{
    for (const CallCase& c : callCases) {
        SCOPED_TRACE(c.what);
        OwnedArray arguments = Arguments(c.arguments);
        int32_t count = arguments.count();
        int32_t result = 0;
        int32_t drift = MeasureStubStack(reinterpret_cast<void*>(&CallCodeStub), Address(c.routine),
                                         count ? ArrayElements<int32_t>(arguments.get()) : nullptr, count,
                                         c.callerCleans.Or(false) ? 1 : 0, &result);
        EXPECT_EQ(drift, 0);
        EXPECT_EQ(result, c.expected);
    }
}

TEST(CallCodeAddress, ANullArrayPassesNoArguments)
{
    EXPECT_EQ(CallCodeAddress(Address(reinterpret_cast<const void*>(&FortyTwo)), nullptr), 42);
}

// With DEP on, code outside an executable section faults; the stub must be real code.
TEST(CallCodeAddress, TheStubLivesInExecutableMemory)
{
    MEMORY_BASIC_INFORMATION info{};
    ASSERT_NE(VirtualQuery(reinterpret_cast<const void*>(&CallCodeStub), &info, sizeof info), 0u);
    const DWORD executable = PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    EXPECT_NE(info.Protect & executable, 0u) << std::hex << info.Protect;
}

}  // namespace
