// The address of the browser panel's page, which is shipped inside the program's own file.
#pragma once

#include <string>

// "res://" + a module's full path (GBK) + "/Hello.htm". In the path a backslash is written %5C,
// and a blank, '%' and '#' are percent-encoded as the res: form asks; other characters (Chinese
// ones included) stay as the ANSI path has them.
std::string PageAddressIn(const std::string& modulePath);

// PageAddressIn the running program's file, whatever it is called and wherever it lies.
std::string ProgramPageAddress();
