// The built-in name tables' texts as the program ships them (GBK, entries separated by ","), for
// what reads them without loading the tables.
#pragma once

extern const char MaleGivenCharsSource[];
extern const char FemaleGivenCharsSource[];
extern const char SurnamesSource[];
