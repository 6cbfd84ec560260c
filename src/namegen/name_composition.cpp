// Drawing table entries and composing full names from them.
#include "namegen/name_composition.h"

#include "namegen/name_tables.h"
#include "namegen/random_draw.h"

namespace {

// The longest entry of the built-in surnames (a two-character surname) and the length of every
// given-name character, in GBK bytes.
constexpr uint32_t LongestBuiltInSurname = 4;
constexpr uint32_t GivenCharLength = 2;

}  // namespace

uint32_t LongestNameLine(int32_t surnameLength)
{
    const uint32_t surname = surnameLength > 0 ? static_cast<uint32_t>(surnameLength) : LongestBuiltInSurname;
    return surname + 2 * GivenCharLength + 2;
}

const char* DrawTableEntry(ArrayValue table)
{
    int32_t n = ArrayElementCount(table);
    // A draw of 3 gives k = 2, and the 1 added back below reads position 3.
    int32_t k = RandomInRange(1, true, n, true) - 1;
    return ArrayElementAt<TextValue>(table, k + 1);
}

NameParts DrawNameParts(const char* surname, bool surnameGiven, bool isMale)
{
    NameParts parts;
    parts.surname = surnameGiven ? surname : DrawTableEntry(Surnames);
    ArrayValue table = isMale ? MaleGivenChars : FemaleGivenChars;
    parts.firstGiven = DrawTableEntry(table);
    parts.secondGiven = DrawTableEntry(table);
    return parts;
}

OwnedText GenerateName(OwnedText& surname, bool surnameGiven, bool isMale, bool isMaleGiven)
{
    if (!isMaleGiven) isMale = true;
    NameParts parts = DrawNameParts(surname.get(), surnameGiven, isMale);
    if (!surnameGiven) surname.reset(CopyText(parts.surname));
    return OwnedText(ConcatTexts({surname.get(), parts.firstGiven, parts.secondGiven}));
}
