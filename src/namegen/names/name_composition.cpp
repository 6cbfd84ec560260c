// Drawing table entries and composing full names from them.
#include "namegen/names/name_composition.h"

#include "namegen/names/name_tables.h"
#include "namegen/draw/random_draw.h"

const char* DrawTableEntry(ArrayValue table)
{
    int32_t n = ArrayElementCount(table);
    int32_t k = RandomInRange(1, true, n, true) - 1;
    return ArrayElementAt<TextValue>(table, k + 1);
}

DrawnName DrawName(const char* surname, bool surnameGiven, bool isMale)
{
    DrawnName name;
    name.surname = surnameGiven ? surname : DrawTableEntry(Surnames);
    ArrayValue table = isMale ? MaleGivenChars : FemaleGivenChars;
    name.firstGiven = DrawTableEntry(table);
    name.secondGiven = DrawTableEntry(table);
    return name;
}

OwnedText GenerateName(OwnedText& surname, bool surnameGiven, bool isMale, bool isMaleGiven)
{
    if (!isMaleGiven) isMale = true;
    DrawnName name = DrawName(surname.get(), surnameGiven, isMale);
    if (!surnameGiven) surname.reset(CopyText(name.surname));
    return OwnedText(ConcatTexts({surname.get(), name.firstGiven, name.secondGiven}));
}
