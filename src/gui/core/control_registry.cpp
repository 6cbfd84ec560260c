// The framework's registries: creation, release, lookup and growth.
#include "gui/core/control_registry.h"

#include "runtime/memory/heap_block.h"

ArrayValue ControlRegistry = nullptr;
ArrayValue CommandRegistry = nullptr;
ArrayValue AutoSizeList = nullptr;
ArrayValue SubclassRegistry = nullptr;
TextValue RegisteredClassName = nullptr;
int32_t MainWindowHandle = 0;
int32_t ModuleInstance = 0;

void CreateRegistries()
{
    ControlRegistry = CreateEmptyArray();
    AutoSizeList = CreateEmptyArray();
    CommandRegistry = CreateEmptyArray();
    SubclassRegistry = CreateEmptyArray();
}

void FreeRegistries()
{
    ReleaseArray(ControlRegistry, ElementOwnership::OwnsElements);
    ControlRegistry = nullptr;
    ReleaseBlock(RegisteredClassName);
    RegisteredClassName = nullptr;
    ReleaseArray(AutoSizeList, ElementOwnership::Inline);
    AutoSizeList = nullptr;
    ReleaseArray(CommandRegistry, ElementOwnership::OwnsElements);
    CommandRegistry = nullptr;
    ReleaseArray(SubclassRegistry, ElementOwnership::OwnsElements);
    SubclassRegistry = nullptr;
}

int32_t RegistryCount(ArrayValue registry) { return ArrayElementCount(registry); }

RegistryEntry* RegistryEntryAt(ArrayValue registry, int32_t number)
{
    if (number < 1 || number > RegistryCount(registry)) return nullptr;
    return ArrayElementAt<RegistryEntry*>(registry, number);
}

int32_t FindEntryByHandle(int32_t handle)
{
    int32_t count = RegistryCount(ControlRegistry);
    for (int32_t number = 1; number <= count; ++number) {
        if (ArrayElementAt<RegistryEntry*>(ControlRegistry, number)->handle == handle) return number;
    }
    return 0;
}

int32_t NextControlId() { return RegistryCount(ControlRegistry) + 1; }

void RegisterEntry(int32_t number, int32_t handle, bool storeId)
{
    // A registry that was never created counts as empty rather than faulting.
    if (!ControlRegistry) ControlRegistry = CreateEmptyArray();
    // The registry only grows: entries are never removed, even if one appeared meanwhile.
    if (number > RegistryCount(ControlRegistry)) ResizeRecordArray(ControlRegistry, number, sizeof(RegistryEntry));
    RegistryEntry* entry = ArrayElementAt<RegistryEntry*>(ControlRegistry, number);
    entry->handle = handle;
    if (storeId) entry->id = number;
}

void AttachHandler(int32_t number, Handler RegistryEntry::*field, Handler handler)
{
    if (RegistryEntry* entry = RegistryEntryAt(ControlRegistry, number)) entry->*field = handler;
}
