/*
 * A scope window draws the record of the circuit window it follows, shows cursor readings and a
 * read-out measured beside the calculated values, and offers pause, hold, listen, copy and save.
 * Watch connects each circuit so that activating it makes it the followed one. Follow clears pause
 * and hold and hands the new trace to the plot. While the window is shown, a 33 ms timer refreshes
 * the plot and recomputes the read-out only when the record's revision changes; iMeasuredRevision
 * set to all ones forces the next tick to recompute. Copy and the saves first take a snapshot, so
 * caption, picture and data all describe one moment.
 */
#include "scope/waveforms.h"

#include "circuits/circuitform.h"
#include "core/scopemath.h"
#include "scope/export.h"
#include "scope/placement.h"
#include "scope/readout.h"
#include "scope/tracelistener.h"
#include "scope/waveplot.h"
#include "ui/accessible.h"
#include "ui/design.h"
#include "ui/flowlayout.h"
#include "ui/focusring.h"
#include "ui/image.h"
#include "ui/messages.h"
#include "ui/spoken.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

TfWaveforms* fWaveforms = nullptr;

namespace {

// The client size, in design pixels scaled by Px, that the window opens at and that ShowBeside
// asks for.
constexpr int ClientWidth = 940;
constexpr int ClientHeight = 680;
constexpr int MinWidth = 640;
constexpr int MinHeight = 500;
constexpr int Gap = 10;
constexpr int RowGap = 4;
constexpr int ButtonHeight = 31;
constexpr int HintHeight = 42;
constexpr int MeasuredHeight = 66;
constexpr int CursorsHeight = 42;
constexpr int PlotLeast = 160;
constexpr int PauseWidth = 100;
constexpr int HoldWidth = 90;
constexpr int ListenWidth = 90;
constexpr int TimeScaleWidth = 210;
constexpr int CopyWidth = 130;
constexpr int SavePictureWidth = 140;
constexpr int SaveDataWidth = 120;
// About 30 pictures a second: smooth enough to follow, and cheap (see the benchmark).
constexpr int RepaintMs = 33;

// The controls and their least sizes; the window's layouts place them.
const TDesignRow Design[] = {
    {"laHint", TKind::Label, 10, 420, 920, HintHeight, ""},
    {"laMeasured", TKind::Label, 10, 466, 920, MeasuredHeight, ""},
    {"laCursors", TKind::Label, 10, 536, 920, CursorsHeight, ""},
    {"btListen", TKind::Button, 130, 639, ListenWidth, ButtonHeight, QT_TRANSLATE_NOOP("TfWaveforms", "Li&sten")},
    {"btHold", TKind::Button, 230, 639, HoldWidth, ButtonHeight, QT_TRANSLATE_NOOP("TfWaveforms", "&Hold")},
    {"btPause", TKind::Button, 330, 639, PauseWidth, ButtonHeight, QT_TRANSLATE_NOOP("TfWaveforms", "&Pause")},
    {"btCopy", TKind::Button, 440, 639, CopyWidth, ButtonHeight, QT_TRANSLATE_NOOP("TfWaveforms", "&Copy picture")},
    {"btSavePicture", TKind::Button, 580, 639, SavePictureWidth, ButtonHeight, QT_TRANSLATE_NOOP("TfWaveforms", "Save p&icture…")},
    {"btSaveData", TKind::Button, 730, 639, SaveDataWidth, ButtonHeight, QT_TRANSLATE_NOOP("TfWaveforms", "Save &data…")},
};

const TAccessibleText Accessible[] = {
    {"laHint", "", QT_TRANSLATE_NOOP("TfWaveforms", "How to run the circuit and read the picture")},   // named by its text
    {"laMeasured", "", QT_TRANSLATE_NOOP("TfWaveforms", "The complete cycles measured, beside the calculated values; Up and Down read one quantity at a time")},
    {"laCursors", "", QT_TRANSLATE_NOOP("TfWaveforms", "The times and capacitor voltages at cursors A and B, and the time between them")},   // named by its text
    {"btListen", QT_TRANSLATE_NOOP("TfWaveforms", "Listen"), QT_TRANSLATE_NOOP("TfWaveforms", "Plays the sweep in view in about two seconds: the pitch follows the capacitor voltage, a soft tick marks each switch of the output. With the picture selected, a cursor moved sounds the voltage there")},
    {"btHold", QT_TRANSLATE_NOOP("TfWaveforms", "Hold"), QT_TRANSLATE_NOOP("TfWaveforms", "Keeps the sweep in view as a pale trace under the live one, to compare after a change; pressed again, lets it go")},
    {"btPause", QT_TRANSLATE_NOOP("TfWaveforms", "Pause"), QT_TRANSLATE_NOOP("TfWaveforms", "Freezes the picture; the circuit goes on running")},
    {"btCopy", QT_TRANSLATE_NOOP("TfWaveforms", "Copy picture"), QT_TRANSLATE_NOOP("TfWaveforms", "Puts the picture with its caption on the clipboard as an image")},
    {"btSavePicture", QT_TRANSLATE_NOOP("TfWaveforms", "Save picture"), QT_TRANSLATE_NOOP("TfWaveforms", "Saves the picture with its caption as PNG or SVG")},
    {"btSaveData", QT_TRANSLATE_NOOP("TfWaveforms", "Save data"), QT_TRANSLATE_NOOP("TfWaveforms", "Saves the times and voltages in view as CSV")},
};

// The time scales in the order of the circuit's context menu.
const TTimeScale TimeScales[] = {TTimeScale::RealTime, TTimeScale::Slow10, TTimeScale::Slow100, TTimeScale::Slow1000,
                                 TTimeScale::Fast10};

// The file dialog's filters, in the user's language.
QString PngFilter()
{
    return TfWaveforms::tr("PNG picture (*.png)");
}
QString SvgFilter()
{
    return TfWaveforms::tr("SVG drawing (*.svg)");
}
QString CsvFilter()
{
    return TfWaveforms::tr("CSV data (*.csv)");
}

// The cursors' readings, each kept on one line where the width allows:
// they break after a colon or a comma only, and between readings.
QString ReadingsTogether(const QString& text)
{
    // Readings are separated by three spaces. Inside each reading, a space that does not follow a
    // colon or comma becomes a no-break space (U+00A0). For example, "A: 1.20 ms, 3.4 V" may break
    // after "A:" and after the comma, but keeps "1.20 ms" and "3.4 V" whole. The loop starts at 1
    // because a leading space has no character before it.
    QStringList parts = text.split(QStringLiteral("   "));
    for (QString& part : parts)
        for (qsizetype i = 1; i < part.size(); ++i)
            if (part.at(i) == QLatin1Char(' ') && part.at(i - 1) != QLatin1Char(':') && part.at(i - 1) != QLatin1Char(','))
                part[i] = QChar(0x00A0);
    return parts.join(QStringLiteral("   "));
}

} // namespace

