// AppendToNameList and the title that shows its progress.
#include "app/form/list_append.h"

#include <string>

#include "app/form/form_objects.h"
#include "runtime/text/owned_text.h"

namespace {

// The main window's title while the progress stands in its place.
bool progressShown = false;
OwnedText savedTitle;

void ShowProgress(int32_t percent)
{
    if (!progressShown) savedTitle = MainWindow->Text();
    progressShown = true;
    const std::string title = "正在添加姓名… " + std::to_string(percent) + "%";
    MainWindow->Text(title.c_str());
}

// The window's own title back however the append ends, an exception included.
class TitleBack {
public:
    TitleBack() = default;
    TitleBack(const TitleBack&) = delete;
    TitleBack& operator=(const TitleBack&) = delete;
    ~TitleBack()
    {
        if (!progressShown) return;
        MainWindow->Text(savedTitle.c_str());
        savedTitle.reset();
        progressShown = false;
    }
};

}  // namespace

AppendOutcome AppendToNameList(TextValue names)
{
    const TitleBack titleBack;
    return AppendInPieces(*NameListBox, names, &ShowProgress);
}
