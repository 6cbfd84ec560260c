// The form.
#pragma once
#include "gui/core/control.h"
