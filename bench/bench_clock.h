// The benchmarks' clock: the runtime's seconds on the performance counter.
#pragma once

#include "runtime/system/seconds_now.h"
