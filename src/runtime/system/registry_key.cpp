// Opening, creating and closing registry keys; reading and writing DWORD, string and binary values.
#include "runtime/system/registry_key.h"

#include <utility>
#include <vector>

#include "runtime/text/gbk_wide.h"

RegistryKey RegistryKey::OpenForReading(HKEY root, const char* path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, WideFromGbk(path).c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) key = nullptr;
    return RegistryKey(key);
}

RegistryKey RegistryKey::CreateForWriting(HKEY root, const char* path)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(root, WideFromGbk(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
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
    if (RegQueryValueExW(key_, WideFromGbk(name).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    if (type != REG_DWORD || size != sizeof value) return std::nullopt;
    return value;
}

bool RegistryKey::WriteDword(const char* name, uint32_t value) const
{
    if (!key_) return false;
    DWORD data = value;
    return RegSetValueExW(key_, WideFromGbk(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                          sizeof data) == ERROR_SUCCESS;
}

std::optional<std::string> RegistryKey::ReadString(const char* name) const
{
    if (!key_) return std::nullopt;
    const std::wstring valueName = WideFromGbk(name);
    // The size first, then the data; a value that grew in between is asked for again.
    for (;;) {
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExW(key_, valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            return std::nullopt;
        if (type != REG_SZ || size % sizeof(wchar_t) != 0) return std::nullopt;
        std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
        DWORD read = size;
        const LSTATUS status =
            RegQueryValueExW(key_, valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &read);
        if (status == ERROR_MORE_DATA) continue;
        if (status != ERROR_SUCCESS || type != REG_SZ || read % sizeof(wchar_t) != 0) return std::nullopt;
        std::wstring_view text(data.data(), read / sizeof(wchar_t));
        // Up to the first NUL: the stored NUL, or the end of a value stored without one.
        text = text.substr(0, text.find(L'\0'));
        return GbkFromWide(text);
    }
}

bool RegistryKey::WriteString(const char* name, const std::string& value) const
{
    if (!key_) return false;
    const std::wstring text = WideFromGbk(value);
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));  // with its NUL
    return RegSetValueExW(key_, WideFromGbk(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          size) == ERROR_SUCCESS;
}

std::optional<std::string> RegistryKey::ReadBinary(const char* name) const
{
    if (!key_) return std::nullopt;
    DWORD type = 0;
    DWORD size = 0;
    const std::wstring valueName = WideFromGbk(name);
    if (RegQueryValueExW(key_, valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_BINARY)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (RegQueryValueExW(key_, valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size) !=
            ERROR_SUCCESS ||
        type != REG_BINARY)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

bool RegistryKey::WriteBinary(const char* name, const void* bytes, uint32_t size) const
{
    if (!key_) return false;
    return RegSetValueExW(key_, WideFromGbk(name).c_str(), 0, REG_BINARY, static_cast<const BYTE*>(bytes), size) ==
           ERROR_SUCCESS;
}
