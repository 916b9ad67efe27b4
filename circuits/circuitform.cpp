/*
 * A base for the circuit windows. BuildCircuit adds what all of them share: LED descriptions, LED
 * shapes, Escape as Close, and the repeat and explanation keys. Pin writes go through SetPin,
 * which redraws the LEDs and emits outputSwitched only when the output changes level. SetRunning
 * and ShowElapsed send the run state as a signal and write the elapsed time only when its text can
 * change. The Add*Action methods put the waveform, tolerance, loudspeaker and time-scale actions
 * into the context menu. SetTimeScale keeps the checked action and a title suffix in step with
 * tTimeScale.
 */
#include "circuits/circuitform.h"

#include "circuits/ledpanel.h"
#include "core/formatting.h"
#include "ui/accessible.h"
#include "ui/design.h"
#include "ui/messages.h"
#include "ui/shape.h"
#include "ui/spoken.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

// What every circuit window has: the LED panel and the hint on the components.
const TAccessibleText CircuitAccessible[] = {
    {"edLeds", QT_TRANSLATE_NOOP("TCircuitForm", "What the LEDs show"), QT_TRANSLATE_NOOP("TCircuitForm", "Which output level lights which LED")},
    {"edComponents", QT_TRANSLATE_NOOP("TCircuitForm", "Components"), QT_TRANSLATE_NOOP("TCircuitForm", "Supply voltage and resistor values")},
    {"shLed1", "LED₁", QT_TRANSLATE_NOOP("TCircuitForm", "Lit while the timer output is low")},
    {"shLed2", "LED₂", QT_TRANSLATE_NOOP("TCircuitForm", "Lit while the timer output is high")},
};

} // namespace

// Called from a subclass's BuildContents. The design must contain btClose, shLed1 and shLed2.
void TCircuitForm::BuildCircuit(std::span<const TDesignRow> design, std::span<const TAccessibleText> accessible)
{
    BuildForm(design, accessible);
    DescribeControls(this, CircuitAccessible, "TCircuitForm");
    BIND_CONTROL(shLed1);
    BIND_CONTROL(shLed2);
    // Escape does what Close does, handler and all.
    auto* close = Control<QPushButton>(this, "btClose");
    // Escape clicks the button, so the button's own clicked handlers run, as a mouse click would.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, close, &QPushButton::click);
    AddRepeatKey(this);
    AddExplanationKey(this);
}

void TCircuitForm::ActivateCircuit(const TLedPanelLayout& layout, double trigger)
{
    // The LED panel is laid out from the window's bLed1 and bLed2 before the pins are set and the
    // LEDs redrawn.
    LayoutLedPanel(this, layout, bLed1, bLed2);
    SetActivationPins(Timer555, trigger);
    Update555(Timer555, *shLed1, *shLed2);
    ForgetAnnouncements(this);
}

void TCircuitForm::SetPin(int pin, double volts)
{
    // Any voltage above 0 V counts as a high output here.
    const bool wasHigh = Timer555.pin(3) > 0.0;
    Timer555.pin(pin) = volts;
    Update555(Timer555, *shLed1, *shLed2);
    if (const bool high = Timer555.pin(3) > 0.0; high != wasHigh)
        emit outputSwitched(high);
}

void TCircuitForm::SetRunning(bool running)
{
    // Repeated calls with the same state emit nothing, so runChanged marks real changes only.
    if (running == bRunning)
        return;
    bRunning = running;
    emit runChanged(running);
}

void TCircuitForm::ShowElapsed(QLineEdit* display, std::int64_t ms)
{
    // Called at every tick; the text is a function of the hundredths alone,
    // which change once in ten ticks: the other ticks leave it be. A display
    // cleared meanwhile takes the text again.
    const std::int64_t hundredths = ms / 10;
    // Example: 1234 ms and 1239 ms both give 123 hundredths, so the second call writes nothing.
    // 1240 ms gives 124 and is written. A different display always gets the text.
    if (display == pShownDisplay && hundredths == iShownHundredths && !display->text().isEmpty())
        return;
    ShowText(display, QString::fromStdString(ElapsedText(ms)));
    pShownDisplay = display;
    iShownHundredths = hundredths;
}

