#pragma once

#include "core/resistors.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QMenu;
class QPushButton;
class THelpWindow;

// The main window: the pins of the 555, the three circuits with a button
// each, and the menu bar whose Settings menu writes the circuit options.
class TfOrvex : public QMainWindow {
    Q_OBJECT
public:
    TfOrvex();

    void FormCreate();

    TResistorTable Resistors{};

    QMenu* mCircuit;
    QAction* mCircuitExit;
    QMenu* mSettings;
    QMenu* mSettingsBistable;
    QAction* mSettingsBistableReset;
    QAction* mSettingsBistableThreshold;
    QMenu* mSettingsMonostable;
    QAction* mSettingsMonostableNoReset;
    QAction* mSettingsMonostableReset;
    QAction* mSettingsMonostableCalcT;
    QAction* mSettingsMonostableCalcR;
    QMenu* mSettingsAstable;
    QAction* mSettingsAstableStd;
    QAction* mSettingsAstableDiode;
    QAction* mSettingsAstableCalcT;
    QAction* mSettingsAstableCalcR;
    QMenu* mSettingsOutput;
    QAction* mSettingsOutputHigh;
    QAction* mSettingsOutputLow;
    QAction* mSettingsOutput2Leds;
    QAction* mSettingsNoWarnings;
    QMenu* mView;
    QAction* mViewWaveforms;
    QMenu* mHelp;
    QAction* mHelpHelp;
    QAction* mHelpAbout;

    // The program that opens the help page in a web browser; Help watches it
    // and shows the page itself where it fails.
    QString sHelpLauncher = QStringLiteral("xdg-open");
    // Made when a page is first shown here.
    THelpWindow* fHelp = nullptr;

    QPushButton* btBistable;
    QPushButton* btMonostable;
    QPushButton* btAstable;

    void mCircuitExitClick();
    void mViewWaveformsClick();
    void mHelpHelpClick();
    void mHelpAboutClick();
    void btBistableClick();
    void btMonostableClick();
    void btAstableClick();
    // Every Settings command: it sets the check marks of its group, then
    // writes its option into the circuit windows.
    void SettingsClick(QAction* TfOrvex::*item);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    // No browser opened the page: it shows in the program's own window.
    void ShowHelpHere(const QString& page);

    // Escape that leaves the menu bar gives the focus back to where it was
    // before the menus: the menu bar keeps it at times, where a screen
    // reader says nothing and Space does nothing.
    void GiveFocusBack();

    bool bPainted = false;
    QPointer<QWidget> pLastFocus;
};

extern TfOrvex* fOrvex;
