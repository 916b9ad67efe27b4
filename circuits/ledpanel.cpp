/*
 * Shows a 555 circuit's output on its LEDs and lays out the LED panel. Update555 evaluates the
 * chip and then hands pin 3 to ShowLED for each LED, which changes a brush only when the lit state
 * changes. LayoutLedPanel first hides every LED part, then shows those of the chosen LEDs, writes
 * their explanation and moves the panel's controls by the layout's numbers for one LED or both.
 */
#include "circuits/ledpanel.h"

#include "ui/accessible.h"
#include "ui/design.h"
#include "ui/shape.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>

void ShowLED(TShape& led, const QString& role, double voltage)
{
    // The comparisons are exact: the source LED is lit only at 0.0 V and any other role only at
    // 15.0 V, so a level in between leaves both unlit.
    const bool lit = role == QLatin1String("source") ? voltage == 0.0 : voltage == 15.0;
    const Qt::BrushStyle style = lit ? Qt::SolidPattern : Qt::DiagCrossPattern;
    // An unchanged style returns here, so TellLedChanged is called only on a real change.
    if (led.brushStyle() == style)
        return;
    led.setBrushStyle(style);
    TellLedChanged(&led);
}

void Update555(TTimer555& timer, TShape& source, TShape& sink)
{
    // The chip is evaluated first so that pin 3 reflects the inputs just set.
    Timer555Evaluate(timer);
    ShowLED(source, QStringLiteral("source"), timer.pin(3));
    ShowLED(sink, QStringLiteral("sink"), timer.pin(3));
}

void LayoutLedPanel(QWidget* form, const TLedPanelLayout& layout, bool led1, bool led2)
{
    const auto show = [form](std::initializer_list<const char*> names, bool visible) {
        for (const char* name : names)
            Control<QWidget>(form, name)->setVisible(visible);
    };
    // Hiding everything first lets each call start from the same state, whatever an earlier call
    // showed.
    show({"shLed1", "shLed2", "laLED1", "laLED2", "shLed1a", "shLed1b", "shLed2a", "shLed2b", "shLed12c"}, false);

    auto* edLeds = Control<QPlainTextEdit>(form, "edLeds");
    auto* edComponents = Control<QPlainTextEdit>(form, "edComponents");
    auto* laLED1 = Control<QLabel>(form, "laLED1");
    auto* laLED2 = Control<QLabel>(form, "laLED2");

    const bool both = led1 && led2;
    const char* context = TextContext(form, nullptr);
    QStringList lines;
    if (led1) {
        show({"shLed1", "laLED1", "shLed1a", "shLed1b"}, true);
        lines << QCoreApplication::translate(context, both ? layout.led1Both : layout.led1Alone);
        if (led2) {
            show({"shLed12c"}, true);
            // The empty entry puts a blank line between the two sentences: the text joins to
            // led1Both, an empty line, then led2Both.
            lines << QString();
        }
    }
    if (led2) {
        show({"shLed2", "laLED2", "shLed2a", "shLed2b"}, true);
        lines << QCoreApplication::translate(context, both ? layout.led2Both : layout.led2Alone);
    }

    SetDesignHeight(edLeds, both ? layout.ledsHeightBoth : layout.ledsHeightOne);
    SetDesignTop(edComponents, both ? layout.componentsTopBoth : layout.componentsTopOne);
    SetCaption(laLED1, both ? QStringLiteral("LED₁") : QStringLiteral("LED"));
    SetCaption(laLED2, both ? QStringLiteral("LED₂") : QStringLiteral("LED"));
    // The LED shapes take the label texts just set, so their captions read "LED₁"/"LED₂" or "LED"
    // with the labels.
    SetLedCaption(Control<QWidget>(form, "shLed1"), laLED1->text());
    SetLedCaption(Control<QWidget>(form, "shLed2"), laLED2->text());
    const int labelLeft = both ? layout.labelLeftBoth : layout.labelLeftOne;
    if (labelLeft != 0) {
        SetDesignLeft(laLED1, labelLeft);
        SetDesignLeft(laLED2, labelLeft);
    }
    edLeds->setPlainText(lines.join(QLatin1Char('\n')));
}
