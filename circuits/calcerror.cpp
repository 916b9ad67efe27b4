/*
 * Maps each TCalcError to an English sentence marked for translation under the context
 * "TCalcError". The sentence is translated when it is looked up. When a figure is given, it fills
 * the sentence's %1, which holds the out-of-range resistance that a requested time would need.
 */
#include "circuits/calcerror.h"

#include <QCoreApplication>

#include <utility>

namespace {

using E = TCalcError;

// Searched from the start in CalcErrorText, so order does not matter, and for a repeated code the
// first entry wins. The marking context must match the one used in QCoreApplication::translate
// below, or the lookup falls back to English.
const std::pair<TCalcError, const char*> Sentences[] = {
    {E::NoResistorValues,
     QT_TRANSLATE_NOOP("TCalcError", "No standard resistor values are loaded: check the file resistors.txt.")},
    {E::CapacitorNotPositive, QT_TRANSLATE_NOOP("TCalcError", "Capacitor C must be greater than 0")},
    {E::CapacitanceNotPositive, QT_TRANSLATE_NOOP("TCalcError", "Capacitance C must be greater than 0")},
    {E::MarkNotPositive, QT_TRANSLATE_NOOP("TCalcError", "Mark time Tm must be greater than 0!")},
    {E::SpaceNotPositive, QT_TRANSLATE_NOOP("TCalcError", "Space time Ts must be greater than 0!")},
    {E::MarkSpaceImpossible,
     QT_TRANSLATE_NOOP("TCalcError", "These mark and space times are not possible with this circuit!")},
    {E::PeriodNotPositive, QT_TRANSLATE_NOOP("TCalcError", "Time period T must be greater than 0!")},
    {E::RNotPositive, QT_TRANSLATE_NOOP("TCalcError", "Resistance R must be greater than 0!")},
    {E::R1NotPositive, QT_TRANSLATE_NOOP("TCalcError", "Resistance R1 must be greater than 0!")},
    {E::R2NotPositive, QT_TRANSLATE_NOOP("TCalcError", "Resistance R2 must be greater than 0!")},
    {E::ROutOfRange, QT_TRANSLATE_NOOP("TCalcError", "Resistance R should be between 100Ω and 10MΩ!")},
    {E::R1OutOfRange, QT_TRANSLATE_NOOP("TCalcError", "Resistance R1 should be between 100Ω and 10MΩ!")},
    {E::R2OutOfRange, QT_TRANSLATE_NOOP("TCalcError", "Resistance R2 should be between 100Ω and 10MΩ!")},
    {E::RNotStandard, QT_TRANSLATE_NOOP("TCalcError", "Resistance R should be a standard resistor!")},
    {E::R1NotStandard, QT_TRANSLATE_NOOP("TCalcError", "Resistance R1 should be a standard resistor!")},
    {E::R2NotStandard, QT_TRANSLATE_NOOP("TCalcError", "Resistance R2 should be a standard resistor!")},
    {E::RWouldBeOhm,
     QT_TRANSLATE_NOOP("TCalcError", "Resistance R should be between 100Ω and 10MΩ. Actually would be %1Ω!")},
    {E::R1WouldBeOhm,
     QT_TRANSLATE_NOOP("TCalcError", "Resistance R1 should be between 100Ω and 10MΩ. Actually would be %1Ω!")},
    {E::R2WouldBeOhm,
     QT_TRANSLATE_NOOP("TCalcError", "Resistance R2 should be between 100Ω and 10MΩ. Actually would be %1Ω!")},
    {E::RWouldBeMegohm,
     QT_TRANSLATE_NOOP("TCalcError", "Resistance R should be between 100Ω and 10MΩ. Actually would be %1MΩ!")},
    {E::R1WouldBeMegohm,
     QT_TRANSLATE_NOOP("TCalcError", "Resistance R1 should be between 100Ω and 10MΩ. Actually would be %1MΩ!")},
    {E::R2WouldBeMegohm,
     QT_TRANSLATE_NOOP("TCalcError", "Resistance R2 should be between 100Ω and 10MΩ. Actually would be %1MΩ!")},
    {E::PeriodTooLong, QT_TRANSLATE_NOOP("TCalcError", "Time period T is too long: at most 24 days!")},
    {E::MarkTooLong, QT_TRANSLATE_NOOP("TCalcError", "Mark time Tm is too long: at most 24 days!")},
    {E::SpaceTooLong, QT_TRANSLATE_NOOP("TCalcError", "Space time Ts is too long: at most 24 days!")},
};

} // namespace

// Example: R2WouldBeMegohm with the figure "12" gives "Resistance R2 should be between 100Ω and
// 10MΩ. Actually would be 12MΩ!" in English.
QString CalcErrorText(TCalcError error, const std::string& figure)
{
    for (const auto& [code, sentence] : Sentences)
        if (code == error) {
            const QString text = QCoreApplication::translate("TCalcError", sentence);
            // An empty figure leaves the text untouched. A figure given for a sentence without %1
            // makes QString::arg warn and return the text unchanged.
            return figure.empty() ? text : text.arg(QString::fromStdString(figure));
        }
    // A code missing from the table yields an empty string, not a generic sentence.
    return {};
}
