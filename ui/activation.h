#pragma once

class QWidget;

// The program's forms share one "last active form". A form's activation
// handler runs only when a form other than that one becomes active: showing
// it, or the user switching to it from another window of the program.
// Message boxes are no forms, so closing one does not count, and neither does
// the program getting the focus back from another application.
bool TakeActivation(QWidget* form);

// A hidden form no longer counts as the last active one, so showing it again
// is always an activation.
void ReleaseActivation(QWidget* form);

// Shows a form without blocking the others and brings it to the front.
void ShowForm(QWidget* form);
