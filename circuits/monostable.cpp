#include "circuits/monostable.h"

#include "ui/design.h"

TfMonoStable* fMonoStable = nullptr;

TfMonoStable::TfMonoStable()
{
    setObjectName(QStringLiteral("fMonoStable"));
    setWindowTitle(QStringLiteral("Monostable circuits"));
    setFont(DesignFont(17));
    SetClientSize(this, 940, 696);
    move(Px(303), Px(171));
}

void TfMonoStable::FormCreate()
{
    bResetSwitch = false;
    sCalc = QStringLiteral("time period");
    bLed1 = false;
    bLed2 = true;
    bWarnings = true;
}

void TfMonoStable::FormActivate() {}
