// Reading and writing the source of the given names.
#include "app/settings/name_source_store.h"

#include <cstdint>
#include <optional>

#include "app/settings/settings_key.h"

const char NameSourceValue[] = "NameSource";

NameSource ReadStoredNameSource()
{
    const std::optional<uint32_t> stored = OpenSettingsForReading().ReadDword(NameSourceValue);
    if (!stored || *stored >= NameSourceCount) return NameSource::CommonChars;
    return static_cast<NameSource>(*stored);
}

bool StoreNameSource(NameSource source)
{
    return OpenSettingsForWriting().WriteDword(NameSourceValue, static_cast<uint32_t>(source));
}
