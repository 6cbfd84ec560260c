// The thirteen objects of the main form: program-wide, constructed at start, destroyed at tear-down.
#pragma once

#include "gui/controls/edit_box.h"
#include "gui/controls/label.h"
#include "gui/controls/push_button.h"
#include "gui/controls/radio_button.h"
#include "gui/controls/web_browser_box.h"
#include "gui/window/window.h"

extern Window* MainWindow;
extern EditBox* NameListBox;
extern Label* SurnameLabel;
extern EditBox* SurnameBox;
extern RadioButton* MaleRadio;
extern RadioButton* FemaleRadio;
extern Label* CountLabel;
extern EditBox* CountBox;
extern PushButton* ClearButton;
extern PushButton* GenerateButton;
extern PushButton* CopyButton;
extern PushButton* ExitButton;
extern WebBrowserBox* BrowserPanel;

inline constexpr int FormObjectCount = 13;

// Constructs the objects in the order above; none of them has a window yet.
void ConstructFormObjects();

// In the same order: each object's Destroy (operation 0), then its memory. The windows stay.
void DestroyFormObjects();
