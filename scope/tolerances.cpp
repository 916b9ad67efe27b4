/*
 * Shows how real tolerances of the resistors, the capacitor and, optionally, the chip's own timing
 * error spread the timing of a calculated circuit. Watch ties a circuit form to the window. Follow
 * copies that form's run values into tParts, decides whether they are usable (bValid) and calls
 * Recompute, which draws the spread into tSpread and then refreshes, in order, the figures table,
 * the histogram and the read-out. Measured parses a typed measurement, and ShowReadOut places it
 * within the spread and keeps the sentence in sPlace. Caption gathers the window's texts, so that
 * btCopyClick and SavePicture can render them with the histogram through the plot's Render.
 */
#include "scope/tolerances.h"

#include "calc/calcunits.h"
#include "core/formatting.h"
#include "scope/export.h"
#include "scope/placement.h"
#include "scope/readout.h"
#include "scope/spreadplot.h"
#include "ui/accessible.h"
#include "ui/messages.h"
#include "ui/scale.h"
#include "ui/spoken.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

TfTolerance* fTolerance = nullptr;

namespace {

using Q = TTimingQuantity;

// The combo boxes' indices index these arrays, and every reader clamps the index first.
const double ResistorChoices[] = {0.01, 0.02, 0.05, 0.10};
const double CapacitorChoices[] = {0.01, 0.02, 0.05, 0.10, 0.20};
constexpr int DefaultResistor = 2;    // ±5 %, the E24 series
constexpr int DefaultCapacitor = 3;   // ±10 %

// What a measurement may be typed in: a time, or an oscillator's frequency.
constexpr TUnit MeasuredUnits[] = {{"ms", 0.001}, {"s", 1.0}, {"Hz", 1.0, "hz"}, {"kHz", 1000.0, "khz"}};
// Units from this index on are frequencies; a monostable circuit's unit box lists only the units
// before it, ms and s.
constexpr int FirstFrequencyUnit = 2;

const QColor CalculatorColor(200, 40, 40);
const QColor IdealColor(30, 90, 200);
const QColor WorstColor(90, 90, 90);
const QColor CentralColor(30, 150, 60);
const QColor MeasuredColor(220, 120, 0);

QString WithUnit(const QString& number, const QString& unit)
{
    // Goes through tr, so a translation may order or space the number and the unit differently.
    return TfTolerance::tr("%1 %2", "a number and its unit").arg(number, unit);
}

QString Percent(const QString& number)
{
    return TfTolerance::tr("%1 %", "a percentage").arg(number);
}

// "+15.5 %", "−14.5 %": a difference from the calculator's value.
QString Difference(double value, double reference)
{
    // With value 11.55 and reference 10 the percent is 15.5, written "+15.5 %".
    const double percent = (value / reference - 1) * 100;
    QString number = Decimal(std::abs(percent), 1);
    // A difference that rounds to zero at one decimal gets no sign; a negative one gets the minus
    // sign U+2212 rather than a hyphen.
    if (number != Decimal(0, 1))
        number.prepend(percent < 0 ? QChar(0x2212) : QChar(u'+'));
    return Percent(number);
}

// "±5 %"
QString Plusminus(double fraction)
{
    // Whole percents are written without decimals and others with two: 0.05 gives "±5 %", 0.0225
    // gives "±2.25 %".
    return Percent(QStringLiteral("±") + Decimal(fraction * 100, fraction * 100 == std::round(fraction * 100) ? 0 : 2));
}

// How the values of one quantity are written: one unit and as many decimals
// for all, chosen by the calculator's value, three significant digits.
struct TValueStyle {
    // The value is divided by factor before it is written: 0.001 turns seconds into ms, 1000 turns
    // hertz into kHz.
    double factor = 1;
    QString unit;
    int decimals = 2;

