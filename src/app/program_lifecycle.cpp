// Start-up order and tear-down.
#include "app/program_lifecycle.h"

#include <windows.h>

#include "app/form/form_objects.h"
#include "app/form/lifecycle_watch.h"
#include "app/main_form.h"
#include "app/form/window_placement.h"
#include "gui/core/control_registry.h"
#include "gui/core/system_commands.h"
#include "gui/menus/control_shortcuts.h"
#include "gui/window/minimum_window_size.h"
#include "gui/window/session_end.h"
#include "gui/core/window_handle.h"
#include "namegen/names/name_tables.h"
#include "runtime/memory/heap_block.h"
#include "runtime/fatal/runtime_error.h"

void StartUpProgram()
{
    InitRuntime();
    ConstructFormObjects();
    CreateEmptyNameTables();
    ReportLifecycleStep(LifecycleStep::NameTablesCreated);
    CreateRegistries();
    ReportLifecycleStep(LifecycleStep::RegistriesCreated);
    RegisterExitCallback(&TearDownProgram);
    ReportLifecycleStep(LifecycleStep::ExitRoutineRegistered);
    MainWindowHandle = 0;
    ModuleInstance = HandleValue(GetModuleHandleW(nullptr));
    ReportLifecycleStep(LifecycleStep::ModuleRecorded);
}

void RunProgram()
{
    StartUpProgram();
    RuntimeExit(BuildMainForm());
}

void TearDownProgram()
{
    ReportLifecycleStep(LifecycleStep::TearDownStarted);
    // The exit button ends the process with the window still there.
    if (MainWindow) StoreWindowPlacement(AsWindow(MainWindow->Handle()));
    DestroyFormObjects();
    ReleaseNameTables();
    ReportLifecycleStep(LifecycleStep::NameTablesReleased);
    FreeRegistries();
    ForgetSystemCommands();
    ForgetControlShortcuts();
    ForgetMinimumWindowSizes();
    ForgetSessionEndHandlers();
    ReportLifecycleStep(LifecycleStep::RegistriesFreed);
}
