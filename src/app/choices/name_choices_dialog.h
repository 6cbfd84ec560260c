// The choices dialog, 起名设置: the generation character and its place, the names' length, the
// avoided characters, traditional characters and the filters of how a name sounds and how
// common its characters are, modal to the main window.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "app/choices/name_choices_check.h"
#include "namegen/batch/name_recipe.h"

extern const char NameChoicesDialogTitle[];  // "起名设置"

// The dialog's controls, for the keyboard and for tests.
enum NameChoicesControl : int {
    GenerationCharBox = 1001,
    FirstPlaceRadio,
    SecondPlaceRadio,
    TwoCharsRadio,
    OneCharRadio,
    MixedLengthRadio,
    AvoidCharsBox,
    TraditionalCheck,
    ChoicesMessage,  // the message of input that cannot stand
    AvoidHomophonesCheck,
    AvoidSameTonesCheck,
    AnyLevelRadio,
    FirstLevelRadio,
    SecondLevelRadio,
};

// Shows the dialog modal to owner, its fields showing current, until 确定 takes input that can
// stand (the choices it holds) or 取消, Esc or the close box ends it (nothing).
std::optional<NameChoices> AskNameChoices(HWND owner, const NameChoices& current, const ChoicesLeaveAsk& leaves);
