#pragma once

#include "circuits/circuitform.h"
#include "core/resistors.h"
#include "circuits/phaseclock.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TCalcPanel;
class TImage;
class TPhaseClock;
class TShape;

// What the astable window's state looks like from outside; tests read it.
struct TAstableView : TSimulationView {
    bool bCalcDone;
    int iMarkMs, iSpaceMs;
    int iUR1, iUR2, iUTm, iUTs;
    QString sPhase;   // "charge", "discharge" or empty while stopped
    double dChargeStart, dChargeEnd, dDischargeStart, dDischargeEnd;
};

// The oscillator, standard or with a diode across R2: mark and space time
// from R1, R2 and C (factor 0.7) or the resistors from the times, then run
// in real time.
class TfAstable : public TCircuitForm {
    Q_OBJECT
public:
    TfAstable();

    void FormCreate();
    void FormActivate() override;
    void btCalcClick();
    void btStartClick();
    void btCloseClick();
    void tiCapacitorTimer();

    TAstableView View() const;
    const TWaveTrace* Record() const override;
    TRunValues RunValues() const override;

    // Options, written by the Settings menu.
    bool bWarnings = false;
    QString sCircuit;
    QString sCalc;
    const TResistorTable* pResistors = nullptr;

    QPlainTextEdit* edAstable;
    QLabel* laR1;
    QLabel* laR2;
    QLabel* laRes1;
    QLabel* laRes2;
    QLabel* laLED1;
    QLabel* laLED2;
    TShape* shDiode1;
    TShape* shDiode2;
    TShape* shDiode3;
    TShape* shDiode4;
    TImage* imDiode;
    QLineEdit* edTimeMark;
    QLineEdit* edTimeSpace;
    QPushButton* btCalc;
    QPushButton* btStart;
    QPushButton* btClose;

protected:
    void BuildContents() override;
    void TimeScaleSet() override;

private:
    // A phase begins: its pins, then its timing.
    void BeginPhase(bool charge);
    double PhaseMs(bool charge) const;
    void TellSlowSwitch(bool high);
    // Stop, Close and activation: the phase cleared, the run recorded as
    // ended, the button ready to start again; the ticks stop if asked.
    void StopOscillator(bool stopTicks);

    int iMarkMs = 0;
    int iSpaceMs = 0;
    double dMarkMs = 0, dSpaceMs = 0;
    TRunValues tValues;
    QString sPhase;
    double dChargeStart = 0.0, dChargeEnd = 0.0, dDischargeStart = 0.0, dDischargeEnd = 0.0;
    TCalcPanel* pCalc;
    TPhaseClock* pPhase;
};

extern TfAstable* fAstable;
