// A read name's characters in their name-aware traditional forms, and their 康熙 counts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "namegen/report/read_name.h"

struct NameCharacter {
    std::string typed;        // as typed (GBK)
    std::string traditional;  // as 繁体字 makes it for a name: the surname's form, the given name's
    int32_t kangxi = 0;       // counted on the traditional form
};

struct NameStrokes {
    std::vector<NameCharacter> surname;
    std::vector<NameCharacter> given;
};

NameStrokes NameStrokesOf(const ReadName& name);
