// How fast the generate command makes a batch, against the floor the counter draws set, with
// each option on, and the memory a batch of a million names takes.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "best_by_turns.h"
#include "namegen/batch/name_list_commands.h"
#include "namegen/calendar/birth_chart.h"
#include "namegen/calendar/birth_check.h"
#include "namegen/calendar/civil_days.h"
#include "namegen/names/name_tables.h"
#include "namegen/draw/random_draw.h"
#include "runtime/memory/heap_block.h"

namespace {

PROCESS_MEMORY_COUNTERS MemoryCounters()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

// Bytes in the busy blocks of the runtime's heap.
double HeapBytesInUse()
{
    HANDLE heap = RuntimeHeap();
    double bytes = 0;
    PROCESS_HEAP_ENTRY entry{};
    HeapLock(heap);
    while (HeapWalk(heap, &entry))
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    HeapUnlock(heap);
    return bytes;
}

// The best of several runs, so that a stray pause of the machine does not count.
template <class Run>
double BestSeconds(int runs, Run run)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        double start = SecondsNow();
        run();
        best = std::min(best, SecondsNow() - start);
    }
    return best;
}

volatile int32_t sink;

// Keeps a batch from counting as unused, at no cost: its length would be a pass over all of its
// bytes (for a book's million names 60 MB, tens of milliseconds), which making it never takes.
void Use(const NameBatch& batch) { sink = static_cast<unsigned char>(batch.names.c_str()[0]); }

// Three draws per name over the tables' sizes, as a batch with drawn surnames makes them.
void BareDraws(int32_t names)
{
    int32_t sum = 0;
    for (int32_t i = 0; i < names; ++i) {
        sum += RandomInRange(1, true, 486, true);
        sum += RandomInRange(1, true, 302, true);
        sum += RandomInRange(1, true, 302, true);
    }
    sink = sum;
}

void Generate(int32_t count, const NameOptions& options = {}, const char* surname = "")
{
    Use(GenerateNames(count, {.surname = surname, .options = options}, NameListHeader));
}

// A batch of a whole recipe onto a list of only its header.
void Make(int32_t count, const NameRecipe& recipe) { Use(GenerateNames(count, recipe, NameListHeader)); }

// The bytes of a batch of the recipe, not timed.
size_t BatchBytes(int32_t count, const NameRecipe& recipe)
{
    return static_cast<size_t>(GenerateNames(count, recipe, NameListHeader).names.length());
}

// Fresh memory of this many bytes, each page touched once, as a batch's text is.
void FirstTouch(size_t bytes)
{
    char* block = static_cast<char*>(HeapAlloc(RuntimeHeap(), HEAP_ZERO_MEMORY, bytes + 1));
    for (size_t at = 0; at < bytes; at += 4096) block[at] = 1;
    HeapFree(RuntimeHeap(), 0, block);
}

// Births spread over the years the program takes by a prime step of minutes (every year, month
// and hour comes), the zones, 子时 rules, true solar time and unknown hours by turns; the clock
// times summer time skipped are left out.
std::vector<BirthMoment> SpreadBirths(size_t count)
{
    const int64_t first = DaysFromCivil(1901, 1, 1), minutes = (DaysFromCivil(2100, 1, 1) - first) * 1440;
    std::vector<BirthMoment> births;
    for (int64_t i = 0; births.size() < count; ++i) {
        const int64_t minute = i * 104729 % minutes;
        const CivilDate date = CivilFromDays(first + minute / 1440);
        BirthMoment birth;
        birth.year = date.year;
        birth.month = date.month;
        birth.day = date.day;
        birth.hourKnown = i % 16 != 0;
        birth.hour = int32_t(minute / 60 % 24);
        birth.minute = int32_t(minute % 60);
        birth.ziRule = i % 2 ? ZiHourRule::DayChangesAt23 : ZiHourRule::DayChangesAtMidnight;
        birth.trueSolarTime = i % 3 == 0;
        birth.longitude = 80 + double(i % 50);
        if (i % 5 == 0) {
            birth.beijingClock = false;
            birth.utcOffsetMinutes = 540;
        }
        if (IsRepeatedClockHour(birth)) birth.repeated = RepeatedHour::Earlier;
        if (CheckBirth(birth).problem == BirthProblem::None) births.push_back(birth);
    }
    return births;
}

