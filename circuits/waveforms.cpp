/*
 * Builds the waveform window, lays out its plot, hint and two buttons, and keeps the plot on the
 * record of the circuit window activated last. It watches the circuit windows through an event
 * filter. An activation calls Follow, which sets the title, unfreezes the plot, gives it that
 * circuit's trace and updates the hint. While the window shows, tiRepaint refreshes the plot and
 * the hint; hidden, the timer stops.
 */
#include "circuits/waveforms.h"

#include "circuits/astable.h"
#include "circuits/monostable.h"
#include "ui/design.h"
#include "ui/messages.h"
#include "ui/waveplot.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

TfWaveforms* fWaveforms = nullptr;

namespace {

constexpr int ClientWidth = 800;
constexpr int ClientHeight = 480;
constexpr int MinWidth = 480;
constexpr int MinHeight = 300;
constexpr int Gap = 10;
constexpr int ButtonHeight = 31;
constexpr int PauseWidth = 100;
constexpr int CopyWidth = 130;
// About 30 pictures a second: smooth enough to follow, and cheap (see the benchmark).
constexpr int RepaintMs = 33;

const TDesignRow Design[] = {
    {"laHint", TKind::Label, 10, 430, 540, 42, ""},
    {"btPause", TKind::Button, 560, 439, PauseWidth, ButtonHeight, "Pause"},
    {"btCopy", TKind::Button, 670, 439, CopyWidth, ButtonHeight, "Copy picture"},
};

const TAccessibleText Accessible[] = {
    {"laHint", "", "How to start a run of the circuit"},   // named by its text
    {"btPause", "Pause", "Freezes the picture; the circuit goes on running"},
    {"btCopy", "Copy picture", "Puts the picture on the clipboard as an image"},
};

const char* const Caption = "Waveforms";

} // namespace

TfWaveforms::TfWaveforms()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    // Closing this window alone does not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("fWaveforms"));
    setWindowTitle(QString::fromUtf8(Caption));
    setFont(DesignFont(17));
    BuildDesign(this, Design);
    DescribeControls(this, Accessible);
    laHint = Control<QLabel>(this, "laHint");
    laHint->setWordWrap(true);
    btPause = Control<QPushButton>(this, "btPause");
    btCopy = Control<QPushButton>(this, "btCopy");
    imPlot = new TWavePlot(this);
    imPlot->setObjectName(QStringLiteral("imPlot"));
    setTabOrder(btPause, btCopy);

    tiRepaint = new QTimer(this);
    tiRepaint->setObjectName(QStringLiteral("tiRepaint"));
    tiRepaint->setInterval(RepaintMs);
    connect(tiRepaint, &QTimer::timeout, this, Guarded(this, &TfWaveforms::tiRepaintTimer));
    connect(btPause, &QPushButton::clicked, this, Guarded(this, &TfWaveforms::btPauseClick));
    connect(btCopy, &QPushButton::clicked, this, Guarded(this, &TfWaveforms::btCopyClick));

    setMinimumSize(Px(MinWidth), Px(MinHeight));
    resize(Px(ClientWidth), Px(ClientHeight));
    move(Px(340), Px(200));

    // The circuit windows exist already; the one activated last is followed.
    for (QWidget* circuit : {static_cast<QWidget*>(fMonoStable), static_cast<QWidget*>(fAstable)})
        if (circuit)
            circuit->installEventFilter(this);
    // It starts with no trace, the default title and the general hint.
    Follow(nullptr);
}

const TWaveTrace* TfWaveforms::Trace() const
{
    // A followed window that matches neither global gives no trace.
    if (pFollowed && pFollowed == fMonoStable)
        return &fMonoStable->View().Wave;
    if (pFollowed && pFollowed == fAstable)
        return &fAstable->View().Wave;
    return nullptr;
}

void TfWaveforms::Follow(QWidget* circuit)
{
    pFollowed = circuit;
    QString caption = QString::fromUtf8(Caption);
    if (circuit && circuit == fAstable)
        caption += QStringLiteral(" – astable circuit");
    else if (circuit && circuit == fMonoStable)
        caption += QStringLiteral(" – monostable circuit");
    setWindowTitle(caption);
    // A picture frozen from the other circuit would mislead.
    if (imPlot->Frozen())
        btPauseClick();
    imPlot->SetTrace(Trace());
    ShowHint();
}

void TfWaveforms::ShowHint()
{
    const TWaveTrace* trace = Trace();
    const bool running = trace && trace->Running();
    QString hint;
    if (pFollowed && pFollowed == fAstable)
        hint = tr("Calculate, then press Start in the astable window: the traces follow the oscillator.");
    else if (pFollowed && pFollowed == fMonoStable)
        hint = tr("Calculate, then push the Set switch in the monostable window: the traces show the time period.");
    else
        hint = tr("Open the monostable or astable window and run the circuit: this window follows the one used last.");
    // The text is set only when it changes, not on every repaint tick.
    if (laHint->text() != hint)
        laHint->setText(hint);
    // The hint gives way to the plot while a run is recorded.
    laHint->setVisible(!running);
}

bool TfWaveforms::eventFilter(QObject* watched, QEvent* event)
{
    // Only activations of a window other than the followed one switch the plot.
    if (event->type() == QEvent::WindowActivate && watched != pFollowed)
        Follow(static_cast<QWidget*>(watched));
    return QWidget::eventFilter(watched, event);
}

void TfWaveforms::resizeEvent(QResizeEvent* event)
{
    // Assuming Px(n) is n, an 800 by 480 window gives buttons at top 439, Copy at left 660 and
    // Pause at 550. The hint sits at top 432 with width 530, and the plot gets height 417.
    const int w = width();
    const int h = height();
    const int gap = Px(Gap);
    const int buttonTop = h - gap - Px(ButtonHeight);
    btCopy->setGeometry(w - gap - Px(CopyWidth), buttonTop, Px(CopyWidth), Px(ButtonHeight));
    btPause->setGeometry(btCopy->x() - gap - Px(PauseWidth), buttonTop, Px(PauseWidth), Px(ButtonHeight));
    const int hintHeight = Px(ButtonHeight + 12);
    laHint->setGeometry(gap, h - gap / 2 - hintHeight, std::max(1, btPause->x() - 2 * gap), hintHeight);
    imPlot->setGeometry(gap, gap, w - 2 * gap, std::max(1, laHint->y() - 2 * gap + gap / 2));
    QWidget::resizeEvent(event);
}

void TfWaveforms::showEvent(QShowEvent* event)
{
    tiRepaint->start();
    // The first picture is drawn at once rather than after the first interval.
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
}

void TfWaveforms::btPauseClick()
{
    // Each click flips between frozen and running; the button names the action the next click
    // takes.
    const bool freeze = !imPlot->Frozen();
    imPlot->SetFrozen(freeze);
    btPause->setText(freeze ? tr("Resume") : tr("Pause"));
}

void TfWaveforms::btCopyClick()
{
    // The plot is rendered to an image of its current size.
    QGuiApplication::clipboard()->setImage(imPlot->grab().toImage());
}