TfWaveforms::TfWaveforms()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    // This window does not keep the application running: closing it never counts toward quitting.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("fWaveforms"));
    setFont(DesignFont(17));
    BuildDesign(this, Design);
    DescribeControls(this, Accessible);
    BIND_CONTROL(laHint);
    BIND_CONTROL(laMeasured);
    BIND_CONTROL(laCursors);
    BIND_CONTROL(btListen);
    BIND_CONTROL(btHold);
    BIND_CONTROL(btPause);
    BIND_CONTROL(btCopy);
    BIND_CONTROL(btSavePicture);
    BIND_CONTROL(btSaveData);
    for (QLabel* label : {laHint, laMeasured, laCursors}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // The read-out is there to be copied into a lab report.
    laMeasured->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // StrongFocus lets Tab reach the label, so the key filter below gets its Up and Down presses.
    laMeasured->setFocusPolicy(Qt::StrongFocus);
    laMeasured->installEventFilter(this);
    laCursors->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    laCursors->setFocusPolicy(Qt::StrongFocus);
    // Checkable, so SetHeld can show the held state as a pressed button.
    btHold->setCheckable(true);

    cbTrigger = new QCheckBox(tr("&Trigger on the rising edge"), this);
    cbTrigger->setObjectName(QStringLiteral("cbTrigger"));
    cbTrigger->setAccessibleName(tr("Trigger on the rising edge"));
    cbTrigger->setAccessibleDescription(
        tr("Each sweep starts at a rising edge of the output, so a steady picture stands still"));
    cbTrigger->setChecked(true);

    cobTimeScale = new QComboBox(this);
    cobTimeScale->setObjectName(QStringLiteral("cobTimeScale"));
    for (TTimeScale scale : TimeScales)
        cobTimeScale->addItem(TimeScaleTitle(scale));
    cobTimeScale->setAccessibleName(tr("Time scale"));
    cobTimeScale->setAccessibleDescription(
        tr("How fast the circuit runs: real time, slow motion or fast forward; the circuit's context menu chooses it "
           "too"));
    // Stays disabled until ShowTimeScale finds a followed circuit that has a record.
    cobTimeScale->setEnabled(false);

    imPlot = new TWavePlot(this);
    imPlot->setObjectName(QStringLiteral("imPlot"));
    setTabOrder(imPlot, laMeasured);
    setTabOrder(laMeasured, laCursors);
    setTabOrder(laCursors, cbTrigger);
    setTabOrder(cbTrigger, cobTimeScale);
    setTabOrder(cobTimeScale, btListen);
    setTabOrder(btListen, btHold);
    setTabOrder(btHold, btPause);
    setTabOrder(btPause, btCopy);
    setTabOrder(btCopy, btSavePicture);
    setTabOrder(btSavePicture, btSaveData);

    // The timer runs only while the window is shown: showEvent starts it and hideEvent stops it.
    tiRepaint = new QTimer(this);
    tiRepaint->setObjectName(QStringLiteral("tiRepaint"));
    tiRepaint->setInterval(RepaintMs);
    connect(tiRepaint, &QTimer::timeout, this, Guarded(this, &TfWaveforms::tiRepaintTimer));
    connect(btHold, &QPushButton::clicked, this, Guarded(this, &TfWaveforms::btHoldClick));
    connect(btPause, &QPushButton::clicked, this, Guarded(this, &TfWaveforms::btPauseClick));
    connect(btCopy, &QPushButton::clicked, this, Guarded(this, &TfWaveforms::btCopyClick));
    connect(btSavePicture, &QPushButton::clicked, this, Guarded(this, &TfWaveforms::btSavePictureClick));
    connect(btSaveData, &QPushButton::clicked, this, Guarded(this, &TfWaveforms::btSaveDataClick));
    connect(cbTrigger, &QCheckBox::toggled, this, Guarded(this, &TfWaveforms::cbTriggerClick));
    connect(cobTimeScale, &QComboBox::activated, this, Guarded(this, &TfWaveforms::cobTimeScaleChange));
    // Any cursor move updates the text; a placed cursor also sounds its voltage, through
    // SoundCursor.
    connect(imPlot, &TWavePlot::cursorsMoved, this, [this] { ShowCursors(); });
    pListener = new TTraceListener(this);
    connect(btListen, &QPushButton::clicked, this, Guarded(this, &TfWaveforms::btListenClick));
    // The listener sends sweepEnded both at a sweep's natural end and when it is stopped, so both
    // cases are announced the same way.
    connect(pListener, &TTraceListener::sweepEnded, this, [this] { Announce(this, tr("End of the trace")); });
    connect(imPlot, &TWavePlot::cursorPlaced, this, Guarded(this, &TfWaveforms::SoundCursor));
    // Escape closes it, as it closes a circuit window.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    // Alt+L says the last notice again, as in the circuit windows.
    AddRepeatKey(this);
    // Whoever cannot see the window hears its keys once, on arriving.
    setAccessibleDescription(
        tr("Keys: Tab goes from the picture to the read-out and on to the controls. In the picture, A or B chooses a "
           "cursor, Space the other one, Left and Right move it a tenth of a division, with Shift a whole division, "
           "and Home puts it at the start. In the read-out, Down and Up read one quantity at a time. In the time "
           "scale box, Up and Down choose how fast the circuit runs. Alt+L says the last notice again; Escape "
           "closes the window."));

    // The picture on top takes what the rows below leave; the controls'
    // row wraps where a language's words do not fit in one.
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(Px(Gap), Px(Gap), Px(Gap), Px(Gap));
    rows->setSpacing(Px(RowGap));
    imPlot->setMinimumHeight(Px(PlotLeast));
    // Stretch 1 gives the plot all the height that the labels and controls leave, never less than
    // PlotLeast.
    rows->addWidget(imPlot, 1);
    for (auto [label, least] : {std::pair{laHint, HintHeight}, std::pair{laMeasured, MeasuredHeight},
                                std::pair{laCursors, CursorsHeight}}) {
        label->setMinimumHeight(Px(least));
        // A Minimum vertical policy lets a label grow with wrapped text but never shrink below its
        // least height.
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        rows->addWidget(label);
    }
    pControls = new TFlowLayout(Px(Gap), Px(RowGap));
    // The trigger box gets no least width and is sized by its own text; every control gets the
    // button height.
    for (auto [control, least] : {std::pair<QWidget*, int>{cbTrigger, 0}, std::pair<QWidget*, int>{cobTimeScale, TimeScaleWidth},
                                  std::pair<QWidget*, int>{btListen, ListenWidth}, std::pair<QWidget*, int>{btHold, HoldWidth},
                                  std::pair<QWidget*, int>{btPause, PauseWidth}, std::pair<QWidget*, int>{btCopy, CopyWidth},
                                  std::pair<QWidget*, int>{btSavePicture, SavePictureWidth},
                                  std::pair<QWidget*, int>{btSaveData, SaveDataWidth}}) {
        control->setMinimumSize(Px(least), Px(ButtonHeight));
        pControls->addWidget(control);
    }
    rows->addLayout(pControls);
    // Seen from the back of a classroom: a focus wider than the style's outline.
    auto* ring = new TFocusRing(this);
    for (QWidget* control : std::initializer_list<QWidget*>{cbTrigger, cobTimeScale, btListen, btHold, btPause, btCopy,
                                                            btSavePicture, btSaveData})
        ring->Mark(control);
    setMinimumSize(Px(MinWidth), Px(MinHeight));
    resize(Px(ClientWidth), Px(ClientHeight));
    move(Px(340), Px(200));
    // The save dialogs start here; when there is no Documents folder, they start in the home
    // folder.
    sFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (sFolder.isEmpty() || !QDir(sFolder).exists())
        sFolder = QDir::homePath();
    // Filled before Follow, so the cursor label has text from the start.
    ShowCursors();
    // The arrow keys move the cursors from the start.
    imPlot->setFocus();
    // With no circuit, this sets the title, hint and read-out for the empty window; Watch and
    // windowActivated pick a circuit later.
    Follow(nullptr);
}

