// Appending a batch to the name list, with its progress in the title bar while it takes long.
#pragma once

#include "gui/append/append_in_pieces.h"

// Appends names (whole lines; lent as to AppendInPieces) to NameListBox. While a long batch goes in, the main window's
// title reads "正在添加姓名… 42%"; its own title comes back at the end.
AppendOutcome AppendToNameList(TextValue names);
