#include "scope/waveforms.h"

#include "circuits/circuitform.h"
#include "core/scopemath.h"
#include "scope/export.h"
#include "scope/placement.h"
#include "scope/readout.h"
#include "scope/waveplot.h"
#include "ui/design.h"
#include "ui/messages.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

TfWaveforms* fWaveforms = nullptr;

namespace {

constexpr int ClientWidth = 940;
constexpr int ClientHeight = 680;
constexpr int MinWidth = 640;
constexpr int MinHeight = 500;
constexpr int Gap = 10;
constexpr int ButtonHeight = 31;
constexpr int HintHeight = 42;
constexpr int MeasuredHeight = 66;
constexpr int CursorsHeight = 42;
constexpr int PauseWidth = 100;
constexpr int CopyWidth = 130;
constexpr int SavePictureWidth = 140;
constexpr int SaveDataWidth = 120;
// About 30 pictures a second: smooth enough to follow, and cheap (see the benchmark).
constexpr int RepaintMs = 33;

// Where each control starts; resizeEvent keeps the rows at the bottom.
const TDesignRow Design[] = {
    {"laHint", TKind::Label, 10, 420, 920, HintHeight, ""},
    {"laMeasured", TKind::Label, 10, 466, 920, MeasuredHeight, ""},
    {"laCursors", TKind::Label, 10, 536, 920, CursorsHeight, ""},
    {"btPause", TKind::Button, 330, 639, PauseWidth, ButtonHeight, "Pause"},
    {"btCopy", TKind::Button, 440, 639, CopyWidth, ButtonHeight, "Copy picture"},
    {"btSavePicture", TKind::Button, 580, 639, SavePictureWidth, ButtonHeight, "Save picture…"},
    {"btSaveData", TKind::Button, 730, 639, SaveDataWidth, ButtonHeight, "Save data…"},
};

const TAccessibleText Accessible[] = {
    {"laHint", "", "How to run the circuit and read the picture"},   // named by its text
    {"laMeasured", "", "The last complete cycle measured, beside the calculated values"},   // named by its text
    {"laCursors", "", "The times and capacitor voltages at cursors A and B, and the time between them"},   // named by its text
    {"btPause", "Pause", "Freezes the picture; the circuit goes on running"},
    {"btCopy", "Copy picture", "Puts the picture with its caption on the clipboard as an image"},
    {"btSavePicture", "Save picture", "Saves the picture with its caption as PNG or SVG"},
    {"btSaveData", "Save data", "Saves the times and voltages in view as CSV"},
};

const char* const WindowCaption = "Waveforms";

const QString PngFilter = QStringLiteral("PNG picture (*.png)");
const QString SvgFilter = QStringLiteral("SVG drawing (*.svg)");
const QString CsvFilter = QStringLiteral("CSV data (*.csv)");

} // namespace

TfWaveforms::TfWaveforms()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("fWaveforms"));
    setWindowTitle(QString::fromUtf8(WindowCaption));
    setFont(DesignFont(17));
    BuildDesign(this, Design);
    DescribeControls(this, Accessible);
    BIND_CONTROL(laHint);
    BIND_CONTROL(laMeasured);
    BIND_CONTROL(laCursors);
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
    laMeasured->setFocusPolicy(Qt::StrongFocus);
    laCursors->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    laCursors->setFocusPolicy(Qt::StrongFocus);

    cbTrigger = new QCheckBox(tr("Trigger on the rising edge"), this);
    cbTrigger->setObjectName(QStringLiteral("cbTrigger"));
    cbTrigger->setAccessibleName(tr("Trigger on the rising edge"));
    cbTrigger->setAccessibleDescription(
        tr("Each sweep starts at a rising edge of the output, so a steady picture stands still"));
    cbTrigger->setChecked(true);

    imPlot = new TWavePlot(this);
    imPlot->setObjectName(QStringLiteral("imPlot"));
    setTabOrder(imPlot, laMeasured);
    setTabOrder(laMeasured, laCursors);
    setTabOrder(laCursors, cbTrigger);
    setTabOrder(cbTrigger, btPause);
    setTabOrder(btPause, btCopy);
    setTabOrder(btCopy, btSavePicture);
    setTabOrder(btSavePicture, btSaveData);

    tiRepaint = new QTimer(this);
    tiRepaint->setObjectName(QStringLiteral("tiRepaint"));
    tiRepaint->setInterval(RepaintMs);
    connect(tiRepaint, &QTimer::timeout, this, Guarded(this, &TfWaveforms::tiRepaintTimer));
    connect(btPause, &QPushButton::clicked, this, Guarded(this, &TfWaveforms::btPauseClick));
    connect(btCopy, &QPushButton::clicked, this, Guarded(this, &TfWaveforms::btCopyClick));
    connect(btSavePicture, &QPushButton::clicked, this, Guarded(this, &TfWaveforms::btSavePictureClick));
    connect(btSaveData, &QPushButton::clicked, this, Guarded(this, &TfWaveforms::btSaveDataClick));
    connect(cbTrigger, &QCheckBox::toggled, this, Guarded(this, &TfWaveforms::cbTriggerClick));
    connect(imPlot, &TWavePlot::cursorsMoved, this, [this] { SetText(laCursors, imPlot->CursorText()); });

    setMinimumSize(Px(MinWidth), Px(MinHeight));
    resize(Px(ClientWidth), Px(ClientHeight));
    move(Px(340), Px(200));
    sFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (sFolder.isEmpty() || !QDir(sFolder).exists())
        sFolder = QDir::homePath();
    SetText(laCursors, imPlot->CursorText());
    // The arrow keys move the cursors from the start.
    imPlot->setFocus();
    Follow(nullptr);
}

