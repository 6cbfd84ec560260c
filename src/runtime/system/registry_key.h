// A key of the registry, held open for its owner's scope, and its DWORD, string and binary values.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

class RegistryKey {
public:
    // Paths and value names are GBK; they reach the registry in UTF-16.
    // Opens path under root for reading; the key is absent (not open) when that fails.
    static RegistryKey OpenForReading(HKEY root, const char* path);
    // Opens path under root for writing, creating it when it is missing.
    static RegistryKey CreateForWriting(HKEY root, const char* path);

    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    RegistryKey(RegistryKey&& other) noexcept;
    RegistryKey& operator=(RegistryKey&&) = delete;
    ~RegistryKey();

    bool open() const { return key_ != nullptr; }

    // The value when it is a REG_DWORD of four bytes; nothing when it is missing, of another
    // type or size, or the key is not open.
    std::optional<uint32_t> ReadDword(const char* name) const;
    // True when the value was written.
    bool WriteDword(const char* name, uint32_t value) const;
    // The bytes of a REG_BINARY value; nothing when it is missing, of another type, or the key
    // is not open.
    std::optional<std::string> ReadBinary(const char* name) const;
    bool WriteBinary(const char* name, const void* bytes, uint32_t size) const;

    // The GBK form of a REG_SZ value, which the registry keeps in UTF-16. Nothing when it is
    // missing, of another type, not valid UTF-16 (an odd size, a lone surrogate), holds a
    // character without a GBK form, or the key is not open. A value stored without its closing
    // NUL is read up to its size, as the registry's documentation asks of a careful reader.
    std::optional<std::string> ReadString(const char* name) const;
    // Writes the GBK text as a REG_SZ value in UTF-16; true when it was written.
    bool WriteString(const char* name, const std::string& value) const;

private:
    explicit RegistryKey(HKEY key) : key_(key) {}

    HKEY key_;
};
