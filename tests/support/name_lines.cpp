// Name lines for the tests.
#include "support/name_lines.h"

#include <gtest/gtest.h>

#include "support/gbk.h"

std::string ListHeader() { return Gbk(u8"姓名列表如下：\r\n"); }

std::string NameLines(int count, std::initializer_list<const char8_t*> names)
{
    std::vector<std::string> lines;
    for (const char8_t* name : names) lines.push_back(Gbk(name) + "\r\n");
    std::string text;
    for (int i = 0; i < count; ++i) text += lines[static_cast<size_t>(i) % lines.size()];
    return text;
}

std::vector<std::string> BatchLines(const std::string& batch)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = batch.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(batch.substr(start, end - start));
    EXPECT_EQ(start, batch.size()) << "text after the last line break";
    return lines;
}

std::string NameOfLine(const std::string& line) { return line.substr(0, line.find('\t')); }

std::vector<std::string> GbkCharacters(const std::string& gbk)
{
    std::vector<std::string> characters;
    for (size_t at = 0; at < gbk.size();) {
        const auto lead = static_cast<unsigned char>(gbk[at]);
        const size_t length = lead >= 0x81 && lead <= 0xFE && at + 1 < gbk.size() ? 2 : 1;
        characters.push_back(gbk.substr(at, length));
        at += length;
    }
    return characters;
}
