// Run in English, German, French, Spanish and the pseudo-language: every
// access key in a menu, a window or a box is the only one there with its
// letter, also beside the Alt keys the program takes itself, and Alt with a
// menu title's letter opens that menu.
#include "guitest.h"
#include "pseudolanguage.h"

#include "scope/waveforms.h"
#include "ui/messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QMenuBar>
#include <QShortcut>

namespace {

QString Language()
{
    return qEnvironmentVariableIsSet("KELVARIN_PSEUDO_LANGUAGE") ? QStringLiteral("pseudo")
                                                                  : qEnvironmentVariable("LANGUAGE");
}

// The letter Alt takes for a text with an access key, lower case; empty for none.
QString AccessLetter(const QString& text)
{
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (key.isEmpty())
        return {};
    return QKeySequence(key[0].key()).toString().toLower();
}

// The letter of an Alt key the program takes itself (Alt+L, Alt+S, …); empty for others.
QString AltLetter(const QKeySequence& sequence)
{
    if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::AltModifier)
        return {};
    return QKeySequence(sequence[0].key()).toString().toLower();
}

// Who takes which letter: a clash is a letter with two names.
class TKeyRegister {
public:
    explicit TKeyRegister(QString where) : sWhere(std::move(where)) {}

    void Take(const QString& letter, const QString& by)
    {
        if (letter.isEmpty())
            return;
        if (const auto taken = mTaken.constFind(letter); taken != mTaken.cend())
            lClashes << QStringLiteral("%1: Alt+%2 is both \"%3\" and \"%4\"").arg(sWhere, letter.toUpper(), *taken, by);
        else
            mTaken.insert(letter, by);
    }

    QStringList Clashes() const { return lClashes; }

private:
    QString sWhere;
    QMap<QString, QString> mTaken;
    QStringList lClashes;
};

// A menu's items: each with a key (where `everyItem`), none twice; its
// submenus in turn.
QStringList MenuClashes(QMenu* menu, const QString& where, bool everyItem)
{
    TKeyRegister keys(where);
    QStringList found;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString letter = AccessLetter(action->text());
        if (letter.isEmpty() && everyItem)
            found << QStringLiteral("%1: \"%2\" has no access key").arg(where, action->text());
        keys.Take(letter, action->text());
        if (QMenu* submenu = action->menu())
            found << MenuClashes(submenu, where + QStringLiteral(" › ") + action->text(), everyItem);
    }
    return keys.Clashes() + found;
}

// The access keys of a window as it is now: its shown controls' captions,
// the labels that name a field, and the Alt keys it takes itself.
QStringList WindowClashes(QWidget* window, const QString& state)
{
    TKeyRegister keys(Language() + QLatin1Char(' ') + window->objectName() + QLatin1Char(' ') + state);
    for (QShortcut* shortcut : window->findChildren<QShortcut*>())
        if (shortcut->isEnabled())
            keys.Take(AltLetter(shortcut->key()), shortcut->objectName().isEmpty() ? shortcut->key().toString()
                                                                                   : shortcut->objectName());
    for (QAction* action : window->actions())
        keys.Take(AltLetter(action->shortcut()), action->text());
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuBar())
        for (QAction* title : main->menuBar()->actions())
            keys.Take(AccessLetter(title->text()), title->text());
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(window) || !child->isEnabled())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(child))
            keys.Take(AccessLetter(button->text()), button->text());
        else if (auto* label = qobject_cast<QLabel*>(child); label && label->buddy())
            keys.Take(AccessLetter(label->text()), label->text());
        else if (auto* group = qobject_cast<QGroupBox*>(child))
            keys.Take(AccessLetter(group->title()), group->title());
    }
    return keys.Clashes();
}

} // namespace