void TfWaveforms::Watch(TCircuitForm* circuit)
{
    connect(circuit, &TCircuitForm::windowActivated, this, [this, circuit] {
        // Only a change of circuit calls Follow, because Follow unpauses the picture and lets go
        // of a held sweep.
        if (circuit != pFollowed)
            Follow(circuit);
        // Working the circuit must not bury the picture of its run: the
        // scope, placed clear of the circuit's controls, stays on top.
        if (isVisible() && !(windowState() & Qt::WindowMinimized))
            raise();
    });
    connect(circuit, &TCircuitForm::waveformsWanted, this, [this, circuit] { ShowBeside(circuit); });
    // A scale change in a circuit other than the followed one is ignored: the box shows the
    // followed circuit's scale only.
    connect(circuit, &TCircuitForm::timeScaleChanged, this, [this, circuit] {
        if (circuit == pFollowed)
            ShowTimeScale();
    });
}

const TWaveTrace* TfWaveforms::Trace() const
{
    // Null when nothing is followed or the followed circuit has no record.
    return pFollowed ? pFollowed->Record() : nullptr;
}

void TfWaveforms::Follow(TCircuitForm* circuit)
{
    pFollowed = circuit;
    // A picture frozen or held from the other circuit would mislead.
    SetPaused(false);
    if (imPlot->Holding())
        SetHeld(false);
    // The second argument is true only for a followed monostable circuit.
    imPlot->SetTrace(Trace(), circuit && circuit->RunValues().monostable);
    ShowCursors();
    // All ones differs from every revision and from the 0 used when nothing is shown, so the next
    // tick recomputes the read-out.
    iMeasuredRevision = ~std::uint64_t{0};
    ShowTimeScale();
    ShowHint();
    ShowMeasured();
}

