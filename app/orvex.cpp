#include "app/orvex.h"

#include "app/datafiles.h"
#include "app/helpwindow.h"
#include "app/language.h"
#include "app/startup.h"
#include "app/version.h"
#include "circuits/astable.h"
#include "circuits/bistable.h"
#include "circuits/monostable.h"
#include "scope/waveforms.h"
#include "ui/activation.h"
#include "ui/design.h"
#include "ui/messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <span>
#include <type_traits>

// main calls show on this pointer right after StartProgram, so it must be set by then.
TfOrvex* fOrvex = nullptr;

namespace {

// A launcher that has not failed within this time has handed the page on.
constexpr int HelpLauncherWatchMs = 10000;

// Shown through the Memo1 row of the design table and translated there like the other texts.
const char* const PinText = QT_TRANSLATE_NOOP("TfOrvex",
    "IC-55 pins:\n"
    "===========\n"
    "Pin 1 - Ground\n"
    "Pin 2 - Trigger:  when < ⅓Vs (active low), the output becomes high (+Vs)\n"
    "Pin 3 - Output\n"
    "Pin 4 - Reset: when less than about 0.7V (active low), the output becomes low (0V); other inputs are "
    "overwritten\n"
    "Pin 5 - Control\n"
    "Pin 6 - Threshold: when > ⅔Vs (active high), the output becomes low (0V); overwritten by Trigger input\n"
    "Pin 7 - Discharge: it is connected to 0V when the timer output is low and is used to discharge the timing "
    "capacitor in astable and monostable circuits\n"
    "Pin 8 - Supply voltage Vs");

// The row names are the keys that Control, Accessible and Labels use to find controls, so a
// renamed row must be renamed in each of them.
const TDesignRow Design[] = {
    {"StaticText1", TKind::StaticText, 10, 10, 422, 29, QT_TRANSLATE_NOOP("TfOrvex", "Using IC-555 to implement timer circuits."), "", lkTitle},
    {"Memo1", TKind::Memo, 10, 56, 1237, 192, PinText, "", lkMoneyGreen},
    {"Label1", TKind::Label, 10, 264, 124, 23, QT_TRANSLATE_NOOP("TfOrvex", "Bistable circuit."), "", lkBold | lkUnderline},
    {"Memo2", TKind::Memo, 10, 296, 1125, 48,
     QT_TRANSLATE_NOOP("TfOrvex", "A bistable circuit, or flip-flop, is a circuit that is stable in two states: output high and output low. "
     "Setting or resetting the flip-flop results in the corresponding output state: flip-flops are memory circuits."),
     "", lkMoneyGreen},
    {"btBistable", TKind::Button, 1146, 312, 101, 31, QT_TRANSLATE_NOOP("TfOrvex", "Bistable")},
    {"Label2", TKind::Label, 10, 360, 154, 23, QT_TRANSLATE_NOOP("TfOrvex", "Monostable circuit."), "", lkBold | lkUnderline},
    {"Memo3", TKind::Memo, 10, 392, 1125, 48,
     QT_TRANSLATE_NOOP("TfOrvex", "A monostable circuit produces a single output pulse when triggered. It is called monostable because it is "
     "stable in just one state: output low. The output high state is temporary."),
     "", lkMoneyGreen},
    {"btMonostable", TKind::Button, 1146, 409, 101, 31, QT_TRANSLATE_NOOP("TfOrvex", "Monostable")},
    {"Label3", TKind::Label, 10, 456, 120, 23, QT_TRANSLATE_NOOP("TfOrvex", "Astable circuit."), "", lkBold | lkUnderline},
    {"Memo4", TKind::Memo, 10, 488, 1125, 48,
     QT_TRANSLATE_NOOP("TfOrvex", "An astable circuit produces a square wave, this is a digital waveform with sharp transitions between low (0V) "
     "and high (+Vs). It is called astable because it is not stable in any state: the output is continually "
     "changing between low and high."),
     "", lkMoneyGreen},
    {"btAstable", TKind::Button, 1146, 505, 101, 31, QT_TRANSLATE_NOOP("TfOrvex", "Astable")},
};


// Names and descriptions for screen readers, keyed by control name.
const TAccessibleText Accessible[] = {
    {"Memo1", QT_TRANSLATE_NOOP("TfOrvex", "IC-555 pins"), QT_TRANSLATE_NOOP("TfOrvex", "What each of the eight pins of the 555 does")},
    {"Memo2", QT_TRANSLATE_NOOP("TfOrvex", "Bistable circuit"), QT_TRANSLATE_NOOP("TfOrvex", "What a flip-flop is")},
    {"Memo3", QT_TRANSLATE_NOOP("TfOrvex", "Monostable circuit"), QT_TRANSLATE_NOOP("TfOrvex", "What a one-shot is")},
    {"Memo4", QT_TRANSLATE_NOOP("TfOrvex", "Astable circuit"), QT_TRANSLATE_NOOP("TfOrvex", "What an oscillator is")},
    {"btBistable", QT_TRANSLATE_NOOP("TfOrvex", "Bistable"), QT_TRANSLATE_NOOP("TfOrvex", "Opens the window of the bistable circuit, a flip-flop")},
    {"btMonostable", QT_TRANSLATE_NOOP("TfOrvex", "Monostable"), QT_TRANSLATE_NOOP("TfOrvex", "Opens the window of the monostable circuit, a one-shot")},
    {"btAstable", QT_TRANSLATE_NOOP("TfOrvex", "Astable"), QT_TRANSLATE_NOOP("TfOrvex", "Opens the window of the astable circuit, an oscillator")},
};

// Each heading label is tied to the memo it titles, so a screen reader reads them together.
const TLabelFor Labels[] = {{"Label1", "Memo2"}, {"Label2", "Memo3"}, {"Label3", "Memo4"}};

// All three circuit windows get the same LED choice, so each must already exist when an Output
// LEDs item is clicked.
void SetLeds(bool led1, bool led2)
{
    fBistable->bLed1 = led1;
    fBistable->bLed2 = led2;
    fMonoStable->bLed1 = led1;
    fMonoStable->bLed2 = led2;
    fAstable->bLed1 = led1;
    fAstable->bLed2 = led2;
}

using O = TfOrvex;

struct TSettingsCommand {
    // The menu item the command belongs to, as a member pointer so the table needs no window
    // instance.
    QAction* O::*item;
    // The items of which the clicked one becomes the only marked one; empty for an item that
    // toggles alone.
    std::span<QAction* O::* const> group;
    // Receives the item's mark after the click has been applied.
    void (*write)(bool checked);
};

// The Settings groups, each with one marked item.
constexpr QAction* O::*BistableReset[] = {&O::mSettingsBistableReset, &O::mSettingsBistableThreshold};
constexpr QAction* O::*MonostableSwitches[] = {&O::mSettingsMonostableNoReset, &O::mSettingsMonostableReset};
constexpr QAction* O::*MonostableCalc[] = {&O::mSettingsMonostableCalcT, &O::mSettingsMonostableCalcR};
constexpr QAction* O::*AstableCircuit[] = {&O::mSettingsAstableStd, &O::mSettingsAstableDiode};
constexpr QAction* O::*AstableCalc[] = {&O::mSettingsAstableCalcT, &O::mSettingsAstableCalcR};
constexpr QAction* O::*OutputLeds[] = {&O::mSettingsOutputHigh, &O::mSettingsOutputLow, &O::mSettingsOutput2Leds};

// The Settings commands: the item, the group of which it becomes the one
// marked item (no group: its own mark is inverted), and the option written,
// given the item's mark after the click.
const TSettingsCommand SettingsCommands[] = {
    {&O::mSettingsBistableReset, BistableReset, [](bool) { fBistable->sReset = QStringLiteral("reset"); }},
    {&O::mSettingsBistableThreshold, BistableReset, [](bool) { fBistable->sReset = QStringLiteral("threshold"); }},
    {&O::mSettingsMonostableNoReset, MonostableSwitches, [](bool) { fMonoStable->bResetSwitch = false; }},
    {&O::mSettingsMonostableReset, MonostableSwitches, [](bool) { fMonoStable->bResetSwitch = true; }},
    {&O::mSettingsMonostableCalcT, MonostableCalc, [](bool) { fMonoStable->sCalc = QStringLiteral("time period"); }},
    {&O::mSettingsMonostableCalcR, MonostableCalc, [](bool) { fMonoStable->sCalc = QStringLiteral("resistance"); }},
    {&O::mSettingsAstableStd, AstableCircuit, [](bool) { fAstable->sCircuit = QStringLiteral("standard"); }},
    {&O::mSettingsAstableDiode, AstableCircuit, [](bool) { fAstable->sCircuit = QStringLiteral("diode"); }},
    {&O::mSettingsAstableCalcT, AstableCalc, [](bool) { fAstable->sCalc = QStringLiteral("time period"); }},
    {&O::mSettingsAstableCalcR, AstableCalc, [](bool) { fAstable->sCalc = QStringLiteral("resistance"); }},
    {&O::mSettingsOutputHigh, OutputLeds, [](bool) { SetLeds(false, true); }},
    {&O::mSettingsOutputLow, OutputLeds, [](bool) { SetLeds(true, false); }},
    {&O::mSettingsOutput2Leds, OutputLeds, [](bool) { SetLeds(true, true); }},
    {&O::mSettingsNoWarnings, {}, [](bool checked) { fMonoStable->bWarnings = fAstable->bWarnings = !checked; }},
};

} // namespace

