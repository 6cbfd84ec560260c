// The built-in name tables: given-name characters for men and for women, and surnames.
#pragma once

#include "namegen/names/name_table_sources.h"
#include "namegen/names/resolved_table.h"
#include "runtime/memory/array.h"


// Arrays of texts, indexed from 1. Empty until LoadNameTables.
extern ArrayValue MaleGivenChars;
extern ArrayValue FemaleGivenChars;
extern ArrayValue Surnames;

// Gives each table the empty array it holds from program start until loading.
void CreateEmptyNameTables();

// Splits the three texts into the tables, releasing what the tables held before.
void LoadNameTables();

// Releases the tables, each element first and then the array, in the order male, female, surnames.
void ReleaseNameTables();

// The three name tables as they are loaded now, resolved on first use after each loading, once
// for each way of showing them.
const ResolvedTable& ResolvedSurnames(ShownForm shown = nullptr);
const ResolvedTable& ResolvedGivenChars(bool isMale, ShownForm shown = nullptr);
