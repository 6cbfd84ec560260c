// IsNotice: caption, style and text, each named when it is not the notice's.
#include "support/notice_check.h"

#include <sstream>

namespace {

testing::AssertionResult CaptionAndStyle(const RecordedBox& box, UINT icon)
{
    if (box.wideCaption != L"\u63D0\u793A") return testing::AssertionFailure() << "the caption is not 提示";
    if (box.style != icon)
        return testing::AssertionFailure() << "style " << std::hex << box.style << ", not the notice's " << icon;
    return testing::AssertionSuccess();
}

template <typename Text>
testing::AssertionResult TextMatches(const Text& shown, const testing::Matcher<const Text&>& text)
{
    testing::StringMatchResultListener why;
    if (text.MatchAndExplain(shown, &why)) return testing::AssertionSuccess();
    std::ostringstream wanted;
    text.DescribeTo(&wanted);
    return testing::AssertionFailure() << "the text " << testing::PrintToString(shown) << " " << why.str()
                                       << " is not one that " << wanted.str();
}

}  // namespace

testing::AssertionResult IsNotice(const RecordedBox& box, UINT icon, const testing::Matcher<const std::string&>& text)
{
    if (testing::AssertionResult frame = CaptionAndStyle(box, icon); !frame) return frame;
    return TextMatches(box.text, text);
}

testing::AssertionResult IsWideNotice(const RecordedBox& box, UINT icon,
                                      const testing::Matcher<const std::wstring&>& text)
{
    if (testing::AssertionResult frame = CaptionAndStyle(box, icon); !frame) return frame;
    return TextMatches(box.wideText, text);
}
