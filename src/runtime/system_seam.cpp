// The real platform calls and the seam that holds them.
#include "runtime/system_seam.h"

namespace {
SystemSeam realCalls{&MessageBoxA, &ExitProcess};
SystemSeam seam = realCalls;
}

SystemSeam& CurrentSystemSeam() { return seam; }

void UseRealSystemCalls() { seam = realCalls; }
