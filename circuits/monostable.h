#pragma once

#include "core/resistors.h"
#include "core/timer555.h"
#include "core/wavetrace.h"
#include "ui/form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QShortcut;
class QTimer;
class TDeadline;
class TImage;
class TShape;

// The one-shot: T = 1.1 * R * C computed either way, then run in real time.
class TfMonoStable : public TForm {
    Q_OBJECT
public:
    TfMonoStable();

    void FormCreate();
    void FormActivate() override;
    void imSwitch1Click();
    void imSwitch2Click();
    void tiSwitchesTimer();
    void tiCapacitorTimer();
    void btCloseClick();
    void btCalcClick();
    void edCChange();
    void edRChange();
    void edTChange();
    void cobURChange(int index);
    void cobUTChange(int index);

    bool bLed1 = false;
    bool bLed2 = false;
    bool bResetSwitch = false;
    bool bWarnings = false;
    QString sCalc;
    const TResistorTable* pResistors = nullptr;

    bool bCalcDone = false;
    int iPeriodMs = 0;
    int iUR = 0;
    int iUT = 1;
    bool bRunning = false;
    double dPeriodStart = 0.0;
    double dPeriodEnd = 0.0;
    QString sSwitch;
    TTimer555 Timer555;
    TWaveTrace Wave;   // the runs, for the waveform window

    QPlainTextEdit* edMonostable;
    QPlainTextEdit* edLeds;
    QPlainTextEdit* edComponents;
    QLineEdit* edC;
    QLineEdit* edR;
    QLineEdit* edT;
    QLineEdit* edTime;
    QComboBox* cobUC;
    QComboBox* cobUR;
    QComboBox* cobUT;
    QPushButton* btCalc;
    QPushButton* btClose;
    QLabel* laR;
    QLabel* laC;
    QLabel* laTriggerSw;
    QLabel* laResetSw;
    QLabel* laResetRVal;
    TShape* shLed1;
    TShape* shLed2;
    TShape* shReset1;
    TShape* shReset2;
    TShape* shReset3;
    TShape* shReset4;
    TShape* shReset5;
    TShape* shReset6;
    TShape* shReset7;
    TShape* shResetR;
    TShape* shSwitch1a;
    TShape* shSwitch1b;
    TShape* shSwitch2a;
    TShape* shSwitch2b;
    TImage* imSwitch1;
    TImage* imSwitch2;
    QTimer* tiSwitches;
    QTimer* tiCapacitor;
    TDeadline* pPeriodEnd;

private:
    QShortcut* scResetSwitch;
};

extern TfMonoStable* fMonoStable;