class TestAccessKeys : public QObject {
    Q_OBJECT
private slots:
    // The menu bar and every menu and submenu below it: each item has a
    // key, and no letter is there twice.
    void menusHaveKeysOfTheirOwn()
    {
        TKeyRegister titles(Language() + QStringLiteral(" menu bar"));
        QStringList clashes;
        for (QAction* title : fOrvex->menuBar()->actions()) {
            const QString letter = AccessLetter(title->text());
            if (letter.isEmpty())
                clashes << QStringLiteral("%1 menu bar: \"%2\" has no access key").arg(Language(), title->text());
            titles.Take(letter, title->text());
            if (title->menu())
                clashes << MenuClashes(title->menu(), Language() + QLatin1Char(' ') + title->text(), true);
        }
        clashes = titles.Clashes() + clashes;
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    // Alt with a title's letter opens that menu, and no other.
    void altOpensEachMenu()
    {
        QVERIFY(ActivateMain());
        for (QAction* title : fOrvex->menuBar()->actions()) {
            QMenu* menu = title->menu();
            QVERIFY(menu);
            const QKeySequence key = QKeySequence::mnemonic(title->text());
            QVERIFY2(!key.isEmpty(), qPrintable(title->text()));
            QTest::keyClick(fOrvex, key[0].key(), Qt::AltModifier);
            QTRY_VERIFY2_WITH_TIMEOUT(menu->isVisible(), qPrintable(Language() + QLatin1Char(' ') + title->text()),
                                      2000);
            for (QAction* other : fOrvex->menuBar()->actions())
                if (other != title)
                    QVERIFY2(!other->menu()->isVisible(), qPrintable(other->text()));
            menu->close();
            QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), 2000);
        }
    }

    // Every window in every form the settings and its own buttons give it.
    void windowsHaveKeysOfTheirOwn_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("as set up") << 0;
        QTest::newRow("other settings, two LEDs") << 1;
    }
    void windowsHaveKeysOfTheirOwn()
    {
        QFETCH(int, variant);
        if (variant == 1) {
            fOrvex->mSettingsBistableThreshold->trigger();
            fOrvex->mSettingsMonostableReset->trigger();
            fOrvex->mSettingsMonostableCalcR->trigger();
            fOrvex->mSettingsAstableDiode->trigger();
            fOrvex->mSettingsAstableCalcR->trigger();
            fOrvex->mSettingsOutput2Leds->trigger();
        }
        QStringList clashes;
        QVERIFY(ActivateMain());
        clashes << WindowClashes(fOrvex, QString());
        for (const TProgramWindow& window : CircuitWindows()) {
            QVERIFY(ShowCircuit(window.opener, window.window));
            clashes << WindowClashes(window.window, QString());
            // The context menu's items with a key.
            QMenu menu;
            menu.addActions(window.window->actions());
            clashes << MenuClashes(&menu, Language() + QLatin1Char(' ') + window.window->objectName()
                                              + QStringLiteral(" context menu"), false);
            window.window->close();
        }
        fWaveforms->show();
        QVERIFY(QTest::qWaitForWindowExposed(fWaveforms));
        clashes << WindowClashes(fWaveforms, QStringLiteral("running"));
        fWaveforms->btPause->click();
        QTRY_VERIFY_WITH_TIMEOUT(fWaveforms->btPause->text() != fWaveforms->tr("&Pause"), 2000);
        clashes << WindowClashes(fWaveforms, QStringLiteral("paused"));
        fWaveforms->btPause->click();
        QTRY_COMPARE_WITH_TIMEOUT(fWaveforms->btPause->text(), fWaveforms->tr("&Pause"), 2000);
        fWaveforms->close();
        if (variant == 1) {
            fOrvex->mSettingsBistableReset->trigger();
            fOrvex->mSettingsMonostableNoReset->trigger();
            fOrvex->mSettingsMonostableCalcT->trigger();
            fOrvex->mSettingsAstableStd->trigger();
            fOrvex->mSettingsAstableCalcT->trigger();
            fOrvex->mSettingsOutputHigh->trigger();
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    // The error report's own button beside the toolkit's.
    void errorReportHasKeysOfItsOwn()
    {
        QStringList clashes;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()), 2000);
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            seen = true;
            clashes << WindowClashes(box, QString());
            box->button(QMessageBox::Ok)->click();
        });
        QVERIFY(!ShowErrorReport(fOrvex, QStringLiteral("x")));
        QVERIFY(seen);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char** argv)
{
    return RunGuiTest<TestAccessKeys>(argc, argv, [] {
        if (qEnvironmentVariableIsSet("KELVARIN_PSEUDO_LANGUAGE"))
            QCoreApplication::installTranslator(new TPseudoTranslator(qApp));
    });
}
#include "test_accesskeys.moc"
