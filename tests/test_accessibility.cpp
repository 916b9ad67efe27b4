#include "guitest.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLineEdit>

namespace {

QAccessibleInterface* Accessible(QWidget* form, const QString& name)
{
    QWidget* control = form->findChild<QWidget*>(name);
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

QWidget* Form(const QString& name)
{
    if (name == QLatin1String("fBistable"))
        return fBistable;
    if (name == QLatin1String("fMonoStable"))
        return fMonoStable;
    if (name == QLatin1String("fAstable"))
        return fAstable;
    return fOrvex;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsNamed_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        const QStringList shared = {"shLed1", "shLed2", "btClose", "edLeds", "edComponents"};
        for (const char* name : {"btBistable", "btMonostable", "btAstable", "Memo1"})
            QTest::addRow("main %s", name) << "fOrvex" << name;
        for (const QString& name : shared + QStringList{"imSwitch1", "imSwitch2", "edBistable"})
            QTest::addRow("bistable %s", qPrintable(name)) << "fBistable" << name;
        for (const QString& name : shared + QStringList{"imSwitch1", "imSwitch2", "edC", "cobUC", "edR", "cobUR",
                                                         "edT", "cobUT", "btCalc", "edTime"})
            QTest::addRow("monostable %s", qPrintable(name)) << "fMonoStable" << name;
        for (const QString& name :
             shared + QStringList{"edC", "cobUC", "edR1", "cobUR1", "edR2", "cobUR2", "edTm", "cobUTm", "edTs",
                                  "cobUTs", "edT", "edF", "edDutyCycle", "btCalc", "btStart", "edTimeMark",
                                  "edTimeSpace"})
            QTest::addRow("astable %s", qPrintable(name)) << "fAstable" << name;
    }

    void everyControlIsNamed()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QAccessibleInterface* accessible = Accessible(Form(form), control);
        QVERIFY(accessible);
        QVERIFY(!accessible->text(QAccessible::Name).trimmed().isEmpty());
        QVERIFY(!accessible->text(QAccessible::Description).trimmed().isEmpty());
    }

    // A screen reader hears whether each LED is lit, and can push a switch.
    void ledsSayWhetherTheyAreLit()
    {
        fOrvex->show();
        QVERIFY(QTest::qWaitForWindowActive(fOrvex));
        fOrvex->mSettingsOutput2Leds->trigger();
        fOrvex->btBistable->click();
        QVERIFY(QTest::qWaitForWindowActive(fBistable));

        QAccessibleInterface* reset = Accessible(fBistable, "imSwitch1");
        QAccessibleInterface* set = Accessible(fBistable, "imSwitch2");
        QCOMPARE(set->role(), QAccessible::Button);
        QVERIFY(set->actionInterface());
        QVERIFY(set->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

        reset->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(fBistable->View().Timer555.pin(3), 0.0);
        QCOMPARE(Accessible(fBistable, "shLed1")->text(QAccessible::Description), QStringLiteral("lit"));
        QCOMPARE(Accessible(fBistable, "shLed2")->text(QAccessible::Description), QStringLiteral("dark"));
        QVERIFY(WaitFor([] { return !fBistable->findChild<QTimer*>("tiSwitches")->isActive(); }));

        set->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(fBistable->View().Timer555.pin(3), 15.0);
        QCOMPARE(Accessible(fBistable, "shLed1")->text(QAccessible::Description), QStringLiteral("dark"));
        QCOMPARE(Accessible(fBistable, "shLed2")->text(QAccessible::Description), QStringLiteral("lit"));
        QVERIFY(WaitFor([] { return !fBistable->findChild<QTimer*>("tiSwitches")->isActive(); }));
        fBistable->btCloseClick();
    }
};

KELVARIN_GUI_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
