// The batch loop: table entries resolved once, drawn as the single draw does, written in place.
#include "namegen/name_batch.h"

#include <algorithm>
#include <optional>

#include "namegen/batch_text.h"
#include "namegen/name_composition.h"
#include "namegen/name_pool.h"
#include "namegen/name_tables.h"
#include "namegen/random_draw.h"
#include "namegen/resolved_table.h"
#include "runtime/text.h"

namespace {

const char LineBreak[] = "\r\n";

// The tables of one batch.
struct BatchTables {
    BatchTables(const char* surname, bool surnameGiven, bool isMale, bool withReading)
        : given(ResolvedGivenChars(isMale)),
          typedSurname(surnameGiven ? std::optional<ResolvedTable>(std::in_place, surname, TextLength(surname))
                                    : std::optional<ResolvedTable>()),
          surnames(surnameGiven ? *typedSurname : ResolvedSurnames()),
          surnameDraw(surnames.size()),
          givenDraw(given.size()),
          surnameGiven(surnameGiven),
          withReading(withReading)
    {
    }

    // The longest line: name, and with readings a tab, the surname's word, a space, the given
    // name's word with an apostrophe; then the line break.
    uint32_t LongestLine() const
    {
        uint32_t line = surnames.longestText() + 2 * given.longestText() + 2;
        if (withReading) line += 1 + surnames.longestReading() + 1 + 2 * given.longestReading() + 1;
        return line;
    }

    const ResolvedTable& given;
    std::optional<ResolvedTable> typedSurname;
    const ResolvedTable& surnames;
    PositionDraw surnameDraw;
    PositionDraw givenDraw;
    bool surnameGiven;
    bool withReading;
};

class LineWriter {
public:
    LineWriter(BatchText& batch, const BatchTables& tables)
        : batch_(batch), room_(tables.LongestLine() + Piece<16>::slack), withReading_(tables.withReading)
    {
    }

    void Write(const ResolvedName& name)
    {
        const ResolvedEntry& first = *name.firstGiven;
        const ResolvedEntry& second = *name.secondGiven;
        char* start = batch_.Room(room_);
        char* at = name.surname->text.WriteAt(start);
        at = first.text.WriteAt(at);
        at = second.text.WriteAt(at);
        if (withReading_) {
            *at++ = '\t';
            at = name.surname->reading.WriteAt(at);
            *at++ = ' ';
            at = first.reading.WriteAt(at);
            if (second.readingOpensWithAoe && first.reading.length) *at++ = '\'';
            at = second.reading.WriteAt(at);
        }
        *at++ = '\r';
        *at++ = '\n';
        batch_.Commit(static_cast<uint32_t>(at - start));
    }

private:
    BatchText& batch_;
    uint32_t room_;
    bool withReading_;
};

// A name drawn as RandomInRange would draw it: the surname (unless given), then the two
// characters, each over its whole table.
ResolvedName DrawResolvedName(const BatchTables& tables)
{
    const ResolvedEntry* surname = &tables.surnames[tables.surnameGiven ? 0 : tables.surnameDraw.Next()];
    const ResolvedEntry* first = &tables.given[tables.givenDraw.Next()];
    const ResolvedEntry* second = &tables.given[tables.givenDraw.Next()];
    return {surname, first, second};
}

// With both options off: the draws and the copies, nothing else. The draws of a run of names
// come first and their copies after, so the copies do not stand between one counter reading and
// the next (measured under Wine: 1.75 times the bare draws when each name was copied as soon as
// drawn, 1.2 times so). Room is taken for the whole run at once, which keeps the write position
// in a register.
void MakePlainNames(const BatchTables& tables, BatchText& batch, int32_t count)
{
    constexpr int32_t namesPerRun = 64;
    const ResolvedEntry* surnames = &tables.surnames[0];
    const ResolvedEntry* given = &tables.given[0];
    const PositionDraw surnameDraw = tables.surnameDraw;
    const PositionDraw givenDraw = tables.givenDraw;
    const bool drawn = !tables.surnameGiven;
    const uint32_t line = tables.LongestLine();
    uint16_t positions[namesPerRun][3];
    for (int32_t made = 0; made < count;) {
        const int32_t names = std::min(count - made, namesPerRun);
        for (int32_t i = 0; i < names; ++i) {
            positions[i][0] = static_cast<uint16_t>(drawn ? surnameDraw.Next() : 0);
            positions[i][1] = static_cast<uint16_t>(givenDraw.Next());
            positions[i][2] = static_cast<uint16_t>(givenDraw.Next());
        }
        char* const start = batch.Room(line * uint32_t(names) + Piece<16>::slack);
        char* at = start;
        for (int32_t i = 0; i < names; ++i) {
            at = surnames[positions[i][0]].text.WriteAt(at);
            at = given[positions[i][1]].text.WriteAt(at);
            at = given[positions[i][2]].text.WriteAt(at);
            at[0] = '\r';
            at[1] = '\n';
            at += 2;
        }
        batch.Commit(static_cast<uint32_t>(at - start));
        made += names;
    }
}

// An index below n from one draw, or from two when n exceeds the 32,768 values one gives.
uint32_t DrawBelow(uint32_t n)
{
    if (n <= 0x8000) return PositionDraw(n).Next();
    uint32_t wide = (DrawFifteenBits() << 15) | DrawFifteenBits();
    return wide % n;
}

// Draws and passes over names already taken while most names are still free; once the free
// ones are few (or many draws in a row were taken), lists them and draws from the list, so the
// batch never slows down near the end and never loops without end.
int32_t MakeNewNames(const BatchTables& tables, NamePool& pool, LineWriter& writer, int32_t count)
{
    constexpr int32_t longestRunOfTaken = 64;
    int32_t made = 0;
    int32_t takenInARow = 0;
    while (made < count && uint64_t(pool.remaining()) * 4 >= pool.size() && takenInARow < longestRunOfTaken) {
        const ResolvedName name = DrawResolvedName(tables);
        const uint32_t key = pool.Key(name);
        if (pool.Taken(key)) {
            ++takenInARow;
            continue;
        }
        takenInARow = 0;
        pool.Take(key);
        writer.Write(name);
        ++made;
    }
    if (made == count) return made;
    std::vector<uint32_t> left = pool.RemainingKeys();
    while (made < count && !left.empty()) {
        uint32_t at = DrawBelow(static_cast<uint32_t>(left.size()));
        uint32_t key = left[at];
        left[at] = left.back();
        left.pop_back();
        writer.Write(pool.NameWithKey(key));
        ++made;
    }
    return made;
}

}  // namespace

