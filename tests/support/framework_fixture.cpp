// Fresh registries per test, recording handlers and window read-back helpers.
#include "support/framework_fixture.h"

#include "gui/core/system_commands.h"
#include "gui/menus/control_shortcuts.h"
#include "gui/window/minimum_window_size.h"
#include "gui/window/session_end.h"

namespace {

std::vector<Field> log;

template <Field F>
void Record()
{
    log.push_back(F);
}

struct FieldRow {
    Field field;
    const char* name;
    Handler RegistryEntry::*member;
    Handler recorder;
};

const FieldRow FieldRows[] = {
    {Field::LeftDown, "leftDown", &RegistryEntry::leftDown, &Record<Field::LeftDown>},
    {Field::LeftUp, "leftUp", &RegistryEntry::leftUp, &Record<Field::LeftUp>},
    {Field::DoubleClick, "doubleClick", &RegistryEntry::doubleClick, &Record<Field::DoubleClick>},
    {Field::RightDown, "rightDown", &RegistryEntry::rightDown, &Record<Field::RightDown>},
    {Field::RightUp, "rightUp", &RegistryEntry::rightUp, &Record<Field::RightUp>},
    {Field::SpareA, "spareA", &RegistryEntry::spareA, &Record<Field::SpareA>},
    {Field::GotFocus, "gotFocus", &RegistryEntry::gotFocus, &Record<Field::GotFocus>},
    {Field::LostFocus, "lostFocus", &RegistryEntry::lostFocus, &Record<Field::LostFocus>},
    {Field::Key, "key", &RegistryEntry::key, &Record<Field::Key>},
    {Field::KeyUp, "keyUp", &RegistryEntry::keyUp, &Record<Field::KeyUp>},
    {Field::ContentUpdating, "contentUpdating", &RegistryEntry::contentUpdating, &Record<Field::ContentUpdating>},
    {Field::Resized, "resized", &RegistryEntry::resized, &Record<Field::Resized>},
    {Field::Created, "created", &RegistryEntry::created, &Record<Field::Created>},
    {Field::Destroyed, "destroyed", &RegistryEntry::destroyed, &Record<Field::Destroyed>},
    {Field::SelectionAccepted, "selectionAccepted", &RegistryEntry::selectionAccepted,
     &Record<Field::SelectionAccepted>},
    {Field::SelectionChanged, "selectionChanged", &RegistryEntry::selectionChanged, &Record<Field::SelectionChanged>},
    {Field::Click, "click", &RegistryEntry::click, &Record<Field::Click>},
    {Field::ContentChanged, "contentChanged", &RegistryEntry::contentChanged, &Record<Field::ContentChanged>},
};

const FieldRow* RowOf(Field field)
{
    for (const FieldRow& row : FieldRows) {
        if (row.field == field) return &row;
    }
    return nullptr;
}

// The framework's windows and the tests' own plain windows; the system's helpers stay.
BOOL CALLBACK DestroyOne(HWND window, LPARAM)
{
    const std::string name = ClassNameOf(window);
    if (name == "MyWindow" || name.rfind("TestPlain", 0) == 0) DestroyWindow(window);
    return TRUE;
}

}  // namespace

const Field AllFields[18] = {
    Field::LeftDown,        Field::LeftUp,         Field::DoubleClick, Field::RightDown,         Field::RightUp,
    Field::SpareA,          Field::GotFocus,       Field::LostFocus,   Field::Key,               Field::KeyUp,
    Field::ContentUpdating, Field::Resized,        Field::Created,     Field::Destroyed,         Field::SelectionAccepted,
    Field::SelectionChanged, Field::Click,         Field::ContentChanged,
};

const char* FieldName(Field field)
{
    const FieldRow* row = RowOf(field);
    return row ? row->name : "(none)";
}

std::ostream& operator<<(std::ostream& out, Field field) { return out << FieldName(field); }

std::vector<Field>& HandlerLog() { return log; }

Handler RecorderOf(Field field) { return RowOf(field)->recorder; }

Handler RegistryEntry::*MemberOf(Field field) { return RowOf(field)->member; }

void AttachAllRecorders(RegistryEntry& entry)
{
    for (const FieldRow& row : FieldRows) entry.*row.member = row.recorder;
}

void FrameworkTest::SetUp()
{
    ModuleInstance = static_cast<int32_t>(reinterpret_cast<intptr_t>(GetModuleHandleA(nullptr)));
    MainWindowHandle = 0;
    CreateRegistries();
    log.clear();
}

void FrameworkTest::TearDown()
{
    // No quit message from the tear-down itself, and no handler of this test left to run.
    MainWindowHandle = 0;
    for (int32_t number = 1; number <= RegistryCount(ControlRegistry); ++number) {
        *RegistryEntryAt(ControlRegistry, number) = RegistryEntry{};
    }
    EnumThreadWindows(GetCurrentThreadId(), &DestroyOne, 0);
    PumpMessages();
    FreeRegistries();
    ForgetSystemCommands();
    ForgetControlShortcuts();
    ForgetMinimumWindowSizes();
    ForgetSessionEndHandlers();
    log.clear();
}

bool PumpMessages()
{
    bool quit = false;
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quit = true;
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return quit;
}

bool TakeQuitMessage(WPARAM* code)
{
    MSG message;
    if (!PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return false;
    if (code) *code = message.wParam;
    return true;
}

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)); }

DWORD ExtendedStyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)); }

int ChildWindowCount(HWND parent)
{
    int count = 0;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) ++count;
    return count;
}

RECT WindowRectOf(HWND window)
{
    RECT rectangle{};
    GetWindowRect(window, &rectangle);
    return rectangle;
}

namespace {

std::vector<PlainMessage> plainLog;

LRESULT CALLBACK PlainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    plainLog.push_back({message, wParam, lParam});
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const PlainMessage& message)
{
    return out << "{0x" << std::hex << message.message << ", 0x" << message.wParam << ", 0x" << message.lParam
               << std::dec << "}";
}

HWND CreatePlainWindow()
{
    static const ATOM registered = [] {
        WNDCLASSA plainClass{};
        plainClass.lpfnWndProc = &PlainProcedure;
        plainClass.hInstance = GetModuleHandleA(nullptr);
        plainClass.lpszClassName = "TestPlainWindow";
        return RegisterClassA(&plainClass);
    }();
    EXPECT_NE(registered, 0);
    HWND window = CreateWindowExA(0, "TestPlainWindow", "plain", WS_OVERLAPPEDWINDOW, 50, 50, 400, 300, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(window, nullptr);
    plainLog.clear();
    return window;
}

std::vector<PlainMessage>& PlainLog() { return plainLog; }