void TfWaveforms::Watch(TCircuitForm* circuit)
{
    connect(circuit, &TCircuitForm::windowActivated, this, [this, circuit] {
        if (circuit != pFollowed)
            Follow(circuit);
    });
    connect(circuit, &TCircuitForm::waveformsWanted, this, [this, circuit] { ShowBeside(circuit); });
}

const TWaveTrace* TfWaveforms::Trace() const
{
    return pFollowed ? pFollowed->Record() : nullptr;
}

void TfWaveforms::Follow(TCircuitForm* circuit)
{
    pFollowed = circuit;
    QString caption = QString::fromUtf8(WindowCaption);
    if (circuit)
        caption += QStringLiteral(" – ") + circuit->RunValues().circuit.section(QLatin1Char(','), 0, 0).toLower();
    setWindowTitle(caption);
    // A picture frozen from the other circuit would mislead.
    SetPaused(false);
    imPlot->SetTrace(Trace());
    iMeasuredRevision = ~std::uint64_t{0};
    ShowHint();
    ShowMeasured();
}

void TfWaveforms::ShowBeside(TCircuitForm* circuit)
{
    if (circuit != pFollowed)
        Follow(circuit);
    if (!isVisible()) {
        QScreen* screen = circuit->screen();
        const QRect available = screen ? screen->availableGeometry() : QRect(circuit->frameGeometry());
        // Before its first showing the window has no frame yet: the circuit's tells its size.
        const QSize border = circuit->frameGeometry().size() - circuit->size();
        FitInto(available.size() - border);
        const QRect place = PlaceBeside(circuit->frameGeometry(), size() + border, available);
        move(place.topLeft());
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TfWaveforms::FitInto(QSize room)
{
    const QSize fitted(std::max(minimumWidth(), std::min(width(), room.width())),
                       std::max(minimumHeight(), std::min(height(), room.height())));
    if (fitted != size())
        resize(fitted);
}

void TfWaveforms::ShowHint()
{
    const TWaveTrace* trace = Trace();
    QString hint;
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
    SetText(laHint, hint);
}

void TfWaveforms::ShowMeasured()
{
    QString text;
    // Paused, the read-out measures the picture that stands.
    if (const TWaveTrace* shown = Trace() ? imPlot->Shown() : nullptr)
        text = MeasuredText(MeasureLastCycle(*shown), pFollowed->RunValues());
    else
        text = tr("The read-out measures the last complete cycle of the circuit followed.");
    SetText(laMeasured, text);
}

bool TfWaveforms::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        KeepOnScreen(this);
    return QWidget::event(event);
}

void TfWaveforms::resizeEvent(QResizeEvent* event)
{
    LayOut();
    QWidget::resizeEvent(event);
}

// The rows from the bottom up: the buttons (with the check box beside them,
// or above them when they leave it no room), the cursors, the read-out and
// the hint, each as tall as its text needs; the plot takes the rest.
void TfWaveforms::LayOut()
{
    const int w = width();
    const int h = height();
    const int gap = Px(Gap);
    const int buttonTop = h - gap - Px(ButtonHeight);
    int right = w - gap;
    for (auto [button, width] : {std::pair{btSaveData, SaveDataWidth}, std::pair{btSavePicture, SavePictureWidth},
                                 std::pair{btCopy, CopyWidth}, std::pair{btPause, PauseWidth}}) {
        const int buttonWidth = std::max(Px(width), button->sizeHint().width());
        button->setGeometry(right - buttonWidth, buttonTop, buttonWidth, Px(ButtonHeight));
        right = button->x() - gap;
    }
    int bottom = buttonTop;
    if (cbTrigger->sizeHint().width() <= right - gap) {
        cbTrigger->setGeometry(gap, buttonTop, right - gap, Px(ButtonHeight));
    } else {
        bottom -= Px(4) + Px(ButtonHeight);
        cbTrigger->setGeometry(gap, bottom, w - 2 * gap, Px(ButtonHeight));
    }
    for (auto [label, least] : {std::pair{laCursors, CursorsHeight}, std::pair{laMeasured, MeasuredHeight},
                                std::pair{laHint, HintHeight}}) {
        const int height = std::max(Px(least), label->heightForWidth(w - 2 * gap));
        bottom -= Px(4) + height;
        label->setGeometry(gap, bottom, w - 2 * gap, height);
    }
    imPlot->setGeometry(gap, gap, w - 2 * gap, std::max(1, bottom - 2 * gap + gap / 2));
}

void TfWaveforms::SetText(QLabel* label, const QString& text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    // A text that needs more lines, or fewer, moves the rows.
    LayOut();
}

void TfWaveforms::showEvent(QShowEvent* event)
{
    // A picture left paused would look live.
    SetPaused(false);
    if (QScreen* screen = this->screen())
        FitInto(screen->availableGeometry().size() - (frameGeometry().size() - size()));
    tiRepaint->start();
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
    btPause->setText(paused ? tr("Resume") : tr("Pause"));
    btPause->setAccessibleName(paused ? tr("Resume") : tr("Pause"));
    iMeasuredRevision = ~std::uint64_t{0};
}

void TfWaveforms::btPauseClick()
{
    SetPaused(!imPlot->Frozen());
    ShowMeasured();
}

void TfWaveforms::cbTriggerClick(bool checked)
{
    imPlot->SetTriggered(checked);
    SetText(laCursors, imPlot->CursorText());
}

QStringList TfWaveforms::Caption() const
{
    QStringList lines;
    if (!pFollowed || !pFollowed->Record())
        return lines;
    const TRunValues values = pFollowed->RunValues();
    if (values.calculated)
        lines << values.circuit + QStringLiteral(": ") + values.values.join(QStringLiteral(", "));
    else
        lines << values.circuit + tr(": no calculation yet");
    lines << laMeasured->text().split(QLatin1Char('\n'));
    return lines;
}

QImage TfWaveforms::Picture() const
{
    const QStringList caption = Caption();
    const QSize size = imPlot->RenderSize(caption);
    QImage image(size * devicePixelRatio(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio());
    image.fill(Qt::white);
    QPainter painter(&image);
    imPlot->Render(painter, size, caption);
    return image;
}

void TfWaveforms::btCopyClick()
{
    QGuiApplication::clipboard()->setImage(Picture());
}

QString TfWaveforms::AskFileName(const QString& title, const QStringList& filters, const QString& name)
{
    QFileDialog dialog(this, title, QDir(sFolder).filePath(name));
    dialog.setObjectName(QStringLiteral("dlSave"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QFileInfo(name).suffix());
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter == SvgFilter ? QStringLiteral("svg")
                                : filter == CsvFilter ? QStringLiteral("csv")
                                                      : QStringLiteral("png"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString file = dialog.selectedFiles().constFirst();
    sFolder = QFileInfo(file).absolutePath();
    return file;
}

namespace {

QString BaseName(const TCircuitForm* circuit)
{
    if (circuit && circuit->RunValues().monostable)
        return QStringLiteral("monostable-waveforms");
    if (circuit)
        return QStringLiteral("astable-waveforms");
    return QStringLiteral("waveforms");
}

} // namespace

void TfWaveforms::btSavePictureClick()
{
    const QString file = AskFileName(tr("Save picture"), {PngFilter, SvgFilter}, BaseName(pFollowed) + QStringLiteral(".png"));
    if (!file.isEmpty())
        SavePicture(file);
}

void TfWaveforms::btSaveDataClick()
{
    const QString file = AskFileName(tr("Save data"), {CsvFilter}, BaseName(pFollowed) + QStringLiteral(".csv"));
    if (!file.isEmpty())
        SaveData(file);
}

bool TfWaveforms::SavePicture(const QString& fileName)
{
    const QStringList caption = Caption();
    const QSize size = imPlot->RenderSize(caption);
    const QString why = WritePicture(fileName, size, devicePixelRatio(), windowTitle(),
                                     [&](QPainter& painter) { imPlot->Render(painter, size, caption); });
    if (why.isEmpty())
        return true;
    ShowMessage(this, tr("Save picture"),
                tr("The picture could not be saved as \"%1\": %2.").arg(QDir::toNativeSeparators(fileName), why),
                TMessageKind::Error);
    return false;
}

bool TfWaveforms::SaveData(const QString& fileName)
{
    const TWaveTrace* shown = imPlot->Shown();
    std::vector<std::string> header;
    header.push_back("Kelvarin waveforms");
    for (const QString& line : Caption())
        header.push_back(line.toStdString());
    const bool triggered = imPlot->TriggerMs().has_value();
    header.push_back(triggered ? "Times from the rising edge the sweep is triggered on, in ms"
                               : "Times since the start of the run, in ms");
    std::vector<TSample> rows;
    if (shown)
        rows = SampleRows(*shown, imPlot->ViewStartMs(), imPlot->DrawnUntilMs());
    const std::string text = CsvText(header, rows, imPlot->OriginMs(), shown && shown->Monostable());
    const QString why = WriteData(fileName, QByteArray::fromStdString(text));
    if (why.isEmpty())
        return true;
    ShowMessage(this, tr("Save data"),
                tr("The data could not be saved as \"%1\": %2.").arg(QDir::toNativeSeparators(fileName), why),
                TMessageKind::Error);
    return false;
}
