// The watcher of the start-up and tear-down steps.
#include "app/form/lifecycle_watch.h"

namespace {
LifecycleWatcher watcher;
}

void WatchLifecycle(LifecycleWatcher newWatcher) { watcher = newWatcher; }

void ReportLifecycleStep(LifecycleStep step, const char* what)
{
    if (watcher) watcher(step, what);
}
