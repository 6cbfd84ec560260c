// The framework keeps window handles, module handles and addresses as signed 32-bit integers.
#pragma once

#include <windows.h>

#include <cstdint>

static_assert(sizeof(void*) == 4, "the framework's 32-bit fields hold pointers: build for 32-bit Windows");

inline int32_t HandleValue(const void* handle) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(handle)); }
inline HWND AsWindow(int32_t handle) { return reinterpret_cast<HWND>(static_cast<intptr_t>(handle)); }
inline HINSTANCE AsInstance(int32_t handle) { return reinterpret_cast<HINSTANCE>(static_cast<intptr_t>(handle)); }