bool TCircuitForm::event(QEvent* event)
{
    // The base class handles the event first. The signal follows, and the base class's result is
    // returned unchanged.
    const bool handled = TForm::event(event);
    if (event->type() == QEvent::WindowActivate)
        emit windowActivated();
    return handled;
}

void TCircuitForm::AddWaveformsAction()
{
    acWaveforms = new QAction(tr("Waveforms"), this);
    acWaveforms->setObjectName(QStringLiteral("acWaveforms"));
    acWaveforms->setShortcut(QKeySequence(Qt::Key_F8));
    // WindowShortcut makes F8 work from any control in this window but not from other windows.
    acWaveforms->setShortcutContext(Qt::WindowShortcut);
    acWaveforms->setShortcutVisibleInContextMenu(true);
    addAction(acWaveforms);
    // Each Add*Action sets this again; it makes the added actions the window's context menu.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(acWaveforms, &QAction::triggered, this, &TCircuitForm::waveformsWanted);
}

void TCircuitForm::AddToleranceAction()
{
    acTolerance = new QAction(tr("Tolerances of real parts…"), this);
    acTolerance->setObjectName(QStringLiteral("acTolerance"));
    acTolerance->setShortcut(QKeySequence(Qt::Key_F7));
    acTolerance->setShortcutContext(Qt::WindowShortcut);
    acTolerance->setShortcutVisibleInContextMenu(true);
    addAction(acTolerance);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(acTolerance, &QAction::triggered, this, [this] {
        // The tolerance window is asked for only after a calculation; otherwise an input error is
        // shown.
        if (RunValues().calculated)
            emit toleranceWanted();
        else
            ShowMessage(this, tr("Input error"), tr("Circuit calculation has not yet been done!"), TMessageKind::Error);
    });
}