void TfWaveforms::ShowTimeScale()
{
    // A circuit without a record runs no simulation, so the box is disabled and shows real time.
    const bool simulated = pFollowed && pFollowed->Record();
    const TTimeScale scale = simulated ? pFollowed->TimeScale() : TTimeScale::RealTime;
    cobTimeScale->setEnabled(simulated);
    // The combo item's index is the scale's position in TimeScales, the same order used when the
    // items were added.
    cobTimeScale->setCurrentIndex(static_cast<int>(std::find(std::begin(TimeScales), std::end(TimeScales), scale)
                                                   - std::begin(TimeScales)));
    QString caption = tr("Waveforms");
    if (simulated) {
        const bool monostable = pFollowed->RunValues().monostable;
        if (scale == TTimeScale::RealTime)
            caption = monostable ? tr("Waveforms – monostable circuit") : tr("Waveforms – astable circuit");
        else
            caption = (monostable ? tr("Waveforms – monostable circuit – %1") : tr("Waveforms – astable circuit – %1"))
                          .arg(TimeScaleName(scale));
    }
    setWindowTitle(caption);
    // The read-out depends on the scale, so the next tick recomputes it.
    iMeasuredRevision = ~std::uint64_t{0};
}

void TfWaveforms::cobTimeScaleChange(int index)
{
    // activated fires only on a user's choice, so setCurrentIndex in ShowTimeScale does not call
    // back here. The circuit then sends timeScaleChanged, which updates the box and the title.
    if (pFollowed && index >= 0 && index < static_cast<int>(std::size(TimeScales))) {
        pFollowed->SetTimeScale(TimeScales[index]);
        Announce(this, TimeScaleNotice(TimeScales[index]));
    }
}

void TfWaveforms::ShowBeside(TCircuitForm* circuit)
{
    if (circuit != pFollowed)
        Follow(circuit);
    // Open or not, maximised or enlarged before, it goes beside the circuit
    // by the one rule, at the size it was made for.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    QScreen* screen = circuit->screen();
    // With no screen known, the circuit's own frame is the room the window is placed in.
    const QRect available = screen ? screen->availableGeometry() : QRect(circuit->frameGeometry());
    // Before its first showing the window has no frame yet: the circuit's tells its size.
    const QSize border = circuit->frameGeometry().size() - circuit->size();
    // The frame size wanted is the client size plus the border. For example, 940 by 680 at scale
    // 1, with a 16 by 39 border, asks for 956 by 719.
    const QSize wanted = QSize(Px(ClientWidth), Px(ClientHeight)) + border;
    const QRect place = PlaceBeside(circuit->frameGeometry(), wanted, minimumSize() + border, available,
                                    ControlsOf(circuit));
    // The rectangle placed is a frame; taking the border off gives back the client size.
    resize(place.size() - border);
    move(place.topLeft());
    show();
    raise();
    activateWindow();
}

