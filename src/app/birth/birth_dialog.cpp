// The birth dialog: its template, its fields filled and read, the chart shown as they change,
// and 确定 refused with the line that names what is wrong.
#include "app/birth/birth_dialog.h"

#include <string>

#include "app/birth/birth_entry.h"
#include "app/birth/capital_longitudes.h"
#include "app/birth/element_bars.h"
#include "gui/core/control_font.h"
#include "gui/text/text_boundary.h"
#include "gui/window/modal_dialog.h"
#include "namegen/calendar/birth_chart.h"
#include "namegen/calendar/birth_text.h"

const char BirthDialogTitle[] = "生辰八字";

namespace {

// The template's font, which sets the dialog units, as the other dialogs have it.
constexpr uint16_t DialogPointSize = 9;

// The rows, top to bottom, in dialog units. The row at FavouredTop, under the bars it answers,
// holds 起名偏重五行's check boxes and 按八字补缺; the rows below it follow it.
constexpr int16_t Margin = 8;
constexpr int16_t DialogWidth = 304;
constexpr int16_t BoxHeight = 12;
constexpr int16_t DateTop = 6;
constexpr int16_t ClockTop = 22;
constexpr int16_t SolarTop = 38;
constexpr int16_t ZiTop = 54;
constexpr int16_t RepeatedTop = 68;
constexpr int16_t MessageTop = 82;
constexpr int16_t MessageHeight = 18;  // two lines: a repeated hour's line takes about 60 characters
constexpr int16_t GridTop = MessageTop + MessageHeight + 4;
constexpr int16_t GridRow = 10;
constexpr int16_t DayMasterTop = GridTop + 5 * GridRow + 2;
constexpr int16_t BarsTop = DayMasterTop + 12;
constexpr int16_t BarRow = 10;
constexpr int16_t FavouredTop = BarsTop + 5 * BarRow + 2;
constexpr int16_t ConventionsTop = FavouredTop + 16;
constexpr int16_t ConventionsHeight = 40;  // five lines: with true solar time they take about 130 characters
constexpr int16_t ButtonsTop = ConventionsTop + ConventionsHeight + 2;
constexpr int16_t DialogHeight = ButtonsTop + 13 + 6;

const char* const PillarHeads[] = {"年柱", "月柱", "日柱", "时柱"};
const char* const RowHeads[] = {"天干", "地支", "藏干", "纳音"};
constexpr Element Elements[] = {Metal, Wood, Water, Fire, Earth};

DialogTemplate BirthTemplate()
{
    using C = DialogItemClass;
    constexpr DWORD Label = SS_LEFT | WS_GROUP;
    constexpr DWORD Edit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP;
    constexpr DWORD Check = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP;
    constexpr DWORD FirstRadio = BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP;
    constexpr DWORD Radio = BS_AUTORADIOBUTTON;
    DialogTemplate dialog(BirthDialogTitle, DialogWidth, DialogHeight, ControlFontFace, DialogPointSize);
    // A label's top is 2 below its row's, so that its text stands level with the box's.
    dialog.AddItem(C::Static, -1, "出生日期(&D)：", Label, Margin, DateTop + 2, 52, 9);
    dialog.AddItem(C::Edit, BirthDateBox, "", Edit, 62, DateTop, 56, BoxHeight);
    dialog.AddItem(C::Static, -1, "时间(&T)：", Label, 126, DateTop + 2, 36, 9);
    dialog.AddItem(C::Edit, BirthTimeBox, "", Edit, 162, DateTop, 32, BoxHeight);
    dialog.AddItem(C::Button, HourUnknownCheck, "时辰不详(&U)", Check, 204, DateTop + 1, 64, 10);

    dialog.AddItem(C::Static, -1, "时钟：", Label, Margin, ClockTop + 2, 52, 9);
    dialog.AddItem(C::Button, BeijingClockRadio, "北京时间(&J)", FirstRadio, 62, ClockTop + 1, 60, 10);
    dialog.AddItem(C::Button, OtherOffsetRadio, "其他时区(&Z)：UTC", Radio, 126, ClockTop + 1, 80, 10);
    dialog.AddItem(C::Edit, UtcOffsetBox, "", Edit, 206, ClockTop, 34, BoxHeight);
    dialog.AddItem(C::Static, -1, "标准时", Label, 244, ClockTop + 2, 40, 9);

    dialog.AddItem(C::Button, TrueSolarTimeCheck, "真太阳时(&S)", Check, Margin, SolarTop + 1, 58, 10);
    dialog.AddItem(C::Static, -1, "地点(&P)：", Label, 70, SolarTop + 2, 36, 9);
    dialog.AddItem(C::ComboBox, PlaceList, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 106, SolarTop, 80,
                   160);
    dialog.AddItem(C::Static, -1, "东经(&E)：", Label, 194, SolarTop + 2, 36, 9);
    dialog.AddItem(C::Edit, LongitudeBox, "", Edit, 230, SolarTop, 40, BoxHeight);
    dialog.AddItem(C::Static, -1, "度", Label, 274, SolarTop + 2, 20, 9);

    dialog.AddItem(C::Static, -1, "子时：", Label, Margin, ZiTop + 2, 52, 9);
    dialog.AddItem(C::Button, ZiAt23Radio, "23 点换日(&3)", FirstRadio, 62, ZiTop + 1, 60, 10);
    dialog.AddItem(C::Button, ZiAtMidnightRadio, "0 点换日(&0)", Radio, 126, ZiTop + 1, 60, 10);

    dialog.AddItem(C::Static, RepeatedHourQuestion, "钟点走过两次，是：", Label, Margin, RepeatedTop + 1, 74, 9);
    dialog.AddItem(C::Button, EarlierHourRadio, "先一次（夏令时 +09:00）", FirstRadio, 84, RepeatedTop, 104, 10);
    dialog.AddItem(C::Button, LaterHourRadio, "后一次（标准时 +08:00）", Radio, 190, RepeatedTop, 104, 10);

    dialog.AddItem(C::Static, BirthMessage, "", Label, Margin, MessageTop, DialogWidth - 2 * Margin, MessageHeight);

    constexpr int16_t HeadWidth = 30;
    constexpr int16_t CellWidth = 50;
    for (int pillar = 0; pillar < 4; ++pillar)
        dialog.AddItem(C::Static, -1, PillarHeads[pillar], SS_CENTER | WS_GROUP, Margin + HeadWidth + pillar * CellWidth,
                       GridTop, CellWidth, 9);
    for (int row = 0; row < 4; ++row) {
        const int16_t top = GridTop + (row + 1) * GridRow;
        dialog.AddItem(C::Static, -1, RowHeads[row], Label, Margin, top, HeadWidth, 9);
        for (int pillar = 0; pillar < 4; ++pillar)
            dialog.AddItem(C::Static, ChartCell(row, pillar), "", SS_CENTER | WS_GROUP,
                           Margin + HeadWidth + pillar * CellWidth, top, CellWidth, 9);
    }
    dialog.AddItem(C::Static, DayMasterLine, "", Label, Margin, DayMasterTop, 150, 9);
    for (int element = 0; element < 5; ++element) {
        const int16_t top = BarsTop + element * BarRow;
        dialog.AddItem(C::Static, ElementLabelFirst + element, "", Label, Margin, top, 84, 9);
        dialog.AddItem(C::Static, ElementBarFirst + element, "", SS_OWNERDRAW | WS_GROUP, Margin + 86, top + 1, 160, 7);
    }
    dialog.AddItem(C::Static, -1, "起名偏重五行：", Label, Margin, FavouredTop + 3, 56, 9);
    for (int element = 0; element < 5; ++element)
        dialog.AddItem(C::Button, FavouredElementFirst + element, ElementName(Elements[element]), Check,
                       Margin + 58 + element * 26, FavouredTop + 2, 24, 10);
    dialog.AddItem(C::Button, SupplyLackingButton, "按八字补缺(&B)", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP,
                   Margin + 58 + 5 * 26 + 4, FavouredTop, 64, 13);
    dialog.AddItem(C::Static, ConventionsText, "", Label, Margin, ConventionsTop, DialogWidth - 2 * Margin,
                   ConventionsHeight);

    constexpr DWORD Button = BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP;
    dialog.AddItem(C::Button, IDOK, "确定", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, DialogWidth - Margin - 166,
                   ButtonsTop, 50, 13);
    dialog.AddItem(C::Button, ClearBirthButton, "不用生辰(&N)", Button, DialogWidth - Margin - 112, ButtonsTop, 58, 13);
    dialog.AddItem(C::Button, IDCANCEL, "取消", Button, DialogWidth - Margin - 50, ButtonsTop, 50, 13);
    return dialog;
}

std::string TwoDigits(int32_t number)
{
    std::string digits = std::to_string(number);
    if (number < 10) digits.insert(digits.begin(), '0');
    return digits;
}

std::string DateText(const BirthMoment& birth)
{
    return std::to_string(birth.year) + "-" + TwoDigits(birth.month) + "-" + TwoDigits(birth.day);
}

std::string FieldText(HWND dialog, int id) { return OwnedText(WindowGbkText(GetDlgItem(dialog, id))).c_str(); }

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

void SetField(HWND dialog, int id, const std::string& text) { SetWindowGbkText(GetDlgItem(dialog, id), text.c_str()); }

void Enable(HWND dialog, int id, bool enabled) { EnableWindow(GetDlgItem(dialog, id), enabled); }

// The place list's entry (0: none, then the capitals) is a capital at the longitude typed.
bool IsPlaceAt(LRESULT place, const std::string& typed)
{
    const auto capitals = CapitalLongitudes();
    return place >= 1 && static_cast<size_t>(place) <= capitals.size() && typed == LongitudeText(capitals[place - 1].longitude);
}

// The first capital whose longitude is typed, as an index of the place list (0 when none).
LRESULT PlaceOfLongitude(const std::string& typed)
{
    const LRESULT count = static_cast<LRESULT>(CapitalLongitudes().size());
    for (LRESULT place = 1; place <= count; ++place)
        if (IsPlaceAt(place, typed)) return place;
    return 0;
}

class BirthDialog : public DialogHandler {
public:
    BirthDialog(const std::optional<BirthMoment>& current, ZiHourRule ruleWithoutBirth, uint8_t favoured,
                const FavouredRefusal& refused)
        : current_(current), rule_(current ? current->ziRule : ruleWithoutBirth), favoured_(favoured), refused_(refused)
    {
    }

