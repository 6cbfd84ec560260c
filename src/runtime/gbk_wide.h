// Text between GBK (code page 936) and UTF-16, the form Windows takes at its boundary.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

std::wstring WideFromGbk(std::string_view gbk);

// std::nullopt when a character has no GBK form; *firstUnmapped (if given) gets the UTF-16
// index of the first such character.
std::optional<std::string> GbkFromWide(std::wstring_view wide, size_t* firstUnmapped = nullptr);
