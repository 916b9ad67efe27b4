/*
 * Runs the start-up's file lookup and one calculation on the resistor table without a window,
 * printing to standard output, or to standard error when a std::exception escapes. RunSelfTest
 * makes a bare QCoreApplication, installs the translations, finds resistors.txt and help.html,
 * reads the table, then asks the monostable calculator for R from C and T and prints R and T with
 * their unit names.
 */
#include "app/selftest.h"

#include "app/datafiles.h"
#include "app/language.h"
#include "calc/monostablecalc.h"
#include "circuits/calcerror.h"
#include "core/resistors.h"
#include "ui/errortext.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>

int RunSelfTest(int& argc, char** argv)
{
    // The folder of the program is all it needs from an application object.
    QCoreApplication application(argc, argv);
    // Its own application object: its catalogue is installed again.
    InstallTranslations();
    // Each message below is marked with QT_TRANSLATE_NOOP under the same TSelfTest context, so
    // this lambda finds its translation in the catalogue installed just above.
    const auto say = [](const char* text) { return QCoreApplication::translate("TSelfTest", text); };
    try {
        const QString resistors = DataFilePath(QStringLiteral("resistors.txt"));
        TResistorTable table{};
        ReadResistors(table, QFile::encodeName(resistors).toStdString());
        const QString help = DataFilePath(QStringLiteral("help.html"));
        std::fputs(say(QT_TRANSLATE_NOOP("TSelfTest", "resistors.txt: %1\nhelp.html: %2\n"))
                       .arg(resistors, help)
                       .toLocal8Bit()
                       .constData(),
                   stdout);

        // 1 s from 10 µF wants 90.9 kΩ: the table gives the standard 91 kΩ.
        TMonostableInput input;
        input.calc = "resistance";
        input.Set(TCalcField::C, "10", 0);
        input.Set(TCalcField::T, "1", kSeconds);
        input.resistors = &table;
        const TMonostableResult result = MonostableCalculate(input);
        // A failed calculation becomes an exception, so it leaves by the same catch, message and
        // exit code 1 as a missing or bad file.
        if (result.Failed())
            throw std::runtime_error(CalcErrorText(result).toStdString());
        const auto& r = result.Text(TCalcField::R);
        const auto& t = result.Text(TCalcField::T);
        // A resistance unit of 1 picks the second name and anything else, a missing unit included,
        // the first; the time unit is clamped to 0..2, so no index goes past the third name.
        std::fputs(say(QT_TRANSLATE_NOOP("TSelfTest", "Monostable, C = 10 µF, wanted T = 1 s: R = %1 %2, T = %3 %4\n"))
                       .arg(QString::fromStdString(r.value_or("?")),
                            QString::fromUtf8(ResistanceUnits[result.Unit(TCalcField::R).value_or(0) == 1].name),
                            QString::fromStdString(t.value_or("?")),
                            QString::fromUtf8(TimeUnits[std::clamp(result.Unit(TCalcField::T).value_or(kSeconds), 0, 2)].name))
                       .toLocal8Bit()
                       .constData(),
                   stdout);
        return 0;
    } catch (const std::exception& error) {
        std::fputs(say(QT_TRANSLATE_NOOP("TSelfTest", "kelvarin: %1\n")).arg(ErrorText(error)).toLocal8Bit().constData(),
                   stderr);
        return 1;
    }
}
