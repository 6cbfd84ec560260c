// The real platform calls and the seam that holds them.
#include "runtime/fatal/system_seam.h"

namespace {
SystemSeam realCalls{&MessageBoxW, &ExitProcess};
SystemSeam seam = realCalls;
}

SystemSeam& CurrentSystemSeam() { return seam; }

void UseRealSystemCalls() { seam = realCalls; }
