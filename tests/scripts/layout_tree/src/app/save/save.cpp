// Saving.
#include "gui/core/control.h"
