#pragma once

#include "circuits/runvalues.h"
#include "core/timer555.h"
#include "core/timescale.h"
#include "ui/form.h"

#include <cstdint>
#include <span>

class QAction;
class QLineEdit;
class TShape;
class TWaveTrace;
struct TLedPanelLayout;

// A circuit window: the simulated 555 with its two output LEDs and the LED
// options the Settings menu writes. A simulated circuit publishes its run
// (the record, the values it runs on, its activations) for whoever watches
// it, and asks for the Waveforms window through acWaveforms.
class TCircuitForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;

    bool bLed1 = false;
    bool bLed2 = false;

    TShape* shLed1;
    TShape* shLed2;
    QAction* acWaveforms = nullptr;
    QAction* acTolerance = nullptr;
    // Real time, slow motion 1/10, 1/100, 1/1000 and fast forward 10×.
    QAction* acTimeScale1 = nullptr;
    QAction* acTimeScale10 = nullptr;
    QAction* acTimeScale100 = nullptr;
    QAction* acTimeScale1000 = nullptr;
    QAction* acTimeScaleFast10 = nullptr;
    QAction* acSpeaker = nullptr;

    // None for a circuit that runs nothing in time.
    virtual const TWaveTrace* Record() const { return nullptr; }
    virtual TRunValues RunValues() const { return {}; }
    // How fast the circuit runs against the wall clock; its context menu
    // chooses it.
    TTimeScale TimeScale() const { return tTimeScale; }
    // The window's caption, and its title with the time scale where that is
    // not real time: "Astable circuits – slow motion 1/100".
    void SetTimeScale(TTimeScale scale);
    // A run is under way: the oscillator oscillates.
    bool Running() const { return bRunning; }
    bool OutputHigh() const { return Timer555.pin(3) > 0.0; }

signals:
    // It became the active window, whether or not that was an activation.
    void windowActivated();
    void waveformsWanted();
    // The Tolerances window is asked for after a successful calculation.
    void toleranceWanted();
    void timeScaleChanged();
    // The output (pin 3) switched, just after its LEDs were set.
    void outputSwitched(bool high);
    void runChanged(bool running);
    // A calculation succeeded: RunValues() has new values.
    void runValuesChanged();

protected:
    bool event(QEvent* event) override;
    // The context-menu item "Waveforms" with its key.
    void AddWaveformsAction();
    // The context-menu item "Tolerances of real parts…" with its key; before a
    // calculation it says there is none yet.
    void AddToleranceAction();
    // The context-menu items of the time scale, one checked.
    void AddTimeScaleActions();
    // The circuit's clock takes the new scale.
    virtual void TimeScaleSet() {}
    // The context-menu item "Loudspeaker on the output", a mark with its key;
    // whoever puts a loudspeaker on the output listens to it.
    void AddSpeakerAction();
    void SetRunning(bool running);
    // "C = 10 µF": a field's text and the unit beside it (a unit box or a label).
    QString FieldValue(const QString& name, const char* edit, const char* unit) const;
    // The controls of the window and those every circuit window has.
    void BuildCircuit(std::span<const TDesignRow> design, std::span<const TAccessibleText> accessible);
    // What every activation does to the circuit: the LED panel for the LED
    // options, and the input pins reset with the trigger at the given level.
    void ActivateCircuit(const TLedPanelLayout& layout, double trigger);
    // Puts a pin at a level and shows the output.
    void SetPin(int pin, double volts);
    // Shows a running time, "mm:ss,hh", in the display.
    void ShowElapsed(QLineEdit* display, std::int64_t ms);

    TTimer555 Timer555;
    TTimeScale tTimeScale = TTimeScale::RealTime;

private:
    QString sCaption;
    // The display and the hundredths it was last given.
    const QLineEdit* pShownDisplay = nullptr;
    std::int64_t iShownHundredths = -1;
    bool bRunning = false;
};

// "slow motion 1/100", "fast forward 10×", "real time": the scale as a part
// of a sentence.
QString TimeScaleName(TTimeScale scale);
// "Slow motion 1/100": the scale as its menu item and the scope's box name it.
QString TimeScaleTitle(TTimeScale scale);
// What a screen reader is told when the time scale is changed by hand.
QString TimeScaleNotice(TTimeScale scale);
