// The address of the browser panel's page, which is shipped inside the program's own file.
#pragma once

#include <string>
#include <string_view>

// "res://" + a module's full path + "/Hello.htm", in UTF-16 as Windows gives the path. In the
// path a backslash is written %5C, as the res: form asks, and so is every other character a URL
// may not hold as it is (blanks, controls, '%', '#', '?', quotes, angle brackets, ...); letters
// beyond ASCII (é, 中) stay themselves, as an internationalized address has them, and reach the
// browser unchanged in UTF-16 whatever the system's code page.
std::wstring PageAddressIn(std::wstring_view modulePath);

// PageAddressIn the running program's file, whatever it is called and wherever it lies.
std::wstring ProgramPageAddress();