    QString Text(double value) const { return WithUnit(Decimal(value / factor, decimals), unit); }
};

// The unit comes from the reference, then the decimals from its magnitude: 0.0147 s is 14.7 ms,
// magnitude 1, so 1 decimal; 2.5 s gives "2.50 s"; 12500 Hz gives 12.5 kHz with 1 decimal.
TValueStyle StyleFor(Q quantity, double reference)
{
    TValueStyle style;
    switch (quantity) {
    case Q::DutyCycle:
        // A duty cycle always keeps one decimal; factor 0.01 writes 0.55 as 55.0 %.
        return {0.01, QStringLiteral("%"), 1};
    case Q::Frequency:
        style = reference >= 1000 ? TValueStyle{1000, QStringLiteral("kHz")} : TValueStyle{1, QStringLiteral("Hz")};
        break;
    default:
        style = reference >= 1 ? TValueStyle{1, QStringLiteral("s")} : TValueStyle{0.001, QStringLiteral("ms")};
        break;
    }
    const double shown = reference / style.factor;
    // A zero or negative reference counts as magnitude 0, so log10 is never taken of it.
    const int magnitude = shown > 0 ? static_cast<int>(std::floor(std::log10(shown))) : 0;
    // Clamped to 0 to 5 decimals: 0.00002 ms would ask for 7 and gets 5, and 1234 s would ask for
    // −1 and gets 0.
    style.decimals = std::clamp(2 - magnitude, 0, 5);
    return style;
}

QString QuantityName(Q quantity, bool monostable)
{
    switch (quantity) {
    case Q::Mark: return TfTolerance::tr("Mark time Tm");
    case Q::Space: return TfTolerance::tr("Space time Ts");
    case Q::Period: return monostable ? TfTolerance::tr("Time period T") : TfTolerance::tr("Period T");
    case Q::Frequency: return TfTolerance::tr("Frequency f");
    case Q::DutyCycle: return TfTolerance::tr("Duty cycle");
    // Count has no name and gets an empty string.
    case Q::Count: break;
    }
    return QString();
}

QString Symbol(Q quantity)
{
    // Every quantity except the frequency is written with T.
    return quantity == Q::Frequency ? QStringLiteral("f") : QStringLiteral("T");
}

QString PngFilter()
{
    // btSavePictureClick compares the chosen filter with this text to pick the suffix, so both
    // must come from here.
    return TfTolerance::tr("PNG picture (*.png)");
}
QString SvgFilter()
{
    return TfTolerance::tr("SVG drawing (*.svg)");
}

// Wide enough for its widest item beside the arrow, whatever the style pads.
void FitItems(QComboBox* box)
{
    // The widest item's text, measured in the box's own font.
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_All;
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    // The room the style takes outside the edit field, for the arrow and the frame, measured on
    // the box at its present width.
    const int padding = box->width() - field.width();
    // Never below the box's own size hint, with Px(6) to spare.
    box->setMinimumWidth(std::max(box->sizeHint().width(), widest + padding + Px(6)));
}

QLabel* LabelFor(const QString& text, QWidget* buddy, QWidget* parent, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Never narrower than the caption, access-key sign and all.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text));
    // The access key in the caption moves focus to the buddy.
    label->setBuddy(buddy);
    return label;
}

} // namespace