// The window flags leave out the maximise button; the window keeps its designed size.
TfOrvex::TfOrvex()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fOrvex"));
    setWindowTitle(QStringLiteral("Kelvarin"));
    setFont(DesignFont(17));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    // Builds the controls from the table; the Control lookups below depend on the names it gives.
    BuildDesign(client, Design, "TfOrvex");
    DescribeControls(client, Accessible, "TfOrvex");
    LinkLabels(client, Labels);
    client->setAccessibleName(tr("Timer circuits"));
    btBistable = Control<QPushButton>(client, "btBistable");
    btMonostable = Control<QPushButton>(client, "btMonostable");
    btAstable = Control<QPushButton>(client, "btAstable");
    // Tab moves through the three buttons in screen order.
    setTabOrder(btBistable, btMonostable);
    setTabOrder(btMonostable, btAstable);
    connect(btBistable, &QPushButton::clicked, this, Guarded(this, &TfOrvex::btBistableClick));
    connect(btMonostable, &QPushButton::clicked, this, Guarded(this, &TfOrvex::btMonostableClick));
    connect(btAstable, &QPushButton::clicked, this, Guarded(this, &TfOrvex::btAstableClick));

    BuildMenu();
    // As designed, or wider where a longer translation made a button grow.
    resize(Px(1255) + client->property("grownBy").toInt(), Px(546) + menuBar()->sizeHint().height());
    PlaceOnScreen(this, 41, 108);
}

