// Name lines for the tests.
#include "support/name_lines.h"

#include <vector>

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
