#include "circuits/astable.h"

#include "ui/design.h"

TfAstable* fAstable = nullptr;

TfAstable::TfAstable()
{
    setObjectName(QStringLiteral("fAstable"));
    setWindowTitle(QStringLiteral("Astable circuits"));
    setFont(DesignFont(17));
    SetClientSize(this, 1251, 679);
    move(Px(303), Px(154));
}

void TfAstable::FormCreate()
{
    sCalc = QStringLiteral("time period");
    sCircuit = QStringLiteral("standard");
    bLed1 = false;
    bLed2 = true;
    bWarnings = true;
}

void TfAstable::FormActivate() {}