// Builds and lays out every control and sets their first values before any connection exists, so
// no handler runs during construction. It ends with Follow(nullptr), which leaves the window
// empty, with a hint in laCircuit.
TfTolerance::TfTolerance()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    // Closing this window, or leaving it open, does not decide when the application quits.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("fTolerance"));
    setWindowTitle(tr("Tolerances of real parts"));
    setFont(DesignFont(17));

    // Sets the object name and hands the widget back, so a widget can be created and named in one
    // expression.
    auto named = [this](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    laCircuit = named(new QLabel(this), "laCircuit");
    laCircuit->setWordWrap(true);
    laCircuit->setTextInteractionFlags(Qt::TextSelectableByMouse);

    cobToleranceR = named(new QComboBox(this), "cobToleranceR");
    for (double choice : ResistorChoices)
        cobToleranceR->addItem(choice == 0.05 ? tr("%1 (E24 series)").arg(Plusminus(choice)) : Plusminus(choice));
    cobToleranceR->setCurrentIndex(DefaultResistor);
    FitItems(cobToleranceR);
    cobToleranceR->setAccessibleName(tr("Tolerance of the resistors"));
    cobToleranceC = named(new QComboBox(this), "cobToleranceC");
    for (double choice : CapacitorChoices)
        cobToleranceC->addItem(choice == 0.20 ? tr("%1 (electrolytic)").arg(Plusminus(choice)) : Plusminus(choice));
    cobToleranceC->setCurrentIndex(DefaultCapacitor);
    FitItems(cobToleranceC);
    cobToleranceC->setAccessibleName(tr("Tolerance of the capacitor"));
    cbChipError = named(new QCheckBox(this), "cbChipError");
    cbChipError->setChecked(true);
    cbChipError->setAccessibleDescription(
        tr("A real chip times within about 1 % of ideal in the monostable circuit and 2.25 % in the astable"));

    tbFigures = named(new QTableWidget(this), "tbFigures");
    // Six columns, one for each cell ShowFigures writes in a row.
    tbFigures->setColumnCount(6);
    tbFigures->setHorizontalHeaderLabels({tr("Quantity"), tr("Calculator"), tr("Ideal chip"), tr("Worst case"),
                                          tr("Central 95 %"), tr("Mean, deviation")});
    tbFigures->verticalHeader()->hide();
    tbFigures->horizontalHeader()->setStretchLastSection(true);
    tbFigures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbFigures->setSelectionMode(QAbstractItemView::SingleSelection);
    tbFigures->setWordWrap(true);
    // The table never scrolls by itself: ShowFigures fixes its height to fit all rows, and the
    // outer scroll area scrolls instead.
    tbFigures->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tbFigures->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tbFigures->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    tbFigures->setAccessibleName(tr("Figures"));
    tbFigures->setAccessibleDescription(tr("Each quantity as the calculator gives it and as real parts give it, with "
                                           "the difference from the calculator's value"));

    imHistogram = named(new TSpreadPlot(this), "imHistogram");
    laReadOut = named(new QLabel(this), "laReadOut");
    laReadOut->setWordWrap(true);
    laReadOut->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A focus policy lets keyboard users reach the read-out and select its text.
    laReadOut->setFocusPolicy(Qt::StrongFocus);

    edMeasured = named(new QLineEdit(this), "edMeasured");
    cobUMeasured = named(new QComboBox(this), "cobUMeasured");
    cobUMeasured->setAccessibleName(tr("Unit of the measurement"));
    laPlace = named(new QLabel(this), "laPlace");
    laPlace->setWordWrap(true);
    laPlace->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    laPlace->setFocusPolicy(Qt::StrongFocus);
    btCopy = named(new QPushButton(tr("&Copy picture"), this), "btCopy");
    btCopy->setAccessibleDescription(tr("Puts the histogram with the figures and the choices on the clipboard"));
    btSavePicture = named(new QPushButton(tr("Save p&icture…"), this), "btSavePicture");
    btSavePicture->setAccessibleName(tr("Save picture"));
    btSavePicture->setAccessibleDescription(tr("Saves the histogram with the figures and the choices as PNG or SVG"));

    auto* choices = new QGridLayout;
    choices->addWidget(LabelFor(tr("&Resistors:"), cobToleranceR, this, "laToleranceR"), 0, 0);
    choices->addWidget(cobToleranceR, 0, 1);
    choices->addWidget(LabelFor(tr("C&apacitor:"), cobToleranceC, this, "laToleranceC"), 0, 2);
    choices->addWidget(cobToleranceC, 0, 3);
    choices->addWidget(cbChipError, 1, 0, 1, 5);
    choices->setColumnStretch(4, 1);

    auto* measured = new QHBoxLayout;
    measured->addWidget(LabelFor(tr("Your &measurement:"), edMeasured, this, "laMeasured"));
    measured->addWidget(edMeasured);
    measured->addWidget(cobUMeasured);
    measured->addStretch(1);
    edMeasured->setMinimumWidth(Px(120));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btCopy);
    buttons->addWidget(btSavePicture);

    // On a small screen, or at a large font, the figures scroll; the buttons stay.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("client"));
    auto* scroller = named(new QScrollArea(this), "sbClient");
    // The content follows the viewport's size and grows past it only as far as its minimum size
    // demands, which is when the scroll bars appear.
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(Px(10), Px(10), Px(10), Px(4));
    layout->setSpacing(Px(8));
    layout->addWidget(laCircuit);
    layout->addLayout(choices);
    layout->addWidget(tbFigures);
    layout->addWidget(imHistogram, 1);
    layout->addWidget(laReadOut);
    layout->addLayout(measured);
    layout->addWidget(laPlace);
    scroller->setWidget(content);
    // A screen reader names every object it meets, the scrolling too.
    for (QWidget* area : {static_cast<QWidget*>(scroller), scroller->viewport(), content})
        area->setAccessibleName(tr("Tolerances of real parts"));
    // Each scroll bar and its parent widget get the same name.
    for (QScrollBar* bar : {scroller->verticalScrollBar(), scroller->horizontalScrollBar()}) {
        const QString name = bar == scroller->verticalScrollBar() ? tr("Up and down") : tr("Sideways");
        bar->setAccessibleName(name);
        bar->parentWidget()->setAccessibleName(name);
    }
    auto* window = new QVBoxLayout(this);
    // No left or top margin here: the content's own margins supply them inside the scroll area.
    window->setContentsMargins(0, 0, Px(10), Px(10));
    window->setSpacing(Px(4));
    window->addWidget(scroller, 1);
    window->addLayout(buttons);

    // Tab order follows the layout from top to bottom, with the buttons last.
    setTabOrder(cobToleranceR, cobToleranceC);
    setTabOrder(cobToleranceC, cbChipError);
    setTabOrder(cbChipError, tbFigures);
    setTabOrder(tbFigures, imHistogram);
    setTabOrder(imHistogram, laReadOut);
    setTabOrder(laReadOut, edMeasured);
    setTabOrder(edMeasured, cobUMeasured);
    setTabOrder(cobUMeasured, laPlace);
    setTabOrder(laPlace, btCopy);
    setTabOrder(btCopy, btSavePicture);

    // Both tolerance boxes and the check box share one handler, which tells them apart by sender.
    connect(cobToleranceR, &QComboBox::currentIndexChanged, this, Guarded(this, &TfTolerance::cobToleranceChange));
    connect(cobToleranceC, &QComboBox::currentIndexChanged, this, Guarded(this, &TfTolerance::cobToleranceChange));
    connect(cbChipError, &QCheckBox::toggled, this, Guarded(this, &TfTolerance::cobToleranceChange));
    // textEdited and activated are emitted only for the user's actions, not for setText or
    // setCurrentIndex, so the handler's own changes to the edit and the unit box do not call it
    // again.
    connect(edMeasured, &QLineEdit::textEdited, this, Guarded(this, &TfTolerance::edMeasuredChange));
    connect(cobUMeasured, &QComboBox::activated, this, Guarded(this, &TfTolerance::edMeasuredChange));
    connect(btCopy, &QPushButton::clicked, this, Guarded(this, &TfTolerance::btCopyClick));
    connect(btSavePicture, &QPushButton::clicked, this, Guarded(this, &TfTolerance::btSavePictureClick));
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    sFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a documents folder, saving starts in the home folder.
    if (sFolder.isEmpty() || !QDir(sFolder).exists())
        sFolder = QDir::homePath();
    setMinimumSize(Px(480), Px(360));
    resize(Px(900), Px(880));
    // No circuit yet, so the window starts without usable values.
    Follow(nullptr);
}

