#pragma once

#include "ui/scale.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <span>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QLabel;
class QWidget;

// Puts a window at its design position when it fits the screen's available
// area there, else the least distance away that brings it wholly on it (its
// top-left corner first when it is larger). At its first activation, when
// the window manager has framed it, KeepOnScreen brings the frame on the
// screen the same way.
void PlaceOnScreen(QWidget* window, int left, int top);
void KeepOnScreen(QWidget* window);

// Consolas, or a monospace face of the same advance and line spacing.
QFont ConsolasFont(int pixelHeight);

namespace Colors {
inline const QColor Lime{0, 255, 0};
inline const QColor MoneyGreen{192, 220, 192};
inline const QColor Cream{255, 251, 240};
inline const QColor Yellow{255, 255, 0};
inline const QColor Blue{0, 0, 255};
}

// One row of a window's design table: the control's objectName, what it is,
// where it stands, its text (memo lines and list items separated by '\n'),
// its hint and the details of its look.
enum class TKind {
    Panel,       // white rectangle, black 1-pixel outline
    Chip,        // white rectangle, black 5-pixel outline
    Wire,        // black filled rectangle
    Resistor,    // white rectangle, black 1-pixel outline
    Dot,         // black 12 x 12 circle
    Led,         // lime circle, cross-hatched (unlit)
    PlateOpen,   // capacitor plate, white, 2-pixel outline
    Label,
    StaticText,
    Memo,        // read-only, word-wrapping, a scroll bar only when needed, not a tab stop
    Edit,
    Combo,       // drop-down list without typing, not a tab stop
    Button,
    ClickArea,   // transparent image that reports clicks
    DiodePicture,
};

enum TLook : unsigned {
    lkNone = 0,
    lkBold = 1 << 0,
    lkUnderline = 1 << 1,
    lkCentre = 1 << 2,
    lkRight = 1 << 3,
    lkBlue = 1 << 4,
    lkYellowOnBlack = 1 << 5,
    lkMoneyGreen = 1 << 6,
    lkCream = 1 << 7,
    lkReadOnly = 1 << 8,
    lkConsolas = 1 << 9,
    lkTitle = 1 << 10,    // bold, 20 pixels
    lkNoTab = 1 << 11,
};

struct TDesignRow {
    const char* name;
    TKind kind;
    // A label's width is its room: with a height it keeps that rect, with a
    // height of 0 it sizes itself to its caption within the room; a width of
    // 0 sizes it freely. Captions wider than their room are condensed.
    int left, top, width, height;
    const char* text = "";
    const char* hint = "";
    unsigned look = lkNone;
};

// Creates the controls in table order, so later rows cover earlier ones, and
// then lifts the windowed controls (edits, text boxes, lists, buttons, static
// texts) above every shape, label and image, as a desktop form stacks them.
//
// A row's text and hint are written in English and marked in the table with
// QT_TRANSLATE_NOOP under the window's class name, the context they are
// translated in here; a table shared by windows names its own context.
//
// A caption or button that needs more room than its row gives it (a longer
// translation) grows to the right, what stands on its right in its row moves
// along, and a window parent grows as wide; the pixels the contents grew by
// are parent's "grownBy" property.
void BuildDesign(QWidget* parent, std::span<const TDesignRow> rows, const char* context = nullptr);

// The class name of parent's window, or the given context.
const char* TextContext(const QWidget* parent, const char* context);

// The control of the given objectName below parent; a missing one is a
// programming error caught at start-up.
template <class T>
T* Control(const QWidget* parent, const char* name);

// A fixed light background for a text box or field, with black text on it
// whatever the colour scheme.
void SetBaseColor(QWidget* widget, const QColor& color);

// A label's caption, condensed to fit the label's room.
void SetCaption(QLabel* label, const QString& caption);

// Writes a display only when its text changes, so a 1 ms tick repaints it
// only when a digit moves, and then at most once a frame.
void ShowText(QLineEdit* display, const QString& text);

// What assistive technology says of a control: its name and a description.
struct TAccessibleText {
    const char* control;
    const char* name;
    const char* description;
};
// The texts are translated as a design table's are.
void DescribeControls(QWidget* parent, std::span<const TAccessibleText> texts, const char* context = nullptr);

// A field and the label beside it, which names it to assistive technology.
struct TLabelFor {
    const char* label;
    const char* control;
};
void LinkLabels(QWidget* parent, std::span<const TLabelFor> links);

void DesignControlMissing(const QWidget* parent, const char* name);

#include <QWidget>

#include <type_traits>

// Binds a window's member to the control whose objectName is the member's own
// name, so the name is written once: a misspelt member does not compile, a
// design row of another name fails at start-up.
#define BIND_CONTROL(member) (member = Control<std::remove_pointer_t<decltype(member)>>(this, #member))

template <class T>
T* Control(const QWidget* parent, const char* name)
{
    T* control = parent->findChild<T*>(QString::fromLatin1(name));
    if (!control)
        DesignControlMissing(parent, name);
    return control;
}
