#pragma once

class QLabel;
class QLineEdit;
class QString;
class QWidget;

// What assistive technology sees of our windows: a circuit window is a window,
// the drawn wires and bodies of a schematic are not there at all, the chip is
// one object with its pin numbers inside, and an LED is named by its state.
// Installs the interfaces and the filter of text events once; called again,
// it puts the filter back in front of an update handler installed since.
void InstallAccessibility();

// Marks set while a design table is built.
void MarkDecorative(QWidget* widget);
void MarkChip(QWidget* chip, QLabel* title);
void MarkChipPin(QLabel* pin, QWidget* chip);
void MarkLed(QWidget* led);

// The LED's label on screen, which leads its accessible name.
void SetLedCaption(QWidget* led, const QString& caption);
// Tells assistive technology that an LED on screen went on or off: at once,
// and then at most once a second, always ending with its latest state.
void TellLedChanged(QWidget* led);

// Says a short text to assistive technology at once, through a notification
// of the window that shows with the text as its name: screen readers read
// new notifications out (a changed name or description they do not, on this
// platform). The last one stays in the window's tree until the next.
void Announce(QWidget* window, const QString& text);
// Alt+L in the window says its last announcement again, for whoever missed
// it or cut it off with the next key.
void AddRepeatKey(QWidget* window);
// F6 in the window moves the focus into its explanation texts, one after
// the other from the top, where the arrow keys read them line by line; Tab
// leaves them. The window's description tells the key.
void AddExplanationKey(QWidget* window);
// What the window announced last; empty before the first.
QString LastAnnouncement(const QWidget* window);
// Drops the window's notices: after an activation that stops its run and
// empties its fields, the last one would no longer be true.
void ForgetAnnouncements(QWidget* window);
// While a window rebuilds itself on activation, the changes of its texts are
// not told piecemeal: a screen reader would follow them away from the focus.
void SetRebuilding(bool rebuilding);
// Writes a field's text without telling assistive technology, and not at all
// when it is the same: for a tidied input or a result that an announcement
// tells whole, which a screen reader would otherwise read out first, alone.
void SetTextQuietly(QLineEdit* field, const QString& text);
// Tells assistive technology again where the focus is in a window that has
// just become active, after the window itself was announced.
void TellFocusAfterActivation(QWidget* window);

// A display that a 1 ms timer rewrites: the screen shows every tick, but
// assistive technology hears at most one value a second, and the last one.
void MakeQuietDisplay(QLineEdit* display);
// After each write: passes the value on when a second has gone by since the
// last one passed, or when it is the final value of a period or phase.
void AnnounceDisplay(QLineEdit* display, bool final);
