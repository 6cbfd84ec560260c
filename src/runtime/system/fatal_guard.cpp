// RunGuarded: the program's entry runs everything inside it.
#include "runtime/system/fatal_guard.h"

#include "runtime/system/runtime_error.h"

void RunGuarded(void (*body)())
{
    try {
        body();
    } catch (...) {
        ReportOutOfMemory();
    }
}