BatchResult MakeNameBatch(int32_t count, const char* surname, bool surnameGiven, bool isMale,
                          const NameOptions& options, const char* listText, bool lastLineOpen)
{
    // An empty table: the single draw reports it, as it always has.
    if (!surnameGiven && ArrayElementCount(Surnames) == 0) DrawTableEntry(Surnames);
    if (ArrayElementCount(isMale ? MaleGivenChars : FemaleGivenChars) == 0)
        DrawTableEntry(isMale ? MaleGivenChars : FemaleGivenChars);

    BatchTables tables(surname, surnameGiven, isMale, options.withReading);
    std::optional<NamePool> pool;
    if (options.noRepeats) {
        pool.emplace(tables.surnames, tables.given);
        pool->TakeNamesInList(listText);
    }
    const int32_t wanted = pool ? static_cast<int32_t>(std::min<uint64_t>(count, pool->remaining())) : count;
    // Every line at its longest, and the room the last write asks beyond its line: a batch
    // that has all of it before the first name cannot run out of memory halfway.
    BatchText batch;
    BatchResult result;
    const uint64_t longest = (lastLineOpen ? 2 : 0) + uint64_t(wanted) * tables.LongestLine() + Piece<16>::slack;
    if (!batch.TryReserve(longest)) {
        result.noMemory = true;
        return result;
    }
    if (lastLineOpen) batch.Append(LineBreak, 2);
    LineWriter writer(batch, tables);
    if (pool) {
        result.ranOut = wanted < count;
        result.made = MakeNewNames(tables, *pool, writer, wanted);
    } else if (options.withReading) {
        for (int32_t made = 0; made < count; ++made) {
            writer.Write(DrawResolvedName(tables));
        }
        result.made = count;
    } else {
        MakePlainNames(tables, batch, count);
        result.made = count;
    }
    result.names = batch.Take();
    return result;
}

uint32_t LongestNameLine(const char* surname, bool surnameGiven, bool isMale, bool withReading)
{
    return BatchTables(surname, surnameGiven, isMale, withReading).LongestLine();
}
