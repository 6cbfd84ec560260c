// A name table.
#include "namegen/names/name_table.h"
