// Calling a routine known only by its address, with a list of 32-bit arguments.
#pragma once

#include <windows.h>

#include <cstdint>

#include "gui/core/optional.h"
#include "runtime/memory/array.h"

// Calls the routine at address with the int32 elements of arguments (element 1 first; an empty
// or null array passes none) and returns its 32-bit result. callerCleans omitted or false: the
// routine removes its own arguments (stdcall); true: the call removes them afterwards (cdecl).
int32_t CallCodeAddress(int32_t address, ArrayValue arguments, Optional<bool> callerCleans = {});

// The stub behind CallCodeAddress, shaped as a window procedure so that CallWindowProcW can run
// it: (routine, first element, element count, callerCleans). It lives in .text, where DEP lets
// it run.
extern "C" LRESULT CALLBACK CallCodeStub(HWND routine, UINT elements, WPARAM count, LPARAM callerCleans);
