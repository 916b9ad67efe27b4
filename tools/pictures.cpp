// Renders the program's windows to PNG files with the real window code on
// the offscreen platform: kelvarin_pictures <folder> [scene ...]
#include "app/orvex.h"
#include "app/startup.h"
#include "circuits/astable.h"
#include "circuits/bistable.h"
#include "circuits/monostable.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <map>

namespace {

void Settle(int ms = 50)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void Save(QWidget* window, const QString& file)
{
    Settle();
    window->grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

void Type(QWidget* form, const char* name, const char* text)
{
    form->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromUtf8(text));
}

void Click(QWidget* form, const char* name)
{
    form->findChild<QPushButton*>(QString::fromLatin1(name))->click();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    EnableScaling();
    TApplication application(argc, argv);
    UseLocaleDecimalSeparator();
    CreateForms();
    const QStringList args = application.arguments();
    const QDir out(args.value(1, QStringLiteral(".")));
    QDir().mkpath(out.path());
    const QStringList wanted = args.mid(2);

    const std::map<QString, std::function<void()>> scenes = {
        {QStringLiteral("main"), [&] {
             fOrvex->show();
             Save(fOrvex, out.filePath(QStringLiteral("main.png")));
         }},
        {QStringLiteral("bistable-reset"), [&] {
             fOrvex->mSettingsBistableReset->trigger();
             fOrvex->mSettingsOutputHigh->trigger();
             fOrvex->btBistable->click();
             Save(fBistable, out.filePath(QStringLiteral("bistable-reset.png")));
             fBistable->close();
         }},
        {QStringLiteral("bistable-threshold"), [&] {
             fOrvex->mSettingsBistableThreshold->trigger();
             fOrvex->mSettingsOutput2Leds->trigger();
             fOrvex->btBistable->click();
             fBistable->imSwitch2Click();
             Save(fBistable, out.filePath(QStringLiteral("bistable-threshold.png")));
             fBistable->close();
         }},
        {QStringLiteral("monostable"), [&] {
             fOrvex->mSettingsMonostableReset->trigger();
             fOrvex->mSettingsOutput2Leds->trigger();
             fOrvex->btMonostable->click();
             Type(fMonoStable, "edC", "10");
             Type(fMonoStable, "edR", "10");
             Click(fMonoStable, "btCalc");
             Save(fMonoStable, out.filePath(QStringLiteral("monostable.png")));
             fMonoStable->close();
         }},
        {QStringLiteral("astable"), [&] {
             fOrvex->mSettingsAstableDiode->trigger();
             fOrvex->mSettingsOutput2Leds->trigger();
             fOrvex->btAstable->click();
             Type(fAstable, "edC", "10");
             Type(fAstable, "edR1", "1");
             Type(fAstable, "edR2", "10");
             Click(fAstable, "btCalc");
             Save(fAstable, out.filePath(QStringLiteral("astable.png")));
             fAstable->close();
         }},
    };
    for (const auto& [name, scene] : scenes)
        if (wanted.isEmpty() || wanted.contains(name))
            scene();
    return 0;
}
