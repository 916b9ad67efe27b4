#pragma once

#include "circuits/circuitform.h"
#include "core/resistors.h"
#include "circuits/phaseclock.h"

class QLineEdit;
class QPushButton;
class TCalcPanel;
class TImage;
class TPhaseClock;
class TPushSwitches;
class TShape;

// What the monostable window's state looks like from outside; tests read it.
struct TMonoStableView : TSimulationView {
    bool bCalcDone;
    int iPeriodMs;
    int iUR, iUT;
    bool bRunning;
    double dPeriodStart, dPeriodEnd;
    QString sSwitch;
};

// The one-shot: T = 1.1 * R * C computed either way, then run in real time.
class TfMonoStable : public TCircuitForm {
    Q_OBJECT
public:
    TfMonoStable();

    void FormCreate();
    void FormActivate() override;
    void imSwitch1Click();
    void imSwitch2Click();
    // Alt+R: the Reset switch, or word that there is none.
    void ResetKeyPress();
    void tiSwitchesTimer();
    void tiCapacitorTimer();
    void btCloseClick();
    void btCalcClick();

    TMonoStableView View() const;
    const TWaveTrace* Record() const override;
    TRunValues RunValues() const override;

    // Options, written by the Settings menu.
    bool bResetSwitch = false;
    bool bWarnings = false;
    QString sCalc;
    const TResistorTable* pResistors = nullptr;

    QLineEdit* edTime;
    QPushButton* btCalc;
    QPushButton* btClose;
    TShape* shReset1;
    TImage* imSwitch1;
    TImage* imSwitch2;

protected:
    void BuildContents() override;
    void TimeScaleSet() override;

private:
    // A period cut short by Close or an activation ends as a period does.
    void EndPeriodEarly();

    int iPeriodMs = 0;
    double dPeriodMs = 0;
    TRunValues tValues;
    bool bRunning = false;
    TCalcPanel* pCalc;
    TPhaseClock* pPeriod;
    TPushSwitches* pSwitches;
};

extern TfMonoStable* fMonoStable;
