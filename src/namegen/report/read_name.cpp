// Reading a typed name: trimmed, checked, and split by the one split of a name.
#include "namegen/report/read_name.h"

#include <cstdio>
#include <vector>

#include "namegen/facts/hanzi_facts.h"
#include "namegen/names/known_surnames.h"
#include "namegen/names/surname_opening.h"
#include "runtime/text/gbk_walk.h"

namespace {

constexpr size_t FewestCharacters = 2;

// The characters of text without the blanks around it, each as a view.
std::vector<std::string_view> TrimmedCharacters(std::string_view text)
{
    std::vector<std::string_view> characters;
    for (size_t at = 0; at < text.size();) {
        const size_t next = NextGbkCharacter(text.data(), at, text.size());
        characters.push_back(text.substr(at, next - at));
        at = next;
    }
    size_t from = 0;
    size_t to = characters.size();
    while (to > from && IsNameBlank(characters[to - 1])) --to;
    while (from < to && IsNameBlank(characters[from])) ++from;
    return std::vector<std::string_view>(characters.begin() + from, characters.begin() + to);
}

std::string Count(size_t number) { return std::to_string(number); }

// How a character that is no Hanzi shows in the line about it: itself when it can be seen, a
// blank by name, anything else by its bytes.
std::string Shown(std::string_view character)
{
    if (IsNameBlank(character)) return "（空格）";
    const auto first = static_cast<unsigned char>(character[0]);
    if (character.size() == 2 || (first > 0x20 && first < 0x7F)) return "“" + std::string(character) + "”";
    std::string bytes = "（";
    for (char byte : character) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(byte));
        bytes += hex;
    }
    return bytes + "）";
}

ReadName Unreadable(std::string problem)
{
    ReadName name;
    name.problem = "无法读取：" + problem;
    return name;
}

}  // namespace

ReadName ReadTypedName(std::string_view typed, std::string_view lineReading, NameFrom source, std::string_view verse)
{
    const std::vector<std::string_view> characters = TrimmedCharacters(typed);
    // A typed name holds at most the longest known surname (爱新觉罗) and two characters.
    const size_t mostCharacters = KnownSurnames().longest / 2 + MostGivenNameCharacters;
    if (characters.empty()) return Unreadable("没有名字");
    if (characters.size() < FewestCharacters)
        return Unreadable("名字只有 " + Count(characters.size()) + " 个字，至少要 " + Count(FewestCharacters) + " 个字");
    if (source == NameFrom::Typed && characters.size() > mostCharacters)
        return Unreadable("名字有 " + Count(characters.size()) + " 个字，最多 " + Count(mostCharacters) + " 个字");
    for (size_t i = 0; i < characters.size(); ++i) {
        // 〇 (GBK A9 96) is a character of GBK among the signs, with no facts of its own here.
        if (characters[i] == "〇")
            return Unreadable("第 " + Count(i + 1) + " 个字“〇”在 GBK 里，但本工具没有它的读音、笔画等资料");
        if (characters[i].size() != 2 || !IsGbkHanzi(characters[i].data()))
            return Unreadable("第 " + Count(i + 1) + " 个字" + Shown(characters[i]) + "不是 GBK 里的汉字");
    }

    const std::string_view name(characters.front().data(),
                                characters.back().data() + characters.back().size() - characters.front().data());
    const size_t surnameCharacters = SurnameLength(characters, lineReading, source, verse);
    const size_t surnameEnd = characters[surnameCharacters - 1].data() + 2 - name.data();

    ReadName read;
    read.surname = name.substr(0, surnameEnd);
    read.given = name.substr(surnameEnd);
    const size_t givenCharacters = read.given.size() / 2;
    if (givenCharacters > MostGivenNameCharacters)
        return Unreadable("姓“" + read.surname + "”后的名“" + read.given + "”有 " + Count(givenCharacters) +
                          " 个字，最多 " + Count(MostGivenNameCharacters) + " 个字");
    read.plainSurname = PlainSurname(read.surname);
    read.plainGiven = PlainGivenName(read.given);
    // The line's reading, where its first word is this surname's, says how its maker read the rest.
    const size_t blank = lineReading.find(' ');
    const bool readingFits = blank != std::string_view::npos && lineReading.substr(0, blank) == SurnameReadingOf(read.surname);
    read.readGiven = GivenNameReadAs(read.given, readingFits ? lineReading.substr(blank + 1) : std::string_view());
    return read;
}
