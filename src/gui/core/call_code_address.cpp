// CallCodeAddress and its machine-code stub.
#include "gui/core/call_code_address.h"

// The stub is assembled into .text, not kept as bytes in a data block: with DEP on, executing
// data faults. Entered as a stdcall routine of four arguments; pushes the elements from the
// last down to the first, calls the routine, removes the pushed arguments when the caller is to
// clean, and returns the routine's result, removing its own four arguments.
asm(R"(
    .text
    .globl _CallCodeStub@16
    .def _CallCodeStub@16; .scl 2; .type 32; .endef
_CallCodeStub@16:
    pushl %ebp
    movl %esp, %ebp
    pushl %esi
    pushl %edi
    movl 12(%ebp), %esi
    movl 16(%ebp), %ecx
    movl %ecx, %edi
1:
    testl %ecx, %ecx
    jz 2f
    pushl -4(%esi,%ecx,4)
    decl %ecx
    jmp 1b
2:
    call *8(%ebp)
    cmpl $0, 20(%ebp)
    je 3f
    leal (%esp,%edi,4), %esp
3:
    popl %edi
    popl %esi
    popl %ebp
    ret $16
)");

int32_t CallCodeAddress(int32_t address, ArrayValue arguments, Optional<bool> callerCleans)
{
    int32_t count = ArrayElementCount(arguments);
    int32_t* elements = count > 0 ? ArrayElements<int32_t>(arguments) : nullptr;
    return static_cast<int32_t>(CallWindowProcW(&CallCodeStub, reinterpret_cast<HWND>(address),
                                                static_cast<UINT>(reinterpret_cast<uintptr_t>(elements)),
                                                static_cast<WPARAM>(count), callerCleans.Or(false) ? 1 : 0));
}
