// Figures for the real-time simulations, CPU use, start-up and memory, run
// with the real windows on the offscreen platform. One "name: value" line per
// figure. kelvarin_bench [--soak MINUTES | --waveforms | --oscillator | --speaker | --tolerance]
#include "app/orvex.h"
#include "app/startup.h"
#include "circuits/astable.h"
#include "circuits/monostable.h"
#include "circuits/phaseclock.h"
#include "scope/tolerances.h"
#include "scope/waveforms.h"
#include "core/clock.h"
#include "core/tolerance.h"
#include "drive/drive.h"
#include "ui/deadline.h"
#include "ui/soundoutput.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

// The clock NowMs() floors to whole milliseconds, read to the nanosecond.
double PreciseMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Resident and peak resident memory from /proc, in kilobytes.
long ProcStatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::strlen(field)));
    return -1;
}

// The share of a core the process takes while it waits the given time.
double CpuShareOver(int ms)
{
    const double cpuStart = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    WaitMs(ms);
    return (CpuSeconds() - cpuStart) / (wall.nsecsElapsed() / 1e9);
}

void Print(const char* name, double value)
{
    std::printf("%s: %.3f\n", name, value);
    std::fflush(stdout);
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * (values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

void PrintLateness(const char* prefix, const std::vector<double>& lateness)
{
    const std::string p(prefix);
    Print((p + "_lateness_median_ms").c_str(), Percentile(lateness, 0.5));
    Print((p + "_lateness_p99_ms").c_str(), Percentile(lateness, 0.99));
    Print((p + "_lateness_max_ms").c_str(), lateness.empty() ? 0 : *std::max_element(lateness.begin(), lateness.end()));
}

// Watches the oscillator's phases begin: how late each begins after the
// planned end of the one before, which is when the output switches, and the
// length of each cycle.
struct TOscillatorProbe {
    const TPhaseClock* clock = nullptr;
    double plannedEnd = -1;
    double lastRise = -1;
    std::vector<double> lateness;
    std::vector<double> cycles;

    void PhaseBegun()
    {
        const double now = PreciseMs();
        if (plannedEnd >= 0)
            lateness.push_back(now - plannedEnd);
        if (fAstable->View().Timer555.pin(3) == 15.0) {
            if (lastRise >= 0)
                cycles.push_back(now - lastRise);
            lastRise = now;
        }
        plannedEnd = clock->PhaseEnd();
    }
};

void OpenAstable(const char* microfarads = "10")
{
    fOrvex->btAstable->click();
    WaitMs(50);
    Type(fAstable, "edC", microfarads);
    Type(fAstable, "edR1", "1");
    Type(fAstable, "edR2", "10");
    Click(fAstable, "btCalc");
}

// The CPU share of each second of a run: a burst on the host strikes one
// process and not the other, and the median of these is not moved by it.
std::vector<double> CpuSlices(int seconds)
{
    std::vector<double> shares;
    for (int i = 0; i < seconds; ++i) {
        shares.push_back(CpuShareOver(1000));
    }
    return shares;
}

// The reference, a child process with no window of ours: the same 1 ms
// precise timer and the same deadline at the same planned ends as our
// oscillator, phases of the given lengths, for the given seconds. Its
// lateness is taken where it finds the end, before it arms the next. It
// prints its lateness, then the CPU share of each second.
int ReferenceChild(int seconds, int markMs, int spaceMs, int argc, char** argv)
{
    QApplication application(argc, argv);
    const int phases[] = {markMs, spaceMs};
    int phase = 0;
    double plannedEnd = NowMs() + phases[phase];
    std::vector<double> lateness;
    QTimer tick;
    tick.setInterval(1);
    tick.setTimerType(Qt::PreciseTimer);
    TDeadline deadline;
    const auto onTick = [&] {
        if (NowMs() >= plannedEnd) {
            lateness.push_back(PreciseMs() - plannedEnd);
            phase = 1 - phase;
            plannedEnd = NowMs() + phases[phase];
            deadline.ArmAt(plannedEnd);
        }
    };
    QObject::connect(&tick, &QTimer::timeout, onTick);
    QObject::connect(&deadline, &TDeadline::reached, onTick);
    deadline.ArmAt(plannedEnd);
    tick.start();
    const std::vector<double> cpu = CpuSlices(seconds);
    for (const double ms : lateness)
        std::printf("%.6f ", ms);
    std::printf("\n");
    for (const double share : cpu)
        std::printf("%.6f ", share);
    std::printf("\n");
    return 0;
}

std::vector<double> Numbers(const QByteArray& line)
{
    std::vector<double> numbers;
    for (const QByteArray& field : line.simplified().split(' '))
        if (!field.isEmpty())
            numbers.push_back(field.toDouble());
    return numbers;
}

struct TBesideReference {
    std::vector<double> lateness, cycles, cpu;
    std::vector<double> referenceLateness, referenceCpu;
    double computedCycle = 0;
};

// Starts the reference, its output written to the file; -1 if it cannot start.
pid_t SpawnReference(const QString& self, const QString& outputFile, int seconds, int markMs, int spaceMs)
{
    const QByteArray program = self.toLocal8Bit(), output = outputFile.toLocal8Bit();
    const QByteArray arguments[] = {program, "--reference-child", QByteArray::number(seconds),
                                    QByteArray::number(markMs), QByteArray::number(spaceMs)};
    std::vector<char*> argv;
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.constData(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    if (posix_spawn(&child, program.constData(), &actions, nullptr, argv.data(), environ) != 0)
        child = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Our oscillator runs while the reference runs beside it, over the same
// seconds, so that whatever the host does meanwhile strikes both.
TBesideReference BesideReference(const QString& self, const char* microfarads, int seconds)
{
    OpenAstable(microfarads);
    TOscillatorProbe probe;
    probe.clock = fAstable->findChild<TPhaseClock*>();
    QObject scope;   // ends the connection with this function
    QObject::connect(probe.clock, &TPhaseClock::begun, &scope, [&probe] { probe.PhaseBegun(); });
    Click(fAstable, "btStart");
    WaitMs(1000);
    probe.lateness.clear();
    probe.cycles.clear();

    // Both processes on one processor, which the child inherits: the host
    // shares its processors out in time this machine does not see (it counts
    // no stolen time), and a processor slowed that way then slows both.
    cpu_set_t allowed;
    sched_getaffinity(0, sizeof allowed, &allowed);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);

    // The reference writes to a file and is waited for by waitpid: pipes
    // from it, or QProcess's watch on its end, would be polled by our event
    // loop at every wake-up, a cost of this benchmark, not of ours.
    QTemporaryFile output;
    output.open();
    const int markMs = fAstable->View().iMarkMs, spaceMs = fAstable->View().iSpaceMs;
    const pid_t reference = SpawnReference(self, output.fileName(), seconds, markMs, spaceMs);
    TBesideReference run;
    run.cpu = CpuSlices(seconds);
    run.lateness = probe.lateness;
    run.cycles = probe.cycles;
    run.computedCycle = markMs + spaceMs;
    if (reference > 0)
        waitpid(reference, nullptr, 0);
    sched_setaffinity(0, sizeof allowed, &allowed);
    Click(fAstable, "btClose");
    const QList<QByteArray> lines = output.readAll().split('\n');
    if (lines.size() >= 2) {
        run.referenceLateness = Numbers(lines[0]);
        run.referenceCpu = Numbers(lines[1]);
    }
    return run;
}

double Ratio(double ours, double reference)
{
    return reference > 0 ? ours / reference : 0;
}

// Figures that survive a noisy host: ours beside a bare Qt program's, and
// their ratios. CPU: the oscillator of 1 kΩ, 10 kΩ and 10 µF (phases of
// 77 ms and 70 ms), whose elapsed-time field changes every 10 ms. Lateness:
// the same with 1 µF (8 ms and 7 ms), whose many phase ends give a p99 that
// rests on thousands of them rather than on the host's rare stalls.
void Oscillator(const QString& self)
{
    const TBesideReference slow = BesideReference(self, "10", 20);
    const double mean = std::accumulate(slow.cycles.begin(), slow.cycles.end(), 0.0) / slow.cycles.size();
    Print("oscillator_cycles", slow.cycles.size());
    Print("oscillator_cycle_ratio", mean / slow.computedCycle);
    const double cpu = Percentile(slow.cpu, 0.5), referenceCpu = Percentile(slow.referenceCpu, 0.5);
    Print("cpu_running_percent_of_core", 100 * cpu);
    Print("reference_cpu_percent_of_core", 100 * referenceCpu);
    Print("cpu_running_ratio", Ratio(cpu, referenceCpu));

    const TBesideReference fast = BesideReference(self, "1", 20);
    PrintLateness("oscillator", fast.lateness);
    PrintLateness("reference", fast.referenceLateness);
    Print("oscillator_lateness_median_ratio",
          Ratio(Percentile(fast.lateness, 0.5), Percentile(fast.referenceLateness, 0.5)));
    Print("oscillator_lateness_p99_ratio",
          Ratio(Percentile(fast.lateness, 0.99), Percentile(fast.referenceLateness, 0.99)));
}

// Pushes the 110 ms one-shot the given number of times and prints how late
// each end came. A period that has not ended 5 s after its push ends the
// measurement with a message and false: a broken one-shot would otherwise be
// waited for without end.
bool OneShot(int periods)
{
    constexpr int GiveUpMs = 5000;
    fOrvex->btMonostable->click();
    WaitMs(50);
    Type(fMonoStable, "edC", "10");
    Type(fMonoStable, "edR", "10");
    Click(fMonoStable, "btCalc");
    std::vector<double> lateness;
    double output = 0;
    const auto afterTick = [&] {
        const double pin3 = fMonoStable->View().Timer555.pin(3);
        if (output == 15.0 && pin3 == 0.0)
            lateness.push_back(PreciseMs() - fMonoStable->View().dPeriodEnd);
        output = pin3;
    };
    QObject scope;   // ends the connections with this function
    QObject::connect(fMonoStable->findChild<QTimer*>("tiCapacitor"), &QTimer::timeout, &scope, afterTick);
    QObject::connect(fMonoStable->findChild<TDeadline*>(), &TDeadline::reached, &scope, afterTick);
    bool ended = true;
    for (int i = 0; i < periods && ended; ++i) {
        fMonoStable->imSwitch1Click();
        output = fMonoStable->View().Timer555.pin(3);
        QElapsedTimer pushed;
        pushed.start();
        while (static_cast<int>(lateness.size()) <= i && ended) {
            WaitMs(20);
            ended = pushed.elapsed() < GiveUpMs;
        }
        if (!ended)
            std::fprintf(stderr, "kelvarin_bench: one-shot %d of %d (period %d ms) had not ended %d ms after its push; "
                                 "the one-shot's figures are left out\n",
                         i + 1, periods, fMonoStable->View().iPeriodMs, GiveUpMs);
        WaitMs(30);
    }
    Click(fMonoStable, "btClose");
    if (ended)
        PrintLateness("oneshot", lateness);
    return ended;
}

double CpuPercent(int ms)
{
    return 100 * CpuShareOver(ms);
}

// The CPU share of the running oscillator without and with the waveform
// window drawing it, in turns, so that a change in the machine's load hits
// both alike.
void Waveforms(int rounds)
{
    OpenAstable();
    Click(fAstable, "btStart");
    WaitMs(500);
    double without = 0, with = 0;
    for (int i = 0; i < rounds; ++i) {
        fWaveforms->hide();
        WaitMs(200);
        without += CpuPercent(2500);
        fWaveforms->show();
        WaitMs(200);
        with += CpuPercent(2500);
    }
    fWaveforms->hide();
    Click(fAstable, "btClose");
    Print("cpu_oscillating_percent_of_core", without / rounds);
    Print("cpu_oscillating_waveforms_percent_of_core", with / rounds);
    Print("cpu_waveforms_extra_points", (with - without) / rounds);

    // In slow motion 1/100 with the scope open: a phase lasts 7.7 s and
    // 7 s of the wall clock, the sweep is redrawn as it grows.
    OpenAstable();
    fAstable->acTimeScale100->trigger();
    Click(fAstable, "btStart");
    fWaveforms->show();
    WaitMs(500);
    double slow = 0;
    for (int i = 0; i < rounds; ++i)
        slow += CpuPercent(2500);
    fWaveforms->hide();
    Click(fAstable, "btClose");
    fAstable->acTimeScale1->trigger();
    Print("cpu_slow_motion_100_waveforms_percent_of_core", slow / rounds);
}

// The CPU share of the running oscillator with the loudspeaker off and on,
// in turns as for the waveform window: the README's oscillator, which
// clicks, and C 100 nF with R1 = R2 = 1 kΩ, which sounds a 4.76 kHz tone.
// The system's sound output where there is one, else a silent one that
// renders the same samples.
void Speaker(int rounds)
{
    {
        TSoundOutput probe(nullptr);
        const bool real = probe.Open([](std::span<float> samples) {
            std::fill(samples.begin(), samples.end(), 0.0f);
            return false;
        });
        probe.Close();
        TSoundOutput::UseSilentOutput(!real);
        std::printf("speaker_output: %s\n", real ? "system" : "silent");
    }
    struct TRun {
        const char* name;
        const char* microfarads;
        const char* r2;
    };
    double worst = 0;
    for (const TRun& run : {TRun{"clicks", "10", "10"}, TRun{"tone", "0.1", "1"}}) {
        OpenAstable(run.microfarads);
        Type(fAstable, "edR2", run.r2);
        Click(fAstable, "btCalc");
        Click(fAstable, "btStart");
        WaitMs(500);
        double off = 0, on = 0;
        for (int i = 0; i < rounds; ++i) {
            WaitMs(200);
            off += CpuPercent(2500);
            fAstable->acSpeaker->setChecked(true);
            WaitMs(200);
            on += CpuPercent(2500);
            fAstable->acSpeaker->setChecked(false);
        }
        Click(fAstable, "btClose");
        const std::string prefix = std::string("cpu_speaker_") + run.name;
        Print((prefix + "_off_percent_of_core").c_str(), off / rounds);
        Print((prefix + "_on_percent_of_core").c_str(), on / rounds);
        worst = std::max(worst, (on - off) / rounds);
    }
    Print("cpu_speaker_extra_points", worst);
}

void Idle(int ms)
{
    WaitMs(500);
    Print("cpu_idle_percent_of_core", CpuPercent(ms));
}

void Soak(int minutes)
{
    OpenAstable();
    Click(fAstable, "btStart");
    WaitMs(2000);
    const long before = ProcStatusKb("VmRSS:");
    WaitMs(minutes * 60 * 1000);
    const long after = ProcStatusKb("VmRSS:");
    Click(fAstable, "btClose");
    Print("soak_minutes", minutes);
    Print("soak_rss_before_kb", before);
    Print("soak_rss_after_kb", after);
    Print("soak_rss_growth_kb", after - before);
}

// A child process: the program's own start-up, or a bare Qt Widgets program
// with one empty window. It prints the monotonic time at which its window
// was first painted and its peak resident memory.
int StartupChild(bool bare, int argc, char** argv)
{
    std::unique_ptr<TApplication> application;
    QWidget* window = nullptr;
    if (bare) {
        EnableScaling();
        application = std::make_unique<TApplication>(argc, argv);
        window = new QWidget;
        window->resize(400, 300);
    } else {
        application = StartProgram(argc, argv);
        window = fOrvex;
    }
    struct TPainted : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && when < 0)
                when = PreciseMs();
            return false;
        }
        double when = -1;
    } painted;
    window->installEventFilter(&painted);
    window->show();
    while (painted.when < 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("%.3f %ld\n", painted.when, ProcStatusKb("VmHWM:"));
    return 0;
}

void Startup(const QString& self, int runs)
{
    for (const char* kind : {"program", "bare"}) {
        std::vector<double> times, peaks;
        for (int i = 0; i < runs; ++i) {
            QProcess child;
            const double start = PreciseMs();
            child.start(self, {QStringLiteral("--startup-child"), QString::fromLatin1(kind)});
            child.waitForFinished(30000);
            const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
            if (fields.size() != 2)
                continue;
            times.push_back(fields[0].toDouble() - start);
            peaks.push_back(fields[1].toDouble());
        }
        const std::string p = std::string("startup_") + kind;
        Print((p + "_ms").c_str(), Percentile(times, 0.5));
        Print((p + "_peak_rss_kb").c_str(), Percentile(peaks, 0.5));
    }
}

// Phases that round to 0 ms (C 0.001 nF, R1 = R2 = 0.1 kΩ) end one per tick;
// they must cost no more than ordinary ones.
void ZeroMsPhases()
{
    fOrvex->btAstable->click();
    WaitMs(50);
    Type(fAstable, "edC", "0.001");
    Control<QComboBox>(fAstable, "cobUC")->setCurrentIndex(1);
    Type(fAstable, "edR1", "0.1");
    Type(fAstable, "edR2", "0.1");
    Click(fAstable, "btCalc");
    Click(fAstable, "btStart");
    WaitMs(500);
    const double cpuShare = CpuShareOver(5000);
    Click(fAstable, "btClose");
    Print("zero_ms_phases_mark_ms", fAstable->View().iMarkMs);
    Print("zero_ms_phases_space_ms", fAstable->View().iSpaceMs);
    Print("cpu_zero_ms_phases_percent_of_core", 100 * cpuShare);
}

// The processor time this thread has used, in ms: the work of one core,
// whatever else the machine runs meanwhile.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// The draw behind the Tolerances window: 100,000 circuits and their
// histogram, on one core (its processor time; the wall-clock time beside it);
// the median of ten. Then the window opened with F7 and a choice changed,
// each until painted.
void Spread()
{
    std::vector<double> times, walls;
    // Read, so that no optimiser drops the draw.
    long middle = 0;
    for (int i = 0; i < 10; ++i) {
        const double start = ThreadCpuMs();
        const double wall = PreciseMs();
        const TSpread spread = DrawSpread({TTimingCircuit::AstableStandard, 1e3, 10e3, 10e-6}, {0.05, 0.10, 0.0225});
        times.push_back(ThreadCpuMs() - start);
        walls.push_back(PreciseMs() - wall);
        middle += spread.bins[kSpreadBins / 2];
    }
    if (middle == 0)
        std::printf("spread: the histogram is empty in its middle\n");
    Print("spread_100k_ms", Percentile(times, 0.5));
    Print("spread_100k_wall_ms", Percentile(walls, 0.5));

    fOrvex->btMonostable->click();
    WaitMs(100);
    Type(fMonoStable, "edC", "100");
    Type(fMonoStable, "edR", "10");
    Click(fMonoStable, "btCalc");
    std::vector<double> opens, choices;
    for (int i = 0; i < 5; ++i) {
        const double start = PreciseMs();
        fMonoStable->acTolerance->trigger();
        fTolerance->repaint();
        opens.push_back(PreciseMs() - start);
        const double choice = PreciseMs();
        fTolerance->cobToleranceC->setCurrentIndex(i % 2 ? 3 : 4);
        fTolerance->repaint();
        choices.push_back(PreciseMs() - choice);
        fTolerance->close();
        WaitMs(50);
    }
    Print("tolerance_open_ms", Percentile(opens, 0.5));
    Print("tolerance_choice_ms", Percentile(choices, 0.5));
    Click(fMonoStable, "btClose");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--startup-child") == 0)
        return StartupChild(std::strcmp(argv[2], "bare") == 0, argc, argv);
    if (argc == 5 && std::strcmp(argv[1], "--reference-child") == 0)
        return ReferenceChild(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), argc, argv);

    // The program reads resistors.txt from its working directory; the build
    // folder holds a copy beside this benchmark.
    const auto application = StartProgram(argc, argv, [] { QDir::setCurrent(QCoreApplication::applicationDirPath()); });
    fOrvex->show();
    WaitMs(200);

    if (argc == 2 && std::strcmp(argv[1], "--waveforms") == 0) {
        Waveforms(4);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--speaker") == 0) {
        Speaker(4);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--oscillator") == 0) {
        Oscillator(QCoreApplication::applicationFilePath());
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--soak") == 0) {
        Soak(std::atoi(argv[2]));
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--tolerance") == 0) {
        Spread();
        return 0;
    }
    Startup(QCoreApplication::applicationFilePath(), 5);
    Idle(10000);
    Oscillator(QCoreApplication::applicationFilePath());
    const bool oneShotEnded = OneShot(10);
    Waveforms(4);
    Speaker(4);
    ZeroMsPhases();
    Spread();
    return oneShotEnded ? 0 : 1;
}
