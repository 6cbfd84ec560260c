// Test texts are spelled in UTF-8 and converted to code page 936 at run time, so that the
// expectations do not depend on how the program's own literals are encoded.
#pragma once

#include <string>

std::string Gbk(const char8_t* utf8);
std::string Gbk(const std::u8string& utf8);

// For readable failure messages.
std::string Utf8(const std::string& gbk);
