// A batch.
#include "namegen/batch/batch.h"
