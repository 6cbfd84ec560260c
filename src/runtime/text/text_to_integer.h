// Reading any value as a 32-bit integer, full-width digits included.
#pragma once

#include <cstdint>

#include "runtime/memory/tagged_value.h"

int32_t TextToInteger(const TaggedValue& value);