void TfTolerance::Watch(TCircuitForm* circuit)
{
    // toleranceWanted brings the window up beside that circuit and makes it the followed one.
    connect(circuit, &TCircuitForm::toleranceWanted, this, [this, circuit] { ShowBeside(circuit); });
    // New run values refresh the window only when they come from the circuit it follows.
    connect(circuit, &TCircuitForm::runValuesChanged, this, [this, circuit] {
        if (circuit == pFollowed)
            Follow(circuit);
    });
}

void TfTolerance::Follow(TCircuitForm* circuit)
{
    // Read before tParts changes, so that a switch between a one-shot and an oscillator can be
    // seen below.
    const bool wasMonostable = tParts.circuit == TTimingCircuit::Monostable;
    pFollowed = circuit;
    const TRunValues values = circuit ? circuit->RunValues() : TRunValues{};
    // The values are usable only when they are calculated and r1 and c are positive.
    bValid = values.calculated && values.r1 > 0 && values.c > 0;
    tParts.circuit = values.monostable ? TTimingCircuit::Monostable
                     : values.diode    ? TTimingCircuit::AstableDiode
                                       : TTimingCircuit::AstableStandard;
    tParts.r1 = values.r1;
    tParts.r2 = values.r2;
    tParts.c = values.c;
    if (!bValid)
        tParts.circuit = TTimingCircuit::Monostable;
    const bool monostable = tParts.circuit == TTimingCircuit::Monostable;
    setWindowTitle(!bValid    ? tr("Tolerances of real parts")
                   : monostable ? tr("Tolerances of real parts – monostable circuit")
                                : tr("Tolerances of real parts – astable circuit"));
    cbChipError->setText(monostable ? tr("Include the c&hip's own timing error (±1 %)")
                                    : tr("Include the c&hip's own timing error (±2.25 %)"));
    cbChipError->setAccessibleName(monostable ? tr("Include the chip's own timing error, 1 %")
                                              : tr("Include the chip's own timing error, 2.25 %"));
    // The units are refilled only on the first call and when the circuit's kind changes; otherwise
    // the chosen unit stays.
    if (cobUMeasured->count() == 0 || wasMonostable != monostable)
        FillUnits();
    // No announcement, because new run values are not a choice made in this window.
    Recompute(false);
}

void TfTolerance::FillUnits()
{
    const bool monostable = tParts.circuit == TTimingCircuit::Monostable;
    cobUMeasured->clear();
    // Two units, ms and s, for a monostable circuit; all four for an astable one.
    const int count = monostable ? FirstFrequencyUnit : static_cast<int>(std::size(MeasuredUnits));
    for (int i = 0; i < count; ++i)
        cobUMeasured->addItem(QString::fromUtf8(MeasuredUnits[i].name));
    // The starting unit follows the ideal timing: a period under 1 s starts in ms, a longer one in
    // s; a frequency of 1000 Hz or more starts in kHz (index 3), a lower one in Hz (index 2).
    // Without usable values it is s.
    FitItems(cobUMeasured);
    // An oscillator is measured by its frequency, a one-shot by its period.
    if (monostable)
        cobUMeasured->setCurrentIndex(bValid && IdealTiming(tParts)[Q::Period] < 1 ? kMilliseconds : kSeconds);
    else
        cobUMeasured->setCurrentIndex(bValid && IdealTiming(tParts)[Q::Frequency] >= 1000 ? 3 : 2);
}

