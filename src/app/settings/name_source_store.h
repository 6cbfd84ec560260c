// Where the given names come from, as the registry holds it under the settings key.
#pragma once

#include "namegen/books/name_source.h"

// "NameSource": a DWORD, 0 for the common tables up to 4 for the 宋词, in NameSource's order.
extern const char NameSourceValue[];

// The source as the registry holds it: a missing, malformed or out-of-range value is the
// common tables.
NameSource ReadStoredNameSource();

// False when the value could not be written.
bool StoreNameSource(NameSource source);