    bool OnInit(HWND dialog) override
    {
        HWND places = GetDlgItem(dialog, PlaceList);
        SendMessageW(places, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideText("（输入经度）").c_str()));
        for (const CapitalLongitude& capital : CapitalLongitudes())
            SendMessageW(places, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideText(capital.place).c_str()));

        const BirthMoment shown = current_.value_or(BirthMoment{});
        if (current_) SetField(dialog, BirthDateBox, DateText(shown));
        if (current_ && shown.hourKnown) SetField(dialog, BirthTimeBox, TwoDigits(shown.hour) + ":" + TwoDigits(shown.minute));
        CheckDlgButton(dialog, HourUnknownCheck, current_ && !shown.hourKnown ? BST_CHECKED : BST_UNCHECKED);
        CheckRadioButton(dialog, BeijingClockRadio, OtherOffsetRadio, shown.beijingClock ? BeijingClockRadio : OtherOffsetRadio);
        SetField(dialog, UtcOffsetBox, UtcOffsetText(shown.beijingClock ? 480 : shown.utcOffsetMinutes));
        CheckDlgButton(dialog, TrueSolarTimeCheck, shown.trueSolarTime ? BST_CHECKED : BST_UNCHECKED);
        const std::string longitude = shown.trueSolarTime ? LongitudeText(shown.longitude) : std::string();
        SetField(dialog, LongitudeBox, longitude);
        SendMessageW(places, CB_SETCURSEL, PlaceOfLongitude(longitude), 0);
        CheckRadioButton(dialog, ZiAt23Radio, ZiAtMidnightRadio,
                         rule_ == ZiHourRule::DayChangesAtMidnight ? ZiAtMidnightRadio : ZiAt23Radio);
        if (shown.repeated != RepeatedHour::None)
            CheckRadioButton(dialog, EarlierHourRadio, LaterHourRadio,
                             shown.repeated == RepeatedHour::Earlier ? EarlierHourRadio : LaterHourRadio);
        for (int element = 0; element < 5; ++element)
            CheckDlgButton(dialog, FavouredElementFirst + element,
                           favoured_ & ElementBit(Elements[element]) ? BST_CHECKED : BST_UNCHECKED);
        ready_ = true;
        Refresh(dialog);
        return true;
    }

    void OnCommand(HWND dialog, int32_t id, int32_t code) override
    {
        if (id == IDOK) Accept(dialog);
        if (id == ClearBirthButton && code == BN_CLICKED && FavouredStand(dialog)) {
            outcome_ = {BirthAnswer::Cleared, {}, Favoured(dialog)};
            EndDialog(dialog, ClearBirthButton);
        }
        if (id == SupplyLackingButton && code == BN_CLICKED) SupplyLacking(dialog);
        if (id == IDCANCEL) EndDialog(dialog, IDCANCEL);
        if (!ready_) return;
        if (id == PlaceList && code == CBN_SELCHANGE) TakePlace(dialog);
        if (id == LongitudeBox && code == EN_CHANGE) {
            // A longitude typed names its capital in the list, or none; a capital picked stays,
            // though another (上海, 台北) has the same longitude.
            HWND places = GetDlgItem(dialog, PlaceList);
            const std::string typed = FieldText(dialog, LongitudeBox);
            if (!IsPlaceAt(SendMessageW(places, CB_GETCURSEL, 0, 0), typed))
                SendMessageW(places, CB_SETCURSEL, PlaceOfLongitude(typed), 0);
        }
        const bool edited = code == EN_CHANGE && (id == BirthDateBox || id == BirthTimeBox || id == UtcOffsetBox || id == LongitudeBox);
        const bool marked = code == BN_CLICKED && id >= HourUnknownCheck && id <= LaterHourRadio;
        if (edited || marked || (id == PlaceList && code == CBN_SELCHANGE)) Refresh(dialog);
    }

    bool OnDrawItem(HWND, const DRAWITEMSTRUCT& item) override
    {
        const int element = static_cast<int>(item.CtlID) - ElementBarFirst;
        if (element < 0 || element >= 5) return false;
        DrawElementBar(item, Elements[element], chart_ ? chart_->plainCounts[element] : 0);
        return true;
    }

    const BirthOutcome& outcome() const { return outcome_; }

