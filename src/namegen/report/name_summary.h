// The facts a list of kept names shows of each name, one a column, from the functions the
// report's lines are made of: the shortlist and the report never disagree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "namegen/calendar/birth_moment.h"
#include "namegen/facts/hanzi_facts.h"
#include "namegen/report/number_fortunes.h"
#include "namegen/report/read_name.h"

struct NameSummary {
    std::string reading;          // as the 拼音 line has it
    std::vector<int32_t> kangxi;  // each character's 康熙 count, surname first
    int32_t total = 0;            // 总格
    Fortune totalFortune = Fortune::Bad;
    std::string elements;         // 三才: the elements of 天格, 人格 and 地格
    std::string tones;            // the 声调 line without its label
    std::string soundsLike;       // the 谐音 line without its label
    StandardLevel rarest = StandardLevel::First;  // the rarest level among the characters
    std::string givenElements;    // the 名字五行 line without its label and its 补 part
    std::string supplied;         // its 补 part (the elements the name brings and the chart lacks); empty without a birth
};

// birth: the child's birth, nullptr for none (then there is no 补).
NameSummary SummaryOf(const ReadName& name, const BirthMoment* birth = nullptr);

// A report line's text after its label's full-width colon, without its CRLF.
std::string LineValue(const std::string& line);
