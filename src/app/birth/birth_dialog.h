// The birth dialog, 生辰八字: the birth date and the clock's time, where the clock stood, true
// solar time and its place, the 子时 rule, and the chart worked out as the fields change,
// modal to the main window.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "namegen/calendar/birth_moment.h"

extern const char BirthDialogTitle[];  // "生辰八字"

// The dialog's controls, for the keyboard and for tests.
enum BirthControl : int {
    BirthDateBox = 1401,  // "1990-02-04"
    BirthTimeBox,         // "10:30"
    HourUnknownCheck,     // 时辰不详
    BeijingClockRadio,    // 北京时间, China's summer time taken off where it was in force
    OtherOffsetRadio,     // another offset, typed as standard time
    UtcOffsetBox,
    TrueSolarTimeCheck,
    PlaceList,     // 0: a longitude typed; then the provincial capitals
    LongitudeBox,  // east longitude
    ZiAt23Radio,   // 23 点换日
    ZiAtMidnightRadio,  // 0 点换日
    RepeatedHourQuestion,  // shown with its two answers where the clock hour happened twice
    EarlierHourRadio,      // the first time round, still summer time
    LaterHourRadio,        // the second, standard time
    BirthMessage,          // the line naming what keeps the fields from being a birth
    DayMasterLine,         // 日主：庚（金）
    ConventionsText,       // every convention the chart is counted with
    ClearBirthButton,      // 不用生辰
};
// The chart's grid: the cell of row (0 天干, 1 地支, 2 藏干, 3 纳音) and pillar (0 year, 1 month,
// 2 day, 3 hour).
inline constexpr int ChartCellFirst = 1430;
inline constexpr int ChartCell(int row, int pillar) { return ChartCellFirst + 4 * row + pillar; }
// Each element's line (its name and counts) and its bar, in the order 金 木 水 火 土.
inline constexpr int ElementLabelFirst = 1460;
inline constexpr int ElementBarFirst = 1470;
// Ids from here on are free for the controls that come after the bars.
inline constexpr int BirthControlsEnd = 1480;
// 起名偏重五行: a check box for each element in the order 金 木 水 火 土, and 按八字补缺.
inline constexpr int FavouredElementFirst = BirthControlsEnd;
inline constexpr int SupplyLackingButton = FavouredElementFirst + 5;

// What the dialog ended with.
enum class BirthAnswer { Cancelled, Chosen, Cleared };
struct BirthOutcome {
    BirthAnswer answer = BirthAnswer::Cancelled;
    BirthMoment birth;             // when Chosen
    uint8_t favouredElements = 0;  // when Chosen or Cleared: the ElementBits ticked
};

// Why the favoured elements cannot stand with the choices in force (GBK, one line), or empty
// when they leave names.
using FavouredRefusal = std::function<std::string(uint8_t favouredElements)>;

// Shows the dialog modal to owner, its fields showing current (or empty fields and the rule
// given, when there is none) and the favoured elements ticked, until 确定 takes fields that are a
// birth, 不用生辰 clears them, or 取消, Esc or the close box ends it. Fields that are no birth, and
// favoured elements that refused names, keep it open with their line.
BirthOutcome AskBirth(HWND owner, const std::optional<BirthMoment>& current, ZiHourRule ruleWithoutBirth,
                      uint8_t favouredElements = 0, const FavouredRefusal& refused = {});
