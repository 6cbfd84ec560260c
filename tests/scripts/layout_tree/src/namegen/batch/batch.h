// A batch.
#pragma once
#include "namegen/names/name_table.h"
