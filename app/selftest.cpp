#include "app/selftest.h"

#include "app/datafiles.h"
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
    try {
        const QString resistors = DataFilePath(QStringLiteral("resistors.txt"));
        TResistorTable table{};
        ReadResistors(table, QFile::encodeName(resistors).toStdString());
        const QString help = DataFilePath(QStringLiteral("help.html"));
        std::printf("resistors.txt: %s\nhelp.html: %s\n", qPrintable(resistors), qPrintable(help));

        // 1 s from 10 µF wants 90.9 kΩ: the table gives the standard 91 kΩ.
        TMonostableInput input;
        input.calc = "resistance";
        input.Set(TCalcField::C, "10", 0);
        input.Set(TCalcField::T, "1", kSeconds);
        input.resistors = &table;
        const TMonostableResult result = MonostableCalculate(input);
        if (result.Failed())
            throw std::runtime_error(CalcErrorText(result).toStdString());
        const auto& r = result.Text(TCalcField::R);
        const auto& t = result.Text(TCalcField::T);
        std::printf("Monostable, C = 10 µF, wanted T = 1 s: R = %s %s, T = %s %s\n", r.value_or("?").c_str(),
                    ResistanceUnits[result.Unit(TCalcField::R).value_or(0) == 1].name, t.value_or("?").c_str(),
                    TimeUnits[std::clamp(result.Unit(TCalcField::T).value_or(kSeconds), 0, 2)].name);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvarin: %s\n", ErrorText(error).toLocal8Bit().constData());
        return 1;
    }
}
