// Test texts are spelled in UTF-8 and converted to code page 936 at run time, so that the
// expectations do not depend on how the program's own literals are encoded.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

std::string Gbk(const char8_t* utf8);
std::string Gbk(const std::u8string& utf8);

// For readable failure messages.
std::string Utf8(const std::string& gbk);

// The text as a test spells it, in UTF-8 (Utf8(Gbk(utf8))): compared with Utf8 of the program's GBK.
std::string Spelled(const char8_t* utf8);
std::vector<std::string> Spelled(std::initializer_list<const char8_t*> texts);
