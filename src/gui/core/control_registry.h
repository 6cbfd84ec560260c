// The framework's registries and globals: one RegistryEntry per created window or control.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gui/core/optional.h"
#include "runtime/memory/array.h"
#include "runtime/text/text.h"

// Entry n of the ControlRegistry belongs to the object whose id is n; n is also a control's
// child-window identifier. Twenty-one 32-bit fields, all 0 in a new entry.
struct RegistryEntry {
    int32_t id;
    int32_t handle;
    Handler leftDown;
    Handler leftUp;
    Handler doubleClick;
    Handler rightDown;
    Handler rightUp;
    Handler spareA;  // run by nothing
    Handler gotFocus;
    Handler lostFocus;
    Handler key;
    Handler keyUp;  // run on WM_KEYUP
    Handler contentUpdating;
    Handler resized;
    Handler created;
    Handler destroyed;
    Handler selectionAccepted;
    Handler selectionChanged;
    Handler click;
    Handler contentChanged;
    const char* tooltipText;  // handed out on TTN_NEEDTEXTA, never run
};
static_assert(sizeof(RegistryEntry) == 21 * 4);
static_assert(offsetof(RegistryEntry, leftDown) == 2 * 4);
static_assert(offsetof(RegistryEntry, key) == 10 * 4);
static_assert(offsetof(RegistryEntry, click) == 18 * 4);
static_assert(offsetof(RegistryEntry, tooltipText) == 20 * 4);

// A window whose procedure the framework replaced, and the procedure it had before.
struct SubclassEntry {
    int32_t handle;
    int32_t previousProcedure;
};
static_assert(sizeof(SubclassEntry) == 8);

// One-dimensional arrays of owned records (RegistryEntry*, SubclassEntry*) or of int32 handles.
extern ArrayValue ControlRegistry;
extern ArrayValue CommandRegistry;  // indexed by menu command id; stays empty in this program
extern ArrayValue AutoSizeList;     // window handles laid out again on WM_SIZE; stays empty
extern ArrayValue SubclassRegistry;
extern TextValue RegisteredClassName;  // empty until the first Window.Create
extern int32_t MainWindowHandle;       // the first Window created; 0 before
extern int32_t ModuleInstance;         // recorded at start, given to every CreateWindowExW

// Sets the four registries to empty arrays. Once at start, after the objects are constructed.
void CreateRegistries();
// Releases the registries' entries and arrays and RegisteredClassName. Once at tear-down; the
// tables of the rooms above (system commands, shortcuts, minimum sizes, session-end handlers) are
// their owners' to forget.
void FreeRegistries();

// Number of entries in a registry of records (0 for a null array).
int32_t RegistryCount(ArrayValue registry);
// Entry number of registry, or null when number is not 1..RegistryCount(registry).
RegistryEntry* RegistryEntryAt(ArrayValue registry, int32_t number);

// The first ControlRegistry entry (counted from 1) holding handle, or 0.
int32_t FindEntryByHandle(int32_t handle);

// The number the next registered window receives: the ControlRegistry's count plus 1.
int32_t NextControlId();

// Grows the ControlRegistry to number entries (new ones empty, existing ones kept in place)
// and stores handle in entry number; the entry's id is set too when storeId is true (controls).
void RegisterEntry(int32_t number, int32_t handle, bool storeId);

// Stores handler in one field of entry number; nothing when number names no entry.
void AttachHandler(int32_t number, Handler RegistryEntry::*field, Handler handler);
