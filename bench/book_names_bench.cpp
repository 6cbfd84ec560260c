// The candidate names of each book: how long their first use takes and what they hold in memory.
// In a process of its own, so that every book and gender is built here for the first time.
#include <windows.h>

#include <psapi.h>

#include <cstdio>

#include "bench_clock.h"
#include "namegen/books/book_lines.h"
#include "namegen/books/book_names.h"

namespace {

double PrivateMegabytes()
{
    // PagefileUsage is the process's private committed memory (Wine leaves PrivateUsage 0).
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage / 1048576.0;
}

}  // namespace

int main()
{
    static const struct {
        NameSource book;
        const char* name;
    } books[] = {{NameSource::Shijing, "shijing"}, {NameSource::Chuci, "chuci"}, {NameSource::Tangshi, "tangshi"},
                 {NameSource::Songci, "songci"}};
    std::printf("first use of each book's names (lines laid out with the first gender):\n");
    std::printf("%-8s %-6s %8s %7s %8s %10s %9s %10s\n", "book", "gender", "lines", "chars", "pairs", "built ms",
                "held MB", "private MB");
    double before = PrivateMegabytes(), held = 0;
    for (const auto& entry : books) {
        for (bool isMale : {true, false}) {
            double start = SecondsNow();
            const BookNames& names = NamesOfBook(entry.book, isMale);
            double built = SecondsNow() - start;
            double bytes = names.chars().size_bytes() + names.pairs().size_bytes();
            held += bytes;
            std::printf("%-8s %-6s %8u %7zu %8zu %10.2f %9.2f %10.1f\n", entry.name, isMale ? "male" : "female",
                        LinesOfBook(entry.book).count(), names.chars().size(), names.pairs().size(), built * 1000,
                        bytes / 1048576.0, PrivateMegabytes());
        }
    }
    std::printf("all eight: candidates %.1f MB; private memory %.1f MB -> %.1f MB\n", held / 1048576.0, before,
                PrivateMegabytes());
    return 0;
}
