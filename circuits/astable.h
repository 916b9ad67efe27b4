#pragma once

#include "core/resistors.h"
#include "core/timer555.h"
#include "ui/form.h"

// The oscillator, standard or with a diode across R2: mark and space time
// from R1, R2 and C (factor 0.7) or the resistors from the times, then run
// in real time.
class TfAstable : public TForm {
    Q_OBJECT
public:
    TfAstable();

    void FormCreate();
    void FormActivate() override;

    bool bLed1 = false;
    bool bLed2 = false;
    bool bWarnings = false;
    QString sCircuit;
    QString sCalc;
    const TResistorTable* pResistors = nullptr;
};

extern TfAstable* fAstable;
