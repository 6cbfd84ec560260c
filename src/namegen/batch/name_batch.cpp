// The batch loops: table entries resolved once, drawn as the single draw does, written in place.
#include "namegen/batch/name_batch.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

#include "namegen/names/avoided_chars.h"
#include "namegen/batch/batch_text.h"
#include "namegen/batch/favoured_given.h"
#include "namegen/books/book_tables.h"
#include "namegen/batch/given_space.h"
#include "namegen/names/name_composition.h"
#include "namegen/batch/name_pool.h"
#include "namegen/batch/name_sound_filter.h"
#include "namegen/names/common_char_levels.h"
#include "namegen/names/name_tables.h"
#include "namegen/books/packed_pairs.h"
#include "namegen/draw/random_draw.h"
#include "namegen/elements/character_element.h"
#include "namegen/names/resolved_table.h"
#include "namegen/traditional/traditional_forms.h"

namespace {

// A name in resolved entries: its surname, its given name, and the given name's index in its space.
struct ResolvedName {
    const ResolvedEntry* surname;
    ResolvedGiven given;
    uint32_t givenIndex;
};

// The draws of one batch: the surname (unless given), for mixed lengths the length, then the
// given name's one or two positions, each over its whole table.
class NameDraws {
public:
    NameDraws(const ResolvedTable& surnames, bool surnameDrawn, const GivenSpace& space)
        : surnames_(surnames), surnameDraw_(surnames.size()), surnameDrawn_(surnameDrawn), space_(space)
    {
        for (const GivenForm& form : space.forms()) unitDraws_.emplace_back(form.units->size());
    }

