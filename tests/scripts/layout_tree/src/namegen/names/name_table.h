// A name table.
#pragma once
#include "runtime/text/text.h"
