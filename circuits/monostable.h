#pragma once

#include "core/resistors.h"
#include "core/timer555.h"
#include "ui/form.h"

// The one-shot: T = 1.1 * R * C computed either way, then run in real time.
class TfMonoStable : public TForm {
    Q_OBJECT
public:
    TfMonoStable();

    void FormCreate();
    void FormActivate() override;

    bool bLed1 = false;
    bool bLed2 = false;
    bool bResetSwitch = false;
    bool bWarnings = false;
    QString sCalc;
    const TResistorTable* pResistors = nullptr;
};

extern TfMonoStable* fMonoStable;
