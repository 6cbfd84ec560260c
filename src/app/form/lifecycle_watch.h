// Lets a test follow the start-up and the tear-down step by step. Nobody watches in the program.
#pragma once

enum class LifecycleStep {
    ObjectConstructed,  // what: the object's name, e.g. "MainWindow"
    NameTablesCreated,
    RegistriesCreated,
    ExitRoutineRegistered,
    ModuleRecorded,
    TearDownStarted,
    ObjectDestroyed,  // what: the object's name
    NameTablesReleased,
    RegistriesFreed,
};

using LifecycleWatcher = void (*)(LifecycleStep step, const char* what);

// Null stops watching.
void WatchLifecycle(LifecycleWatcher watcher);

// Tells the watcher, if there is one.
void ReportLifecycleStep(LifecycleStep step, const char* what = nullptr);
