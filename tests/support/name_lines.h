// Lists of names as the name list holds them: GBK lines, each ending in "\r\n".
#pragma once

#include <initializer_list>
#include <string>

// The list's first line, "姓名列表如下：\r\n", in GBK.
std::string ListHeader();

// count lines, each a name of the pattern (cycled), e.g. NameLines(3, {u8"张伟强", u8"欧阳明"}).
std::string NameLines(int count, std::initializer_list<const char8_t*> names = {u8"张伟强", u8"李娜", u8"欧阳明月"});
