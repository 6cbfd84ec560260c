// What the form's push buttons do: the name-list commands bound to the form's controls.
#pragma once

// Generates a batch from the count box and the recipe of the form and the stored settings,
// and appends it to the name list (then shows the notice of a batch that ran out of new names);
// or shows the command's notice.
void GenerateBinding();

// Resets the name list to its header line.
void ClearBinding();

// Copies the name list to the clipboard.
void CopyBinding();