void TfOrvex::BuildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mMenu"));
    bar->setAccessibleName(tr("Menu"));
    // Adds the new menu to a parent menu, or else to the bar.
    const auto menu = [](QWidget* parent, const char* name, const char* caption) {
        auto* m = new QMenu(tr(caption), parent);
        m->setObjectName(QString::fromLatin1(name));
        if (auto* parentMenu = qobject_cast<QMenu*>(parent))
            parentMenu->addMenu(m);
        else
            static_cast<QMenuBar*>(parent)->addMenu(m);
        return m;
    };
    // A handler is a method of this window, or a Settings command named by its item.
    const auto item = [this](QMenu* parent, const char* name, const char* caption, bool checked, auto handler,
                             bool checkable = true) {
        auto* action = parent->addAction(tr(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(checkable);
        action->setChecked(checked);
        connect(action, &QAction::triggered, this, [this, action, handler, checkable](bool checked) {
            // A checkable action toggles itself before it reports the click;
            // undo that, since the handlers set every mark themselves.
            if (checkable)
                action->setChecked(!checked);
            // Decided at compile time: a method is called directly, and any other handler, an item
            // member, goes to SettingsClick.
            if constexpr (std::is_same_v<decltype(handler), void (TfOrvex::*)()>)
                Guarded(this, handler)();
            else
                Guarded(this, &TfOrvex::SettingsClick)(handler);
        });
        return action;
    };
    const auto separator = [](QMenu* parent, const char* name) {
        parent->addSeparator()->setObjectName(QString::fromLatin1(name));
    };

    // Every title and item has its access key; no item has a shortcut.
    mCircuit = menu(bar, "mCircuit", QT_TRANSLATE_NOOP("TfOrvex", "&Circuit"));
    // Exit, Waveforms, Help and About are not checkable, so they keep no mark.
    mCircuitExit = item(mCircuit, "mCircuitExit", QT_TRANSLATE_NOOP("TfOrvex", "E&xit"), false, &TfOrvex::mCircuitExitClick, false);

    mSettings = menu(bar, "mSettings", QT_TRANSLATE_NOOP("TfOrvex", "&Settings"));
    mSettingsBistable = menu(mSettings, "mSettingsBistable", QT_TRANSLATE_NOOP("TfOrvex", "&Bistable circuits"));
    // Each Settings group starts with its first item marked.
    mSettingsBistableReset = item(mSettingsBistable, "mSettingsBistableReset", QT_TRANSLATE_NOOP("TfOrvex", "Use &Reset pin to reset flip-flop"),
                                  true, &TfOrvex::mSettingsBistableReset);
    mSettingsBistableThreshold = item(mSettingsBistable, "mSettingsBistableThreshold",
                                      QT_TRANSLATE_NOOP("TfOrvex", "Use &Threshold pin to reset flip-flop"), false,
                                      &TfOrvex::mSettingsBistableThreshold);
    mSettingsMonostable = menu(mSettings, "mSettingsMonostable", QT_TRANSLATE_NOOP("TfOrvex", "&Monostable circuits"));
    // Its first entry is a separator, which a menu would otherwise hide.
    mSettingsMonostable->setSeparatorsCollapsible(false);
    separator(mSettingsMonostable, "MenuItem1");
    mSettingsMonostableNoReset = item(mSettingsMonostable, "mSettingsMonostableNoReset", QT_TRANSLATE_NOOP("TfOrvex", "&Trigger switch only"), true,
                                      &TfOrvex::mSettingsMonostableNoReset);
    mSettingsMonostableReset = item(mSettingsMonostable, "mSettingsMonostableReset", QT_TRANSLATE_NOOP("TfOrvex", "Trigger and Reset &switches"),
                                    false, &TfOrvex::mSettingsMonostableReset);
    separator(mSettingsMonostable, "MenuItem2");
    mSettingsMonostableCalcT = item(mSettingsMonostable, "mSettingsMonostableCalcT", QT_TRANSLATE_NOOP("TfOrvex", "Calculate time &period"), true,
                                    &TfOrvex::mSettingsMonostableCalcT);
    mSettingsMonostableCalcR = item(mSettingsMonostable, "mSettingsMonostableCalcR", QT_TRANSLATE_NOOP("TfOrvex", "Calculate &resistance"), false,
                                    &TfOrvex::mSettingsMonostableCalcR);
    mSettingsAstable = menu(mSettings, "mSettingsAstable", QT_TRANSLATE_NOOP("TfOrvex", "&Astable circuits"));
    mSettingsAstableStd = item(mSettingsAstable, "mSettingsAstableStd", QT_TRANSLATE_NOOP("TfOrvex", "&Standard circuit"), true,
                               &TfOrvex::mSettingsAstableStd);
    mSettingsAstableDiode = item(mSettingsAstable, "mSettingsAstableDiode", QT_TRANSLATE_NOOP("TfOrvex", "Circuit with &diode"), false,
                                 &TfOrvex::mSettingsAstableDiode);
    separator(mSettingsAstable, "MenuItem3");
    mSettingsAstableCalcT = item(mSettingsAstable, "mSettingsAstableCalcT", QT_TRANSLATE_NOOP("TfOrvex", "Calculate &mark and space time"), true,
                                 &TfOrvex::mSettingsAstableCalcT);
    mSettingsAstableCalcR = item(mSettingsAstable, "mSettingsAstableCalcR", QT_TRANSLATE_NOOP("TfOrvex", "Calculate &resistances"), false,
                                 &TfOrvex::mSettingsAstableCalcR);
    mSettingsOutput = menu(mSettings, "mSettingsOutput", QT_TRANSLATE_NOOP("TfOrvex", "&Output LEDs"));
    mSettingsOutputHigh = item(mSettingsOutput, "mSettingsOutputHigh", QT_TRANSLATE_NOOP("TfOrvex", "LED on when output &high"), true,
                               &TfOrvex::mSettingsOutputHigh);
    mSettingsOutputLow = item(mSettingsOutput, "mSettingsOutputLow", QT_TRANSLATE_NOOP("TfOrvex", "LED on when output &low"), false,
                              &TfOrvex::mSettingsOutputLow);
    mSettingsOutput2Leds = item(mSettingsOutput, "mSettingsOutput2Leds", QT_TRANSLATE_NOOP("TfOrvex", "&Two LEDs output"), false,
                                &TfOrvex::mSettingsOutput2Leds);
    // Stands alone with no group; its command toggles it and turns warnings off while it is
    // marked.
    mSettingsNoWarnings = item(mSettings, "mSettingsNoWarnings", QT_TRANSLATE_NOOP("TfOrvex", "&Don't display warnings"), false,
                               &TfOrvex::mSettingsNoWarnings);

    mView = menu(bar, "mView", QT_TRANSLATE_NOOP("TfOrvex", "&View"));
    mViewWaveforms = item(mView, "mViewWaveforms", QT_TRANSLATE_NOOP("TfOrvex", "&Waveforms"), false, &TfOrvex::mViewWaveformsClick, false);

    mHelp = menu(bar, "mHelp", QT_TRANSLATE_NOOP("TfOrvex", "&Help"));
    mHelpHelp = item(mHelp, "mHelpHelp", QT_TRANSLATE_NOOP("TfOrvex", "&Help"), false, &TfOrvex::mHelpHelpClick, false);
    mHelpAbout = item(mHelp, "mHelpAbout", QT_TRANSLATE_NOOP("TfOrvex", "&About"), false, &TfOrvex::mHelpAboutClick, false);

    // Watched for Escape, which gives focus back to the page.
    bar->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Remembers the last control focused inside the page; menu bar focus is ignored so
        // GiveFocusBack can return there.
        if (now && now != menuBar() && centralWidget()->isAncestorOf(now))
            pLastFocus = now;
    });
}

