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
// Tells assistive technology that an LED on screen went on or off.
void TellLedChanged(QWidget* led);

// A display that a 1 ms timer rewrites: the screen shows every tick, but
// assistive technology hears at most one value a second, and the last one.
void MakeQuietDisplay(QLineEdit* display);
// After each write: passes the value on when a second has gone by since the
// last one passed, or when it is the final value of a period or phase.
void AnnounceDisplay(QLineEdit* display, bool final);
