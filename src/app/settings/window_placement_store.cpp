// Reading and writing the main window's stored placement.
#include "app/settings/window_placement_store.h"

#include <cstring>
#include <string>

#include "app/settings/settings_key.h"

const char WindowPlacementValue[] = "WindowPlacement";

std::optional<WINDOWPLACEMENT> ReadStoredWindowPlacement()
{
    const std::optional<std::string> bytes = OpenSettingsForReading().ReadBinary(WindowPlacementValue);
    WINDOWPLACEMENT placement{};
    if (!bytes || bytes->size() != sizeof placement) return std::nullopt;
    std::memcpy(&placement, bytes->data(), sizeof placement);
    return placement;
}

bool StoreWindowPlacementValue(const WINDOWPLACEMENT& placement)
{
    return OpenSettingsForWriting().WriteBinary(WindowPlacementValue, &placement, sizeof placement);
}
