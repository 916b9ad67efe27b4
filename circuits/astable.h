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
class QTimer;
class TDeadline;
class TImage;
class TShape;

// The oscillator, standard or with a diode across R2: mark and space time
// from R1, R2 and C (factor 0.7) or the resistors from the times, then run
// in real time.
class TfAstable : public TForm {
    Q_OBJECT
public:
    TfAstable();

    void FormCreate();
    void FormActivate() override;
    void btCalcClick();
    void btStartClick();
    void btCloseClick();
    void tiCapacitorTimer();
    void edCChange();
    void edR1Change();
    void edR2Change();
    void edTmChange();
    void edTsChange();
    void cobUR1Change(int index);
    void cobUR2Change(int index);
    void cobUTmChange(int index);
    void cobUTsChange(int index);

    int iMarkMs = 0;
    int iSpaceMs = 0;
    int iUR1 = 0;
    int iUR2 = 0;
    int iUTm = 0;
    int iUTs = 0;
    QString sPhase;   // "charge", "discharge" or empty while stopped
    bool bCalcDone = false;
    double dChargeStart = 0.0;
    double dChargeEnd = 0.0;
    double dDischargeStart = 0.0;
    double dDischargeEnd = 0.0;
    TTimer555 Timer555;
    TWaveTrace Wave;   // the runs, for the waveform window

    bool bLed1 = false;
    bool bLed2 = false;
    bool bWarnings = false;
    QString sCircuit;
    QString sCalc;
    const TResistorTable* pResistors = nullptr;

    QPlainTextEdit* edAstable;
    QPlainTextEdit* edLeds;
    QPlainTextEdit* edComponents;
    QLabel* laR1;
    QLabel* laR2;
    QLabel* laC;
    QLabel* laRes1;
    QLabel* laRes2;
    QLabel* laUT;
    QLabel* laLED1;
    QLabel* laLED2;
    TShape* shDiode1;
    TShape* shDiode2;
    TShape* shDiode3;
    TShape* shDiode4;
    TImage* imDiode;
    TShape* shLed1;
    TShape* shLed2;
    QLineEdit* edC;
    QLineEdit* edR1;
    QLineEdit* edR2;
    QLineEdit* edTm;
    QLineEdit* edTs;
    QLineEdit* edT;
    QLineEdit* edF;
    QLineEdit* edDutyCycle;
    QLineEdit* edTimeMark;
    QLineEdit* edTimeSpace;
    QComboBox* cobUC;
    QComboBox* cobUR1;
    QComboBox* cobUR2;
    QComboBox* cobUTm;
    QComboBox* cobUTs;
    QPushButton* btCalc;
    QPushButton* btStart;
    QPushButton* btClose;
    QTimer* tiCapacitor;
    TDeadline* pPhaseEnd;
};

extern TfAstable* fAstable;
