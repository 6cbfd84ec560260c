// The equation of time: how far the true Sun runs ahead of the mean Sun, by Spencer's series.
#pragma once

#include <cstdint>

// Minutes the apparent solar time is ahead of the mean solar time at a moment (UTC seconds since
// 1970): about -14 in February, +16.5 in early November.
double EquationOfTimeMinutes(int64_t utc);
