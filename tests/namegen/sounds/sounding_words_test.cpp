// Which words sound in a name, read as its reading reads it, and the report's three sound lines.
#include <string>

#include <gtest/gtest.h>

#include "namegen/report/name_report.h"
#include "namegen/sounds/name_syllables.h"
#include "namegen/sounds/sound_lines.h"
#include "namegen/sounds/sounding_words.h"
#include "namegen/sounds/unfortunate_words.h"
#include "support/gbk.h"

namespace {

struct NameCase {
    const char8_t* surname;
    const char8_t* given;
    const char8_t* soundsLike;  // the 谐音 line without its label and line end
};

const NameCase nameCases[] = {
    // The jokes everyone knows.
    {u8"杜", u8"子腾", u8"肚子疼（同音）"},
    {u8"史", u8"珍香", u8"屎真香（同音）"},
    {u8"范", u8"统", u8"饭桶（同音）"},
    {u8"杨", u8"伟", u8"阳痿（同音）"},
    {u8"胡", u8"丽晶", u8"狐狸（同音）、狐狸精（同音）"},
    // Teases that open with a surname heard as a word (吴 无, 贾 假, 甄 真).
    {u8"吴", u8"仁耀", u8"无人要（同音）"},
    {u8"贾", u8"仁", u8"假人（同音）"},
    {u8"贾", u8"仁义", u8"假人（同音）、假仁义（同音）"},
    {u8"甄", u8"贱", u8"真贱（同音）"},
    // Ordinary names.
    {u8"张", u8"子涵", u8"无"},
    {u8"王", u8"浩然", u8"无"},
    {u8"李", u8"欣怡", u8"无"},
    {u8"冯", u8"子轩", u8"无"},   // féng zǐ: 疯子 fēng zi has two syllables and another tone
    {u8"陈", u8"建宇", u8"无"},   // jiàn yǔ is not 监狱 jiān yù
    {u8"刘", u8"雨楠", u8"无"},
    {u8"周", u8"文怡", u8"无"},
    {u8"张", u8"朗", u8"无"},     // zhāng lǎng: 蟑螂 zhāng láng by syllables alone, two of them
    // Near misses of three syllables: the syllables alone.
    {u8"胡", u8"丽静", u8"狐狸（同音）、狐狸精（近音）"},
    {u8"沈", u8"静冰", u8"神经病（近音）"},
    {u8"杜", u8"紫藤", u8"肚子疼（同音）"},  // dù zǐ téng: zi is the neutral tone
    {u8"杜", u8"子", u8"无"},                // a word longer than the name
    // A word across surname and given name, and one in the given name alone.
    {u8"侯", u8"子", u8"猴子（同音）"},
    {u8"江", u8"诗涵", u8"僵尸（同音）"},
    {u8"王", u8"小人", u8"小人（同音）"},
    // Compound surnames, read as surnames are read.
    {u8"司马", u8"统", u8"马桶（同音）"},
    {u8"欧阳", u8"伟", u8"阳痿（同音）"},
    {u8"诸葛", u8"亮", u8"无"},
    {u8"秦", u8"寿生", u8"禽兽（同音）、秦寿生（同音）"},
    // A surname read as a surname: 单 shàn is not 蛋 here, 曾 zēng.
    {u8"单", u8"丹", u8"无"},
};

class SoundingWords : public testing::TestWithParam<NameCase> {};

TEST_P(SoundingWords, NameSoundsLikeItsWords)
{
    const NameCase& c = GetParam();
    const std::string line = SoundsLikeLine(NameSyllables(Gbk(c.surname), Gbk(c.given)));
    EXPECT_EQ(Utf8(line), Utf8(Gbk(u8"谐音：") + Gbk(c.soundsLike) + "\r\n"));
    EXPECT_EQ(AnyWordSoundsIn(NameSyllables(Gbk(c.surname), Gbk(c.given)).data(),
                              static_cast<uint32_t>(NameSyllables(Gbk(c.surname), Gbk(c.given)).size())),
              std::u8string_view(c.soundsLike) != u8"无");
}

INSTANTIATE_TEST_SUITE_P(Names, SoundingWords, testing::ValuesIn(nameCases));

TEST(SoundingWordList, EveryWordSoundsInItself)
{
    for (int32_t i = 0; i < UnfortunateWordCount; ++i) {
        const UnfortunateWord& word = UnfortunateWords[i];
        SCOPED_TRACE(Utf8(word.word));
        // Read as a given name after no surname: every syllable the table gives for it.
        const auto syllables = GivenNameSyllables(word.word);
        std::vector<SyllableSound> spelled;
        std::string_view reading = word.reading;
        for (size_t from = 0; from <= reading.size();) {
            size_t to = std::min(reading.find(' ', from), reading.size());
            spelled.push_back(SoundOfSpelling(reading.substr(from, to - from)));
            from = to + 1;
        }
        ASSERT_EQ(spelled.size(), syllables.size());
        ASSERT_GE(spelled.size(), 2u);
        EXPECT_TRUE(AnyWordSoundsIn(spelled.data(), static_cast<uint32_t>(spelled.size())));
    }
}

struct ToneCase {
    const char8_t* surname;
    const char8_t* given;
    const char8_t* line;
};

const ToneCase toneCases[] = {
    {u8"杜", u8"子腾", u8"声调：去声 上声 阳平（仄仄平）"},
    {u8"张", u8"三", u8"声调：阴平 阴平（平平）"},                       // two syllables: never 三字同调
    {u8"王", u8"宏杰", u8"声调：阳平 阳平 阳平（平平平），三字同调"},
    {u8"李", u8"小雨", u8"声调：上声 上声 上声（仄仄仄），三字同调"},
    {u8"欧阳", u8"东方", u8"声调：阴平 阳平 阴平 阴平（平平平平）"},      // 平 throughout, not one tone
    {u8"司马", u8"光", u8"声调：阴平 上声 阴平（平仄平）"},
    {u8"单", u8"雄", u8"声调：去声 阳平（仄平）"},                       // 单 as a surname, shàn
};

TEST(SoundLines, ToneLine)
{
    for (const ToneCase& c : toneCases) {
        SCOPED_TRACE(Utf8(Gbk(c.surname) + Gbk(c.given)));
        EXPECT_EQ(Utf8(ToneLine(NameSyllables(Gbk(c.surname), Gbk(c.given)))), Utf8(Gbk(c.line) + "\r\n"));
    }
}

TEST(SoundLines, PolyphoneLine)
{
    static const struct {
        const char8_t* given;
        const char8_t* line;
    } cases[] = {
        {u8"乐茜", u8"多音：乐 lè/yuè、茜 qiàn/xī"},
        {u8"长乐", u8"多音：长 zhǎng/cháng、乐 lè/yuè"},
        {u8"乐乐", u8"多音：乐 lè/yuè"},   // each character once
        {u8"子然", u8"多音：无"},           // 子 zi and 然 ran are weak forms, no second reading
        {u8"欣怡", u8"多音：无"},
        {u8"行", u8"多音：行 xíng/háng"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(Gbk(c.given)));
        EXPECT_EQ(Utf8(PolyphoneLine(Gbk(c.given))), Utf8(Gbk(c.line) + "\r\n"));
    }
}

TEST(SoundLines, AllThreeInOrder)
{
    EXPECT_EQ(Utf8(SoundLines(Gbk(u8"范"), Gbk(u8"统"))),
              Utf8(Gbk(u8"声调：去声 上声（仄仄）\r\n谐音：饭桶（同音）\r\n多音：无\r\n")));
}

}  // namespace