private:
    BirthEntry Entry(HWND dialog) const
    {
        BirthEntry entry;
        entry.date = FieldText(dialog, BirthDateBox);
        entry.time = FieldText(dialog, BirthTimeBox);
        entry.hourKnown = !Checked(dialog, HourUnknownCheck);
        entry.beijingClock = !Checked(dialog, OtherOffsetRadio);
        entry.utcOffset = FieldText(dialog, UtcOffsetBox);
        entry.trueSolarTime = Checked(dialog, TrueSolarTimeCheck);
        entry.longitude = FieldText(dialog, LongitudeBox);
        entry.ziRule = Checked(dialog, ZiAtMidnightRadio) ? ZiHourRule::DayChangesAtMidnight : ZiHourRule::DayChangesAt23;
        entry.repeated = Checked(dialog, EarlierHourRadio) ? RepeatedHour::Earlier
                         : Checked(dialog, LaterHourRadio) ? RepeatedHour::Later
                                                           : RepeatedHour::None;
        return entry;
    }

    uint8_t Favoured(HWND dialog) const
    {
        uint8_t favoured = 0;
        for (int element = 0; element < 5; ++element)
            if (Checked(dialog, FavouredElementFirst + element)) favoured |= ElementBit(Elements[element]);
        return favoured;
    }

    // Ticked elements that leave no name are named, and the first box takes the focus.
    bool FavouredStand(HWND dialog) const
    {
        const uint8_t favoured = Favoured(dialog);
        const std::string refusal = favoured && refused_ ? refused_(favoured) : std::string();
        if (refusal.empty()) return true;
        SetField(dialog, BirthMessage, refusal);
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, FavouredElementFirst)), TRUE);
        return false;
    }

    // 按八字补缺: exactly the elements the chart's eight (six) characters lack; a chart that lacks
    // none leaves the boxes as they are and says so.
    void SupplyLacking(HWND dialog) const
    {
        if (!chart_) return;
        if (chart_->lackingPlain == 0) {
            SetField(dialog, BirthMessage, "八字五行俱全，不缺哪一行：没有可补的五行。");
            return;
        }
        for (int element = 0; element < 5; ++element)
            CheckDlgButton(dialog, FavouredElementFirst + element,
                           chart_->lackingPlain & ElementBit(Elements[element]) ? BST_CHECKED : BST_UNCHECKED);
        SetField(dialog, BirthMessage, "");
    }

    // A capital picked puts its longitude in the box (whose change then shows the chart).
    static void TakePlace(HWND dialog)
    {
        const LRESULT picked = SendMessageW(GetDlgItem(dialog, PlaceList), CB_GETCURSEL, 0, 0);
        const auto capitals = CapitalLongitudes();
        if (picked < 1 || static_cast<size_t>(picked) > capitals.size()) return;
        // Only a new text: the box's change selects the capital again, which must not come back here.
        const std::string longitude = LongitudeText(capitals[picked - 1].longitude);
        if (FieldText(dialog, LongitudeBox) != longitude) SetField(dialog, LongitudeBox, longitude);
        if (!Checked(dialog, TrueSolarTimeCheck)) CheckDlgButton(dialog, TrueSolarTimeCheck, BST_CHECKED);
    }

    // The fields' enabled state, the repeated hour's question and the chart, from the fields.
    void Refresh(HWND dialog)
    {
        const BirthEntry entry = Entry(dialog);
        Enable(dialog, BirthTimeBox, entry.hourKnown);
        Enable(dialog, UtcOffsetBox, !entry.beijingClock);
        const BirthReading reading = ReadBirthEntry(entry);
        for (int id : {RepeatedHourQuestion, EarlierHourRadio, LaterHourRadio})
            ShowWindow(GetDlgItem(dialog, id), reading.repeatedHour ? SW_SHOWNA : SW_HIDE);
        SetField(dialog, BirthMessage, reading.problem);
        chart_.reset();
        if (reading.birth) chart_ = ChartOf(*reading.birth);
        Enable(dialog, SupplyLackingButton, chart_.has_value());
        ShowChart(dialog, reading.birth);
    }

    void ShowChart(HWND dialog, const std::optional<BirthMoment>& birth) const
    {
        const Pillar* pillars[] = {chart_ ? &chart_->year : nullptr, chart_ ? &chart_->month : nullptr,
                                   chart_ ? &chart_->day : nullptr, chart_ ? &chart_->hour : nullptr};
        for (int pillar = 0; pillar < 4; ++pillar) {
            const bool shown = chart_ && (pillar < 3 || chart_->hourKnown);
            const Pillar* p = pillars[pillar];
            SetField(dialog, ChartCell(0, pillar), shown ? StemName(p->stem) : chart_ && pillar == 3 ? "不详" : "");
            SetField(dialog, ChartCell(1, pillar), shown ? BranchName(p->branch) : "");
            SetField(dialog, ChartCell(2, pillar), shown ? HiddenStemsText(p->branch) : "");
            SetField(dialog, ChartCell(3, pillar), shown ? NayinName(*p) : "");
        }
        std::string dayMaster = "日主：";
        if (chart_)
            dayMaster += std::string(StemName(chart_->day.stem)) + "（" + ElementName(StemElement(chart_->day.stem)) + "）";
        SetField(dialog, DayMasterLine, dayMaster);
        for (int element = 0; element < 5; ++element) {
            std::string line = ElementName(Elements[element]);
            if (chart_) {
                line.append(" ").append(std::to_string(chart_->plainCounts[element]));
                line.append("（含藏干 ").append(std::to_string(chart_->withHiddenCounts[element])).append("）");
            }
            SetField(dialog, ElementLabelFirst + element, line);
            InvalidateRect(GetDlgItem(dialog, ElementBarFirst + element), nullptr, FALSE);
        }
        SetField(dialog, ConventionsText, birth ? ConventionsLine(*birth) : std::string());
    }

    void Accept(HWND dialog)
    {
        const BirthReading reading = ReadBirthEntry(Entry(dialog));
        if (reading.birth) {
            if (!FavouredStand(dialog)) return;
            outcome_ = {BirthAnswer::Chosen, *reading.birth, Favoured(dialog)};
            EndDialog(dialog, IDOK);
            return;
        }
        SetField(dialog, BirthMessage, reading.problem);
        // The field to put right gets the focus, its text selected, as Tab would give it.
        // For the repeated hour, the time box: the focus on a radio button would answer for the user.
        const int field = reading.field == BirthField::Time || reading.field == BirthField::RepeatedHour ? BirthTimeBox
                          : reading.field == BirthField::UtcOffset                                      ? UtcOffsetBox
                          : reading.field == BirthField::Longitude                                      ? LongitudeBox
                                                                                                        : BirthDateBox;
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, field)), TRUE);
    }

    std::optional<BirthMoment> current_;
    ZiHourRule rule_;
    bool ready_ = false;
    std::optional<BirthChart> chart_;
    uint8_t favoured_;
    const FavouredRefusal& refused_;
    BirthOutcome outcome_;
};

}  // namespace

BirthOutcome AskBirth(HWND owner, const std::optional<BirthMoment>& current, ZiHourRule ruleWithoutBirth,
                      uint8_t favouredElements, const FavouredRefusal& refused)
{
    BirthDialog handler(current, ruleWithoutBirth, favouredElements, refused);
    RunModalDialog(owner, BirthTemplate(), handler);
    return handler.outcome();
}