void TfWaveforms::FitInto(QSize room)
{
    // Shrinks to the room, never grows, and never goes below the minimum. For example, a width of
    // 1200 in a room of 1000 becomes 1000; a room of 600 with a minimum of 640 leaves 640.
    const QSize fitted(std::max(minimumWidth(), std::min(width(), room.width())),
                       std::max(minimumHeight(), std::min(height(), room.height())));
    if (fitted != size())
        resize(fitted);
}

void TfWaveforms::ShowHint()
{
    const TWaveTrace* trace = Trace();
    QString hint;
    // A running trace comes first; next a followed circuit still waiting for its run, monostable
    // or astable; last, no record at all.
    if (trace && trace->Running())
        hint = tr("Click or drag in the picture to place the cursors; with the picture selected the arrow keys move "
                  "them, Space switches between A and B.");
    else if (pFollowed && pFollowed->Record() && pFollowed->RunValues().monostable)
        hint = tr("Calculate, then push the Set switch in the monostable window: the traces show the time period.");
    else if (pFollowed && pFollowed->Record())
        hint = tr("Calculate, then press Start in the astable window: the traces follow the oscillator.");
    else
        hint = tr("Open the monostable or astable window and run the circuit: this window follows the one used last "
                  "(F8 there opens it beside the circuit).");
    // Skipped when the text is unchanged, since this runs on every timer tick.
    SetText(laHint, hint);
}

TReadOut TfWaveforms::ReadOut(const TPlotMoment& moment) const
{
    const TPlotView view = imPlot->ViewAt(moment);
    // Measures only the complete cycles between the view's start and what is drawn so far at that
    // moment. It needs a followed circuit and a trace; the last argument is true when a monostable
    // view is drawn in seconds.
    return MeasuredReadOut(MeasureCycles(*moment.trace, view.start, view.drawnUntil), pFollowed->RunValues(),
                           moment.trace->Clock().Scale(), pFollowed->RunValues().monostable && view.Seconds());
}

void TfWaveforms::ShowMeasured()
{
    // Paused, the read-out measures the picture that stands.
    if (Trace() && imPlot->Shown()) {
        tReadOut = ReadOut(imPlot->Moment());
    } else {
        tReadOut = {};
        tReadOut.heading = tr("The read-out measures the complete cycles of the circuit followed.");
    }
    // Only a new text can change what the rows need.
    const QString text = tReadOut.Text(true);
    if (text != laMeasured->text()) {
        laMeasured->setText(text);
        LayOut();
    }
    const QStringList spoken = tReadOut.Spoken();
    // Heard whole, the read-out is long: its name is its first line, and Up
    // and Down read the others one at a time.
    laMeasured->setAccessibleName(SpokenText(spoken.value(0)));
    // A shorter read-out sends the line back to the start, so Up and Down never read past its end.
    if (iSpokenLine >= spoken.size())
        iSpokenLine = 0;
}

bool TfWaveforms::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == laMeasured && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            const QStringList spoken = tReadOut.Spoken();
            if (!spoken.isEmpty()) {
                iSpokenLine = std::clamp(iSpokenLine + (key->key() == Qt::Key_Down ? 1 : -1), 0,
                                         static_cast<int>(spoken.size()) - 1);
                Announce(this, SpokenText(spoken.at(iSpokenLine)));
            }
            // Up and Down are consumed even when there is nothing to read, so the label never
            // handles them itself.
            return true;
        }
    }
    // Each time the label gains focus, reading starts again from the first line.
    if (watched == laMeasured && event->type() == QEvent::FocusIn)
        iSpokenLine = 0;
    return QWidget::eventFilter(watched, event);
}

bool TfWaveforms::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        KeepOnScreen(this);
    return QWidget::event(event);
}

void TfWaveforms::resizeEvent(QResizeEvent* event)
{
    // Laid out before the base handler, so the hint's visibility already suits the new size.
    LayOut();
    QWidget::resizeEvent(event);
}

// The layouts place the rows; the hint gives way where the picture would
// keep less than two fifths of the window: the picture is what it is for.
void TfWaveforms::LayOut()
{
    const int w = width() - 2 * Px(Gap);
    // Comes first, because the height below uses the read-out's least height, which ReserveReadOut
    // sets.
    ReserveReadOut();
    // Adds the controls, the cursor label, the read-out, four row gaps, and the top and bottom
    // margins.
    const int below = pControls->heightForWidth(w) + std::max(laCursors->minimumHeight(), laCursors->heightForWidth(w))
                      + std::max(laMeasured->minimumHeight(), laMeasured->heightForWidth(w)) + 4 * Px(RowGap)
                      + 2 * Px(Gap);
    const int hint = std::max(Px(HintHeight), laHint->heightForWidth(w));
    // For example, at a height of 680 with 300 below and a 42 hint, 338 is at least 272 and the
    // hint stays. At a height of 500, 158 is less than 200 and the hint is hidden.
    const bool room = height() - below - hint >= 2 * height() / 5;
    if (laHint->isVisibleTo(this) != room)
        laHint->setVisible(room);
}

