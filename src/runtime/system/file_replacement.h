// Writing a whole file so that it is either the new bytes or, after any failure, the old file
// with every byte it had.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Writes bytes to a new temporary file in path's folder, flushes it to the disk, then puts it
// in path's place in one step (MoveFileExW, replacing an existing file, written through). A
// file at path is replaced only by the complete new bytes; on any failure it is left as it was
// and the temporary file is removed; a read-only file is never replaced. ERROR_SUCCESS, or the
// system's error code of the step that failed.
DWORD ReplaceFileContents(const std::wstring& path, std::string_view bytes);

// The form of path ReplaceFileContents hands the file calls: path as given while the temporary
// file's path beside it ("~tvXXXXX.tmp") stays under MAX_PATH with its closing null; past that,
// the full path in the "\\?\" form ("\\?\UNC\" for a share), which the wide file calls take
// up to 32,767 characters, so that any target path that fits MAX_PATH can be written.
std::wstring PathForFileCalls(const std::wstring& path);
