// The form.
#include "app/form/form.h"
#include "namegen/batch/batch.h"