// Follows the circuit first, so the sizes measured below already include its figures. Only a
// hidden window is sized and placed; a window already shown keeps its place, and this method only
// restores it from minimized, raises it and activates it.
void TfTolerance::ShowBeside(TCircuitForm* circuit)
{
    Follow(circuit);
    if (!isVisible()) {
        // Opened, it starts on the first choice, not on whatever control came first.
        cobToleranceR->setFocus();
        QScreen* screen = circuit->screen();
        // Without a screen, the circuit's own frame bounds the placement.
        const QRect available = screen ? screen->availableGeometry() : QRect(circuit->frameGeometry());
        // The frame's extra size over the client area. It is added to the client sizes so that
        // PlaceBeside works in frame geometry, and taken off again before resize.
        const QSize border = circuit->frameGeometry().size() - circuit->size();
        // All of it without scrolling, where the screen has room.
        const QWidget* content = findChild<QScrollArea*>(QStringLiteral("sbClient"))->widget();
        const QSize whole(content->sizeHint().width() + Px(10),
                          content->sizeHint().height() + btCopy->sizeHint().height() + Px(14));
        // Before its first showing the content has not laid its texts out: the design size at least.
        const QSize wanted = whole.expandedTo(QSize(Px(900), Px(880))) + border;
        // Narrower than its figures, the whole window would scroll sideways and
        // cut the read-out's lines: rather over a corner of the circuit, where
        // the screen is short beside it (the vertical scroll bar beside them,
        // should the height be short).
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        // The least size: the window's minimum size, widened to the content's minimum width plus a
        // vertical scroll bar.
        const QSize least = minimumSize().expandedTo(QSize(content->minimumSizeHint().width() + Px(10) + bar, 0));
        const QRect place = PlaceBeside(circuit->frameGeometry(), wanted, least + border, available,
                                        ControlsOf(circuit));
        resize(place.size() - border);
        move(place.topLeft());
    }
    // Clears only the minimized flag, so a maximized window stays maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// Names the changed tolerance in sChoice, so the announcement starts with it; the check box is
// neither box and adds nothing. Indices are clamped because currentIndex is −1 on an empty box.
void TfTolerance::cobToleranceChange()
{
    // A screen reader may miss the box's new item under the read-out that
    // follows at once: the read-out names it first.
    const int r = std::clamp(cobToleranceR->currentIndex(), 0, static_cast<int>(std::size(ResistorChoices)) - 1);
    const int c = std::clamp(cobToleranceC->currentIndex(), 0, static_cast<int>(std::size(CapacitorChoices)) - 1);
    if (sender() == cobToleranceR)
        sChoice = tr("Resistors %1.").arg(Plusminus(ResistorChoices[r]));
    else if (sender() == cobToleranceC)
        sChoice = tr("Capacitor %1.").arg(Plusminus(CapacitorChoices[c]));
    Recompute(true);
    // Cleared at once, so a later Recompute for new run values does not repeat the choice.
    sChoice.clear();
}

void TfTolerance::Recompute(bool announce)
{
    const int r = std::clamp(cobToleranceR->currentIndex(), 0, static_cast<int>(std::size(ResistorChoices)) - 1);
    const int c = std::clamp(cobToleranceC->currentIndex(), 0, static_cast<int>(std::size(CapacitorChoices)) - 1);
    // The chip's tolerance is zero when its box is unchecked.
    tTolerances = {ResistorChoices[r], CapacitorChoices[c], cbChipError->isChecked() ? ChipTolerance(tParts.circuit) : 0.0};
    // No spread is drawn from unusable values.
    tSpread = bValid ? DrawSpread(tParts, tTolerances) : TSpread{};
    // The circuit's name and values are read again for the first line; without a usable followed
    // circuit the defaults are used.
    const TRunValues values = pFollowed && bValid ? pFollowed->RunValues() : TRunValues{};
    laCircuit->setText(bValid ? tr("%1: %2").arg(values.circuit, values.values.join(QStringLiteral(", ")))
                              : tr("Calculate in the monostable or astable window, then open this window there "
                                   "with F7 or the context menu."));
    // The read-out comes last; it and the picture both read tSpread and the measurement.
    ShowFigures();
    ShowPicture();
    ShowReadOut(announce);
}

void TfTolerance::ShowFigures()
{
    // Without usable values the table has no rows.
    const std::vector<Q> quantities = bValid ? TimingQuantities(tParts.circuit) : std::vector<Q>{};
    tbFigures->setRowCount(static_cast<int>(quantities.size()));
    const TTimingValues calculated = CalculatedTiming(tParts);
    const TTimingValues ideal = IdealTiming(tParts);
    const bool monostable = tParts.circuit == TTimingCircuit::Monostable;
    int row = 0;
    for (Q q : quantities) {
        // Every figure in a row is written in the style of the calculator's value, so the row
        // keeps one unit and one number of decimals.
        const double reference = calculated[q];
        const TValueStyle style = StyleFor(q, reference);
        const TRange worst = tSpread.Worst(q);
        const TSpreadFigures& f = tSpread.Figures(q);
        // Two lines: the range in the quantity's unit, then each end as a difference from the
        // calculator's value.
        const auto range = [&](const TRange& range) {
            return tr("%1 to %2").arg(style.Text(range.low), style.Text(range.high)) + QLatin1Char('\n')
                   + tr("%1 to %2").arg(Difference(range.low, reference), Difference(range.high, reference));
        };
        // The six cells in the order of the headers. The deviation's percent is of the
        // calculator's value: σ 0.2 ms against 10 ms is 2.0 %.
        const QStringList cells = {
            QuantityName(q, monostable),
            style.Text(reference),
            style.Text(ideal[q]) + QLatin1Char('\n') + Difference(ideal[q], reference),
            range(worst),
            range(f.central),
            tr("%1 (%2)").arg(style.Text(f.mean), Difference(f.mean, reference)) + QLatin1Char('\n')
                + tr("σ %1 (%2)").arg(style.Text(f.deviation), Percent(Decimal(f.deviation / reference * 100, 1))),
        };
        for (int column = 0; column < cells.size(); ++column) {
            // The table takes ownership of each new item.
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            tbFigures->setItem(row, column, item);
        }
        ++row;
    }
    tbFigures->resizeColumnsToContents();
    tbFigures->resizeRowsToContents();
    // Every figure whole, without scrolling: the window is at least as wide.
    int height = tbFigures->horizontalHeader()->sizeHint().height() + 2 * tbFigures->frameWidth();
    for (int i = 0; i < tbFigures->rowCount(); ++i)
        height += tbFigures->rowHeight(i);
    int width = 2 * tbFigures->frameWidth();
    for (int i = 0; i < tbFigures->columnCount(); ++i)
        width += tbFigures->columnWidth(i);
    tbFigures->setFixedHeight(height);
    // The sum of the column widths is the table's least width, so the window cannot cut off a
    // figure.
    tbFigures->setMinimumWidth(width);
}

void TfTolerance::ShowPicture()
{
    // Without usable values the plot is emptied: no bins, an axis from 0 to 1, no marks and no
    // value writer.
    if (!bValid) {
        imHistogram->SetPicture({}, 0, 1, {}, {});
        imHistogram->setAccessibleName(tr("Histogram"));
        return;
    }
    const Q main = tSpread.main;
    const double calculated = CalculatedTiming(tParts)[main];
    const TValueStyle style = StyleFor(main, calculated);
    const TRange worst = tSpread.Worst(main);
    const TRange central = tSpread.Figures(main).central;
    // The band comes first, so the plot shades it behind everything. The upper worst-case line has
    // no label, so four labels, or five with a measurement, take rows above the bars.
    std::vector<TSpreadMark> marks = {
        {central.low, tr("central 95 %"), CentralColor, Qt::SolidLine, central.high, true},
        {worst.low, tr("worst case"), WorstColor, Qt::DashLine},
        {worst.high, QString(), WorstColor, Qt::DashLine},
        {IdealTiming(tParts)[main], tr("ideal chip"), IdealColor, Qt::DashDotLine},
        {calculated, tr("calculator"), CalculatorColor, Qt::SolidLine},
    };
    // Only a number that Measured accepts adds a mark, already converted to the main quantity's
    // unit.
    if (const std::optional<double> value = Measured())
        marks.push_back({*value, tr("your measurement"), MeasuredColor, Qt::SolidLine});
    // The axis writer captures the style by value, so it stays valid after this call returns.
    imHistogram->SetPicture(tSpread.bins, tSpread.binRange.low, tSpread.binRange.high, std::move(marks),
                            [style](double value) { return style.Text(value); });
    // %n takes the number of drawn circuits, so a translation can choose its plural form.
    imHistogram->setAccessibleName(main == Q::Period ? tr("Histogram of T of %n circuits", nullptr, tSpread.draws)
                                                     : tr("Histogram of f of %n circuits", nullptr, tSpread.draws));
}

std::optional<double> TfTolerance::Measured() const
{
    const QString text = edMeasured->text().trimmed();
    const QString separator = QRegularExpression::escape(QString::fromStdString(DecimalSeparator()));
    // Digits with an optional decimal part, or a separator followed by digits: with a point as
    // separator, "12", "12.", "12.5" and ".5" match, but a sign, an exponent or a unit does not.
    // The separator is escaped, because a bare point would match any character.
    const QRegularExpression number(QStringLiteral("^(\\d+(%1\\d*)?|%1\\d+)$").arg(separator));
    // Nothing is placed without a usable spread.
    if (!bValid || !number.match(text).hasMatch())
        return std::nullopt;
    const double value = StrToFloat(text.toStdString());
    const int unit = std::clamp(cobUMeasured->currentIndex(), 0, static_cast<int>(std::size(MeasuredUnits)) - 1);
    // A zero such as "0" or "0.0" places nothing.
    if (value <= 0)
        return std::nullopt;
    // In seconds or hertz: 2 typed in ms becomes 0.002.
    const double scaled = value * MeasuredUnits[unit].factor;
    // The picture and the place are in the main quantity: an oscillator's frequency.
    const bool frequency = unit >= FirstFrequencyUnit;
    if (tSpread.main == Q::Frequency)
        return frequency ? scaled : 1 / scaled;
    return scaled;
}

void TfTolerance::edMeasuredChange()
{
    // A unit typed after the number goes to the unit box, as in the circuit windows.
    const int units = cobUMeasured->count();
    const std::optional<TTypedValue> typed = SplitTypedUnit(
        edMeasured->text().toStdString(), std::span<const TUnit>(MeasuredUnits, static_cast<std::size_t>(units)),
        DecimalSeparator());
    // Where a unit was typed, the edit keeps the number alone and the box shows that unit.
    if (typed) {
        SetTextQuietly(edMeasured, QString::fromStdString(typed->number));
        cobUMeasured->setCurrentIndex(typed->unit);
    }
    ShowPicture();
    ShowReadOut(false);
    // While typing, only the placement or the hint is spoken, not the read-out above it.
    if (!sPlace.isEmpty())
        Announce(this, SpokenText(sPlace));
}

void TfTolerance::ShowReadOut(bool announce)
{
    // Cleared first, so an emptied measurement leaves no old placement behind.
    sPlace.clear();
    // Without usable values every text is emptied and nothing is announced.
    if (!bValid) {
        laReadOut->setText(QString());
        laReadOut->setAccessibleName(tr("Read-out"));
        laPlace->setText(QString());
        return;
    }
    const Q main = tSpread.main;
    const double calculated = CalculatedTiming(tParts)[main];
    const TValueStyle style = StyleFor(main, calculated);
    const TRange worst = tSpread.Worst(main);
    const TRange central = tSpread.Figures(main).central;
    const double ideal = IdealTiming(tParts)[main];
    // Two sentences, with every value in the style of the calculator's value, so the units match
    // the figures.
    const QString text =
        tr("95 % of such circuits give %1 between %2 and %3; every one between %4 and %5.")
            .arg(Symbol(main), style.Text(central.low), style.Text(central.high), style.Text(worst.low),
                 style.Text(worst.high))
        + QLatin1Char(' ')
        + tr("The calculator gives %1 = %2; an ideal chip gives %3 (%4).")
              .arg(Symbol(main), style.Text(calculated), style.Text(ideal), Difference(ideal, calculated));
    laReadOut->setText(text);
    laReadOut->setAccessibleName(SpokenText(text));

    const std::optional<double> value = Measured();
    if (value) {
        // PlaceMeasured gives the part of the spread the value falls in and the percentile below
        // it.
        const TMeasuredSpot spot = PlaceMeasured(tSpread, *value);
        // Typed as a period, an oscillator is placed by its frequency: the
        // share of shorter periods is that of higher frequencies.
        const bool time = cobUMeasured->currentIndex() < FirstFrequencyUnit;
        // Inverted when the spread is of frequency but a time was typed. The sentence then speaks
        // of T, uses the period's style, and turns the value back into a period.
        const bool inverted = main == Q::Frequency && time;
        const double shown = inverted ? 1 / *value : *value;
        const QString symbol = inverted ? QStringLiteral("T") : Symbol(main);
        const TValueStyle measuredStyle = inverted ? StyleFor(Q::Period, CalculatedTiming(tParts)[Q::Period]) : style;
        // The share flips with the inversion: 30 % of circuits below the frequency means "70.0 %"
        // below the period.
        const QString share = Percent(Decimal(inverted ? 100 - spot.percentile : spot.percentile, 1));
        switch (spot.place) {
        case TMeasuredPlace::Central:
            sPlace = tr("Your measurement %1 = %2 lies within the central 95 % of such circuits; %3 of them give less.")
                         .arg(symbol, measuredStyle.Text(shown), share);
            break;
        case TMeasuredPlace::Outer:
            sPlace = tr("Your measurement %1 = %2 lies in the outer 5 %, but within what these parts can give; %3 of "
                        "such circuits give less.")
                         .arg(symbol, measuredStyle.Text(shown), share);
            break;
        case TMeasuredPlace::Outside:
            sPlace = tr("Your measurement %1 = %2 is outside what these parts can give (%3 of such circuits give "
                        "less): check the values, the wiring or the supply.")
                         .arg(symbol, measuredStyle.Text(shown), share);
            break;
        }
    } else if (!edMeasured->text().trimmed().isEmpty()) {
        // Text that Measured rejects, such as a sign or a zero, gets a hint instead of a
        // placement.
        sPlace = tr("Type the measured value as a number, its unit after it or in the box beside.");
    }
    laPlace->setText(sPlace);
    // When there is no placement, the accessible name says what the label is for.
    laPlace->setAccessibleName(sPlace.isEmpty() ? tr("Where your measurement lies") : SpokenText(sPlace));
    // Announced only when asked and when the window is visible; a tolerance box's choice is spoken
    // first.
    if (announce && isVisible())
        Announce(this, SpokenText(sChoice.isEmpty() ? text : sChoice + QLatin1Char(' ') + text));
}

QString TfTolerance::ReadOut() const
{
    return laReadOut->text();
}

QStringList TfTolerance::Caption() const
{
    QStringList lines;
    // Without usable values there is no caption, and the picture is the bare histogram.
    if (!bValid)
        return lines;
    lines << laCircuit->text();
    // An unchecked chip error is written "not included" rather than ±0 %.
    const QString chip = tTolerances.chip > 0 ? Plusminus(tTolerances.chip) : tr("not included");
    // The tolerances and the number of drawn circuits share one line.
    lines << tr("Resistors %1, capacitor %2, the chip's own timing error %3.")
                     .arg(Plusminus(tTolerances.r), Plusminus(tTolerances.c), chip)
                 + QLatin1Char(' ') + tr("%n circuits drawn.", nullptr, tSpread.draws);
    lines << laReadOut->text();
    if (!sPlace.isEmpty())
        lines << sPlace;
    return lines;
}

void TfTolerance::btCopyClick()
{
    const QStringList caption = Caption();
    const QSize size = imHistogram->RenderSize(caption);
    // The image is sized in device pixels while the painting uses logical ones, so a high-density
    // screen gets a sharp copy.
    QImage image(size * devicePixelRatio(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio());
    image.fill(Qt::white);
    QPainter painter(&image);
    imHistogram->Render(painter, size, caption);
    // Painting is ended before the image goes to the clipboard.
    painter.end();
    QGuiApplication::clipboard()->setImage(image);
    Announce(this, tr("Picture copied"));
}

void TfTolerance::btSavePictureClick()
{
    // Starts in the last folder used and proposes tolerances.png.
    QFileDialog dialog(this, tr("Save picture"), QDir(sFolder).filePath(QStringLiteral("tolerances.png")));
    dialog.setObjectName(QStringLiteral("dlSave"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({PngFilter(), SvgFilter()});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // Choosing the SVG filter makes the appended suffix svg; any other filter makes it png.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter == SvgFilter() ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    // A cancelled dialog, or one with no file, does nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().constFirst();
    // The folder is remembered for the next save even if writing then fails.
    sFolder = QFileInfo(file).absolutePath();
    SavePicture(file);
}

// Renders with the same caption and size as the copy does. An empty text from WritePicture means
// success; otherwise the reason it gives is shown in an error message. The result tells callers
// whether the file was written.
bool TfTolerance::SavePicture(const QString& fileName)
{
    const QStringList caption = Caption();
    const QSize size = imHistogram->RenderSize(caption);
    const QString why = WritePicture(fileName, size, devicePixelRatio(), windowTitle(),
                                     [&](QPainter& painter) { imHistogram->Render(painter, size, caption); });
    if (why.isEmpty()) {
        Announce(this, tr("Picture saved as %1").arg(QFileInfo(fileName).fileName()));
        return true;
    }
    ShowMessage(this, tr("Save picture"),
                tr("The picture could not be saved as \"%1\": %2.").arg(QDir::toNativeSeparators(fileName), why),
                TMessageKind::Error);
    return false;
}