void TfOrvex::FormCreate()
{
    // DataFilePath throws EInOutError when resistors.txt is in no data folder; encodeName gives
    // the path in the file system's encoding.
    ReadResistors(Resistors, QFile::encodeName(DataFilePath(QStringLiteral("resistors.txt"))).toStdString());
}

bool TfOrvex::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // Runs on every activation, so the window is kept on screen each time it comes to the
        // front.
        KeepOnScreen(this);
        TakeActivation(this);
    }
    // Only the first paint starts the build; bPainted stops later paints from repeating it.
    if (event->type() == QEvent::Paint && !bPainted) {
        // The circuit windows make their controls once this window is on
        // the screen, so that it shows sooner; one shown before makes them then.
        bPainted = true;
        // Queued with a zero timer, so the build runs after the paint has returned.
        QTimer::singleShot(0, this, &BuildCircuitWindows);
    }
    return QMainWindow::event(event);
}

bool TfOrvex::eventFilter(QObject* watched, QEvent* event)
{
    // Queued so the menu bar handles Escape first and leaves its own state before focus moves.
    if (watched == menuBar() && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        QTimer::singleShot(0, this, [this] { GiveFocusBack(); });
    return QMainWindow::eventFilter(watched, event);
}

void TfOrvex::GiveFocusBack()
{
    // Only while this window is active, or a menu that has just closed still counts as the active window.
    QWidget* active = QApplication::activeWindow();
    // Nothing happens while a popup is open or another window, not a menu, is active.
    if (QApplication::activePopupWidget() || (active && active != this && !qobject_cast<QMenu*>(active)))
        return;
    const QWidget* focus = QApplication::focusWidget();
    // Focus already on a control is left where it is.
    if (focus && focus != menuBar())
        return;
    if (active != this)
        activateWindow();
    (pLastFocus ? pLastFocus.data() : static_cast<QWidget*>(btBistable))->setFocus(Qt::OtherFocusReason);
}

void TfOrvex::closeEvent(QCloseEvent* event)
{
    // The main window takes the whole program with it, open circuit windows included.
    event->accept();
    // Quitting ends the event loop even while circuit windows are still open.
    QCoreApplication::quit();
}

void TfOrvex::mCircuitExitClick() { close(); }

void TfOrvex::mViewWaveformsClick() { ShowForm(fWaveforms); }

void TfOrvex::mHelpHelpClick()
{
    // A page that is nowhere is still asked for in the working folder; the
    // viewer reports a missing page. The page in the user's language where
    // there is one, else the English page.
    const QString name = QStringLiteral("help.html");
    QString page;
    if (const QString language = ChooseLanguage(QLocale().uiLanguages()); !language.isEmpty())
        page = FindDataFile(QStringLiteral("help_%1.html").arg(language), DataFolders());
    if (page.isEmpty())
        page = FindDataFile(name, DataFolders());
    // A page found nowhere is still named in the working folder, so the path has a value to show.
    if (page.isEmpty())
        page = QDir::current().absoluteFilePath(name);
    // The launcher's start is no proof that a browser opened the page: one
    // that finds no browser ends with an error. One that runs on for a while
    // has handed the page over (a browser it starts may keep it running);
    // it is left to end alone, and the program never kills it.
    auto* launcher = new QProcess;
    launcher->setProgram(sHelpLauncher);
    launcher->setArguments({QUrl::fromLocalFile(page).toString()});
    // The launcher's own output goes to the program's terminal.
    launcher->setProcessChannelMode(QProcess::ForwardedChannels);
    auto* watch = new QTimer(launcher);
    watch->setSingleShot(true);
    // Only a failure to start falls back here; a process that started reports through finished.
    connect(launcher, &QProcess::errorOccurred, this, [this, launcher, watch, page](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        watch->stop();
        launcher->deleteLater();
        Guarded(this, &TfOrvex::ShowHelpHere)(page);
    });
    connect(launcher, &QProcess::finished, this,
            [this, launcher, watch, page](int exitCode, QProcess::ExitStatus status) {
                launcher->deleteLater();
                // The watch has expired, so the launcher has handed the page on; a later exit,
                // even a failing one, is ignored.
                if (!watch->isActive())
                    return;
                watch->stop();
                // A crash or a non-zero exit within ten seconds means no browser took the page,
                // and it is shown here.
                if (status != QProcess::NormalExit || exitCode != 0)
                    Guarded(this, &TfOrvex::ShowHelpHere)(page);
            });
    // The timer starts before the process, so an immediate failure still finds it active.
    watch->start(HelpLauncherWatchMs);
    launcher->start();
}

void TfOrvex::ShowHelpHere(const QString& page)
{
    // A missing page gets a warning instead of an empty help window.
    if (!QFileInfo(page).isFile()) {
        ShowMessage(this, tr("Help"),
                    tr("The help page %1 could not be opened: it is not there. Install Kelvarin again, then choose "
                       "Help again.")
                        .arg(QDir::toNativeSeparators(page)),
                    TMessageKind::Warning);
        return;
    }
    // Made on first use and reused afterwards, so a second request reloads the same window.
    if (!fHelp)
        fHelp = new THelpWindow;
    fHelp->ShowPage(page);
}

void TfOrvex::mHelpAboutClick()
{
    // The release month in the user's language, as the rest of the text.
    const QString month = QLocale(ChooseLanguage(QLocale().uiLanguages()).isEmpty() ? QLocale::English : QLocale().language())
                              .standaloneMonthName(KELVARIN_RELEASE_MONTH_NUMBER);
    // The label is later split on '\n', and trimmed removes the '\r' of each "\r\n".
    const QString text = tr("Electronics - 555 timer IC:\r\nBistable, monostable and astable circuits.")
                         + QStringLiteral("\r\n\r\n")
                         + tr("Version %1, %2 %3", "version number, release month and year")
                               .arg(QStringLiteral(KELVARIN_SHORT_VERSION), month)
                               .arg(KELVARIN_RELEASE_YEAR);
    QMessageBox box(QMessageBox::Information, tr("About \"Kelvarin\""), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // Each line of the text stays one line at any resolution: a message box
    // would wrap them at half the screen's width, 500 pixels at most.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        const QFontMetrics metrics(label->font());
        int widest = 0;
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line.trimmed()));
        // The width is the widest line, plus the margin on both sides, plus one average character
        // of slack.
        label->setMinimumWidth(widest + 2 * label->margin() + metrics.averageCharWidth());
    }
    box.exec();
}

void TfOrvex::btBistableClick() { ShowForm(fBistable); }

void TfOrvex::btMonostableClick()
{
    // The circuit window keeps a pointer to this window's list, not a copy of it.
    fMonoStable->pResistors = &Resistors;
    ShowForm(fMonoStable);
}

void TfOrvex::btAstableClick()
{
    fAstable->pResistors = &Resistors;
    ShowForm(fAstable);
}

void TfOrvex::SettingsClick(QAction* TfOrvex::*item)
{
    // Each item appears once in the table, so at most one command writes.
    for (const TSettingsCommand& command : SettingsCommands) {
        if (command.item != item)
            continue;
        QAction* clicked = this->*item;
        // An item with no group toggles: Don't display warnings unmarked becomes marked, and
        // write(true) turns warnings off.
        if (command.group.empty())
            clicked->setChecked(!clicked->isChecked());
        // Clicking the item already marked in a group leaves it marked.
        for (QAction* TfOrvex::*member : command.group)
            (this->*member)->setChecked(member == item);
        command.write(clicked->isChecked());
    }
}
