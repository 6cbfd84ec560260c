// Lists of names as the name list holds them: GBK lines, each ending in "\r\n".
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// The list's first line, "姓名列表如下：\r\n", in GBK.
std::string ListHeader();

// count lines, each a name of the pattern (cycled), e.g. NameLines(3, {u8"张伟强", u8"欧阳明"}).
std::string NameLines(int count, std::initializer_list<const char8_t*> names = {u8"张伟强", u8"李娜", u8"欧阳明月"});

// The lines of a batch without their "\r\n"; a failure when text follows the last line break.
std::vector<std::string> BatchLines(const std::string& batch);

// The name a line holds: what stands before its first tab.
std::string NameOfLine(const std::string& line);

// The characters of GBK text, each one or two bytes.
std::vector<std::string> GbkCharacters(const std::string& gbk);
