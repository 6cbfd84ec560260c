// The readings of known surnames that are not built in, for a surname the user types: a
// reviewed table of its own.
#pragma once

#include <cstdint>

#include "namegen/readings/surname_readings.h"

extern const SurnameReading TypedSurnameReadings[];
extern const int32_t TypedSurnameReadingCount;

// The reading of the typed surname given by its bytes when the table has it, else null.
const char* FindTypedSurnameReading(const char* surname, uint32_t length);
