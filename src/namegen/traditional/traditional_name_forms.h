// The reviewed traditional forms of surnames and given-name characters, where the general
// conversion is wrong for a name.
#pragma once

#include <cstdint>

// A simplified text (GBK) and the traditional form a name takes.
struct NameForm {
    const char* simplified;
    const char* traditional;
};

// Whole surnames, single and compound.
extern const NameForm SurnameForms[];
extern const int32_t SurnameFormCount;

// Single characters of given names.
extern const NameForm GivenNameForms[];
extern const int32_t GivenNameFormCount;
