// What saving the list costs at a million names: each format's bytes against the system's own
// conversion of the same text, and the safe replacement of a file against a plain write (with
// and without the flush it makes).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "best_by_turns.h"
#include "app/save/list_file_formats.h"
#include "namegen/batch/name_list_commands.h"
#include "namegen/names/name_tables.h"
#include "support/system_paths.h"
#include "runtime/system/file_replacement.h"
#include "runtime/text/gbk_wide.h"
#include "runtime/memory/heap_block.h"

namespace {

volatile size_t sink;

std::string SystemUtf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                         nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

void PlainWrite(const std::wstring& path, const std::string& bytes, bool flush)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    if (flush) FlushFileBuffers(file);
    CloseHandle(file);
    sink = written;
}

// The list as the window shows it: the heading, then a million names with their readings, drawn
// from the common tables or, with their sources, from the 诗经.
std::wstring ListOfAMillion(bool withSources)
{
    NameRecipe recipe;
    recipe.source = withSources ? NameSource::Shijing : NameSource::CommonChars;
    recipe.options.withReading = true;
    NameBatch batch = GenerateNames(1000000, recipe);
    return WideFromGbk(NameListHeader) + WideFromGbk(batch.names.c_str());
}

}  // namespace

int main()
{
    InitRuntime();
    CreateEmptyNameTables();
    LoadNameTables();

    for (bool withSources : {false, true}) {
        const std::wstring list = ListOfAMillion(withSources);
        std::printf("%s: %zu UTF-16 units\n", withSources ? "1000000 names of the Shijing with readings and sources"
                                                          : "1000000 names with readings",
                    list.size());
        std::string utf8, gbk, csv;
        const std::vector<double> formats = BestSecondsByTurns(
            3, {[&] { utf8 = Utf8FileBytes(list); }, [&] { sink = SystemUtf8(list).size(); },
                [&] { gbk = *GbkFileBytes(list); }, [&] { csv = CsvFileBytes(list); }});
        std::printf("  %-28s %10s %12s\n", "", "ms", "bytes");
        std::printf("  %-28s %10.1f %12zu\n", "UTF-8 with a mark", formats[0] * 1e3, utf8.size());
        std::printf("  %-28s %10.1f %12s\n", "  WideCharToMultiByte UTF-8", formats[1] * 1e3, "(floor)");
        std::printf("  %-28s %10.1f %12zu   (the system's code page 936 itself)\n", "GBK", formats[2] * 1e3, gbk.size());
        std::printf("  %-28s %10.1f %12zu\n", "CSV", formats[3] * 1e3, csv.size());
        if (withSources) break;

        const std::wstring path = TempFolder() + L"tovira-save-bench.txt";
        const std::vector<double> writes =
            BestSecondsByTurns(5, {[&] { sink = ReplaceFileContents(path, utf8); }, [&] { PlainWrite(path, utf8, false); },
                                   [&] { PlainWrite(path, utf8, true); }});
        DeleteFileW(path.c_str());
        std::printf("  the UTF-8 file, %zu bytes:\n", utf8.size());
        std::printf("  %-28s %10.1f\n", "safe replacement", writes[0] * 1e3);
        std::printf("  %-28s %10.1f   (floor)\n", "  plain write", writes[1] * 1e3);
        std::printf("  %-28s %10.1f   (the floor with the flush)\n", "  plain write and flush", writes[2] * 1e3);
    }
    return 0;
}
