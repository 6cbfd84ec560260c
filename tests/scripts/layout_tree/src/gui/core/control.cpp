// The control object.
#include "gui/core/control.h"
