// The check of the program's notice, as the message box was given it: the caption 提示, one OK
// button with the icon asked for (MB_ICONINFORMATION or MB_ICONWARNING, nothing else in the
// style), and the text.
#pragma once

#include <windows.h>

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/fatal_capture.h"

// The text compared in GBK: IsNotice(box, MB_ICONWARNING, Gbk(u8"...")), or with a matcher
// (testing::StartsWith, testing::HasSubstr).
testing::AssertionResult IsNotice(const RecordedBox& box, UINT icon, const testing::Matcher<const std::string&>& text);
// The text compared as the box was given it, in UTF-16.
testing::AssertionResult IsWideNotice(const RecordedBox& box, UINT icon,
                                      const testing::Matcher<const std::wstring&>& text);
