// Opening, creating and closing registry keys; reading and writing DWORD and binary values.
#include "runtime/registry_key.h"

#include <utility>

RegistryKey RegistryKey::OpenForReading(HKEY root, const char* path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) key = nullptr;
    return RegistryKey(key);
}

RegistryKey RegistryKey::CreateForWriting(HKEY root, const char* path)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        key = nullptr;
    return RegistryKey(key);
}

RegistryKey::RegistryKey(RegistryKey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}

RegistryKey::~RegistryKey()
{
    if (key_) RegCloseKey(key_);
}

std::optional<uint32_t> RegistryKey::ReadDword(const char* name) const
{
    if (!key_) return std::nullopt;
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegQueryValueExA(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS)
        return std::nullopt;
    if (type != REG_DWORD || size != sizeof value) return std::nullopt;
    return value;
}

bool RegistryKey::WriteDword(const char* name, uint32_t value) const
{
    if (!key_) return false;
    DWORD data = value;
    return RegSetValueExA(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data) ==
           ERROR_SUCCESS;
}

std::optional<std::string> RegistryKey::ReadBinary(const char* name) const
{
    if (!key_) return std::nullopt;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key_, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_BINARY)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (RegQueryValueExA(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size) != ERROR_SUCCESS ||
        type != REG_BINARY)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

bool RegistryKey::WriteBinary(const char* name, const void* bytes, uint32_t size) const
{
    if (!key_) return false;
    return RegSetValueExA(key_, name, 0, REG_BINARY, static_cast<const BYTE*>(bytes), size) == ERROR_SUCCESS;
}
