#include "runtime/system_seam.h"

namespace {
SystemSeam realCalls{&MessageBoxA, &ExitProcess};
SystemSeam seam = realCalls;
}

SystemSeam& CurrentSystemSeam() { return seam; }

void UseRealSystemCalls() { seam = realCalls; }