// With noRepeats: how many names a batch of the recipe can make at most.
int32_t NamesLeft(const NameRecipe& recipe)
{
    return static_cast<int32_t>(PreparedBatch(2147483647, recipe, NameListHeader).count());
}

}  // namespace

int main()
{
    InitRuntime();
    CreateEmptyNameTables();
    LoadNameTables();

    // Memory first, while nothing bigger has run: the rise of the peaks over one million names.
    PROCESS_MEMORY_COUNTERS before = MemoryCounters();
    double heapBefore = HeapBytesInUse();
    int32_t batchLength;
    double heapWithBatch;
    {
        NameBatch batch = GenerateNames(1000000);
        batchLength = batch.names.length();
        heapWithBatch = HeapBytesInUse();
    }
    PROCESS_MEMORY_COUNTERS after = MemoryCounters();
    std::printf("1000000 names: batch text %ld bytes (%.2f bytes a name)\n", long(batchLength), batchLength / 1e6);
    std::printf("  peak working set %.1f MB -> %.1f MB (+%.1f MB), peak pagefile %.1f MB -> %.1f MB (+%.1f MB)\n",
                before.PeakWorkingSetSize / 1048576.0, after.PeakWorkingSetSize / 1048576.0,
                (double(after.PeakWorkingSetSize) - double(before.PeakWorkingSetSize)) / 1048576.0,
                before.PeakPagefileUsage / 1048576.0, after.PeakPagefileUsage / 1048576.0,
                (double(after.PeakPagefileUsage) - double(before.PeakPagefileUsage)) / 1048576.0);
    std::printf("  runtime heap in use %.1f MB -> %.1f MB with the batch (+%.1f MB)\n", heapBefore / 1048576.0,
                heapWithBatch / 1048576.0, (heapWithBatch - heapBefore) / 1048576.0);

    struct Size {
        int32_t count;
        int runs;
    };
    static const Size sizes[] = {{1000, 300}, {10000, 60}, {100000, 12}, {1000000, 5}};
    std::printf("%10s %12s %14s %12s %14s %10s\n", "names", "batch ms", "names/s", "draws ms", "draws names/s",
                "x draws");
    double seconds100k = 0;
    double seconds1m = 0;
    for (const Size& size : sizes) {
        const std::vector<double> best =
            BestSecondsByTurns(size.runs, {[&] { Generate(size.count); }, [&] { BareDraws(size.count); }});
        const double generate = best[0], draws = best[1];
        std::printf("%10ld %12.3f %14.0f %12.3f %14.0f %10.2f\n", long(size.count), generate * 1e3,
                    size.count / generate, draws * 1e3, size.count / draws, generate / draws);
        if (size.count == 100000) seconds100k = generate;
        if (size.count == 1000000) seconds1m = generate;
    }
    std::printf("time for 10^6 names / time for 10^5 names: %.2f\n", seconds1m / seconds100k);

    // The options, each on its own and both, onto a list that holds only its header line.
    const NameOptions reading{true, false}, unique{false, true}, both{true, true};
    std::printf("\n%10s %12s %12s %14s %12s %10s %12s\n", "names", "plain ms", "pinyin ms", "pinyin names/s",
                "unique ms", "x plain", "both ms");
    for (const Size& size : sizes) {
        const std::vector<double> best =
            BestSecondsByTurns(size.runs, {[&] { Generate(size.count); }, [&] { Generate(size.count, reading); },
                                           [&] { Generate(size.count, unique); }, [&] { Generate(size.count, both); }});
        const double plain = best[0], withReading = best[1], noRepeats = best[2], withBoth = best[3];
        std::printf("%10ld %12.3f %12.3f %14.0f %12.3f %10.2f %12.3f\n", long(size.count), plain * 1e3,
                    withReading * 1e3, size.count / withReading, noRepeats * 1e3, noRepeats / plain, withBoth * 1e3);
    }
    // A typed surname has 151 x 151 male names: asking for more makes every one of them.
    double exhaust = BestSeconds(20, [&] { Generate(30000, unique, "\xC0\xEE"); });
    double exhaustBoth = BestSeconds(20, [&] { Generate(30000, both, "\xC0\xEE"); });
    std::printf("all 22801 names of a typed surname, none twice: %.2f ms (with pinyin %.2f ms)\n", exhaust * 1e3,
                exhaustBoth * 1e3);
    // Twenty names none twice onto a list of 10^5 drawn names: the list read, name by name, in
    // the batch's script and, with traditional forms on, in the other one.
    {
        std::string list = NameListHeader;
        list += GenerateNames(100000).names.c_str();
        NameRecipe simplified{.options = unique};
        NameRecipe traditional{.choices = {.traditional = true}, .options = unique};
        const std::vector<double> best =
            BestSecondsByTurns(5, {[&] { Use(GenerateNames(20, simplified, list.c_str())); },
                                   [&] { Use(GenerateNames(20, traditional, list.c_str())); }});
        std::printf("20 names none twice onto a list of 10^5 names: %.1f ms (traditional forms on, the list in the "
                    "other script: %.1f ms)\n",
                    best[0] * 1e3, best[1] * 1e3);
    }

    // Each book (male names, drawn surnames), without and with readings, against the common
    // tables' plain batch; beside them the first touch of as many fresh bytes as the batch
    // without readings holds, which a batch pays and its draws do not. Then all of a book's
    // names for a typed surname, none twice.
    static const struct {
        NameSource source;
        const char* name;
    } books[] = {{NameSource::Shijing, "shijing"}, {NameSource::Chuci, "chuci"}, {NameSource::Tangshi, "tangshi"},
                 {NameSource::Songci, "songci"}};
    std::printf("\n%-8s %10s %12s %14s %14s %10s %14s\n", "book", "names", "book ms", "names/s", "pinyin names/s",
                "x plain", "first touch ms");
    for (const auto& book : books) {
        Make(1000, {.source = book.source});  // the book's names built on first use, not timed
        for (const Size& size : sizes) {
            const size_t batchBytes = BatchBytes(size.count, {.source = book.source});
            const std::vector<double> best = BestSecondsByTurns(
                size.runs, {[&] { Generate(size.count); }, [&] { Make(size.count, {.source = book.source}); },
                            [&] { Make(size.count, {.source = book.source, .options = reading}); },
                            [&] { FirstTouch(batchBytes); }});
            std::printf("%-8s %10ld %12.3f %14.0f %14.0f %10.2f %14.3f\n", book.name, long(size.count), best[1] * 1e3,
                        size.count / best[1], size.count / best[2], best[0] / best[1], best[3] * 1e3);
        }
    }
    // Each book in traditional forms (male names, drawn surnames): the first batch, which lays
    // out the lines as shown and resolves the names from them, then a million names against the
    // same book's simplified batch.
    std::printf("\n%-8s %10s %16s %12s %14s %12s %10s\n", "book", "names", "first use ms", "trad ms", "names/s",
                "book ms", "x book");
    for (const auto& book : books) {
        const NameRecipe simplified{.source = book.source};
        const NameRecipe traditional{.source = book.source, .choices = {.traditional = true}};
        const double start = SecondsNow();
        Make(1000, traditional);
        const double firstUse = SecondsNow() - start;
        const Size& million = sizes[3];
        const std::vector<double> best = BestSecondsByTurns(
            million.runs, {[&] { Make(million.count, simplified); }, [&] { Make(million.count, traditional); }});
        std::printf("%-8s %10ld %16.2f %12.3f %14.0f %12.3f %10.2f\n", book.name, long(million.count), firstUse * 1e3,
                    best[1] * 1e3, million.count / best[1], best[0] * 1e3, best[0] / best[1]);
    }
    for (const auto& book : books) {
        const NameRecipe typed{.source = book.source, .surname = "\xC0\xEE", .options = unique};
        const NameRecipe typedBoth{.source = book.source, .surname = "\xC0\xEE", .options = both};
        const double exhaust = BestSeconds(5, [&] { Make(1000000, typed); });
        const double exhaustBoth = BestSeconds(5, [&] { Make(1000000, typedBoth); });
        std::printf("all %ld names of %s for a typed surname, none twice: %.2f ms (with pinyin %.2f ms)\n",
                    long(NamesLeft(typed)), book.name, exhaust * 1e3, exhaustBoth * 1e3);
    }
    // Twenty names for a typed surname, none twice, onto all of the book's names for it in
    // traditional forms: the list read through the book's own forms in the other script, which
    // the first such batch makes (and the book's lines as shown, which a fresh program lays out).
    for (const auto& book : books) {
        const NameRecipe shown{.source = book.source, .surname = "\xC0\xEE", .choices = {.traditional = true},
                               .options = unique};
        const NameRecipe typed{.source = book.source, .surname = "\xC0\xEE", .options = unique};
        std::string list = NameListHeader;
        list += GenerateNames(1000000, shown, NameListHeader).names.c_str();
        const double start = SecondsNow();
        Use(GenerateNames(20, typed, list.c_str()));
        const double first = SecondsNow() - start;
        const double then = BestSeconds(5, [&] { Use(GenerateNames(20, typed, list.c_str())); });
        std::printf("20 names of %s for a typed surname onto all %ld of them in traditional forms: %.2f ms (first "
                    "batch %.2f ms)\n",
                    book.name, long(NamesLeft(shown)), then * 1e3, first * 1e3);
    }

    // Each choice on its own (common tables, drawn surnames, no options) against the plain batch.
    const Size& million = sizes[3];
    static const struct {
        const char* name;
        NameChoices choices;
    } choices[] = {
        {"generation first", {.generationChar = "\xB5\xC2", .generationPlace = 1}},
        {"generation second", {.generationChar = "\xB5\xC2", .generationPlace = 2}},
        {"one character", {.length = GivenNameLength::One}},
        {"mixed lengths", {.length = GivenNameLength::Mixed}},
        {"three avoided", {.avoidChars = "\xCE\xB0\xC7\xBF\xC3\xF7"}},
        {"traditional", {.traditional = true}},
    };
    std::printf("\n%-18s %10s %12s %14s %12s %10s\n", "choice", "names", "choice ms", "names/s", "plain ms", "x plain");
    for (const auto& choice : choices) {
        const std::vector<double> best = BestSecondsByTurns(
            million.runs, {[&] { Generate(million.count); }, [&] { Make(million.count, {.choices = choice.choices}); }});
        std::printf("%-18s %10ld %12.3f %14.0f %12.3f %10.2f\n", choice.name, long(million.count), best[1] * 1e3,
                    million.count / best[1], best[0] * 1e3, best[0] / best[1]);
    }

    // The three filters of the choices (避开谐音, 避开三字同调, 一级字 only) at 10^6 names, each
    // source against its unfiltered batch, by turns; then all of a typed surname's filtered names,
    // none twice.
    const NameChoices filtered{.avoidHomophones = true, .avoidSameTones = true, .commonCharsOnly = 1};
    static const struct {
        NameSource source;
        const char* name;
    } sources[] = {{NameSource::CommonChars, "common"}, {NameSource::Shijing, "shijing"}, {NameSource::Chuci, "chuci"},
                   {NameSource::Tangshi, "tangshi"}, {NameSource::Songci, "songci"}};
    std::printf("\n%-18s %10s %12s %14s %12s %14s %10s\n", "source", "names", "filtered ms", "names/s", "unfiltered ms",
                "names/s", "x unfiltered");
    for (const auto& source : sources) {
        Make(1000, {.source = source.source, .choices = filtered});  // tables built on first use, not timed
        const std::vector<double> best = BestSecondsByTurns(
            million.runs, {[&] { Make(million.count, {.source = source.source}); },
                           [&] { Make(million.count, {.source = source.source, .choices = filtered}); }});
        std::printf("%-18s %10ld %12.3f %14.0f %12.3f %14.0f %10.2f\n", (std::string(source.name) + ", filtered").c_str(),
                    long(million.count), best[1] * 1e3, million.count / best[1], best[0] * 1e3, million.count / best[0],
                    best[0] / best[1]);
    }
    for (const auto& source : sources) {
        const NameRecipe typed{.source = source.source, .surname = "\xC0\xEE", .choices = filtered, .options = unique};
        const double exhaust = BestSeconds(5, [&] { Make(10000000, typed); });
        std::printf("all %ld names of %s for a typed surname, filtered, none twice: %.2f ms\n", long(NamesLeft(typed)),
                    source.name, exhaust * 1e3);
    }

    // The favoured elements (水, as for a chart that lacks it) at 10^6 names, each source against
    // its unfiltered batch, by turns; then all of a typed surname's names that bring water.
    const NameChoices favoured{.favouredElements = 4};
    // The first favoured batch works out every GBK Hanzi's element once.
    const double firstFavoured = BestSeconds(1, [&] { Make(1000, {.choices = favoured}); });
    std::printf("\nfirst favoured batch of 1000 names (every Hanzi's element worked out): %.2f ms\n", firstFavoured * 1e3);
    std::printf("\n%-26s %10s %12s %14s %12s %14s %10s\n", "source", "names", "favoured ms", "names/s", "unfiltered ms",
                "names/s", "x unfiltered");
    for (const auto& source : sources) {
        Make(1000, {.source = source.source, .choices = favoured});  // tables built on first use, not timed
        const std::vector<double> best = BestSecondsByTurns(
            million.runs, {[&] { Make(million.count, {.source = source.source}); },
                           [&] { Make(million.count, {.source = source.source, .choices = favoured}); }});
        std::printf("%-26s %10ld %12.3f %14.0f %12.3f %14.0f %10.2f\n",
                    (std::string(source.name) + ", favoured elements").c_str(), long(million.count), best[1] * 1e3,
                    million.count / best[1], best[0] * 1e3, million.count / best[0], best[0] / best[1]);
    }
    for (const auto& source : sources) {
        const NameRecipe typed{.source = source.source, .surname = "\xC0\xEE", .choices = favoured, .options = unique};
        const double exhaust = BestSeconds(5, [&] { Make(10000000, typed); });
        std::printf("all %ld names of %s for a typed surname, favoured elements, none twice: %.2f ms\n",
                    long(NamesLeft(typed)), source.name, exhaust * 1e3);
    }

    // The chart of 10^5 births, and the report's birth lines for them (the chart, 农历 and the
    // notices where a convention decides).
    const std::vector<BirthMoment> births = SpreadBirths(100000);
    int32_t lacking = 0;
    size_t linesBytes = 0;
    const std::vector<double> birthBest = BestSecondsByTurns(
        5, {[&] {
                for (const BirthMoment& birth : births) lacking += ChartOf(birth).lackingPlain != 0;
            },
            [&] {
                for (const BirthMoment& birth : births) linesBytes += BirthReportLines(birth).size();
            }});
    sink = lacking + int32_t(linesBytes);
    std::printf("\n%-18s %10s %12s %14s %12s\n", "birth", "moments", "ms", "moments/s", "us each");
    std::printf("%-18s %10ld %12.3f %14.0f %12.3f\n", "chart", long(births.size()), birthBest[0] * 1e3,
                births.size() / birthBest[0], birthBest[0] * 1e6 / births.size());
    std::printf("%-18s %10ld %12.3f %14.0f %12.3f\n", "report lines", long(births.size()), birthBest[1] * 1e3,
                births.size() / birthBest[1], birthBest[1] * 1e6 / births.size());
    size_t noticed = 0;
    for (const BirthMoment& birth : births) noticed += !ConventionNotice(birth).empty();
    std::printf("births where a convention decides (a notice): %ld of %ld (%.1f%%)\n", long(noticed),
                long(births.size()), 100.0 * double(noticed) / double(births.size()));

    ReleaseNameTables();
    return 0;
}
