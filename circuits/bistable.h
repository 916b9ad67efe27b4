#pragma once

#include "circuits/circuitform.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TImage;
class TPushSwitches;
class TShape;

// What the bistable window's state looks like from outside; tests read it.
struct TBistableView {
    QString sSwitch;
    const TTimer555& Timer555;
};

// The 555 as a flip-flop: SET pulls the Trigger low, RESET pulls either the
// Reset pin low or the Threshold pin high; the latch keeps its state between
// showings of the window.
class TfBistable : public TCircuitForm {
    Q_OBJECT
public:
    TfBistable();

    void FormCreate();
    void FormActivate() override;
    void imSwitch1Click();
    void imSwitch2Click();
    void tiSwitchesTimer();
    void btCloseClick();

    TBistableView View() const;

    // Options, written by the Settings menu.
    QString sReset;

    QPlainTextEdit* edBistable;
    QPlainTextEdit* edLeds;
    QPlainTextEdit* edComponents;
    QLabel* laReset;
    QLabel* laRs6;
    QLabel* laTh4;
    QLabel* laR1;
    QLabel* laR2;
    QLabel* laResetSw;
    TShape* shRs6a;
    TShape* shRs6b;
    TShape* shTh4a;
    TShape* shTh4b;
    TShape* shReset1;
    TShape* shReset2;
    TShape* shReset4;
    TShape* shReset5;
    TShape* shResetR;
    TShape* shSwitch1a;
    TShape* shSwitch1b;
    TShape* shSwitch2a;
    TShape* shSwitch2b;
    TImage* imSwitch1;
    TImage* imSwitch2;
    QPushButton* btClose;

protected:
    void BuildContents() override;

private:
    void TellPush(bool set);
    TPushSwitches* pSwitches;
};

extern TfBistable* fBistable;
