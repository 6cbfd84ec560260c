// RunGuarded: the program's entry runs everything inside it.
#include "runtime/fatal/fatal_guard.h"

#include "runtime/fatal/runtime_error.h"

void RunGuarded(void (*body)())
{
    try {
        body();
    } catch (...) {
        ReportOutOfMemory();
    }
}
