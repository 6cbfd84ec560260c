// The readings of the built-in surnames as surnames: a reviewed table of their own.
#pragma once

#include <cstdint>

// A built-in surname and its reading as one word (lower-case Hanyu Pinyin with tone marks, GBK).
struct SurnameReading {
    const char* surname;
    const char* reading;
};

extern const SurnameReading SurnameReadings[];
extern const int32_t SurnameReadingCount;

// The reading of the surname given by its bytes when it is one of the built-in surnames, else null.
const char* FindSurnameReading(const char* surname, uint32_t length);