void TfWaveforms::ShowCursors()
{
    // Before the cursors are placed the text is a sentence, which may break anywhere.
    const QString text = imPlot->CursorText();
    // Readings are kept together only once the cursors are shown.
    SetText(laCursors, imPlot->CursorsShown() ? ReadingsTogether(text) : text);
    // A review of the window reads the line with units and cursor names in
    // words; the screen keeps its symbols.
    const QString spoken = imPlot->SpokenCursorLine();
    if (laCursors->accessibleName() != spoken)
        laCursors->setAccessibleName(spoken);
}

void TfWaveforms::SetText(QLabel* label, const QString& text)
{
    if (label->text() == text)
        return;
    label->setText(text);
}

void TfWaveforms::ReserveReadOut()
{
    // The read-out keeps the height of its longest form for the values
    // followed, the lag and the notes included, so that the picture above
    // it stays where it is while a run goes on.
    QString longest = laMeasured->text();
    // Builds a sample measurement with every part present: two cycles, the calculated times, a
    // pulse width equal to the period, and a three-digit lag. Its full text is the longest form
    // the read-out can take for these values.
    if (pFollowed && pFollowed->Record()) {
        const TRunValues values = pFollowed->RunValues();
        const TTimeScale scale = pFollowed->Record()->Clock().Scale();
        TMeasured sample;
        sample.cycle = sample.pulse = true;
        sample.cycles = 2;
        sample.markMs = values.markMs;
        sample.spaceMs = values.spaceMs;
        sample.periodMs = values.periodMs;
        sample.pulseWidthMs = values.periodMs;
        sample.lateMs = 999 / WallPerCircuit(scale);
        const QString full = MeasuredReadOut(sample, values, scale, values.monostable && imPlot->ViewAt(imPlot->Moment()).Seconds()).Text();
        if (full.size() > longest.size())
            longest = full;
    }
    const QMargins margins = laMeasured->contentsMargins();
    // At least 1, so a label not yet laid out still yields a height.
    const int width = std::max(1, laMeasured->width() - margins.left() - margins.right() - 2 * laMeasured->margin());
    // A very tall rectangle lets the wrapping depend on the width only.
    const int height = laMeasured->fontMetrics()
                           .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, longest)
                           .height()
                       + margins.top() + margins.bottom() + 2 * laMeasured->margin();
    const int least = std::max(Px(MeasuredHeight), height);
    if (laMeasured->minimumHeight() != least)
        laMeasured->setMinimumHeight(least);
}

void TfWaveforms::showEvent(QShowEvent* event)
{
    // A picture left paused would look live.
    SetPaused(false);
    // The room is the screen's available area less the frame's border.
    if (QScreen* screen = this->screen())
        FitInto(screen->availableGeometry().size() - (frameGeometry().size() - size()));
    tiRepaint->start();
    // An immediate tick makes the picture current before the first timeout.
    tiRepaintTimer();
    QWidget::showEvent(event);
}

void TfWaveforms::hideEvent(QHideEvent* event)
{
    tiRepaint->stop();
    QWidget::hideEvent(event);
}

void TfWaveforms::tiRepaintTimer()
{
    imPlot->Refresh();
    ShowHint();
    const TWaveTrace* shown = imPlot->Shown();
    const std::uint64_t revision = shown ? shown->Revision() : 0;
    // The read-out changes only with the record, and with a new calculation.
    if (revision != iMeasuredRevision || !shown || !shown->Running()) {
        iMeasuredRevision = revision;
        ShowMeasured();
    }
}

void TfWaveforms::SetPaused(bool paused)
{
    imPlot->SetFrozen(paused);
    btPause->setText(paused ? tr("&Resume") : tr("&Pause"));
    btPause->setAccessibleName(paused ? tr("Resume") : tr("Pause"));
    // A frozen or released picture measures differently, so the next tick recomputes.
    iMeasuredRevision = ~std::uint64_t{0};
}

void TfWaveforms::btPauseClick()
{
    const bool paused = !imPlot->Frozen();
    SetPaused(paused);
    // Recomputed at once, so a paused read-out measures the picture that now stands.
    ShowMeasured();
    Announce(this, paused ? tr("Paused: the picture stands while the circuit runs on") : tr("Running: the picture follows the circuit again"));
}

void TfWaveforms::SetHeld(bool held)
{
    if (held) {
        const TRunValues values = pFollowed ? pFollowed->RunValues() : TRunValues{};
        // The held sweep's label uses the first two values for a monostable circuit or three for
        // an astable one, with " = " turned into a space; "R1 = 10 kΩ" becomes "R1 10 kΩ".
        QStringList given = values.values.mid(0, values.monostable ? 2 : 3);
        for (QString& value : given)
            value.replace(QStringLiteral(" = "), QStringLiteral(" "));
        imPlot->Hold(values.calculated ? given.join(QStringLiteral(", ")) : tr("no calculation"));
    } else {
        imPlot->Release();
    }
    // Sets the button's state as well, so it matches when Follow lets go of a held sweep.
    btHold->setChecked(held);
}

