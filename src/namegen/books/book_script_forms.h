// A book's given names in one script found by their text in the other: the same pairs and
// characters, each shown as written or as its verse shows it in traditional forms.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "namegen/books/name_source.h"

class BookScriptForms {
public:
    // The texts in traditional forms when traditional, else as written, by the other script's.
    BookScriptForms(NameSource book, bool isMale, bool traditional);

    // Calls each(text) with the text in this script of every pair (four bytes) or character (two)
    // that the other script shows as other.
    template <class Each>
    void ForEachFromOther(std::string_view other, Each each) const
    {
        if (other.size() == 4) EachOf(pairs_, Code(other), 4, each);
        if (other.size() == 2) EachOf(chars_, Code(other), 2, each);
    }

private:
    static uint32_t Code(std::string_view gbk)
    {
        uint32_t code = 0;
        for (char byte : gbk) code = code << 8 | static_cast<unsigned char>(byte);
        return code;
    }
    template <class Each>
    static void EachOf(const std::vector<std::pair<uint32_t, uint32_t>>& forms, uint32_t other, size_t bytes,
                       Each each)
    {
        auto at = std::lower_bound(forms.begin(), forms.end(), std::pair<uint32_t, uint32_t>(other, 0));
        for (; at != forms.end() && at->first == other; ++at) {
            char text[4];
            for (size_t i = 0; i < bytes; ++i) text[i] = static_cast<char>(at->second >> (8 * (bytes - 1 - i)));
            each(std::string_view(text, bytes));
        }
    }

    std::vector<std::pair<uint32_t, uint32_t>> pairs_;  // the other script's text, this one's; sorted
    std::vector<std::pair<uint32_t, uint32_t>> chars_;
};

// Made on first use for a book, gender and script, then kept (the two latest: a few hundred KB
// each). book must not be CommonChars.
std::shared_ptr<const BookScriptForms> BookFormsByOtherScript(NameSource book, bool isMale, bool traditional);
