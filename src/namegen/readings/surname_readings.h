// The readings of the built-in surnames as surnames: a reviewed table of their own.
#pragma once

#include <cstdint>
#include <vector>

// A surname and its reading as one word (lower-case Hanyu Pinyin with tone marks, GBK).
struct SurnameReading {
    const char* surname;
    const char* reading;
};

extern const SurnameReading SurnameReadings[];
extern const int32_t SurnameReadingCount;

// The reading of the surname given by its bytes when it is one of the built-in surnames, else null.
const char* FindSurnameReading(const char* surname, uint32_t length);

// A table of surname readings ordered by the surnames' bytes, for a binary search.
class SurnameReadingIndex {
public:
    SurnameReadingIndex(const SurnameReading* entries, int32_t count);
    // The reading of the surname given by its bytes when the table has it, else null.
    const char* Find(const char* surname, uint32_t length) const;

private:
    std::vector<const SurnameReading*> sorted_;
};
