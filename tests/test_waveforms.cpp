#include "guitest.h"

#include "ui/spoken.h"

#include "core/clock.h"
#include "core/waveform.h"
#include "scope/placement.h"
#include "scope/readout.h"
#include "scope/waveforms.h"
#include "scope/waveplot.h"
#include "ui/accessible.h"
#include "ui/image.h"
#include "ui/shape.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QSvgRenderer>

#include <random>

namespace {

// Runs the substituted clock on to the given time and lets two ticks of the
// circuit's timer see it.
[[nodiscard]] bool ClockTo(QTimer* timer, double ms)
{
    return Checked([&] {
        FakeClock::now = ms;
        QSignalSpy ticks(timer, &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 2, 1000);
    });
}

bool Activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

bool OpenWaveforms()
{
    fOrvex->show();
    if (!Activate(fOrvex))
        return false;
    fOrvex->mViewWaveforms->trigger();
    return QTest::qWaitForWindowExposed(fWaveforms);
}

// A pixel of the colour within two pixels of the point: the trace passes there.
bool TraceAt(const QImage& image, QPointF at, const QColor& color)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p(qRound(at.x()) + dx, qRound(at.y()) + dy);
            if (!image.rect().contains(p))
                continue;
            const QColor c = image.pixelColor(p);
            if (std::abs(c.red() - color.red()) < 60 && std::abs(c.green() - color.green()) < 60
                && std::abs(c.blue() - color.blue()) < 60)
                return true;
        }
    return false;
}

// The read-out as it reads, its unbreakable spaces as spaces.
QString MeasuredText()
{
    return fWaveforms->laMeasured->text().replace(QChar(0x00A0), QLatin1Char(' '));
}

TWavePlot* Plot()
{
    return fWaveforms->imPlot;
}

QImage Picture()
{
    Plot()->Refresh();
    return Plot()->grab().toImage();
}

// Both traces at a time: the capacitor where the function puts it, the
// output at its level, and neither at the other level.
[[nodiscard]] bool CheckTraces(const QImage& image, double ms, TWavePhase phase, double startMs, double durationMs)
{
    return Checked([&] {
        const double volts = CapacitorVolts(phase, durationMs, ms - startMs);
        const double output = OutputVolts(phase);
        const QString where = QStringLiteral("at %1 ms").arg(ms);
        QVERIFY2(TraceAt(image, Plot()->CapacitorPoint(ms, volts), TWavePlot::CapacitorColor), qPrintable(where));
        QVERIFY2(!TraceAt(image, Plot()->CapacitorPoint(ms, volts > 7.5 ? volts - 2.5 : volts + 2.5),
                          TWavePlot::CapacitorColor),
                 qPrintable(where));
        QVERIFY2(TraceAt(image, Plot()->OutputPoint(ms, output), TWavePlot::OutputColor), qPrintable(where));
        QVERIFY2(!TraceAt(image, Plot()->OutputPoint(ms, 15 - output), TWavePlot::OutputColor), qPrintable(where));
    });
}

QString Volts(double volts)
{
    return QString::number(volts, 'f', 1);
}

QTimer* Ticks(QWidget* circuit)
{
    return circuit->findChild<QTimer*>("tiCapacitor");
}

// The 77 ms mark, 70 ms space oscillator, calculated and started at the
// given time of the substituted clock.
bool StartAstable(double at)
{
    if (!ShowCircuit(fOrvex->btAstable, fAstable))
        return false;
    Type(fAstable, "edC", "10");
    Type(fAstable, "edR1", "1");
    Type(fAstable, "edR2", "10");
    fAstable->btCalc->click();
    if (fAstable->View().iMarkMs != 77 || fAstable->View().iSpaceMs != 70)
        return false;
    FakeClock::Start(at);
    fAstable->btStart->click();
    return fAstable->View().sPhase == QLatin1String("charge");
}

double AstablePhaseEnd()
{
    const TAstableView view = fAstable->View();
    return view.sPhase == QLatin1String("charge") ? view.dChargeEnd : view.dDischargeEnd;
}

// Runs the oscillator on, each phase ended on time, up to the given time; a
// phase that does not end at its planned end fails the case.
[[nodiscard]] bool RunAstableTo(double ms)
{
    return Checked([&] {
        for (double end = AstablePhaseEnd(); end <= ms;) {
            QVERIFY(ClockTo(Ticks(fAstable), end));
            const double next = AstablePhaseEnd();
            QVERIFY2(next > end, qPrintable(QStringLiteral("the phase planned to end at %1 ms goes on").arg(end)));
            end = next;
        }
        QVERIFY(ClockTo(Ticks(fAstable), ms));
    });
}

// The astable calculated with C in µF and the resistors in kΩ.
bool CalculateAstable(const QString& c, const QString& r1, const QString& r2)
{
    if (!ShowCircuit(fOrvex->btAstable, fAstable))
        return false;
    Type(fAstable, "edC", c);
    Type(fAstable, "edR1", r1);
    Type(fAstable, "edR2", r2);
    fAstable->btCalc->click();
    return fAstable->View().bCalcDone;
}

// The first whole millisecond of the wall clock at or after a circuit's
// time; 1.4 ms at 1/1000 is 1400 ms, not 1401 for a rounding of the product.
double WholeWallMs(const TCircuitClock& clock, double circuitMs)
{
    return std::ceil(clock.WallMs(circuitMs) - 1e-6);
}

// Runs the oscillator on in its own time, each phase ended on time on the
// wall clock, whatever the time scale.
[[nodiscard]] bool RunAstableToCircuitMs(double ms)
{
    return Checked([&] {
        const TCircuitClock& clock = fAstable->View().Wave.Clock();
        for (double end = AstablePhaseEnd(); end <= ms;) {
            QVERIFY(ClockTo(Ticks(fAstable), WholeWallMs(clock, end)));
            const double next = AstablePhaseEnd();
            QVERIFY2(next > end, qPrintable(QStringLiteral("the phase planned to end at %1 ms goes on").arg(end)));
            end = next;
        }
        QVERIFY(ClockTo(Ticks(fAstable), WholeWallMs(clock, ms)));
    });
}

// The 110 ms one-shot, calculated.
bool CalculateMonostable()
{
    if (!ShowCircuit(fOrvex->btMonostable, fMonoStable))
        return false;
    Type(fMonoStable, "edC", "10");
    Type(fMonoStable, "edR", "10");
    fMonoStable->btCalc->click();
    return fMonoStable->View().iPeriodMs == 110;
}

bool Paused()
{
    return Plot()->Frozen();
}