void TfWaveforms::btListenClick()
{
    // A second press stops the sweep; sweepEnded then announces its end.
    if (pListener->SweepPlaying()) {
        pListener->Stop();
        return;
    }
    const TWaveTrace* trace = imPlot->Shown();
    const double from = imPlot->ViewStartMs();
    // The sweep ends where drawing has got to, not at the view's end. For example, a 0 to 10 ms
    // view drawn until 6 ms plays 0 to 6 ms.
    const double to = std::min(imPlot->ViewEndMs(), imPlot->DrawnUntilMs());
    if (!trace || !(to > from)) {
        Announce(this, tr("Nothing to listen to: no trace is drawn"));
        return;
    }
    if (!pListener->PlaySweep(*trace, from, to)) {
        const QString text = tr("No sound output is available");
        Announce(this, text);
        ShowMessage(this, tr("Listen"), text, TMessageKind::Information);
        return;
    }
    Announce(this, tr("Listening to the trace: the pitch follows the capacitor voltage, a tick marks each switch of the output"));
}

// With the picture selected, a cursor moved sounds the voltage there; with
// no sound output it stays silent, as it was.
void TfWaveforms::SoundCursor()
{
    const TWaveTrace* trace = imPlot->Shown();
    // Sounds only while the plot has focus and the cursors are shown; the cursor's time within the
    // view is added to the view's origin.
    if (trace && imPlot->hasFocus() && imPlot->CursorsShown())
        pListener->PlayAt(*trace, imPlot->OriginMs() + imPlot->CursorMs(imPlot->ActiveCursor()));
}

void TfWaveforms::btHoldClick()
{
    // The plot's own state decides the toggle, not the button's check state.
    const bool held = !imPlot->Holding();
    SetHeld(held);
    Announce(this, held ? tr("Sweep held for comparison") : tr("Held sweep let go"));
}

void TfWaveforms::cbTriggerClick(bool checked)
{
    imPlot->SetTriggered(checked);
    ShowCursors();
}

TfWaveforms::TSnapshot TfWaveforms::Snapshot() const
{
    TSnapshot snapshot;
    const TPlotMoment moment = imPlot->Moment();
    snapshot.trace = imPlot->Copy();
    snapshot.nowMs = moment.nowMs;
    // Records whether any trace was shown, so later rendering and measuring know whether to draw
    // one.
    snapshot.valid = moment.trace != nullptr;
    return snapshot;
}

QStringList TfWaveforms::Caption(const TSnapshot& snapshot, bool withHeld) const
{
    QStringList lines;
    // With no record followed, the caption is empty.
    if (!pFollowed || !pFollowed->Record())
        return lines;
    const TRunValues values = pFollowed->RunValues();
    // The values given; what was calculated from them the read-out below
    // tells, to the digits it is measured to.
    if (values.calculated)
        lines << tr("%1: %2").arg(values.circuit, values.values.mid(0, values.monostable ? 2 : 3).join(QStringLiteral(", ")));
    else
        lines << tr("%1: no calculation yet").arg(values.circuit);
    // The scale comes from the snapshot's clock, so the caption matches the moment it was taken.
    const TTimeScale scale = snapshot.trace.Clock().Scale();
    if (scale != TTimeScale::RealTime)
        lines << tr("Run in %1; all times are the circuit's.").arg(TimeScaleName(scale));
    if (imPlot->Holding() && withHeld)
        lines << tr("Orange, wide: the sweep held for comparison (%1).").arg(imPlot->HeldName());
    // The read-out at the snapshot's moment, one caption line for each of its lines.
    if (snapshot.valid)
        lines << ReadOut({&snapshot.trace, snapshot.nowMs}).Text().split(QLatin1Char('\n'));
    return lines;
}

QStringList TfWaveforms::Caption() const
{
    return Caption(Snapshot());
}

QImage TfWaveforms::Picture(const TSnapshot& snapshot) const
{
    const QStringList caption = Caption(snapshot);
    const QSize size = imPlot->RenderSize(caption);
    // The image is in device pixels but painted in logical ones. For example, 800 by 600 at a
    // ratio of 2 gives 1600 by 1200 pixels.
    QImage image(size * devicePixelRatio(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio());
    // RGB32 has no alpha, so the background is filled white before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    imPlot->Render(painter, size, {snapshot.valid ? &snapshot.trace : nullptr, snapshot.nowMs}, caption);
    return image;
}

void TfWaveforms::btCopyClick()
{
    QGuiApplication::clipboard()->setImage(Picture(Snapshot()));
    Announce(this, tr("Picture copied"));
}

QString TfWaveforms::AskFileName(const QString& title, const QStringList& filters, const QString& name)
{
    QFileDialog dialog(this, title, QDir(sFolder).filePath(name));
    dialog.setObjectName(QStringLiteral("dlSave"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // The suffix starts from the name offered and follows the filter chosen, so a name typed
    // without an extension gets the filter's. The filters are compared as translated strings.
    dialog.setDefaultSuffix(QFileInfo(name).suffix());
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter == SvgFilter() ? QStringLiteral("svg")
                                : filter == CsvFilter() ? QStringLiteral("csv")
                                                      : QStringLiteral("png"));
    });
    // On cancel, or with no file chosen, the result is empty and the folder is left as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString file = dialog.selectedFiles().constFirst();
    // The next dialog opens in the folder of the last file chosen.
    sFolder = QFileInfo(file).absolutePath();
    return file;
}

