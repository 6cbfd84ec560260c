// Reading a whole file, as small files a program keeps are read.
#pragma once

#include <windows.h>

#include <string>

// The file's bytes into bytes. ERROR_SUCCESS, or the system's error code (ERROR_FILE_NOT_FOUND and
// ERROR_PATH_NOT_FOUND when it is not there). Others may read, write and replace the file meanwhile.
DWORD ReadWholeFile(const std::wstring& path, std::string& bytes);