void TCircuitForm::AddSpeakerAction()
{
    acSpeaker = new QAction(tr("Loudspeaker on the output"), this);
    acSpeaker->setObjectName(QStringLiteral("acSpeaker"));
    // No handler is connected here; the action carries only its checked state.
    acSpeaker->setCheckable(true);
    acSpeaker->setShortcut(QKeySequence(Qt::Key_F9));
    acSpeaker->setShortcutContext(Qt::WindowShortcut);
    acSpeaker->setShortcutVisibleInContextMenu(true);
    addAction(acSpeaker);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Example: name "R1" with a unit box showing "kΩ" and text "10" gives "R1 = 10 kΩ". A null unit,
// or a unit control that is neither a box nor a label, adds nothing.
QString TCircuitForm::FieldValue(const QString& name, const char* edit, const char* unit) const
{
    QString text = name + QStringLiteral(" = ") + Control<QLineEdit>(this, edit)->text();
    if (unit) {
        const QWidget* control = Control<QWidget>(this, unit);
        if (const auto* box = qobject_cast<const QComboBox*>(control))
            text += QLatin1Char(' ') + box->currentText();
        else if (const auto* label = qobject_cast<const QLabel*>(control))
            text += QLatin1Char(' ') + label->text();
    }
    return text;
}

namespace {

struct TTimeScaleItem {
    TTimeScale scale;
    // A pointer to member, so one table can fill each window's action field in AddTimeScaleActions
    // and check it in SetTimeScale.
    QAction* TCircuitForm::*action;
    const char* name;
    const char* text;
    QKeyCombination key;
};

// The order here is the menu order and pairs the scales with Ctrl+1 to Ctrl+5.
const TTimeScaleItem TimeScaleItems[] = {
    {TTimeScale::RealTime, &TCircuitForm::acTimeScale1, "acTimeScale1", QT_TRANSLATE_NOOP("TCircuitForm", "Real time"),
     Qt::CTRL | Qt::Key_1},
    {TTimeScale::Slow10, &TCircuitForm::acTimeScale10, "acTimeScale10",
     QT_TRANSLATE_NOOP("TCircuitForm", "Slow motion 1/10"), Qt::CTRL | Qt::Key_2},
    {TTimeScale::Slow100, &TCircuitForm::acTimeScale100, "acTimeScale100",
     QT_TRANSLATE_NOOP("TCircuitForm", "Slow motion 1/100"), Qt::CTRL | Qt::Key_3},
    {TTimeScale::Slow1000, &TCircuitForm::acTimeScale1000, "acTimeScale1000",
     QT_TRANSLATE_NOOP("TCircuitForm", "Slow motion 1/1000"), Qt::CTRL | Qt::Key_4},
    {TTimeScale::Fast10, &TCircuitForm::acTimeScaleFast10, "acTimeScaleFast10",
     QT_TRANSLATE_NOOP("TCircuitForm", "Fast forward 10×"), Qt::CTRL | Qt::Key_5},
};

} // namespace

QString TimeScaleTitle(TTimeScale scale)
{
    for (const TTimeScaleItem& item : TimeScaleItems)
        if (item.scale == scale)
            return TCircuitForm::tr(item.text);
    // A scale missing from the table gets an empty title.
    return QString();
}

QString TimeScaleNotice(TTimeScale scale)
{
    return SpokenText(TCircuitForm::tr("Time scale: %1").arg(TimeScaleTitle(scale)));
}

QString TimeScaleName(TTimeScale scale)
{
    switch (scale) {
    case TTimeScale::Slow10: return TCircuitForm::tr("slow motion 1/10");
    case TTimeScale::Slow100: return TCircuitForm::tr("slow motion 1/100");
    case TTimeScale::Slow1000: return TCircuitForm::tr("slow motion 1/1000");
    case TTimeScale::Fast10: return TCircuitForm::tr("fast forward 10×");
    case TTimeScale::RealTime: break;
    }
    // RealTime and any scale not listed above give "real time".
    return TCircuitForm::tr("real time");
}

void TCircuitForm::AddTimeScaleActions()
{
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);
    // A QActionGroup is exclusive by default, so checking one time scale unchecks the others.
    auto* group = new QActionGroup(this);
    for (const TTimeScaleItem& item : TimeScaleItems) {
        QAction* action = new QAction(TimeScaleTitle(item.scale), group);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        // The current tTimeScale is checked when the menu is built.
        action->setChecked(item.scale == tTimeScale);
        action->setShortcut(QKeySequence(item.key));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        addAction(action);
        // Fills acTimeScale1 to acTimeScaleFast10 through the table's member pointers.
        this->*item.action = action;
        const TTimeScale scale = item.scale;
        connect(action, &QAction::triggered, this, [this, scale] {
            SetTimeScale(scale);
            Announce(this, TimeScaleNotice(scale));
        });
    }
}

void TCircuitForm::SetTimeScale(TTimeScale scale)
{
    // The plain title is captured on the first call, so suffixes never stack. Example: "Bistable
    // circuit" with Slow10 becomes "Bistable circuit – slow motion 1/10", and RealTime brings back
    // "Bistable circuit".
    if (sCaption.isEmpty())
        sCaption = windowTitle();
    tTimeScale = scale;
    for (const TTimeScaleItem& item : TimeScaleItems)
        if (QAction* action = this->*item.action)
            action->setChecked(item.scale == scale);
    setWindowTitle(scale == TTimeScale::RealTime ? sCaption
                                                 : tr("%1 – %2").arg(sCaption, TimeScaleName(scale)));
    // The subclass hook runs before timeScaleChanged is emitted.
    TimeScaleSet();
    emit timeScaleChanged();
}