    ResolvedName Next() const
    {
        size_t at = 0;
        uint32_t surnamePosition = 0;
        // Mixed lengths take the top bit of a draw, which the 15 bits of a position leave: the
        // surname's draw when there is one, else a draw of its own. Even odds either way.
        if (space_.mixed()) {
            const uint32_t x = DrawThirtyTwoBits();
            at = x >> 31;
            if (surnameDrawn_) surnamePosition = surnameDraw_.Of((x >> 16) & 0x7FFF);
        } else if (surnameDrawn_) {
            surnamePosition = surnameDraw_.Next();
        }
        const ResolvedEntry& surname = surnames_[surnamePosition];
        const GivenForm& form = space_.forms()[at];
        const ResolvedEntry& unit = (*form.units)[unitDraws_[at].Next()];
        const ResolvedEntry* second = form.twoUnits ? &(*form.units)[unitDraws_[at].Next()] : nullptr;
        return {&surname, form.Given(unit, second), space_.offset(at) + form.Index(unit, second)};
    }

private:
    const ResolvedTable& surnames_;
    PositionDraw surnameDraw_;
    bool surnameDrawn_;
    const GivenSpace& space_;
    std::vector<TableDraw> unitDraws_;
};

// One line: the name, with a reading its tab and the words, with a verse its tab and citation.
template <bool WithReading>
char* WriteLine(char* at, const ResolvedEntry& surname, const ResolvedGiven& given)
{
    at = surname.text.WriteAt(at);
    at = given.firstGiven->text.WriteAt(at);
    if (given.secondGiven) at = given.secondGiven->text.WriteAt(at);
    if constexpr (WithReading) {
        *at++ = '\t';
        at = surname.reading.WriteAt(at);
        *at++ = ' ';
        at = given.firstGiven->reading.WriteAt(at);
        if (given.secondGiven) {
            if (given.secondGiven->readingOpensWithAoe && given.firstGiven->reading.length) *at++ = '\'';
            at = given.secondGiven->reading.WriteAt(at);
        }
    }
    for (size_t step = 0; step < given.verse.size(); step += VerseStep)
        std::memcpy(at + step, given.verse.data() + step, VerseStep);
    at += given.verse.size();
    at[0] = '\r';
    at[1] = '\n';
    return at + 2;
}

char* WriteLine(char* at, const ResolvedEntry& surname, const ResolvedGiven& given, bool withReading)
{
    return withReading ? WriteLine<true>(at, surname, given) : WriteLine<false>(at, surname, given);
}

// A loop's keep without a whole-name filter: every name stands, and the test is folded away.
struct AnyName {
    template <class... Entries>
    constexpr bool operator()(const Entries&...) const
    {
        return true;
    }
};

// The loops are made for each pair of a reading or none and a whole-name filter or none, so that
// neither is tested name by name: loop(reading, keep) runs with reading a std::bool_constant and
// keep the filter's keep when there is a filter, else AnyName.
template <class Keep, class Loop>
void WithEachChoice(bool withReading, bool filtered, Keep keep, Loop loop)
{
    if (withReading && filtered)
        loop(std::true_type{}, keep);
    else if (withReading)
        loop(std::true_type{}, AnyName{});
    else if (filtered)
        loop(std::false_type{}, keep);
    else
        loop(std::false_type{}, AnyName{});
}

// Two characters from the common tables with both options off: the draws and the copies,
// nothing else. The draws of a run of names come first and their copies after, so the copies do
// not stand between one counter reading and the next (docs/performance.md). Room is taken for
// the whole run at once, which keeps the write position in a register.
// keep(surname, first, second) says whether a drawn name may stand; a name it turns away is drawn again.
// drawPair() gives the two characters' positions: two draws over the table, or one over the pairs
// the favoured elements keep.
template <class Keep, class PairDraw>
void MakePlainNames(const ResolvedTable& surnameTable, bool drawn, const ResolvedTable& givenTable, uint32_t line,
                    BatchText& batch, int32_t count, Keep keep, PairDraw drawPair)
{
    constexpr int32_t namesPerRun = 64;
    const ResolvedEntry* surnames = &surnameTable[0];
    const ResolvedEntry* given = &givenTable[0];
    const PositionDraw surnameDraw(surnameTable.size());
    uint16_t positions[namesPerRun][3];
    for (int32_t made = 0; made < count;) {
        const int32_t names = std::min(count - made, namesPerRun);
        for (int32_t i = 0; i < names;) {
            positions[i][0] = static_cast<uint16_t>(drawn ? surnameDraw.Next() : 0);
            const TwoPositionsDraw::Positions pair = drawPair();
            positions[i][1] = static_cast<uint16_t>(pair.first);
            positions[i][2] = static_cast<uint16_t>(pair.second);
            i += keep(surnames[positions[i][0]], given[positions[i][1]], given[positions[i][2]]);
        }
        char* const start = batch.Room(line * uint32_t(names) + PieceSlack);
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

// A book's pairs with no choice and no repeats: the draws of a run first, then their lines, each
// from the surname's entry and the packed pair, whose citation comes with its line end. One draw
// gives both the pair and a drawn surname: a counter reading is a large share of a name's cost
// (docs/performance.md).
template <bool WithReading, class Keep>
void MakeBookNames(const ResolvedTable& surnameTable, bool drawn, const ResolvedTable& pairTable,
                   const PackedPairs& packed, uint32_t line, BatchText& batch, int32_t count, Keep keep)
{
    constexpr int32_t namesPerRun = 64;
    const ResolvedEntry* surnames = &surnameTable[0];
    const PackedPair* pairs = packed.pairs();
    const char* cited = packed.cited();
    const TwoPositionsDraw pairAndSurnameDraw(packed.size(), drawn ? surnameTable.size() : 1);
    TwoPositionsDraw::Positions positions[namesPerRun];
    for (int32_t made = 0; made < count;) {
        const int32_t names = std::min(count - made, namesPerRun);
        for (int32_t i = 0; i < names;) {
            positions[i] = pairAndSurnameDraw.Next();
            i += keep(surnames[positions[i].second], positions[i].first);
        }
        // The pairs read together, before the copies: their reads wait on the cache side by side.
        PackedPair drawnPairs[namesPerRun];
        for (int32_t i = 0; i < names; ++i) drawnPairs[i] = pairs[positions[i].first];
        char* const start = batch.Room(line * uint32_t(names) + PieceSlack);
        char* at = start;
        for (int32_t i = 0; i < names; ++i) {
            const ResolvedEntry& surname = surnames[positions[i].second];
            const PackedPair& pair = drawnPairs[i];
            at = surname.text.WriteAt(at);
            std::memcpy(at, pair.text, sizeof pair.text);
            at += sizeof pair.text;
            if constexpr (WithReading) {
                *at++ = '\t';
                at = surname.reading.WriteAt(at);
                *at++ = ' ';
                at = pairTable[positions[i].first].reading.WriteAt(at);
            }
            at = PackedPairs::WriteCitation(at, cited, pair);
        }
        batch.Commit(static_cast<uint32_t>(at - start));
        made += names;
    }
}

// Any other batch that may repeat names: the draws of a run first, then their lines.
template <bool WithReading, class Keep>
void MakeDrawnNames(const NameDraws& draws, uint32_t line, BatchText& batch, int32_t count, Keep keep)
{
    constexpr int32_t namesPerRun = 64;
    ResolvedName names[namesPerRun];
    for (int32_t made = 0; made < count;) {
        const int32_t run = std::min(count - made, namesPerRun);
        for (int32_t i = 0; i < run;) {
            names[i] = draws.Next();
            i += keep(names[i]);
        }
        char* const start = batch.Room(line * uint32_t(run) + PieceSlack);
        char* at = start;
        for (int32_t i = 0; i < run; ++i) at = WriteLine<WithReading>(at, *names[i].surname, names[i].given);
        batch.Commit(static_cast<uint32_t>(at - start));
        made += run;
    }
}

// Whether no surname and given name stand by both the favoured elements and the sound filters.
bool NoNameKeptByBoth(const FavouredGiven& favoured, const NameSoundFilter& sounds, uint32_t surnames, uint32_t given)
{
    if (favoured.LeavesNoName() || sounds.LeavesNoName()) return true;
    for (uint32_t index = 0; index < given; ++index) {
        if (!favoured.KeepsIndex(index)) continue;
        for (uint32_t surname = 0; surname < surnames; ++surname)
            if (sounds.KeepsIndex(surname, index)) return false;
    }
    return true;
}

// Draws and passes over names already taken while most names are still free; once the free
// ones are few (or many draws in a row were taken), draws the rest from those left, so the
// batch never slows down near the end and never loops without end.
int32_t MakeNewNames(const NameDraws& draws, const GivenSpace& space, NamePool& pool, bool withReading, uint32_t line,
                     BatchText& batch, int32_t count)
{
    constexpr int32_t longestRunOfTaken = 64;
    const uint32_t room = line + PieceSlack;
    auto write = [&](const ResolvedEntry& surname, const ResolvedGiven& given) {
        char* start = batch.Room(room);
        batch.Commit(static_cast<uint32_t>(WriteLine(start, surname, given, withReading) - start));
    };
    int32_t made = 0;
    int32_t takenInARow = 0;
    while (made < count && uint64_t(pool.remaining()) * 4 >= pool.size() && takenInARow < longestRunOfTaken) {
        ResolvedName name = draws.Next();
        uint32_t key = pool.Key(*name.surname, name.givenIndex);
        if (pool.Taken(key)) {
            ++takenInARow;
            continue;
        }
        takenInARow = 0;
        pool.Take(key);
        write(*name.surname, name.given);
        ++made;
    }
    if (made == count) return made;
    for (uint32_t key : pool.DrawRemainingKeys(static_cast<uint32_t>(count - made))) {
        pool.Take(key);
        write(pool.SurnameOf(key), space.GivenAt(pool.GivenIndexOf(key)));
        ++made;
    }
    return made;
}

}  // namespace

struct NameBatchMaker::Tables {
    explicit Tables(const NameRecipe& recipe) : recipe(recipe) {}

    // The entries of table without the avoided characters and those outside the common levels,
    // kept for the batch.
    const ResolvedTable& Without(const ResolvedTable& table, const AvoidedChars& avoided)
    {
        const uint8_t levels = recipe.choices.commonCharsOnly;
        if (avoided.empty() && levels == 0) return table;
        return *own.emplace_back(std::make_unique<ResolvedTable>(table, avoided, levels));
    }
    // The entries of table that bring a favoured element, when any is favoured.
    const ResolvedTable& Favoured(const ResolvedTable& table)
    {
        const uint8_t favoured = recipe.choices.favouredElements;
        if (favoured == 0) return table;
        return *own.emplace_back(std::make_unique<ResolvedTable>(table, FavouredIds(table, favoured)));
    }

    NameRecipe recipe;
    BookTables book;
    std::optional<ResolvedTable> typedSurname;
    const ResolvedTable* surnames = nullptr;
    std::optional<ResolvedTable> generation;
    std::vector<std::unique_ptr<ResolvedTable>> own;
    std::optional<GivenSpace> space;
    std::optional<NamePool> pool;
    const PackedPairs* packedPairs = nullptr;  // a book's pairs alone, no repeats: the book loop's
    std::unique_ptr<const PackedPairs> ownPacked;
    std::optional<NameSoundFilter> filter;  // the whole-name filters, when one is on
    std::optional<FavouredGiven> favoured;  // the favoured elements over two drawn characters
    std::optional<FavouredPairDraw> favouredPairs;  // and the plain loop's draw of the pairs it keeps
    bool nothingForAPlace = false;
    bool noNameLeft = false;
    bool plain = false;  // today's batch: two characters from the common tables, no options
};

NameBatchMaker::NameBatchMaker(const NameRecipe& recipe, const char* listText)
    : tables_(std::make_unique<Tables>(recipe))
{
    Tables& t = *tables_;
    const NameChoices& choices = recipe.choices;
    // Traditional forms: a typed surname takes the name-aware form a drawn one does (叶 葉, 范
    // stays 范), read as typed. A book's names take theirs from the verse as shown.
    const ShownForm surnameForm = choices.traditional ? &TraditionalSurname : nullptr;
    const ShownForm givenForm = choices.traditional ? &TraditionalGivenName : nullptr;
    if (recipe.surname.empty())
        t.surnames = &ResolvedSurnames(surnameForm);
    else
        t.surnames = &t.typedSurname.emplace(recipe.surname, ReadingKind::Surname, surnameForm);
    const bool fromBook = recipe.source != NameSource::CommonChars;
    if (fromBook) t.book = ResolvedBookTables(recipe.source, recipe.isMale, choices.traditional);
    const ResolvedTable& chars = fromBook ? *t.book.chars : ResolvedGivenChars(recipe.isMale, givenForm);
    const AvoidedChars avoided(choices.avoidChars);

    std::vector<GivenForm> forms;
    if (choices.length != GivenNameLength::One) {
        if (!choices.generationChar.empty()) {
            const ResolvedEntry& generation =
                t.generation.emplace(choices.generationChar, ReadingKind::GivenName, givenForm)[0];
            t.nothingForAPlace = avoided.AnyIn(choices.generationChar) ||
                                 avoided.AnyIn(std::string_view(generation.text.text, generation.text.length)) ||
                                 !AllWithinLevels(choices.generationChar, choices.commonCharsOnly);
            // A book's name is two different characters; the common tables' may be the same twice.
            const ResolvedTable& others = fromBook ? t.Without(chars, AvoidedChars(choices.generationChar)) : chars;
            GivenForm form{&t.Without(others, avoided)};
            // A generation character of a favoured element brings it to every name.
            if (choices.favouredElements && !(ElementBitsOfText(choices.generationChar) & choices.favouredElements))
                form.units = &t.Favoured(*form.units);
            (choices.generationPlace == 2 ? form.after : form.before) = &generation;
            forms.push_back(form);
        } else if (fromBook) {
            forms.push_back({&t.Favoured(t.Without(*t.book.pairs, avoided))});
            if (choices.length == GivenNameLength::Two && !recipe.options.noRepeats) {
                if (avoided.empty() && choices.commonCharsOnly == 0 && choices.favouredElements == 0)
                    t.packedPairs = t.book.packedPairs.get();
                else if ((t.ownPacked = PackedPairs::Pack(*forms.back().units, t.book.citations)))
                    t.packedPairs = t.ownPacked.get();
            }
        } else {
            forms.push_back({&t.Without(chars, avoided), true});
        }
    }
    if (choices.length != GivenNameLength::Two) forms.push_back({&t.Favoured(t.Without(chars, avoided))});
    t.space.emplace(std::move(forms));
    t.nothingForAPlace = t.nothingForAPlace || t.space->empty();
    if (!t.nothingForAPlace) t.favoured.emplace(choices.favouredElements, *t.space);
    const bool favouredOn = t.favoured && t.favoured->on();
    // Avoided characters and traditional forms change only the tables that loop draws from.
    t.plain = !fromBook && t.space->forms().size() == 1 && t.space->forms()[0].twoUnits &&
              !recipe.options.withReading && !recipe.options.noRepeats;
    if (!t.nothingForAPlace && (choices.avoidHomophones || choices.avoidSameTones))
        t.filter.emplace(choices.avoidHomophones, choices.avoidSameTones, *t.surnames, *t.space);
    if (t.plain && favouredOn && !t.favoured->LeavesNoName())
        t.favouredPairs.emplace(*t.space->forms()[0].units, t.favoured->keptIds(0));
    if (recipe.options.noRepeats && !t.nothingForAPlace) {
        t.pool.emplace(*t.surnames, *t.space, choices.traditional, recipe.source, recipe.isMale);
        // The names the favoured elements and the filters turn away are taken from the start:
        // what is left is exact. Taken before the list's, they tell whether they alone leave no name.
        if (favouredOn)
            for (uint32_t surname = 0; surname < t.surnames->distinct(); ++surname)
                for (uint32_t given : t.favoured->turnedAway()) t.pool->TakeIfFree(surname * t.pool->given() + given);
        if (t.filter)
            for (uint32_t surname = 0; surname < t.surnames->distinct(); ++surname)
                t.filter->ForEachTurnedAway(surname, [&](uint32_t given) {
                    t.pool->TakeIfFree(surname * t.pool->given() + given);
                });
        if (favouredOn || t.filter) t.noNameLeft = t.pool->remaining() == 0;
        t.pool->TakeNamesInList(listText);
    } else if (favouredOn && t.filter) {
        t.noNameLeft = NoNameKeptByBoth(*t.favoured, *t.filter, t.surnames->distinct(), t.space->size());
    } else if (favouredOn) {
        t.noNameLeft = t.favoured->LeavesNoName();
    } else if (t.filter) {
        t.noNameLeft = t.filter->LeavesNoName();
    }
}

NameBatchMaker::~NameBatchMaker() = default;

bool NameBatchMaker::nothingForAPlace() const { return tables_->nothingForAPlace; }

bool NameBatchMaker::noNameLeft() const
{
    return !tables_->nothingForAPlace && tables_->noNameLeft;
}

uint64_t NameBatchMaker::namesLeft() const
{
    if (tables_->nothingForAPlace || tables_->noNameLeft) return 0;
    return tables_->pool ? tables_->pool->remaining() : UnlimitedNames;
}

uint32_t NameBatchMaker::longestLine() const
{
    const Tables& t = *tables_;
    uint32_t given = 0, reading = 0, verse = 0;
    for (const GivenForm& form : t.space->forms()) {
        given = std::max(given, form.longestText());
        reading = std::max(reading, form.longestReading());
        verse = std::max(verse, form.units->longestVerse());
    }
    uint32_t line = t.surnames->longestText() + given + verse + 2;
    if (t.recipe.options.withReading) line += 1 + t.surnames->longestReading() + 1 + reading;
    return line;
}

int32_t NameBatchMaker::MakeNames(BatchText& batch, int32_t count, uint32_t line)
{
    Tables& t = *tables_;
    const bool drawn = t.recipe.surname.empty();
    const bool withReading = t.recipe.options.withReading;
    // Without a whole-name filter every drawn name stands, and the loops are as they were.
    const NameSoundFilter* filter = t.filter ? &*t.filter : nullptr;
    const FavouredGiven* favoured = t.favoured && t.favoured->on() ? &*t.favoured : nullptr;
    if (t.plain) {
        const ResolvedTable& given = *t.space->forms()[0].units;
        const PositionDraw givenDraw(given.size());
        auto twoDraws = [&givenDraw] { return TwoPositionsDraw::Positions{givenDraw.Next(), givenDraw.Next()}; };
        const FavouredPairDraw* pairs = t.favouredPairs ? &*t.favouredPairs : nullptr;
        auto keptPair = [pairs] { return pairs->Next(); };
        auto sounds = [filter](const ResolvedEntry& surname, const ResolvedEntry& first, const ResolvedEntry& second) {
            return filter->Keeps(surname.id, 0, first.id, second.id);
        };
        if (filter && favoured)
            MakePlainNames(*t.surnames, drawn, given, line, batch, count, sounds, keptPair);
        else if (filter)
            MakePlainNames(*t.surnames, drawn, given, line, batch, count, sounds, twoDraws);
        else if (favoured)
            MakePlainNames(*t.surnames, drawn, given, line, batch, count, AnyName{}, keptPair);
        else
            MakePlainNames(*t.surnames, drawn, given, line, batch, count, AnyName{}, twoDraws);
        return count;
    }
    if (t.packedPairs) {
        const ResolvedTable& pairs = *t.space->forms()[0].units;
        auto keepPair = [filter](const ResolvedEntry& surname, uint32_t pairPosition) {
            return filter->KeepsPosition(surname.id, pairPosition);
        };
        WithEachChoice(withReading, filter != nullptr, keepPair, [&](auto reading, auto keep) {
            MakeBookNames<reading()>(*t.surnames, drawn, pairs, *t.packedPairs, line, batch, count, keep);
        });
        return count;
    }
    const NameDraws draws(*t.surnames, drawn, *t.space);
    if (t.pool) return MakeNewNames(draws, *t.space, *t.pool, withReading, line, batch, count);
    auto keepName = [filter, favoured](const ResolvedName& name) {
        return (!favoured || favoured->KeepsIndex(name.givenIndex)) &&
               (!filter || filter->KeepsIndex(name.surname->id, name.givenIndex));
    };
    WithEachChoice(withReading, filter || favoured, keepName, [&](auto reading, auto keep) {
        MakeDrawnNames<reading()>(draws, line, batch, count, keep);
    });
    return count;
}

BatchResult NameBatchMaker::Make(int32_t count, bool lastLineOpen)
{
    Tables& t = *tables_;
    // An empty table: the single draw reports it, as it always has.
    if (t.recipe.source == NameSource::CommonChars) {
        if (t.recipe.surname.empty() && ArrayElementCount(Surnames) == 0) DrawTableEntry(Surnames);
        ArrayValue given = t.recipe.isMale ? MaleGivenChars : FemaleGivenChars;
        if (ArrayElementCount(given) == 0) DrawTableEntry(given);
    }
    BatchResult result;
    count = static_cast<int32_t>(std::min<uint64_t>(std::max(count, 0), namesLeft()));
    const uint32_t line = longestLine();
    // Every line at its longest, and the room the last write asks beyond its line: a batch
    // that has all of it before the first name cannot run out of memory halfway.
    BatchText batch;
    if (!batch.TryReserve((lastLineOpen ? 2 : 0) + uint64_t(count) * line + PieceSlack)) {
        result.noMemory = true;
        return result;
    }
    if (lastLineOpen) batch.Append("\r\n", 2);
    if (count > 0) result.made = MakeNames(batch, count, line);
    result.names = batch.Take();
    return result;
}

uint32_t LongestNameLine(const NameRecipe& recipe) { return NameBatchMaker(recipe, nullptr).longestLine(); }
