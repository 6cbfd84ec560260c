// AppendToNameList and the title that shows its progress.
#include "app/list_append.h"

#include <string>

#include "app/form_objects.h"
#include "runtime/owned_text.h"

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

}  // namespace

AppendOutcome AppendToNameList(TextValue names)
{
    const AppendOutcome outcome = AppendInPieces(*NameListBox, names, &ShowProgress);
    if (progressShown) {
        MainWindow->Text(savedTitle.c_str());
        savedTitle.reset();
        progressShown = false;
    }
    return outcome;
}