namespace {

// The report of a typed name ends with the three sound lines, for each example everyone knows.
TEST(NameReportSounds, ExamplesEndTheReport)
{
    static const struct {
        const char8_t* name;
        const char8_t* lines;
    } cases[] = {
        {u8"杜子腾", u8"声调：去声 上声 阳平（仄仄平）\r\n谐音：肚子疼（同音）\r\n多音：无\r\n"},
        {u8"史珍香", u8"声调：上声 阴平 阴平（仄平平）\r\n谐音：屎真香（同音）\r\n多音：无\r\n"},
        {u8"范统", u8"声调：去声 上声（仄仄）\r\n谐音：饭桶（同音）\r\n多音：无\r\n"},
        {u8"杨伟", u8"声调：阳平 上声（平仄）\r\n谐音：阳痿（同音）\r\n多音：无\r\n"},
        {u8"胡丽晶", u8"声调：阳平 去声 阴平（平仄平）\r\n谐音：狐狸（同音）、狐狸精（同音）\r\n多音：无\r\n"},
        {u8"吴仁耀", u8"声调：阳平 阳平 去声（平平仄）\r\n谐音：无人要（同音）\r\n多音：无\r\n"},
        {u8"贾仁", u8"声调：上声 阳平（仄平）\r\n谐音：假人（同音）\r\n多音：无\r\n"},
        {u8"贾仁义", u8"声调：上声 阳平 去声（仄平仄）\r\n谐音：假人（同音）、假仁义（同音）\r\n多音：无\r\n"},
        {u8"甄贱", u8"声调：阴平 去声（平仄）\r\n谐音：真贱（同音）\r\n多音：无\r\n"},
        {u8"张子涵", u8"声调：阴平 上声 阳平（平仄平）\r\n谐音：无\r\n多音：无\r\n"},
        {u8"王浩然", u8"声调：阳平 去声 阳平（平仄平）\r\n谐音：无\r\n多音：无\r\n"},
        {u8"李欣怡", u8"声调：上声 阴平 阳平（仄平平）\r\n谐音：无\r\n多音：无\r\n"},
        {u8"欧阳乐茜", u8"声调：阴平 阳平 去声 去声（平平仄仄）\r\n谐音：无\r\n多音：乐 lè/yuè、茜 qiàn/xī\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(Gbk(c.name)));
        const std::string report = NameReport(Gbk(c.name));
        const std::string lines = Gbk(c.lines);
        ASSERT_GE(report.size(), lines.size());
        EXPECT_EQ(Utf8(report.substr(report.size() - lines.size())), Utf8(lines));
    }
}

}  // namespace
