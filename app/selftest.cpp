#include "app/selftest.h"

#include "app/datafiles.h"
#include "circuits/monostablecalc.h"
#include "core/resistors.h"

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
        input.textC = "10";
        input.unitC = 0;
        input.textT = "1";
        input.unitT = 1;
        input.resistors = &table;
        const TMonostableResult result = MonostableCalculate(input);
        if (!result.error.empty())
            throw std::runtime_error(result.error);
        const char* const unitsR[] = {"kΩ", "MΩ"};
        const char* const unitsT[] = {"ms", "s", "min"};
        std::printf("Monostable, C = 10 µF, wanted T = 1 s: R = %s %s, T = %s %s\n", result.textR.value_or("?").c_str(),
                    unitsR[result.unitR.value_or(0) == 1], result.textT.value_or("?").c_str(),
                    unitsT[std::clamp(result.unitT.value_or(1), 0, 2)]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvarin: %s\n", error.what());
        return 1;
    }
}