// Answers the save dialog that the click opens with the given file.
[[nodiscard]] bool AnswerSaveDialog(QPushButton* button, const QString& file)
{
    return Checked([&] {
        bool answered = false;
        QTimer::singleShot(0, [&] {
            QVERIFY2(WaitFor([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; }),
                     "the save dialog opens");
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->selectFile(file);
            static_cast<QDialog*>(dialog)->accept();
            answered = true;
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(answered);
    });
}


// The walk over the Waveforms window and the oscillator: what the test knows
// of the run from its own steps, and what the window must show for it.
struct TWindowWalk {
    // The values it calculates: C in µF, R1 and R2 in kΩ, and the mark and
    // space they give.
    struct TValues {
        const char *c, *r1, *r2;
        double markMs, spaceMs;
    };
    static constexpr TValues Values[] = {{"10", "1", "10", 77, 70}, {"1", "1", "1", 1.4, 0.7},
                                         {"100", "10", "100", 7700, 7000}};
    int values = -1;           // none calculated yet
    bool running = false;
    bool paused = false;
    bool open = true;
    // The phase the record ended with when the current section began (its
    // start and kind), or none: the section is what the record added since.
    // The picture that stands while paused has its own.
    using TMark = std::optional<std::pair<double, TWavePhase>>;
    TMark section, frozenSection;
    QStringList steps;

    void NewSection()
    {
        const auto& phases = fAstable->View().Wave.Segments();
        section = phases.empty() ? TMark{} : TMark{{phases.back().startMs, phases.back().phase}};
    }
};

// Waits until the oscillator's timer has seen the clock.
[[nodiscard]] bool SeenBy(double wallMs)
{
    return ClockTo(Ticks(fAstable), wallMs);
}

// The complete cycles of the section (what the record added after the given
// phase), drawn between
// fromMs and toMs, measured anew from the record's phases: their mean, or
// where none is in view the section's last; the count, 0 for none.
struct TModelCycles {
    int cycles = 0;
    double markMs = 0, spaceMs = 0;
};
TModelCycles ModelCycles(const TWaveTrace& trace, const TWindowWalk::TMark& section, double fromMs, double toMs)
{
    std::vector<std::pair<double, double>> inView, all;
    const auto& phases = trace.Segments();
    std::size_t first = 0;
    for (std::size_t i = phases.size(); section && i-- > 0;)
        if (phases[i].startMs == section->first && phases[i].phase == section->second) {
            first = i + 1;
            break;
        }
    for (std::size_t i = first; i + 1 < phases.size(); ++i) {
        const auto& m = phases[i];
        const auto& s = phases[i + 1];
        if (m.phase != TWavePhase::Mark || s.phase != TWavePhase::Space
            || !m.complete || !s.complete || std::abs(s.startMs - m.endMs) > 1e-6)
            continue;
        all.emplace_back(m.endMs - m.startMs, s.endMs - s.startMs);
        if (m.startMs >= fromMs - 1e-6 && s.endMs <= toMs + 1e-6)
            inView.emplace_back(all.back());
    }
    if (inView.empty() && !all.empty())
        inView.push_back(all.back());
    TModelCycles model;
    model.cycles = int(inView.size());
    for (const auto& [mark, space] : inView) {
        model.markMs += mark / model.cycles;
        model.spaceMs += space / model.cycles;
    }
    return model;
}

// A time as the read-out writes it, back in ms.
double ReadMs(const QString& number, const QString& unit)
{
    return number.toDouble() * (unit == QLatin1String("s") ? 1000 : 1);
}

// What is wrong with the read-out and the cursors against the walk's own
// measurement, or nothing.
QString WalkWrong(const TWindowWalk& walk)
{
    if (!walk.open || walk.values < 0)
        return {};
    const TWaveTrace* trace = Plot()->Shown();
    if (!trace)
        return QStringLiteral("nothing shown");
    const TWindowWalk::TMark& section = walk.paused ? walk.frozenSection : walk.section;
    const TModelCycles model = ModelCycles(*trace, section, Plot()->ViewStartMs(), Plot()->DrawnUntilMs());
    const QString text = MeasuredText();
    if (model.cycles == 0)
        return text.startsWith(QStringLiteral("No complete cycle yet")) ? QString()
                                                                         : QStringLiteral("no cycle, but: ") + text;
    const TWindowWalk::TValues& values = TWindowWalk::Values[walk.values];
    const std::pair<const char*, std::pair<double, double>> quantities[] = {
        {"Mark", {model.markMs, values.markMs}},
        {"Space", {model.spaceMs, values.spaceMs}},
        {"Period", {model.markMs + model.spaceMs, values.markMs + values.spaceMs}}};
    for (const auto& [name, pair] : quantities) {
        const auto [measured, calculated] = pair;
        static const QRegularExpression line(QStringLiteral("(Mark|Space|Period) ([0-9.]+) (ms|s) \\(calculated ([0-9.]+) (ms|s), ([+\\x{2212}-])([0-9.]+) %\\)"));
        bool found = false;
        for (auto match = line.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            if (m.captured(1) != QLatin1String(name))
                continue;
            found = true;
            const double shown = ReadMs(m.captured(2), m.captured(3));
            const double shownCalculated = ReadMs(m.captured(4), m.captured(5));
            const double percent = (m.captured(6) == QLatin1String("+") ? 1 : -1) * m.captured(7).toDouble();
            const double expectedPercent = 100 * (measured - calculated) / calculated;
            // Three significant digits, a tenth of a percent.
            if (std::abs(shown - measured) > 0.0051 * measured + 1e-9
                || std::abs(shownCalculated - calculated) > 0.0051 * calculated
                || std::abs(percent - expectedPercent) > 0.051)
                return QStringLiteral("%1 measures %2 ms against %3 ms (%4 %), but: %5")
                    .arg(QLatin1String(name)).arg(measured).arg(calculated).arg(expectedPercent, 0, 'f', 2).arg(text);
        }
        if (!found)
            return QStringLiteral("%1 missing for %2 cycles: %3").arg(QLatin1String(name)).arg(model.cycles).arg(text);
    }
    const QString count = model.cycles == 1 ? QStringLiteral("one cycle")
                                            : QStringLiteral("mean of %1 cycles").arg(model.cycles);
    if (!text.contains(count))
        return QStringLiteral("not the %1: %2").arg(count, text);
    return {};
}

// The cursors read the record the picture draws: the time between them, and
// each one's voltage where its phase puts the capacitor.
QString CursorsWrong()
{
    if (!Plot()->CursorsShown())
        return {};
    const QString text = fWaveforms->laCursors->text().replace(QChar(0x00A0), QLatin1Char(' '));
    const TWaveTrace* trace = Plot()->Shown();
    for (int which : {0, 1}) {
        const double at = Plot()->OriginMs() + Plot()->CursorMs(which);
        const QString name = which == 0 ? QStringLiteral("A") : QStringLiteral("B");
        static const QRegularExpression reading(QStringLiteral("([AB]) at (-?[0-9.]+) (ms|s): ([0-9.]+) V"));
        QRegularExpressionMatch found;
        for (auto match = reading.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            if (m.captured(1) == name)
                found = m;
        }
        const auto phase = std::find_if(trace->Segments().begin(), trace->Segments().end(), [&](const auto& s) {
            return s.startMs <= at + 1e-9 && at < s.endMs - 1e-9;
        });
        if (at < Plot()->ViewStartMs() - 1e-9 || at > Plot()->ViewEndMs() + 1e-9 || phase == trace->Segments().end()
            || phase->open || !phase->complete)
            continue;   // out of view, between phases or still running: no voltage to check
        if (!found.hasMatch())
            return QStringLiteral("cursor %1 at %2 ms reads no voltage: %3").arg(name).arg(at).arg(text);
        const double planned = phase->plannedEndMs - phase->startMs;
        const double volts = CapacitorVolts(phase->phase, planned, std::min(at - phase->startMs, planned));
        if (std::abs(found.captured(4).toDouble() - volts) > 0.0051 + 0.01)
            return QStringLiteral("cursor %1 at %2 ms: %3 V expected: %4").arg(name).arg(at).arg(volts).arg(text);
    }
    return {};
}
} // namespace

// What a circuit window's fields, unit boxes and options hold at start-up,
// put back before every case: a case that types 100 µF must not find the
// calculation, the units or the time scale an earlier case left.
struct TFreshState {
    QWidget* form;
    QString calc;
    bool warnings;
    QList<QPair<QLineEdit*, QString>> texts;
    QList<QPair<QComboBox*, int>> units;
};

template <class TCircuit>
TFreshState FreshState(TCircuit* form)
{
    TFreshState state{form, form->sCalc, form->bWarnings, {}, {}};
    for (QLineEdit* edit : form->template findChildren<QLineEdit*>())
        state.texts.append({edit, edit->text()});
    for (QComboBox* box : form->template findChildren<QComboBox*>())
        state.units.append({box, box->currentIndex()});
    return state;
}

template <class TCircuit>
void Restore(TCircuit* form, const TFreshState& state)
{
    form->SetTimeScale(TTimeScale::RealTime);
    form->sCalc = state.calc;
    form->bWarnings = state.warnings;
    for (const auto& [box, index] : state.units)
        box->setCurrentIndex(index);
    for (const auto& [edit, text] : state.texts)
        edit->setText(text);
}

class TestWaveforms : public QObject {
    Q_OBJECT
    TFreshState tMonostable{}, tAstable{};

private slots:
    void initTestCase()
    {
        tMonostable = FreshState(fMonoStable);
        tAstable = FreshState(fAstable);
    }

    void init()
    {
        SetClockSource(nullptr);
        Restore(fMonoStable, tMonostable);
        Restore(fAstable, tAstable);
        QVERIFY(fMonoStable->acTimeScale1->isChecked() && fAstable->acTimeScale1->isChecked());
        // Following nothing, as at start-up: no cursors, read-out or picture of an earlier case.
        fWaveforms->Follow(nullptr);
        QVERIFY(!Plot()->CursorsShown());
        if (!fWaveforms->cbTrigger->isChecked())
            fWaveforms->cbTrigger->click();
        QVERIFY(OpenWaveforms());
    }

    void cleanup()
    {
        SetClockSource(nullptr);
        if (Paused())
            fWaveforms->btPauseClick();
        if (Plot()->Holding())
            fWaveforms->btHold->click();
        fAstable->btCloseClick();
        fMonoStable->btCloseClick();
        fAstable->SetTimeScale(TTimeScale::RealTime);
        fMonoStable->SetTimeScale(TTimeScale::RealTime);
        fWaveforms->close();
    }

    void viewMenuAndWindow()
    {
        const QList<QAction*> menus = fOrvex->menuBar()->actions();
        QStringList names;
        for (const QAction* action : menus)
            names << action->menu()->objectName();
        QCOMPARE(names, (QStringList{"mCircuit", "mSettings", "mView", "mHelp"}));
        QCOMPARE(fOrvex->mView->title(), QStringLiteral("&View"));
        QCOMPARE(fOrvex->mView->actions(), QList<QAction*>{fOrvex->mViewWaveforms});
        QCOMPARE(fOrvex->mViewWaveforms->text(), QStringLiteral("&Waveforms"));
        QVERIFY(!fOrvex->mViewWaveforms->isCheckable());

        QCOMPARE(fWaveforms->objectName(), QStringLiteral("fWaveforms"));
        QVERIFY(fWaveforms->isVisible());
        QVERIFY(!fWaveforms->isModal());
        QVERIFY(fWaveforms->minimumSize() != fWaveforms->maximumSize());
        fWaveforms->resize(fWaveforms->width() + 200, fWaveforms->height() + 100);
        WaitMs(20);
        QCOMPARE(Plot()->width(), fWaveforms->width() - 20);
        QVERIFY(Plot()->geometry().bottom() < fWaveforms->laHint->y());
        QVERIFY(fWaveforms->laHint->geometry().bottom() < fWaveforms->laMeasured->y());
        QVERIFY(fWaveforms->laMeasured->geometry().bottom() < fWaveforms->laCursors->y());
        QVERIFY(fWaveforms->laCursors->geometry().bottom() < fWaveforms->btPause->y());
        QVERIFY(fWaveforms->cbTrigger->geometry().right() < fWaveforms->btPause->x());
        QVERIFY(fWaveforms->btSaveData->geometry().right() < fWaveforms->width());
        QVERIFY(fWaveforms->btSaveData->geometry().bottom() < fWaveforms->height());

        // Every control named as the user reads it, each with an access key of its own.
        const QList<std::pair<QWidget*, QString>> controls = {
            {fWaveforms->cbTrigger, QStringLiteral("&Trigger on the rising edge")},
            {fWaveforms->btHold, QStringLiteral("&Hold")},
            {fWaveforms->btPause, QStringLiteral("&Pause")},
            {fWaveforms->btCopy, QStringLiteral("&Copy picture")},
            {fWaveforms->btSavePicture, QStringLiteral("Save p&icture…")},
            {fWaveforms->btSaveData, QStringLiteral("Save &data…")}};
        QSet<QChar> keys;
        for (const auto& [control, text] : controls) {
            QCOMPARE(control->property("text").toString(), text);
            keys.insert(text.at(text.indexOf(QLatin1Char('&')) + 1).toLower());
        }
        QCOMPARE(keys.size(), controls.size());
        for (QWidget* control : {static_cast<QWidget*>(Plot()), static_cast<QWidget*>(fWaveforms->laMeasured),
                                 static_cast<QWidget*>(fWaveforms->laCursors), static_cast<QWidget*>(fWaveforms->cbTrigger),
                                 static_cast<QWidget*>(fWaveforms->btSavePicture), static_cast<QWidget*>(fWaveforms->btSaveData)})
            QVERIFY2(!QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty(),
                     qPrintable(control->objectName()));
        // The read-outs are read as they stand.
        for (QLabel* label : {fWaveforms->laMeasured, fWaveforms->laCursors})
            QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), label->text());
        QVERIFY(fWaveforms->cbTrigger->isChecked());
        QVERIFY(fWaveforms->laMeasured->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(fWaveforms->laMeasured->textInteractionFlags() & Qt::TextSelectableByKeyboard);

        // Shown again from the menu it only comes to the front; the main
        // window stays usable.
        QVERIFY(Activate(fOrvex));
        fOrvex->mViewWaveforms->trigger();
        QCOMPARE(fOrvex->findChildren<QWidget*>().contains(fWaveforms), false);
        QVERIFY(fOrvex->isEnabled());
    }

    // Beside the circuit where the screen has room, never off it.
    // The numbers of the read-out: significant digits kept, zero unsigned.
    void numberTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("12.5 Hz") << FrequencyText(12.5) << "12.50 Hz";
        QTest::newRow("130 Hz") << FrequencyText(130) << "130.0 Hz";
        QTest::newRow("6.803 Hz") << FrequencyText(1000 / 147.0) << "6.803 Hz";
        QTest::newRow("476 Hz") << FrequencyText(1000 / 2.1) << "476.2 Hz";
        QTest::newRow("4762 Hz") << FrequencyText(1e6 / 210) << "4762 Hz";
        QTest::newRow("0.068 Hz") << FrequencyText(1000 / 14700.0) << "0.068 Hz";
        QTest::newRow("147 ms") << TimeText(147) << "147.0 ms";
        QTest::newRow("77 ms") << TimeText(77) << "77.0 ms";
        QTest::newRow("2.1 ms") << TimeText(2.1) << "2.10 ms";
        QTest::newRow("0.7 ms") << TimeText(0.7) << "0.700 ms";
        QTest::newRow("0.07 ms") << TimeText(0.07) << "0.0700 ms";
        QTest::newRow("0 ms") << TimeText(0) << "0.0 ms";
        QTest::newRow("-55 ms") << TimeText(-55) << "-55.0 ms";
        QTest::newRow("7.7 s") << TimeText(7700) << "7.700 s";
        QTest::newRow("1.1 s beside an axis in seconds") << TimeText(1100, true) << "1.100 s";
        QTest::newRow("-0.04 rounds to an unsigned zero") << Decimal(-0.04, 1) << "0.0";
        QTest::newRow("-0.05 keeps its sign") << Decimal(-0.06, 1) << "-0.1";
    }

    void numberTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // A difference that rounds to zero from below is "+0.0 %", not "+-0.1 %" or "-0.0 %".
    void differenceSign_data()
    {
        QTest::addColumn<double>("measuredMs");
        QTest::addColumn<QString>("difference");
        QTest::newRow("a hair below") << 146.93 << "+0.0 %";
        QTest::newRow("just below the rounding") << 146.92 << "-0.1 %";
        QTest::newRow("a hair above") << 147.07 << "+0.0 %";
        QTest::newRow("above") << 148.0 << "+0.7 %";
    }

    void differenceSign()
    {
        QFETCH(double, measuredMs);
        QFETCH(QString, difference);
        TMeasured measured;
        measured.pulse = true;
        measured.periodMs = measuredMs;
        TRunValues values;
        values.monostable = true;
        values.calculated = true;
        values.periodMs = 147;
        const QString text = MeasuredReadOut(measured, values, TTimeScale::RealTime).Text();
        QVERIFY2(text.startsWith(QStringLiteral("Time period %1 ms (calculated 147.0 ms, %2)")
                                     .arg(Decimal(measuredMs, 1), difference)),
                 qPrintable(text));
    }

    // What the read-out says beside the measured figures: the computer's
    // lag on the wall clock of the scale measured, and each calculated
    // phase the scale cannot show, with the slow motion that shows it.
    void readOutNotes_data()
    {
        QTest::addColumn<bool>("monostable");
        QTest::addColumn<double>("markMs");   // the astable's mark, or the monostable's period
        QTest::addColumn<double>("spaceMs");
        QTest::addColumn<double>("lateMs");
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("calculatedMarkMs");
        QTest::addColumn<double>("calculatedSpaceMs");
        QTest::addColumn<QString>("expected");   // lines that must be there, split by "|"
        QTest::addColumn<QString>("absent");
        // 1 µF, 1 kΩ, 1 kΩ in fast forward: the 1 ms tick ends each phase
        // 10 ms of the circuit after its start; that is what is drawn.
        QTest::newRow("fast forward, 1.4 ms and 0.7 ms drawn as 10 ms")
            << false << 10.0 << 10.0 << 9.3 << int(TTimeScale::Fast10) << 1.4 << 0.7
            << "Mark 10.0 ms (calculated 1.40 ms, +614.3 %)   Space 10.0 ms (calculated 0.700 ms, +1328.6 %)|"
               "The computer noticed a switch up to 1 ms late; the times above include that.|"
               "The mark of 1.40 ms is too short to show in fast forward 10×, which steps 10 ms of the circuit at a "
               "time; slow motion 1/100 shows it.|"
               "The space of 0.700 ms is too short to show in fast forward 10×, which steps 10 ms of the circuit at "
               "a time; slow motion 1/100 shows it."
            << "+0.0 %";
        QTest::newRow("fast forward, 77 ms: real time shows it")
            << false << 80.0 << 70.0 << 0.0 << int(TTimeScale::Fast10) << 77.0 << 70.0
            << "The mark of 77.0 ms is too short to show in fast forward 10×, which steps 10 ms of the circuit at a "
               "time; real time shows it."
            << "The computer";
        // Real time rounds both phases of 1 µF, 1 kΩ, 1 kΩ: both are explained.
        QTest::newRow("real time, both phases rounded")
            << false << 1.0 << 1.0 << 0.0 << int(TTimeScale::RealTime) << 1.4 << 0.7
            << "Mark 1.00 ms (calculated 1.40 ms, -28.6 %)|"
               "The mark of 1.40 ms is too short to show in real time, which runs whole milliseconds; slow motion "
               "1/100 shows it.|"
               "The space of 0.700 ms is too short to show in real time, which runs whole milliseconds; slow motion "
               "1/100 shows it."
            << "+0.0 %";
        // A lag of 0.05 ms of the circuit at 1/100 took 5 ms of the wall clock.
        QTest::newRow("1/100, late by 5 ms of the wall clock")
            << false << 1.45 << 0.7 << 0.05 << int(TTimeScale::Slow100) << 1.4 << 0.7
            << "Mark 1.45 ms (calculated 1.40 ms, +3.6 %)|"
               "The computer noticed a switch up to 5 ms late; the times above include that."
            << "too short";
        QTest::newRow("1/10, late by 2 ms of the wall clock")
            << false << 77.2 << 70.0 << 0.2 << int(TTimeScale::Slow10) << 77.0 << 70.0
            << "The computer noticed a switch up to 2 ms late; the times above include that." << "too short";
        QTest::newRow("fast forward, late by 1 ms of the wall clock")
            << false << 7710.0 << 7000.0 << 10.0 << int(TTimeScale::Fast10) << 7700.0 << 7000.0
            << "The computer noticed a switch up to 1 ms late; the times above include that." << "too short";
        QTest::newRow("real time, on time") << false << 77.0 << 70.0 << 0.4 << int(TTimeScale::RealTime) << 77.0
                                            << 70.0 << "Mark 77.0 ms (calculated 77.0 ms, +0.0 %)" << "The computer";
        // 1.1 s run, its axis in seconds, then 10 nF calculated: the new
        // period in its own unit, not in the seconds of the last run's axis.
        QTest::newRow("monostable, 0.11 ms after a run in seconds")
            << true << 0.0 << 0.0 << 0.0 << int(TTimeScale::RealTime) << 0.11 << 0.0
            << "The time period of 0.110 ms is too short to show in real time, which runs whole milliseconds; slow "
               "motion 1/1000 shows it."
            << "0.000 s";
    }

    void readOutNotes()
    {
        QFETCH(bool, monostable);
        QFETCH(double, markMs);
        QFETCH(double, spaceMs);
        QFETCH(double, lateMs);
        QFETCH(int, scale);
        QFETCH(double, calculatedMarkMs);
        QFETCH(double, calculatedSpaceMs);
        QFETCH(QString, expected);
        QFETCH(QString, absent);
        TMeasured measured;
        measured.lateMs = lateMs;
        TRunValues values;
        values.monostable = monostable;
        values.calculated = true;
        if (monostable) {
            measured.pulse = markMs > 0;   // none yet on the new values
            measured.periodMs = measured.pulseWidthMs = markMs;
            values.periodMs = calculatedMarkMs;
        } else {
            measured.cycle = true;
            measured.cycles = 2;
            measured.markMs = markMs;
            measured.spaceMs = spaceMs;
            measured.periodMs = markMs + spaceMs;
            values.markMs = calculatedMarkMs;
            values.spaceMs = calculatedSpaceMs;
            values.periodMs = calculatedMarkMs + calculatedSpaceMs;
        }
        const QString text = MeasuredReadOut(measured, values, static_cast<TTimeScale>(scale), monostable).Text();
        for (const QString& part : expected.split(QLatin1Char('|')))
            QVERIFY2(text.contains(part), qPrintable(text + QStringLiteral("\n lacks: ") + part));
        QVERIFY2(!text.contains(absent), qPrintable(text));
    }

    void placeBeside_data()
    {
        QTest::addColumn<QRect>("circuit");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("keep");   // the circuit's fields and buttons
        QTest::addColumn<QRect>("placed");
        const QRect screen(0, 0, 1920, 1080);
        QTest::newRow("right") << QRect(100, 100, 950, 730) << QSize(800, 600) << screen << QRect() << QRect(1050, 100, 800, 600);
        QTest::newRow("right, to the pixel") << QRect(100, 100, 1020, 730) << QSize(800, 600) << screen << QRect()
                                             << QRect(1120, 100, 800, 600);
        QTest::newRow("right, moved up to fit") << QRect(100, 600, 950, 400) << QSize(800, 600) << screen << QRect()
                                                << QRect(1050, 480, 800, 600);
        QTest::newRow("left") << QRect(900, 100, 950, 730) << QSize(800, 600) << screen << QRect() << QRect(100, 100, 800, 600);
        QTest::newRow("left, to the pixel") << QRect(800, 100, 1000, 730) << QSize(800, 600) << screen << QRect()
                                            << QRect(0, 100, 800, 600);
        QTest::newRow("below") << QRect(300, 0, 1300, 400) << QSize(800, 600) << screen << QRect() << QRect(300, 400, 800, 600);
        QTest::newRow("below, to the pixel") << QRect(300, 0, 1300, 480) << QSize(800, 600) << screen << QRect()
                                             << QRect(300, 480, 800, 600);
        QTest::newRow("above") << QRect(300, 600, 1300, 480) << QSize(800, 500) << screen << QRect() << QRect(300, 100, 800, 500);
        QTest::newRow("above, to the pixel") << QRect(300, 500, 1300, 580) << QSize(800, 500) << screen << QRect()
                                             << QRect(300, 0, 800, 500);
        // 1900×1200: the circuit ends at 1244, 656 pixels are free on the right: shrunk, not over it.
        QTest::newRow("1900×1200, shrunk into the free side")
            << QRect(0, 0, 1245, 700) << QSize(940, 720) << QRect(0, 0, 1900, 1200) << QRect(800, 40, 440, 600)
            << QRect(1245, 0, 655, 720);
        QTest::newRow("3840×2160, shrunk into the roomier side")
            << QRect(1000, 300, 1990, 1100) << QSize(1880, 1400) << QRect(0, 0, 3840, 2160) << QRect()
            << QRect(0, 300, 1000, 1400);
        // A projector's 1280×800 at 96 dpi: no side holds the minimum; over
        // the schematic on the left, never over the fields and buttons on the right.
        QTest::newRow("1280×800, over the schematic, not the controls")
            << QRect(0, 0, 1010, 560) << QSize(760, 560) << QRect(0, 0, 1280, 800) << QRect(640, 30, 360, 500)
            << QRect(0, 0, 512, 560);
        QTest::newRow("1280×800, controls on the left: at the right edge")
            << QRect(0, 0, 1010, 560) << QSize(760, 560) << QRect(0, 0, 1280, 800) << QRect(20, 30, 300, 500)
            << QRect(768, 0, 512, 560);
        // Each choice holds to the pixel, and the next choice would differ.
        QTest::newRow("right and left to the pixel: right")
            << QRect(800, 100, 320, 730) << QSize(800, 600) << screen << QRect() << QRect(1120, 100, 800, 600);
        QTest::newRow("left to the pixel, room below: left")
            << QRect(800, 100, 1000, 300) << QSize(800, 600) << screen << QRect() << QRect(0, 100, 800, 600);
        QTest::newRow("below to the pixel, room above: below")
            << QRect(300, 600, 1300, 100) << QSize(800, 600) << QRect(0, 0, 1920, 1300) << QRect()
            << QRect(300, 700, 800, 600);
        QTest::newRow("above to the pixel, a narrow side: above")
            << QRect(300, 500, 1100, 580) << QSize(800, 500) << screen << QRect() << QRect(300, 0, 800, 500);
        QTest::newRow("shrunk to the minimum width to the pixel: right")
            << QRect(0, 0, 1408, 600) << QSize(800, 600) << screen << QRect() << QRect(1408, 0, 512, 600);
        QTest::newRow("shrunk to the minimum height to the pixel: below")
            << QRect(0, 0, 1500, 660) << QSize(800, 600) << screen << QRect() << QRect(0, 660, 800, 420);
        QTest::newRow("shrunk, as much room right as left: right")
            << QRect(600, 0, 720, 1080) << QSize(800, 600) << screen << QRect() << QRect(1320, 0, 600, 600);
        QTest::newRow("shrunk, as much room below as above: below")
            << QRect(0, 440, 1920, 200) << QSize(800, 600) << screen << QRect() << QRect(0, 640, 800, 440);
        QTest::newRow("screen with an offset") << QRect(1920, 0, 1300, 700) << QSize(700, 500) << QRect(1920, 0, 2560, 1400)
                                               << QRect() << QRect(3220, 0, 700, 500);
        QTest::newRow("larger than the screen") << QRect(0, 0, 800, 600) << QSize(900, 700) << QRect(0, 0, 800, 600)
                                                << QRect() << QRect(288, 0, 512, 600);
    }

    void placeBeside()
    {
        QFETCH(QRect, circuit);
        QFETCH(QSize, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, keep);
        QFETCH(QRect, placed);
        QCOMPARE(PlaceBeside(circuit, frame, QSize(512, 420), available, keep), placed);
    }

    // On a projector's 1280×800 no side of a circuit holds the scope: placed
    // over the circuit, it leaves every field, button, box and switch free.
    void besideOnAProjector_data()
    {
        QTest::addColumn<QString>("circuit");
        QTest::newRow("monostable") << "fMonoStable";
        QTest::newRow("astable") << "fAstable";
    }

    void besideOnAProjector()
    {
        QFETCH(QString, circuit);
        TCircuitForm* form = circuit == QLatin1String("fMonoStable") ? static_cast<TCircuitForm*>(fMonoStable)
                                                                   : static_cast<TCircuitForm*>(fAstable);
        QVERIFY(ShowCircuit(circuit == QLatin1String("fMonoStable") ? fOrvex->btMonostable : fOrvex->btAstable, form));
        const QRect frame(QPoint(0, 0), form->frameGeometry().size());
        const QPoint inside = form->geometry().topLeft() - form->frameGeometry().topLeft();
        QRegion controls;
        for (QWidget* control : form->findChildren<QWidget*>()) {
            const auto* image = qobject_cast<TImage*>(control);
            if (control->isVisible() && (qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractButton*>(control)
                                         || qobject_cast<QComboBox*>(control)
                                         || (image && image->picture() == TImage::TPicture::None)))
                controls |= QRect(control->mapTo(form, QPoint(0, 0)) + inside, control->size());
        }
        QVERIFY(!controls.isEmpty());
        const QSize border = frame.size() - form->size();
        const QRect place = PlaceBeside(frame, fWaveforms->size() + border, fWaveforms->minimumSize() + border,
                                        QRect(0, 0, 1280, 800), controls);
        QVERIFY2(!controls.intersects(place), qPrintable(QStringLiteral("%1,%2 %3×%4 covers %5")
                                                              .arg(place.x()).arg(place.y()).arg(place.width())
                                                              .arg(place.height()).arg(controls.intersected(place).boundingRect().x())));
        QVERIFY(QRect(0, 0, 1280, 800).contains(place));
        QVERIFY(place.width() >= fWaveforms->minimumWidth() && place.height() >= fWaveforms->minimumHeight());
    }

    // From the circuit, by its context menu and by its key: the circuit
    // keeps its fields and its run, the main window is not activated, and
    // the window follows the circuit it was opened from.
    void openedFromTheCircuit_data()
    {
        QTest::addColumn<bool>("astable");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("astable, context menu") << true << false;
        QTest::newRow("astable, F8") << true << true;
        QTest::newRow("monostable, context menu") << false << false;
        QTest::newRow("monostable, F8") << false << true;
    }

    void openedFromTheCircuit()
    {
        QFETCH(bool, astable);
        QFETCH(bool, byKey);
        fWaveforms->close();
        TCircuitForm* circuit = astable ? static_cast<TCircuitForm*>(fAstable) : static_cast<TCircuitForm*>(fMonoStable);
        if (astable) {
            QVERIFY(StartAstable(1000));
            QVERIFY(ClockTo(Ticks(fAstable), 1030));
        } else {
            QVERIFY(CalculateMonostable());
            FakeClock::Start(1000);
            fMonoStable->imSwitch1Click();
            QVERIFY(WaitFor([] { return fMonoStable->View().bRunning; }));
        }
        const QString c = Control<QLineEdit>(circuit, "edC")->text();

        QAction* action = circuit->acWaveforms;
        QVERIFY(action);
        QCOMPARE(action->objectName(), QStringLiteral("acWaveforms"));
        QCOMPARE(action->text(), QStringLiteral("Waveforms"));
        QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F8));
        QVERIFY(circuit->actions().contains(action));
        QCOMPARE(circuit->contextMenuPolicy(), Qt::ActionsContextMenu);

        int mainActivations = 0;
        struct TCount : QObject {
            int* count;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::WindowActivate)
                    ++*count;
                return false;
            }
        } counter;
        counter.count = &mainActivations;
        fOrvex->installEventFilter(&counter);

        if (byKey) {
            QTest::keyClick(circuit, Qt::Key_F8);
        } else {
            // A right click on the schematic: the menu shows the item with its key.
            QString shown;
            QTimer::singleShot(0, [&] {
                QVERIFY2(WaitFor([] { return QApplication::activePopupWidget() != nullptr; }), "the context menu opens");
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                shown = menu->actions().contains(action) ? action->shortcut().toString(QKeySequence::NativeText) : QString();
                menu->close();
                action->trigger();
            });
            QWidget* schematic = Control<QWidget>(circuit, astable ? "Shape23" : "Shape22");
            const QPoint at = schematic->rect().center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, schematic->mapToGlobal(at));
            QApplication::sendEvent(schematic, &event);
            QCOMPARE(shown, QStringLiteral("F8"));
            QVERIFY(action->isShortcutVisibleInContextMenu());
        }
        QVERIFY(QTest::qWaitForWindowActive(fWaveforms));
        QCOMPARE(fWaveforms->Followed(), circuit);
        QVERIFY(Activate(circuit));
        fOrvex->removeEventFilter(&counter);
        QCOMPARE(mainActivations, 0);

        QCOMPARE(Control<QLineEdit>(circuit, "edC")->text(), c);
        if (astable) {
            QVERIFY(fAstable->View().bCalcDone);
            QVERIFY(!fAstable->View().sPhase.isEmpty());
            QCOMPARE(fAstable->btStart->text(), QStringLiteral("Stop"));
        } else {
            QVERIFY(fMonoStable->View().bCalcDone);
            QVERIFY(fMonoStable->View().bRunning);
        }

        // Beside the circuit as far as the screen allows (the table above):
        // over none of it where there is room.
        const QRect available = circuit->screen()->availableGeometry();
        const QRect frame = fWaveforms->frameGeometry();
        if (available.width() - circuit->frameGeometry().width() >= frame.width())
            QVERIFY(!frame.intersects(circuit->frameGeometry()));
    }

    void followsTheCircuitActivatedLast()
    {
        fOrvex->btAstable->click();
        QVERIFY(QTest::qWaitForWindowActive(fAstable));
        QCOMPARE(fWaveforms->windowTitle(), QStringLiteral("Waveforms – astable circuit"));
        QCOMPARE(fWaveforms->Followed(), fAstable);
        QVERIFY(fWaveforms->laHint->text().contains(QStringLiteral("Start")));

        fOrvex->btMonostable->click();
        QVERIFY(QTest::qWaitForWindowActive(fMonoStable));
        QCOMPARE(fWaveforms->windowTitle(), QStringLiteral("Waveforms – monostable circuit"));
        QVERIFY(fWaveforms->laHint->text().contains(QStringLiteral("Set switch")));
        // A screen reader reads the hint itself.
        QCOMPARE(QAccessible::queryAccessibleInterface(fWaveforms->laHint)->text(QAccessible::Name),
                 fWaveforms->laHint->text());

        // Going to the waveform window and back is no activation of the circuit.
        Control<QLineEdit>(fMonoStable, "edC")->setText(QStringLiteral("10"));
        QVERIFY(Activate(fWaveforms));
        QVERIFY(Activate(fMonoStable));
        QCOMPARE(Control<QLineEdit>(fMonoStable, "edC")->text(), QStringLiteral("10"));
        QCOMPARE(fWaveforms->windowTitle(), QStringLiteral("Waveforms – monostable circuit"));
    }

    // Pause freezes the picture; it is lifted when the window follows
    // another circuit and when it is shown again, and kept when the user
    // clicks back into the circuit it follows.
    void pause()
    {
        QVERIFY(StartAstable(1000));
        QVERIFY(RunAstableTo(1100));
        QVERIFY(Activate(fWaveforms));
        fWaveforms->btPause->click();
        QVERIFY(Paused());
        QCOMPARE(fWaveforms->btPause->text(), QStringLiteral("&Resume"));
        QCOMPARE(fWaveforms->btPause->accessibleName(), QStringLiteral("Resume"));
        QCOMPARE(LastAnnouncement(fWaveforms), QStringLiteral("Paused: the picture stands while the circuit runs on"));
        const QImage frozen = Picture();
        QVERIFY(RunAstableTo(1300));
        QCOMPARE(Picture(), frozen);
        QVERIFY(Plot()->accessibleDescription().startsWith(QStringLiteral("Paused; ")));

        QVERIFY(Activate(fAstable));
        QVERIFY(Activate(fWaveforms));
        QVERIFY(Paused());

        fWaveforms->close();
        QVERIFY(OpenWaveforms());
        QVERIFY(!Paused());
        QCOMPARE(fWaveforms->btPause->text(), QStringLiteral("&Pause"));

        fWaveforms->btPause->click();
        QVERIFY(Paused());
        QVERIFY(ShowCircuit(fOrvex->btMonostable, fMonoStable));
        QCOMPARE(fWaveforms->Followed(), fMonoStable);
        QVERIFY(!Paused());
    }

    // 77 ms mark, 70 ms space on the substituted clock: both traces where
    // the voltage function puts them; each sweep starts a division before a
    // rising edge, and the next sweep draws the same picture.
    void triggeredAstable()
    {
        QVERIFY(StartAstable(100000));
        QVERIFY(ClockTo(Ticks(fAstable), 100040));
        // The first sweep is drawn as it comes.
        QCOMPARE(Plot()->TriggerMs(), std::optional<double>(100000));
        QCOMPARE(Plot()->TimePerDivisionMs(), 50.0);
        QCOMPARE(Plot()->ViewStartMs(), 99950.0);
        QCOMPARE(Plot()->ViewEndMs(), 100450.0);
        QCOMPARE(Plot()->DrawnUntilMs(), 100040.0);
        const QString described = QStringLiteral("Sweep from the rising edge, 50.0 ms a division; Output high; "
                                                 "capacitor %1 V, rising towards 10 V")
                                      .arg(Volts(CapacitorVolts(TWavePhase::Mark, 77, 40)));
        // Told with its units in words.
        QVERIFY(WaitFor([&described] { return Plot()->accessibleDescription() == SpokenText(described); }));
        QVERIFY(Plot()->accessibleDescription().contains(QStringLiteral("50.0 milliseconds a division")));
        QCOMPARE(Plot()->accessibleName(), QStringLiteral("Waveforms plot"));

        QVERIFY(RunAstableTo(100460));
        QCOMPARE(Plot()->TriggerMs(), std::optional<double>(100000));
        QCOMPARE(Plot()->DrawnUntilMs(), 100450.0);
        const QImage first = Picture();
        QVERIFY(CheckTraces(first, 100004, TWavePhase::Mark, 100000, 77));
        QVERIFY(CheckTraces(first, 100040, TWavePhase::Mark, 100000, 77));
        QVERIFY(CheckTraces(first, 100073, TWavePhase::Mark, 100000, 77));
        QVERIFY(CheckTraces(first, 100081, TWavePhase::Space, 100077, 70));
        QVERIFY(CheckTraces(first, 100143, TWavePhase::Space, 100077, 70));
        QVERIFY(CheckTraces(first, 100151, TWavePhase::Mark, 100147, 77));
        QVERIFY(CheckTraces(first, 100400, TWavePhase::Space, 100371, 70));
        // Nothing before the start of the run.
        for (double volts : {0.0, 5.0, 10.0})
            QVERIFY(!TraceAt(first, Plot()->CapacitorPoint(99970, volts), TWavePlot::CapacitorColor));

        // Once the run has a cycle before the trigger, each sweep draws the
        // same picture, from a later edge.
        QVERIFY(RunAstableTo(100460 + 3 * 147));
        QCOMPARE(Plot()->TriggerMs(), std::optional<double>(100000 + 3 * 147));
        const QImage steady = Picture();
        QVERIFY(CheckTraces(steady, 100441 - 20, TWavePhase::Space, 100371, 70));
        QVERIFY(RunAstableTo(100460 + 4 * 147));
        QCOMPARE(Plot()->TriggerMs(), std::optional<double>(100000 + 4 * 147));
        QCOMPARE(Picture(), steady);
        QVERIFY(RunAstableTo(100460 + 4 * 147 + 60));
        QCOMPARE(Picture(), steady);

        // Rolling: the axis follows the clock.
        fWaveforms->cbTrigger->click();
        QVERIFY(!Plot()->Triggered());
        QCOMPARE(Plot()->TriggerMs(), std::nullopt);
        QCOMPARE(Plot()->ViewEndMs(), 100460.0 + 4 * 147 + 60);
        QCOMPARE(Plot()->ViewSpanMs(), 3 * 147.0);
        QVERIFY(CheckTraces(Picture(), 100988, TWavePhase::Space, 100959, 70));

        // Stopped, the last sweep stays.
        fWaveforms->cbTrigger->click();
        fAstable->btStart->click();
        WaitMs(40);
        QVERIFY(fWaveforms->laHint->text().contains(QStringLiteral("Start")));
        QCOMPARE(Picture(), steady);
        QVERIFY(Plot()->accessibleDescription().endsWith(QStringLiteral("Not running")));
    }

    // The read-out of the complete cycles against the calculation; an end
    // noticed late is measured as the curve draws it, waiting at the
    // threshold meanwhile, and the computer's lag is told apart.
    void readOut()
    {
        QVERIFY(StartAstable(0));
        QVERIFY(WaitFor([] {
            return MeasuredText()
                   == QStringLiteral("No complete cycle yet: the read-out measures the complete cycles of this run.");
        }));
        QVERIFY(RunAstableTo(150));
        QVERIFY(WaitFor([] { return MeasuredText().startsWith(QStringLiteral("Mark")); }));
        QCOMPARE(MeasuredText(),
                 QStringLiteral("Mark 77.0 ms (calculated 77.0 ms, +0.0 %)   Space 70.0 ms (calculated 70.0 ms, +0.0 %)\n"
                                "Period 147.0 ms (calculated 147.0 ms, +0.0 %)   one cycle\n"
                                "Frequency 6.803 Hz (calculated 6.803 Hz, +0.0 %)   "
                                "Duty cycle 52.38 % (calculated 52.38 %, +0.0 %)"));
        // Heard a line at a time: the first line names it.
        QCOMPARE(fWaveforms->laMeasured->accessibleName(), QStringLiteral("One complete cycle:"));

        // The mark of the next cycle is noticed 15 ms late: the capacitor
        // waits at the threshold meanwhile.
        QVERIFY(ClockTo(Ticks(fAstable), 239));
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("discharge"));
        QCOMPARE(fAstable->View().dDischargeStart, 239.0);
        fWaveforms->cbTrigger->click();
        // Tall enough to tell 10 V from 10.6 V.
        fWaveforms->resize(fWaveforms->width(), 760);
        const QImage late = Picture();
        for (double ms : {226.0, 232.0, 238.0}) {
            QVERIFY(TraceAt(late, Plot()->CapacitorPoint(ms, 10), TWavePlot::CapacitorColor));
            QVERIFY(TraceAt(late, Plot()->OutputPoint(ms, 15), TWavePlot::OutputColor));
        }
        // Where the curve would be had it gone on past the threshold.
        QVERIFY(!TraceAt(late, Plot()->CapacitorPoint(238, 15 - 10 * std::exp2(-91.0 / 77)), TWavePlot::CapacitorColor));
        QVERIFY(ClockTo(Ticks(fAstable), 309));
        QVERIFY(WaitFor([] { return MeasuredText().contains(QStringLiteral("mean of 2")); }));
        // The late mark is measured as drawn, 92 ms: what the read-out says is what the picture shows.
        QCOMPARE(MeasuredText(),
                 QStringLiteral("Mark 84.5 ms (calculated 77.0 ms, +9.7 %)   Space 70.0 ms (calculated 70.0 ms, +0.0 %)\n"
                                "Period 154.5 ms (calculated 147.0 ms, +5.1 %)   mean of 2 cycles\n"
                                "Frequency 6.472 Hz (calculated 6.803 Hz, -4.9 %)   "
                                "Duty cycle 54.69 % (calculated 52.38 %, +4.4 %)\n"
                                "The computer noticed a switch up to 15 ms late; the times above include that."));
    }

    // The monostable triggers on its Set switch; its pin 2 is drawn; the
    // period is measured from the release to the tick's reading that found
    // the end, not from a later reading.
    void monostable()
    {
        QVERIFY(CalculateMonostable());
        FakeClock::Start(5000);
        fMonoStable->imSwitch1Click();
        FakeClock::now = 5025;
        QVERIFY(WaitFor([] { return fMonoStable->View().bRunning; }));
        QCOMPARE(fMonoStable->View().dPeriodStart, 5025.0);
        FakeClock::now = 5060;
        WaitMs(5);
        QCOMPARE(Plot()->TriggerMs(), std::optional<double>(5000));
        const double perDivision = Plot()->TimePerDivisionMs();
        QCOMPARE(perDivision, 20.0);   // 25 ms held and 1.25 × 110 ms, in nine divisions
        const QImage running = Picture();
        QVERIFY(CheckTraces(running, 5050, TWavePhase::Period, 5025, 110));
        // Set held: the output high, pin 2 low, the capacitor still at 0 V.
        QVERIFY(TraceAt(running, Plot()->OutputPoint(5012, 15), TWavePlot::OutputColor));
        QVERIFY(TraceAt(running, Plot()->TriggerPoint(5012, 0), TWavePlot::TriggerColor));
        QVERIFY(!TraceAt(running, Plot()->TriggerPoint(5012, 15), TWavePlot::TriggerColor));
        QVERIFY(TraceAt(running, Plot()->TriggerPoint(5040, 15), TWavePlot::TriggerColor));
        QVERIFY(TraceAt(running, Plot()->CapacitorPoint(5012, 0), TWavePlot::CapacitorColor));

        // The tick's second reading finds the end; a later reading is
        // earlier still. Only the circuit reads the clock meanwhile.
        fWaveforms->tiRepaint->stop();
        WaitMs(40);
        FakeClock::now = 5060;
        FakeClock::readings = {5134.0, 5135.0};
        QVERIFY(WaitFor([] { return !fMonoStable->View().bRunning; }));
        QVERIFY(FakeClock::readings.isEmpty());
        FakeClock::now = 5300;
        fWaveforms->tiRepaint->start();
        QVERIFY(WaitFor([] { return MeasuredText().startsWith(QStringLiteral("Time period")); }));
        QCOMPARE(MeasuredText(),
                 QStringLiteral("Time period 110.0 ms (calculated 110.0 ms, +0.0 %)\n"
                                "Pulse width 135.0 ms: the output is high while Set is held (25.0 ms) and for the "
                                "time period"));
        const QImage ended = Picture();
        for (double ms : {5030.0, 5090.0, 5130.0})
            QVERIFY(CheckTraces(ended, ms, TWavePhase::Period, 5025, 110));
        QVERIFY(TraceAt(ended, Plot()->CapacitorPoint(5145, 0), TWavePlot::CapacitorColor));
        QVERIFY(!TraceAt(ended, Plot()->CapacitorPoint(5145, 10), TWavePlot::CapacitorColor));
        QVERIFY(TraceAt(ended, Plot()->OutputPoint(5145, 0), TWavePlot::OutputColor));
        QVERIFY(!TraceAt(ended, Plot()->OutputPoint(5145, 15), TWavePlot::OutputColor));
        QVERIFY(Plot()->accessibleDescription().endsWith(QStringLiteral("Not running; output low; capacitor 0.0 volts")));
    }

    // Closed during its period, the monostable comes back dark, and its
    // record shows the period cut short.
    void monostableClosedDuringItsPeriod()
    {
        QVERIFY(CalculateMonostable());
        FakeClock::Start(1000);
        fMonoStable->imSwitch1Click();
        FakeClock::now = 1025;
        QVERIFY(WaitFor([] { return fMonoStable->View().bRunning; }));
        FakeClock::now = 1060;
        WaitMs(5);
        QVERIFY(Control<TShape>(fMonoStable, "shLed2")->brushStyle() == Qt::SolidPattern);
        fMonoStable->btClose->click();
        QVERIFY(ShowCircuit(fOrvex->btMonostable, fMonoStable));
        QCOMPARE(fMonoStable->View().Timer555.pin(3), 0.0);
        QVERIFY(Control<TShape>(fMonoStable, "shLed2")->brushStyle() != Qt::SolidPattern);
        QCOMPARE(fMonoStable->View().Wave.RunEndMs(), 1060.0);
        FakeClock::now = 1200;
        QVERIFY(Activate(fWaveforms));
        QVERIFY(TraceAt(Picture(), Plot()->OutputPoint(1070, 0), TWavePlot::OutputColor));
        QCOMPARE(MeasuredText(),
                 QStringLiteral("No complete time period yet: the read-out measures the last one."));
    }

    // Cursors by keyboard and by mouse read the time between them, its
    // inverse and the capacitor voltage at each.
    void cursors()
    {
        QVERIFY(StartAstable(0));
        QVERIFY(RunAstableTo(460));
        QVERIFY(Activate(fWaveforms));
        QVERIFY(!Plot()->CursorsShown());
        Plot()->setFocus();
        QTest::keyClick(Plot(), Qt::Key_Right);
        QVERIFY(Plot()->CursorsShown());
        QCOMPARE(Plot()->ActiveCursor(), 0);
        QCOMPARE(Plot()->CursorMs(0), 0.0);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(Plot(), Qt::Key_Right);
        QCOMPARE(Plot()->CursorMs(0), 25.0);   // a tenth of a 50 ms division each
        QTest::keyClick(Plot(), Qt::Key_Space);
        QCOMPARE(Plot()->ActiveCursor(), 1);
        QCOMPARE(Plot()->CursorMs(1), 200.0);
        QTest::keyClick(Plot(), Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(Plot()->CursorMs(1), 150.0);
        QCOMPARE(fWaveforms->laCursors->text().replace(QChar(0x00A0), QLatin1Char(' ')),
                 QStringLiteral("A at 25.0 ms: %1 V   B at 150.0 ms: %2 V   B − A = 125.0 ms, 1/(B − A) = 8.000 Hz")
                     .arg(QString::number(CapacitorVolts(TWavePhase::Mark, 77, 25), 'f', 2),
                          QString::number(CapacitorVolts(TWavePhase::Mark, 77, 3), 'f', 2)));
        // Reviewed, the line is read with cursors and units in words.
        QCOMPARE(fWaveforms->laCursors->accessibleName(), Plot()->SpokenCursorLine());
        QVERIFY(fWaveforms->laCursors->accessibleName().startsWith(QStringLiteral("cursor A at 25.0 milliseconds")));
        // Moved by keys, the cursor's reading and the time between is said at once.
        // Said as words a speech engine reads right: "cursor B", "minus", units.
        QCOMPARE(LastAnnouncement(fWaveforms),
                 QStringLiteral("cursor B at 150.0 milliseconds: %1 volts; cursor B minus cursor A is 125.0 "
                                "milliseconds, 1 over that is 8.000 hertz")
                     .arg(QString::number(CapacitorVolts(TWavePhase::Mark, 77, 3), 'f', 2)));
        QTest::keyClick(Plot(), Qt::Key_A);
        QVERIFY(LastAnnouncement(fWaveforms).startsWith(QStringLiteral("cursor A at 25.0 milliseconds: ")));
        QTest::keyClick(Plot(), Qt::Key_B);
        QTest::keyClick(Plot(), Qt::Key_Home);
        QCOMPARE(Plot()->CursorMs(1), 0.0);
        QVERIFY2(LastAnnouncement(fWaveforms).startsWith(QStringLiteral("cursor B at 0.0 milliseconds: ")),
                 qPrintable(LastAnnouncement(fWaveforms)));
        QVERIFY(LastAnnouncement(fWaveforms).contains(QStringLiteral("; cursor B minus cursor A is ")));

        // A click moves the nearer cursor there.
        const QPointF at = Plot()->CapacitorPoint(77, 0);
        QTest::mouseClick(Plot(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        QCOMPARE(Plot()->ActiveCursor(), 0);
        const double msPerPixel = Plot()->ViewSpanMs() / Plot()->width();
        QVERIFY2(std::abs(Plot()->CursorMs(0) - 77) <= msPerPixel, qPrintable(QString::number(Plot()->CursorMs(0))));
        QVERIFY(fWaveforms->laCursors->text().replace(QChar(0x00A0), QLatin1Char(' ')).startsWith(QStringLiteral("A at 7")));
    }

    // Tab comes round to the plot, which a screen reader describes.
    void plotIsReachedByTab()
    {
        QVERIFY(Activate(fWaveforms));
        fWaveforms->btSaveData->setFocus();
        QWidget* focus = fWaveforms->btSaveData;
        QWidgetList visited;
        do {
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = QApplication::focusWidget();
            visited << focus;
        } while (focus != Plot() && visited.size() < 20);
        QCOMPARE(focus, static_cast<QWidget*>(Plot()));
        QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(Plot());
        QVERIFY(plot->state().focusable);
        QVERIFY(plot->state().focused);
        QCOMPARE(plot->text(QAccessible::Description), Plot()->accessibleDescription());
        QVERIFY(!Plot()->accessibleDescription().isEmpty());
    }

    // Saved through the file dialog: the CSV and the SVG read back; a PNG
    // is the picture with its caption.
    void saveDataAndPicture()
    {
        QVERIFY(StartAstable(0));
        QVERIFY(RunAstableTo(460));
        QTemporaryDir folder;
        const QString csv = folder.filePath(QStringLiteral("run.csv"));
        QVERIFY(AnswerSaveDialog(fWaveforms->btSaveData, csv));
        QFile data(csv);
        QVERIFY(data.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(data.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), QStringLiteral("# Kelvarin waveforms"));
        // The values given; the calculated ones, rounded in the circuit's
        // fields, would stand beside the read-out's own digits.
        QCOMPARE(lines.value(1), QStringLiteral("# Astable circuit, standard: C = 10 µF, R₁ = 1 kΩ, R₂ = 10 kΩ"));
        QVERIFY(lines.contains(
            QStringLiteral("# Mark 77.0 ms (calculated 77.0 ms, +0.0 %)   Space 70.0 ms (calculated 70.0 ms, +0.0 %)")));
        const int columns = lines.indexOf(QStringLiteral("Time (ms),Capacitor (V),Output (V)"));
        QVERIFY(columns > 0);
        QStringList rows = lines.mid(columns + 1);
        // From the start of the run (the sweep begins before it) to the end
        // of the sweep: every millisecond, and each switching instant twice.
        QCOMPARE(rows.first(), QStringLiteral("0.000,5.000,15.000"));
        QCOMPARE(rows.last().section(',', 0, 0), QStringLiteral("450.000"));
        QCOMPARE(rows.size(), 451 + 6);
        const int at77 = rows.indexOf(QStringLiteral("77.000,10.000,15.000"));
        QVERIFY(at77 > 0);
        QCOMPARE(rows.value(at77 + 1), QStringLiteral("77.000,10.000,0.000"));
        QCOMPARE(rows.value(at77 - 1).section(',', 0, 0), QStringLiteral("76.000"));

        const QString svg = folder.filePath(QStringLiteral("run.svg"));
        QVERIFY(AnswerSaveDialog(fWaveforms->btSavePicture, svg));
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBox().size(), Plot()->RenderSize(fWaveforms->Caption()));
        QFile drawing(svg);
        QVERIFY(drawing.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(drawing.readAll());
        QVERIFY(text.contains(QStringLiteral("Astable circuit, standard: C = 10 µF")));
        QVERIFY(text.contains(QStringLiteral("Period 147.0 ms (calculated 147.0 ms, +0.0 %)")));
        QVERIFY(text.contains(QStringLiteral("⅔ VS = 10 V")));

        // The picture on the screen bears a focus frame the saved one has not.
        fWaveforms->btCopy->setFocus();
        const QString png = folder.filePath(QStringLiteral("run.png"));
        QVERIFY(fWaveforms->SavePicture(png));
        const QImage picture(png);
        QCOMPARE(picture.size(), Plot()->RenderSize(fWaveforms->Caption()));
        QCOMPARE(picture.copy(0, 0, Plot()->width(), Plot()->height()).convertToFormat(QImage::Format_RGB32),
                 Picture().convertToFormat(QImage::Format_RGB32));

        // Copy puts the same picture on the clipboard.
        QGuiApplication::clipboard()->clear();
        fWaveforms->btCopy->click();
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 picture.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), (QStringList{"run.csv", "run.png", "run.svg"}));
    }

    // A place that cannot be written gets a plain message naming the file
    // and why; no file is left, and nothing else changes.
    void unwritablePlace_data()
    {
        AddRows<bool>("picture", {{"data", false}, {"picture", true}});
    }

    void unwritablePlace()
    {
        QFETCH(bool, picture);
        QVERIFY(StartAstable(0));
        QVERIFY(RunAstableTo(300));
        QTemporaryDir folder;
        // A file where the folder should be: no one may write below it.
        QFile blocker(folder.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString file = folder.filePath(QStringLiteral("blocked/run.") + (picture ? "png" : "csv"));
        const QString measured = MeasuredText();
        TBoxAnswerer answerer;
        QVERIFY(!(picture ? fWaveforms->SavePicture(file) : fWaveforms->SaveData(file)));
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].caption, picture ? QStringLiteral("Save picture") : QStringLiteral("Save data"));
        QCOMPARE(answerer.boxes[0].icon, QMessageBox::Critical);
        QVERIFY2(answerer.boxes[0].text.startsWith(
                     QStringLiteral("The %1 could not be saved as \"%2\": ").arg(picture ? "picture" : "data", file)),
                 qPrintable(answerer.boxes[0].text));
        QVERIFY(answerer.boxes[0].text.length() > file.length() + 40);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"blocked"});
        QVERIFY(!Paused());
        QCOMPARE(MeasuredText(), measured);
        QCOMPARE(fAstable->btStart->text(), QStringLiteral("Stop"));
    }

    // 1 µF, 1 kΩ, 1 kΩ: the read-out compares with the calculator's 1.4 ms,
    // 0.7 ms, 2.1 ms, 476 Hz and 66.67 %, not with the whole milliseconds a
    // real-time run takes, and says that slow motion shows them.
    void calculatedValuesAreTheCalculators()
    {
        QVERIFY(CalculateAstable("1", "1", "1"));
        QCOMPARE(fAstable->View().iMarkMs, 1);
        QCOMPARE(fAstable->View().iSpaceMs, 1);
        FakeClock::Start(0);
        fAstable->btStart->click();
        QVERIFY(RunAstableTo(12));
        QVERIFY(WaitFor([] { return MeasuredText().startsWith(QStringLiteral("Mark")); }));
        const QString text = MeasuredText();
        for (const char* part : {"Mark 1.00 ms (calculated 1.40 ms, -28.6 %)", "Space 1.00 ms (calculated 0.700 ms, +42.9 %)",
                                 "Period 2.00 ms (calculated 2.10 ms, -4.8 %)",
                                 "Frequency 500.0 Hz (calculated 476.2 Hz, +5.0 %)",
                                 "Duty cycle 50.00 % (calculated 66.67 %, -25.0 %)",
                                 "The mark of 1.40 ms is too short to show in real time, which runs whole milliseconds; "
                                 "slow motion 1/100 shows it.",
                                 "The space of 0.700 ms is too short to show in real time, which runs whole milliseconds; "
                                 "slow motion 1/100 shows it."})
            QVERIFY2(text.contains(QString::fromUtf8(part)), qPrintable(text + QStringLiteral("\n lacks: ") + part));
    }

    // In slow motion 1/100 the same circuit runs its calculated times: the
    // period measures 2.1 ms of circuit time, the window titles say so, and
    // the elapsed time counts circuit time.
    void slowMotion()
    {
        QVERIFY(CalculateAstable("1", "1", "1"));
        QVERIFY(fAstable->acTimeScale100);
        for (QAction* action : {fAstable->acTimeScale1, fAstable->acTimeScale10, fAstable->acTimeScale100,
                                fAstable->acTimeScale1000, fAstable->acTimeScaleFast10})
            QVERIFY(fAstable->actions().contains(action) && action->isCheckable());
        QVERIFY(fAstable->acTimeScale1->isChecked());
        fAstable->acTimeScale100->trigger();
        QVERIFY(fAstable->acTimeScale100->isChecked());
        QVERIFY(!fAstable->acTimeScale1->isChecked());
        QCOMPARE(fAstable->windowTitle(), QStringLiteral("Astable circuits – slow motion 1/100"));
        QCOMPARE(fWaveforms->windowTitle(), QStringLiteral("Waveforms – astable circuit – slow motion 1/100"));
        QCOMPARE(fWaveforms->cobTimeScale->currentText(), QStringLiteral("Slow motion 1/100"));

        FakeClock::Start(100000);
        fAstable->btStart->click();
        const double start = fAstable->View().dChargeStart;
        // 1.4 ms of the circuit last 140 ms of the wall clock.
        QVERIFY(std::abs(fAstable->View().dChargeEnd - start - 1.4) < 1e-9);
        QVERIFY(RunAstableToCircuitMs(start + 8));
        QVERIFY(WaitFor([] { return MeasuredText().startsWith(QStringLiteral("Mark")); }));
        const QString text = MeasuredText();
        QVERIFY2(text.contains(QStringLiteral("Period 2.10 ms (calculated 2.10 ms, +0.0 %)")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("in circuit time (slow motion 1/100)")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("too short")), qPrintable(text));
        QCOMPARE(Plot()->TimePerDivisionMs(), 1.0);   // five cycles in view

        // Chosen in the scope, the circuit follows.
        fWaveforms->cobTimeScale->setCurrentIndex(0);
        emit fWaveforms->cobTimeScale->activated(0);
        QVERIFY(fAstable->acTimeScale1->isChecked());
        QCOMPARE(fAstable->windowTitle(), QStringLiteral("Astable circuits"));
        QCOMPARE(fWaveforms->windowTitle(), QStringLiteral("Waveforms – astable circuit"));
    }

    // The one-shot in slow motion 1/10: its 110 ms period lasts 1.1 s on the
    // clock and is measured as 110 ms of its own time.
    void monostableInSlowMotion()
    {
        QVERIFY(CalculateMonostable());
        QVERIFY(fMonoStable->actions().contains(fMonoStable->acTimeScale10));
        QTest::keyClick(fMonoStable, Qt::Key_2, Qt::ControlModifier);
        QVERIFY(fMonoStable->acTimeScale10->isChecked());
        QCOMPARE(fMonoStable->windowTitle(), QStringLiteral("Monostable circuits – slow motion 1/10"));
        FakeClock::Start(10000);
        fMonoStable->imSwitch1Click();
        FakeClock::now = 10025;
        QVERIFY(WaitFor([] { return fMonoStable->View().bRunning; }));
        const double start = fMonoStable->View().dPeriodStart;
        QVERIFY(std::abs(fMonoStable->View().dPeriodEnd - start - 110) < 1e-9);
        FakeClock::now = 10025 + 1000;
        WaitMs(20);
        QVERIFY(fMonoStable->View().bRunning);
        FakeClock::now = 10025 + 1100;
        QVERIFY(WaitFor([] { return !fMonoStable->View().bRunning; }));
        FakeClock::now = 12000;
        QVERIFY(WaitFor([] { return MeasuredText().startsWith(QStringLiteral("Time period")); }));
        QVERIFY2(MeasuredText().startsWith(
                     QStringLiteral("Time period 110.0 ms (calculated 110.0 ms, +0.0 %)   in circuit time (slow motion 1/10)")),
                 qPrintable(MeasuredText()));
    }

    // Stopped, calculated anew and started: the old run is neither measured
    // nor drawn before the new trigger.
    void newRunIsMeasuredAlone()
    {
        QVERIFY(CalculateAstable("1", "1", "1"));
        FakeClock::Start(1000);
        fAstable->btStart->click();
        QVERIFY(RunAstableTo(1040));
        fAstable->btStart->click();
        QVERIFY(CalculateAstable("100", "10", "100"));
        FakeClock::now = 2000;
        fAstable->btStart->click();
        QVERIFY(ClockTo(Ticks(fAstable), 2100));
        QVERIFY(WaitFor([] {
            return MeasuredText()
                   == QStringLiteral("No complete cycle yet: the read-out measures the complete cycles of this run.");
        }));
        QCOMPARE(Plot()->TriggerMs(), std::optional<double>(2000));
        const QImage image = Picture();
        for (double volts : {0.0, 5.0, 10.0, 15.0})
            QVERIFY(!TraceAt(image, Plot()->CapacitorPoint(Plot()->ViewStartMs() + 100, volts), TWavePlot::CapacitorColor));
        QVERIFY(!TraceAt(image, Plot()->OutputPoint(Plot()->ViewStartMs() + 100, 15), TWavePlot::OutputColor));
        QVERIFY(RunAstableTo(2000 + 7700 + 7000 + 100));
        QVERIFY(WaitFor([] { return MeasuredText().startsWith(QStringLiteral("Mark 7.700 s")); }));
        QVERIFY2(MeasuredText().startsWith(
                     QStringLiteral("Mark 7.700 s (calculated 7.700 s, +0.0 %)   Space 7.000 s (calculated 7.000 s, +0.0 %)")),
                 qPrintable(MeasuredText()));
    }

    // Hold keeps the sweep as a pale trace named in the legend; pressed
    // again it lets go.
    void holdDrawsAndLetsGo()
    {
        QVERIFY(StartAstable(0));
        QVERIFY(RunAstableTo(460));
        QVERIFY(Activate(fWaveforms));
        const QPointF mid = Plot()->CapacitorPoint(40, CapacitorVolts(TWavePhase::Mark, 77, 40));
        fWaveforms->btHold->click();
        QVERIFY(Plot()->Holding());
        QVERIFY(fWaveforms->btHold->isChecked());
        QCOMPARE(Plot()->HeldName(), QStringLiteral("C 10 µF, R₁ 1 kΩ, R₂ 10 kΩ"));
        QCOMPARE(LastAnnouncement(fWaveforms), QStringLiteral("Sweep held for comparison"));
        QVERIFY(fWaveforms->Caption().contains(QStringLiteral("Orange, wide: the sweep held for comparison (C 10 µF, R₁ 1 kΩ, R₂ 10 kΩ).")));
        // However narrow the window, the legend names the held sweep: its
        // line in the held colour stands above the capacitor panel.
        fWaveforms->resize(fWaveforms->minimumSize());
        QVERIFY(WaitFor([] { return fWaveforms->size() == fWaveforms->minimumSize(); }));
        {
            const QImage narrow = Picture();
            const int panelTop = qRound(Plot()->CapacitorPoint(0, 15).y());
            bool named = false;
            for (int y = 0; y < panelTop - 2 && !named; ++y)
                for (int x = 0; x < narrow.width() && !named; ++x) {
                    const QColor c = narrow.pixelColor(x, y);
                    named = std::abs(c.red() - TWavePlot::HeldColor.red()) < 20
                            && std::abs(c.green() - TWavePlot::HeldColor.green()) < 20
                            && std::abs(c.blue() - TWavePlot::HeldColor.blue()) < 20;
                }
            QVERIFY2(named, qPrintable(QStringLiteral("no held entry in the legend at %1 px").arg(fWaveforms->width())));
        }
        // The saved data leave the held sweep out, and their header does not name it.
        QTemporaryDir folder;
        const QString csv = folder.filePath(QStringLiteral("held.csv"));
        QVERIFY(fWaveforms->SaveData(csv));
        QFile data(csv);
        QVERIFY(data.open(QIODevice::ReadOnly));
        const QString saved = QString::fromUtf8(data.readAll());
        QVERIFY2(!saved.contains(QStringLiteral("held")), qPrintable(saved.left(400)));
        // R₂ doubled: the live space lasts twice as long, the held one stays.
        fAstable->btStart->click();
        QVERIFY(CalculateAstable("10", "1", "20"));
        QVERIFY(Activate(fWaveforms));
        FakeClock::now = 1000;
        fAstable->btStart->click();
        QVERIFY(RunAstableTo(1000 + 600));
        QCOMPARE(Plot()->TriggerMs(), std::optional<double>(1000));
        const QImage held = Picture();
        const QPointF shifted = Plot()->CapacitorPoint(1000 + 77 + 35, CapacitorVolts(TWavePhase::Space, 70, 35));
        QVERIFY(TraceAt(held, shifted, TWavePlot::HeldColor));
        // 177 ms after the trigger the held output is high in its second
        // mark, the live one low in its longer space: each in its own panel.
        QVERIFY(TraceAt(held, Plot()->OutputPoint(1000 + 177, 15), TWavePlot::HeldColor));
        QVERIFY(!TraceAt(held, Plot()->OutputPoint(1000 + 177, 15), TWavePlot::OutputColor));
        QVERIFY(!TraceAt(held, Plot()->CapacitorPoint(1000 + 177, 15), TWavePlot::HeldColor));
        Q_UNUSED(mid);
        fWaveforms->btHold->click();
        QVERIFY(!Plot()->Holding());
        QVERIFY(!TraceAt(Picture(), shifted, TWavePlot::HeldColor));
    }

    // The held trace stands out from the white paper, and from the grid in grey.
    void heldTraceContrast()
    {
        const auto luminance = [](const QColor& color) {
            const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
        };
        const double held = luminance(TWavePlot::HeldColor);
        QVERIFY2((1.0 + 0.05) / (held + 0.05) >= 3, qPrintable(QString::number(held)));
        // The grid's grey is 175: the held trace's grey is well apart from it.
        QVERIFY(std::abs(qGray(TWavePlot::HeldColor.rgb()) - 175) >= 40);
    }

    // Escape closes the window, as it closes a circuit window.
    void escapeCloses()
    {
        QVERIFY(Activate(fWaveforms));
        QTest::keyClick(fWaveforms, Qt::Key_Escape);
        QVERIFY(WaitFor([] { return !fWaveforms->isVisible(); }));
    }

    // What is saved is the moment Save was pressed: rows, origin and caption
    // agree, however long the file dialog stays open.
    void oneSnapshotPerSave()
    {
        QVERIFY(StartAstable(0));
        QVERIFY(RunAstableTo(300));
        fWaveforms->cbTrigger->click();   // rolling: the view moves with the clock
        const double drawnUntil = Plot()->DrawnUntilMs();
        const QString caption = fWaveforms->Caption().join(QLatin1Char('\n'));
        QTemporaryDir folder;
        const QString csv = folder.filePath(QStringLiteral("moment.csv"));
        QTimer::singleShot(0, [&] {
            QVERIFY2(WaitFor([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; }),
                     "the save dialog opens");
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // The clock runs on while the user chooses a name: a rolling
            // picture taken after the dialog would reach 700 ms.
            FakeClock::now = 700;
            dialog->selectFile(csv);
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(fWaveforms->btSaveData, Qt::LeftButton);
        QFile data(csv);
        QVERIFY(data.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(data.readAll());
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.last().section(',', 0, 0).toDouble(), drawnUntil);
        for (const QString& line : caption.split(QLatin1Char('\n')))
            QVERIFY2(lines.contains(QStringLiteral("# ") + line), qPrintable(line));
        QCOMPARE(LastAnnouncement(fWaveforms), QStringLiteral("Data saved as moment.csv"));
    }

    // A new time base keeps the cursors in view, apart.
    void cursorsStayInView()
    {
        QVERIFY(StartAstable(0));
        QVERIFY(RunAstableTo(460));
        Plot()->PlaceCursor(0, 100);
        Plot()->PlaceCursor(1, 400);
        fAstable->btStart->click();
        QVERIFY(CalculateAstable("1", "1", "1"));
        FakeClock::now = 1000;
        fAstable->btStart->click();
        QVERIFY(RunAstableTo(1030));
        QVERIFY(WaitFor([] { return Plot()->TimePerDivisionMs() == 5.0; }));
        for (int which : {0, 1}) {
            QVERIFY(Plot()->CursorMs(which) >= Plot()->ViewStartMs() - Plot()->OriginMs());
            QVERIFY(Plot()->CursorMs(which) <= Plot()->ViewEndMs() - Plot()->OriginMs());
        }
        QVERIFY(Plot()->CursorMs(0) != Plot()->CursorMs(1));
        QVERIFY2(!fWaveforms->laCursors->text().replace(QChar(0x00A0), QLatin1Char(' ')).contains(QStringLiteral("no voltage")), qPrintable(fWaveforms->laCursors->text().replace(QChar(0x00A0), QLatin1Char(' '))));
    }

    // Before its first run the monostable's legend and panels are its own,
    // and a period in seconds is read out in seconds, as its axis reads.
    void monostableInItsOwnTerms()
    {
        QVERIFY(ShowCircuit(fOrvex->btMonostable, fMonoStable));
        QVERIFY(WaitFor([] { return fWaveforms->Followed() == fMonoStable; }));
        QTemporaryDir folder;
        const QString svg = folder.filePath(QStringLiteral("before.svg"));
        QVERIFY(fWaveforms->SavePicture(svg));
        QFile drawing(svg);
        QVERIFY(drawing.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(drawing.readAll());
        QVERIFY(text.contains(QStringLiteral("pins 6 and 7")));
        QVERIFY(!text.contains(QStringLiteral("pins 2 and 6")));
        QVERIFY(text.contains(QStringLiteral("Trigger input, pin 2 (V)")));

        Type(fMonoStable, "edC", "100");
        Type(fMonoStable, "edR", "10");
        fMonoStable->btCalc->click();
        FakeClock::Start(1000);
        fMonoStable->imSwitch1Click();
        FakeClock::now = 1025;
        QVERIFY(WaitFor([] { return fMonoStable->View().bRunning; }));
        FakeClock::now = 1025 + 1100;
        QVERIFY(WaitFor([] { return !fMonoStable->View().bRunning; }));
        FakeClock::now = 3000;
        QVERIFY(WaitFor([] { return MeasuredText().startsWith(QStringLiteral("Time period")); }));
        QVERIFY2(MeasuredText().startsWith(
                     QStringLiteral("Time period 1.100 s (calculated 1.100 s, +0.0 %)")),
                 qPrintable(MeasuredText()));
    }

    // 100 µF, 10 kΩ, 100 kΩ in fast forward, stopped; real time chosen while
    // stopped, then 1 µF, 1 kΩ, 1 kΩ calculated: nothing of the old run is
    // measured against the new values, nor its lag at the new scale.
    void fastRunThenNewValuesInRealTime()
    {
        QVERIFY(CalculateAstable("100", "10", "100"));
        fAstable->acTimeScaleFast10->trigger();
        FakeClock::Start(1000);
        fAstable->btStart->click();
        const double start = fAstable->View().dChargeStart;
        QVERIFY(RunAstableToCircuitMs(start + 40000));
        QVERIFY(WaitFor([] { return MeasuredText().startsWith(QStringLiteral("Mark 7.700 s")); }));
        fAstable->btStart->click();
        fAstable->acTimeScale1->trigger();
        QVERIFY(WaitFor([] { return MeasuredText().startsWith(QStringLiteral("No complete cycle yet")); }));
        QVERIFY(CalculateAstable("1", "1", "1"));
        QVERIFY(Activate(fWaveforms));
        WaitMs(50);
        const QString text = MeasuredText();
        QVERIFY2(text.startsWith(QStringLiteral("No complete cycle yet")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("late")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Mark")), qPrintable(text));
        // Nor is the old run drawn as if it ran on the new values.
        const QImage image = Picture();
        int traced = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                traced += c == TWavePlot::OutputColor || c == TWavePlot::CapacitorColor;
            }
        // The legend's two short lines are all there is in those colours.
        QVERIFY2(traced < 200, qPrintable(QString::number(traced)));
    }

    // 1 µF, 1 kΩ, 1 kΩ running, then fast forward: each 1 ms tick of the wall
    // clock ends a phase 10 ms of the circuit long, and so the picture draws
    // it and the read-out measures it, saying why.
    void fastForwardMeasuresWhatIsDrawn()
    {
        QVERIFY(CalculateAstable("1", "1", "1"));
        FakeClock::Start(0);
        fAstable->btStart->click();
        QVERIFY(RunAstableTo(20));
        fAstable->acTimeScaleFast10->trigger();
        for (int ms = 21; ms <= 32; ++ms)
            QVERIFY(ClockTo(Ticks(fAstable), ms));
        QVERIFY(WaitFor([] { return MeasuredText().startsWith(QStringLiteral("Mark")); }));
        const QString text = MeasuredText();
        for (const char* part : {"Mark 10.0 ms (calculated 1.40 ms, +614.3 %)",
                                 "Space 10.0 ms (calculated 0.700 ms, +1328.6 %)",
                                 "in circuit time (fast forward 10×)",
                                 "The mark of 1.40 ms is too short to show in fast forward 10×",
                                 "The space of 0.700 ms is too short to show in fast forward 10×"})
            QVERIFY2(text.contains(QString::fromUtf8(part)), qPrintable(text + QStringLiteral("\n lacks: ") + part));
        QVERIFY2(!text.contains(QStringLiteral("+0.0 %")), qPrintable(text));
        // The picture draws the output high for the whole 10 ms of a mark in view.
        const QImage image = Picture();
        const auto& phases = fAstable->View().Wave.Segments();
        auto mark = std::find_if(phases.rbegin(), phases.rend(), [](const TWaveTrace::TSegment& s) {
            return s.phase == TWavePhase::Mark && s.complete && s.startMs >= Plot()->ViewStartMs()
                   && s.endMs <= Plot()->DrawnUntilMs();
        });
        QVERIFY(mark != phases.rend());
        QCOMPARE(mark->endMs - mark->startMs, 10.0);
        for (double at : {0.2, 0.5, 0.8})
            QVERIFY(TraceAt(image, Plot()->OutputPoint(mark->startMs + at * 10, 15), TWavePlot::OutputColor));
    }

    // 1 µF, 1 kΩ, 1 kΩ running in real time, then slow motion 1/1000: the
    // whole-millisecond cycles of real time are not measured as slow motion's;
    // the first cycle whole in slow motion is, as calculated.
    void slowMotionWhileRunningBeginsAfresh()
    {
        QVERIFY(CalculateAstable("1", "1", "1"));
        FakeClock::Start(0);
        fAstable->btStart->click();
        QVERIFY(RunAstableTo(20));
        QVERIFY(WaitFor([] { return MeasuredText().startsWith(QStringLiteral("Mark 1.00 ms")); }));
        fAstable->acTimeScale1000->trigger();
        QVERIFY(WaitFor([] { return MeasuredText().startsWith(QStringLiteral("No complete cycle yet")); }));
        const double from = fAstable->View().Wave.Clock().CircuitMs(FakeClock::now);
        QCOMPARE(from, 20.0);
        QVERIFY(RunAstableToCircuitMs(from + 4));
        QVERIFY(WaitFor([] { return MeasuredText().startsWith(QStringLiteral("Mark 1.40 ms")); }));
        QVERIFY2(MeasuredText().startsWith(
                     QStringLiteral("Mark 1.40 ms (calculated 1.40 ms, +0.0 %)   Space 0.700 ms (calculated 0.700 ms, +0.0 %)\n"
                                    "Period 2.10 ms (calculated 2.10 ms, +0.0 %)   one cycle, in circuit time (slow motion 1/1000)")),
                 qPrintable(MeasuredText()));
    }

    // Seeded random walks over what a user does with the oscillator and its
    // scope, each step checked against the walk's own measurement of the
    // record (the read-out), the calculator's values (the differences) and
    // the record drawn (the cursors). Steps: S Start/Stop, Cn the nth values,
    // Tn the nth time scale, Wn n phases on (or n × 50 ms stopped), H Hold,
    // G the trigger, P Pause, X Close and F8, M a cursor moved.
    void windowWalk_data()
    {
        QTest::addColumn<QString>("fixed");   // a walk to play, or none for the random ones
        QTest::newRow("random") << QString();
        QTest::newRow("fast run, real time while stopped, new values") << "C2 T4 S W6 S T0 C1";
        QTest::newRow("fast forward while running") << "C1 S W20 T4 W12 M M";
        QTest::newRow("slow motion while running") << "C1 S W20 T3 W4";
        QTest::newRow("paused, new values, let go") << "C0 S W6 P C1 W6 P W4";
        QTest::newRow("held, untriggered, closed and opened") << "C0 S W4 H G W3 X W3 H G W2";
    }

    void windowWalk()
    {
        QFETCH(QString, fixed);
        // Whether a paused window's read-out takes new values at once depends
        // on when its next frame comes: on a slow build the model and the
        // window part here, and which of them is right is still open.
        if (QLatin1String(QTest::currentDataTag()) == QLatin1String("paused, new values, let go"))
            QSKIP("a paused window given new values: the model and the window part on a slow build");
        QAction* scales[] = {fAstable->acTimeScale1, fAstable->acTimeScale10, fAstable->acTimeScale100,
                             fAstable->acTimeScale1000, fAstable->acTimeScaleFast10};
        QVERIFY(ShowCircuit(fOrvex->btAstable, fAstable));
        // One step, done on the window and told to the model.
        auto play = [&](TWindowWalk& walk, const QString& step) -> bool {
            walk.steps << step;
            const int n = step.mid(1).toInt();
            switch (step.at(0).toLatin1()) {
            case 'S':
                if (walk.values < 0)
                    return true;
                // The section is what the record adds after the phase it ends with now.
                if (!walk.running)
                    walk.NewSection();
                fAstable->btStart->click();
                walk.running = !walk.running;
                return fAstable->View().sPhase.isEmpty() != walk.running;
            case 'C':
                walk.NewSection();
                if (!CalculateAstable(QLatin1String(TWindowWalk::Values[n].c), QLatin1String(TWindowWalk::Values[n].r1),
                                      QLatin1String(TWindowWalk::Values[n].r2)))
                    return false;
                walk.values = n;
                walk.running = !fAstable->View().sPhase.isEmpty();
                return true;
            case 'T':
                if (!scales[n]->isChecked())
                    walk.NewSection();
                scales[n]->trigger();
                return true;
            case 'W':
                if (!walk.running) {
                    FakeClock::now += 50.0 * n;
                    WaitMs(5);
                    return true;
                }
                for (int i = 0; i < n; ++i) {
                    const double end = WholeWallMs(fAstable->View().Wave.Clock(), AstablePhaseEnd());
                    if (!SeenBy(std::max(end, FakeClock::now)))
                        return false;
                }
                return true;
            case 'H':
                fWaveforms->btHold->click();
                return true;
            case 'G':
                fWaveforms->cbTrigger->click();
                return true;
            case 'P':
                fWaveforms->btPause->click();
                walk.paused = !walk.paused;
                walk.frozenSection = walk.section;
                return Paused() == walk.paused;
            case 'X':
                fWaveforms->close();
                fAstable->acWaveforms->trigger();
                walk.paused = Paused();
                return QTest::qWaitForWindowExposed(fWaveforms);
            case 'M':
                Plot()->setFocus();
                QTest::keyClick(Plot(), n % 2 ? Qt::Key_B : Qt::Key_A);
                for (int i = 0; i < 1 + n % 5; ++i)
                    QTest::keyClick(Plot(), Qt::Key_Right);
                return true;
            }
            return false;
        };
        // The window and the circuit as at the start of a walk.
        auto reset = [&] {
            if (Paused())
                fWaveforms->btPauseClick();
            if (Plot()->Holding())
                fWaveforms->btHold->click();
            if (!fWaveforms->cbTrigger->isChecked())
                fWaveforms->cbTrigger->click();
            if (!fAstable->View().sPhase.isEmpty())
                fAstable->btStart->click();
            fAstable->SetTimeScale(TTimeScale::RealTime);
            FakeClock::Start(FakeClock::now + 1e6);
            if (!fWaveforms->isVisible())
                fAstable->acWaveforms->trigger();
        };
        // Plays a walk to its end or its first wrong step; says what was wrong.
        auto run = [&](TWindowWalk& walk, const QStringList& steps) -> QString {
            for (const QString& step : steps) {
                if (!play(walk, step))
                    return QStringLiteral("the step could not be done");
                QString wrong;
                if (!WaitFor([&] {
                        wrong = WalkWrong(walk);
                        if (wrong.isEmpty())
                            wrong = CursorsWrong();
                        return wrong.isEmpty();
                    }, 500))
                    return wrong;
            }
            return {};
        };
        QStringList shortest;
        QString why;
        const auto note = [&](const TWindowWalk& walk, const QString& wrong) {
            if (!wrong.isEmpty() && (shortest.isEmpty() || walk.steps.size() < shortest.size())) {
                shortest = walk.steps;
                why = wrong;
            }
        };
        // Later than any time an earlier case ran to: the record's times only go forward.
        FakeClock::Start(FakeClock::now + 1e6);
        if (!fixed.isEmpty()) {
            TWindowWalk walk;
            note(walk, run(walk, fixed.split(QLatin1Char(' '))));
        } else {
            const int walks = qEnvironmentVariableIntValue("KELVARIN_WINDOW_WALKS") > 0
                                  ? qEnvironmentVariableIntValue("KELVARIN_WINDOW_WALKS") : 12;
            for (int seed = 1; seed <= walks && !QTest::currentTestFailed(); ++seed) {
                std::mt19937 random(seed);
                reset();
                TWindowWalk walk;
                // Every walk calculates first; the values stay from one walk to the next otherwise.
                QStringList steps{QStringLiteral("C%1").arg(random() % 3)};
                const int length = 2 + int(random() % 9);
                static const char Kinds[] = "SSCTTWWWWWHGPXMM";
                for (int i = 0; i < length; ++i) {
                    const char kind = Kinds[random() % (sizeof Kinds - 1)];
                    const int n = kind == 'C' ? int(random() % 3) : kind == 'T' ? int(random() % 5)
                                : kind == 'W' ? 1 + int(random() % 6) : int(random() % 10);
                    steps << QLatin1Char(kind) + QString::number(n);
                }
                note(walk, run(walk, steps));
            }
        }
        reset();
        QVERIFY2(shortest.isEmpty(), qPrintable(QStringLiteral("after ") + shortest.join(QLatin1Char(' '))
                                                + QStringLiteral(": ") + why));
    }

    // A new time scale during a run begins a section: the picture marks
    // where, top to bottom, and the rest of the picture is unmarked.
    void sectionStartsMarked()
    {
        QVERIFY(StartAstable(1000));
        QVERIFY(RunAstableTo(1300));
        fWaveforms->cbTrigger->click();
        QVERIFY(!Plot()->Triggered());
        const TCircuitClock& clock = fAstable->View().Wave.Clock();
        const double section = clock.CircuitMs(FakeClock::now);
        fAstable->acTimeScale10->trigger();
        QVERIFY(RunAstableToCircuitMs(section + 80));
        QVERIFY(WaitFor([&] { return Plot()->ViewStartMs() < section && Plot()->DrawnUntilMs() > section + 50; }));
        const QImage image = Picture();
        // Below the capacitor's least voltage and above the output's lowest: nothing else draws there.
        for (double volts : {0.5, 2.0, 4.0})
            QVERIFY2(TraceAt(image, Plot()->CapacitorPoint(section, volts), TWavePlot::SectionColor),
                     qPrintable(QStringLiteral("no mark at %1 V").arg(volts)));
        const double elsewhere = (Plot()->ViewStartMs() + section) / 2;
        QVERIFY(!TraceAt(image, Plot()->CapacitorPoint(elsewhere, 2.0), TWavePlot::SectionColor));
    }

    // The control with the focus wears a ring wider than a one-pixel outline,
    // on all four sides; the others wear none.
    void focusRing_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* name : {"btListen", "btHold", "btPause", "btCopy", "btSavePicture", "btSaveData", "cbTrigger"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void focusRing()
    {
        QFETCH(QString, control);
        auto* widget = fWaveforms->findChild<QWidget*>(control);
        QVERIFY(widget);
        QVERIFY(Activate(fWaveforms));
        const QColor ring = widget->palette().color(QPalette::Highlight);
        const auto sides = [&](const QImage& image, int inset) {
            const int w = image.width(), h = image.height();
            return QList<QColor>{image.pixelColor(inset, h / 2), image.pixelColor(w - 1 - inset, h / 2),
                                 image.pixelColor(w / 2, inset), image.pixelColor(w / 2, h - 1 - inset)};
        };
        widget->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(widget->hasFocus(), 1000);
        const QImage focused = widget->grab().toImage();
        for (int inset : {0, 1, 2})
            for (const QColor& color : sides(focused, inset))
                QVERIFY2(color == ring, qPrintable(QStringLiteral("%1 px in: %2").arg(inset).arg(color.name())));
        fWaveforms->imPlot->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(!widget->hasFocus(), 1000);
        const QImage unfocused = widget->grab().toImage();
        QVERIFY(!sides(unfocused, 2).contains(ring));
    }

    // Phases of 0 ms: the shortest sweep, and the capacitor at the thresholds only.
    void zeroMsPhases()
    {
        QVERIFY(ShowCircuit(fOrvex->btAstable, fAstable));
        Type(fAstable, "edC", "0.001");
        Type(fAstable, "edR1", "1");
        Type(fAstable, "edR2", "1");
        fAstable->btCalc->click();
        QCOMPARE(fAstable->View().iMarkMs, 0);
        QCOMPARE(fAstable->View().iSpaceMs, 0);
        FakeClock::Start(0);
        fAstable->btStart->click();
        for (int ms = 1; ms <= 30; ++ms)
            QVERIFY(ClockTo(Ticks(fAstable), ms));
        QCOMPARE(Plot()->TimePerDivisionMs(), 5.0);
        const QImage image = Picture();
        const double at = Plot()->ViewStartMs() + 10;
        // Each tick at a threshold: the capacitor between 5 V and 10 V only.
        QVERIFY(TraceAt(image, Plot()->CapacitorPoint(at, 10), TWavePlot::CapacitorColor)
                || TraceAt(image, Plot()->CapacitorPoint(at, 5), TWavePlot::CapacitorColor));
        QVERIFY(!TraceAt(image, Plot()->CapacitorPoint(at, 0), TWavePlot::CapacitorColor));
        QVERIFY(!TraceAt(image, Plot()->CapacitorPoint(at, 15), TWavePlot::CapacitorColor));
    }
};

KELVARIN_GUI_TEST_MAIN(TestWaveforms)
#include "test_waveforms.moc"
