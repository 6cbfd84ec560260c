// The control object.
#pragma once
#include "runtime/text/text.h"
