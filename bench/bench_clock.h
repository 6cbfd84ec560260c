// The benchmarks' clock: the runtime's seconds on the performance counter.
#pragma once

#include "runtime/seconds_now.h"