namespace {

QString BaseName(const TCircuitForm* circuit)
{
    if (circuit && circuit->RunValues().monostable)
        //: the name a saved file is offered, before its extension: one word, no spaces
        return QCoreApplication::translate("TfWaveforms", "monostable-waveforms");
    if (circuit)
        //: the name a saved file is offered, before its extension: one word, no spaces
        return QCoreApplication::translate("TfWaveforms", "astable-waveforms");
    //: the name a saved file is offered, before its extension: one word, no spaces
    return QCoreApplication::translate("TfWaveforms", "waveforms");
}

} // namespace

void TfWaveforms::btSavePictureClick()
{
    // The picture of the moment the button was pressed, not of the moment the name was chosen.
    const TSnapshot snapshot = Snapshot();
    const QString file = AskFileName(tr("Save picture"), {PngFilter(), SvgFilter()}, BaseName(pFollowed) + QStringLiteral(".png"));
    if (!file.isEmpty())
        SavePicture(file, snapshot);
}

void TfWaveforms::btSaveDataClick()
{
    const TSnapshot snapshot = Snapshot();
    const QString file = AskFileName(tr("Save data"), {CsvFilter()}, BaseName(pFollowed) + QStringLiteral(".csv"));
    if (!file.isEmpty())
        SaveData(file, snapshot);
}

// Takes a snapshot now, for callers that save without a dialog.
bool TfWaveforms::SavePicture(const QString& fileName)
{
    return SavePicture(fileName, Snapshot());
}

bool TfWaveforms::SaveData(const QString& fileName)
{
    return SaveData(fileName, Snapshot());
}

bool TfWaveforms::SavePicture(const QString& fileName, const TSnapshot& snapshot)
{
    const QStringList caption = Caption(snapshot);
    const QSize size = imPlot->RenderSize(caption);
    const TPlotMoment moment{snapshot.valid ? &snapshot.trace : nullptr, snapshot.nowMs};
    const QString why = WritePicture(fileName, size, devicePixelRatio(), windowTitle(),
                                     [&](QPainter& painter) { imPlot->Render(painter, size, moment, caption); });
    // WritePicture returns an empty text on success, or otherwise the reason for failure, which
    // goes into the message.
    if (why.isEmpty()) {
        Announce(this, tr("Picture saved as %1").arg(QFileInfo(fileName).fileName()));
        return true;
    }
    ShowMessage(this, tr("Save picture"),
                tr("The picture could not be saved as \"%1\": %2.").arg(QDir::toNativeSeparators(fileName), why),
                TMessageKind::Error);
    return false;
}

bool TfWaveforms::SaveData(const QString& fileName, const TSnapshot& snapshot)
{
    const TPlotMoment moment{snapshot.valid ? &snapshot.trace : nullptr, snapshot.nowMs};
    const TPlotView view = imPlot->ViewAt(moment);
    std::vector<std::string> header;
    header.push_back(tr("Kelvarin waveforms").toStdString());
    // The data leave the held sweep out, and so does their header.
    for (const QString& line : Caption(snapshot, false))
        header.push_back(line.toStdString());
    // The time column's origin is stated in the header: the triggering edge when the sweep is
    // triggered, otherwise the start of the run.
    header.push_back((view.trigger ? tr("Times from the rising edge the sweep is triggered on, in ms")
                                   : tr("Times since the start of the run, in ms"))
                         .toStdString());
    const std::vector<TSample> rows = imPlot->Rows(moment);
    // Enough decimals for the steps between rows.
    const double step = view.perDivision >= 1 ? 1.0 : view.perDivision / 100;
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step))) + 1, 3, 6);
    const std::string text = CsvText(header, tr("Time (ms)").toStdString(), imPlot->Columns(moment), rows, view.origin,
                                     decimals);
    // An empty reason means the write succeeded.
    const QString why = WriteData(fileName, QByteArray::fromStdString(text));
    if (why.isEmpty()) {
        Announce(this, tr("Data saved as %1").arg(QFileInfo(fileName).fileName()));
        return true;
    }
    ShowMessage(this, tr("Save data"),
                tr("The data could not be saved as \"%1\": %2.").arg(QDir::toNativeSeparators(fileName), why),
                TMessageKind::Error);
    return false;
}
