// A text.
#include "runtime/text/text.h"
