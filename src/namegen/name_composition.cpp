// Drawing table entries and composing full names from them.
#include "namegen/name_composition.h"

#include "namegen/name_tables.h"
#include "namegen/random_draw.h"

const char* DrawTableEntry(ArrayValue table)
{
    int32_t n = ArrayElementCount(table);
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
