// What the shortlist's dialogs say after a copy, in the words of the list's copy.
#pragma once

#include <string>

#include "runtime/system/clipboard.h"

// what: the thing copied, as the line names it ("候选名单", "比较").
std::string ClipboardOutcomeText(ClipboardResult result, const char* what);
