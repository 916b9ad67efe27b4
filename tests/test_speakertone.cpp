#include "core/speakertone.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

namespace {

std::vector<float> Render(TSpeakerTone& tone, double seconds)
{
    std::vector<float> samples(static_cast<std::size_t>(seconds * tone.SampleRate()));
    // In blocks of odd sizes, as a sound output asks for them.
    std::size_t done = 0;
    for (std::size_t block = 127; done < samples.size(); block = block * 7 % 2011 + 1) {
        const std::size_t n = std::min(block, samples.size() - done);
        tone.Render(std::span(samples).subspan(done, n));
        done += n;
    }
    return samples;
}

float Peak(const std::vector<float>& samples)
{
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

// Where the signal crosses the middle of its range, in samples, found with
// a little hysteresis so that the ripple of a step cannot count twice.
struct TCrossings {
    std::vector<double> rising, falling;
};

TCrossings Crossings(const std::vector<float>& samples)
{
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    const double middle = (*low + *high) / 2.0;
    const double margin = (*high - *low) / 20.0;
    TCrossings crossings;
    bool above = samples[0] > middle;
    std::size_t lastSide = 0;   // the last sample on the side the signal is on
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double s = samples[i];
        if ((above && s < middle - margin) || (!above && s > middle + margin)) {
            // The crossing is the last pass through the middle before here.
            std::size_t j = i;
            while (j > lastSide && ((samples[j - 1] > middle) != above))
                --j;
            const double a = samples[j - 1] - middle, b = samples[j] - middle;
            const double at = static_cast<double>(j - 1) + a / (a - b);
            (above ? crossings.falling : crossings.rising).push_back(at);
            above = !above;
        }
        if ((s > middle) == above)
            lastSide = i;
    }
    return crossings;
}

// Magnitudes of a Blackman-Harris-windowed DFT, bins 0 to n/2.
std::vector<double> Spectrum(const std::vector<float>& samples)
{
    const std::size_t n = samples.size();
    const double pi = std::numbers::pi;
    std::vector<std::complex<double>> turns(n);
    for (std::size_t k = 0; k < n; ++k)
        turns[k] = std::polar(1.0, -2.0 * pi * static_cast<double>(k) / static_cast<double>(n));
    std::vector<double> windowed(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double a = 2.0 * pi * static_cast<double>(i) / static_cast<double>(n);
        windowed[i] = samples[i] * (0.35875 - 0.48829 * std::cos(a) + 0.14128 * std::cos(2 * a) - 0.01168 * std::cos(3 * a));
    }
    std::vector<double> magnitudes(n / 2 + 1);
    for (std::size_t bin = 0; bin <= n / 2; ++bin) {
        std::complex<double> sum = 0;
        for (std::size_t i = 0; i < n; ++i)
            sum += windowed[i] * turns[(bin * i) % n];
        magnitudes[bin] = std::abs(sum);
    }
    return magnitudes;
}

} // namespace

class TestSpeakerTone : public QObject {
    Q_OBJECT
private slots:
    void tone_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("duty");
        QTest::addColumn<double>("level");
        // C 100 nF, R1 = R2 = 1 kΩ: Tm 0.14 ms, Ts 0.07 ms.
        QTest::newRow("astable 4.76 kHz") << 48000.0 << 1000.0 / 0.21 << 2.0 / 3.0 << TSpeakerTone::DefaultLevel;
        QTest::newRow("the same at 1/100") << 48000.0 << 10.0 / 0.21 << 2.0 / 3.0 << TSpeakerTone::DefaultLevel;
        QTest::newRow("A 440 Hz, square") << 48000.0 << 440.0 << 0.5 << TSpeakerTone::DefaultLevel;
        QTest::newRow("narrow pulses") << 48000.0 << 1234.5 << 0.1 << TSpeakerTone::DefaultLevel;
        QTest::newRow("wide pulses") << 44100.0 << 2345.6 << 0.93 << TSpeakerTone::DefaultLevel;
        QTest::newRow("near a fifth of the rate") << 44100.0 << 8811.0 << 0.55 << TSpeakerTone::DefaultLevel;
        // Steps of full scale overshoot it: the output is held within.
        QTest::newRow("full-scale steps") << 48000.0 << 997.0 << 0.5 << 1.0;
    }

    void tone()
    {
        QFETCH(double, rate);
        QFETCH(double, frequency);
        QFETCH(double, duty);
        QFETCH(double, level);
        TSpeakerTone tone(rate, level);
        tone.PlayTone(frequency, duty);
        Render(tone, 0.25);   // past the fade-in and the coupling capacitor's settling
        const std::vector<float> samples = Render(tone, 1.0);

        QVERIFY(Peak(samples) <= 1.0f);
        QVERIFY(Peak(samples) > 0.3 * level);

        const TCrossings crossings = Crossings(samples);
        QVERIFY(crossings.rising.size() > 20);
        const double periods = static_cast<double>(crossings.rising.size() - 1);
        const double measured = periods * rate / (crossings.rising.back() - crossings.rising.front());
        QVERIFY2(std::abs(measured / frequency - 1.0) < 0.005, qPrintable(QString::number(measured)));

        // The duty is read where a period has 40 samples or more: with fewer,
        // the band-limited wave has too few harmonics for its crossings to
        // fall where its switches are.
        const double dutyRate = std::max(rate, 40 * frequency);
        TSpeakerTone fine(dutyRate, level);
        fine.PlayTone(frequency, duty);
        Render(fine, 0.25);
        const TCrossings edges = Crossings(Render(fine, 0.5));
        double highSamples = 0;
        int marks = 0;
        for (double rise : edges.rising) {
            const auto fall = std::upper_bound(edges.falling.begin(), edges.falling.end(), rise);
            if (fall == edges.falling.end())
                break;
            highSamples += *fall - rise;
            ++marks;
        }
        QVERIFY(marks > 10);
        const double measuredDuty = highSamples / marks * frequency / dutyRate;
        QVERIFY2(std::abs(measuredDuty - duty) < 0.01, qPrintable(QString::number(measuredDuty)));
    }

    void nothingFoldsBack_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("duty");
        QTest::newRow("astable 4.76 kHz") << 48000.0 << 1000.0 / 0.21 << 2.0 / 3.0;
        QTest::newRow("1.33 kHz, narrow") << 48000.0 << 1330.7 << 0.08;
        QTest::newRow("7.1 kHz at 44.1 kHz") << 44100.0 << 7103.0 << 0.5;
        QTest::newRow("13 kHz") << 48000.0 << 13012.0 << 0.4;
    }

    // A naive square's harmonics beyond half the rate fold back between the
    // true ones; a band-limited one has only its own harmonics.
    void nothingFoldsBack()
    {
        QFETCH(double, rate);
        QFETCH(double, frequency);
        QFETCH(double, duty);
        TSpeakerTone tone(rate);
        tone.PlayTone(frequency, duty);
        Render(tone, 0.25);
        const std::vector<double> spectrum = Spectrum(Render(tone, 4096 / rate));
        const double binHz = rate / 4096;
        const double reference = *std::max_element(spectrum.begin(), spectrum.end());
        const double floor = reference * std::pow(10.0, -70.0 / 20.0);
        for (std::size_t bin = 8; bin < spectrum.size(); ++bin) {
            const double hz = static_cast<double>(bin) * binHz;
            const double harmonic = std::round(hz / frequency);
            if (harmonic >= 1 && std::abs(hz - harmonic * frequency) < 8 * binHz)
                continue;
            QVERIFY2(spectrum[bin] < floor, qPrintable(QStringLiteral("%1 Hz at %2 dB").arg(hz).arg(
                                                20 * std::log10(spectrum[bin] / reference))));
        }
    }

    void fades_data()
    {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("duty");
        QTest::newRow("4.76 kHz") << 1000.0 / 0.21 << 2.0 / 3.0;
        QTest::newRow("55 Hz") << 55.0 << 0.5;
        QTest::newRow("narrow 300 Hz") << 300.0 << 0.05;
    }

    // The tone grows from silence and sinks back into it, with no step.
    void fades()
    {
        QFETCH(double, frequency);
        QFETCH(double, duty);
        const double rate = 48000;
        const double fadeSamples = TSpeakerTone::FadeMs * rate / 1000;
        TSpeakerTone tone(rate);
        // A step with its overshoot; the first may come from the middle.
        const double steady = 1.2 * TSpeakerTone::DefaultLevel;

        tone.PlayTone(frequency, duty);
        QVERIFY(tone.TonePlaying());
        const std::vector<float> start = Render(tone, 0.1);
        for (std::size_t i = 0; i < start.size(); ++i)
            QVERIFY2(std::abs(start[i]) <= steady * std::min(1.0, (i + 1) / fadeSamples) + 1e-6, qPrintable(QString::number(i)));
        QVERIFY(Peak(std::vector<float>(start.begin() + static_cast<std::ptrdiff_t>(fadeSamples), start.end())) > 0.3 * steady);

        tone.StopTone();
        QVERIFY(!tone.TonePlaying());
        const std::vector<float> end = Render(tone, 0.1);
        for (std::size_t i = 0; i < end.size(); ++i)
            QVERIFY2(std::abs(end[i]) <= steady * std::max(0.0, 1.0 - i / fadeSamples) + 1e-6, qPrintable(QString::number(i)));
        QVERIFY(tone.Quiet());
        QCOMPARE(Peak(Render(tone, 0.1)), 0.0f);
    }

    void clicks_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QList<double>>("switches");   // samples from the start; high, low, high, …
        QTest::newRow("13.6 clicks a second") << 48000.0 << QList<double>{100, 3696, 7056, 10752, 14112};
        QTest::newRow("between samples") << 44100.0 << QList<double>{10.25, 5000.5, 9999.75};
        QTest::newRow("one period of a one-shot") << 48000.0 << QList<double>{480, 5760};
    }

    // Each switch of the output is one click at its instant (after the
    // step's constant delay): up for a rise, down for a fall, then quiet.
    void clicks()
    {
        QFETCH(double, rate);
        QFETCH(QList<double>, switches);
        TSpeakerTone tone(rate);
        std::vector<float> samples;
        double rendered = 0;
        bool high = false;
        for (double at : switches) {
            // Each switch is told within the block it falls in, as a circuit tells it.
            const auto before = static_cast<std::size_t>(std::floor(at) - rendered);
            std::vector<float> block(before);
            tone.Render(block);
            samples.insert(samples.end(), block.begin(), block.end());
            rendered += static_cast<double>(before);
            high = !high;
            tone.Switch(high, at - rendered);
            tone.Switch(high, at - rendered + 3);   // no switch: already at that level
        }
        std::vector<float> tail(static_cast<std::size_t>(0.1 * rate));
        tone.Render(tail);
        samples.insert(samples.end(), tail.begin(), tail.end());
        QVERIFY(Peak(samples) <= 1.0f);

        high = false;
        for (qsizetype i = 0; i < switches.size(); ++i) {
            high = !high;
            const double centre = switches[i] + TSpeakerTone::Delay;
            const auto from = static_cast<std::size_t>(centre - 2);
            const auto peakAt = std::max_element(samples.begin() + static_cast<std::ptrdiff_t>(from),
                                                 samples.begin() + static_cast<std::ptrdiff_t>(from + 8),
                                                 [high](float a, float b) { return high ? a < b : a > b; });
            const double peak = *peakAt;
            QVERIFY2(std::abs(peak) > 0.8 * TSpeakerTone::DefaultLevel && (peak > 0) == high,
                     qPrintable(QStringLiteral("click %1: %2").arg(i).arg(peak)));
            // Quiet again well before the next switch: the click is short.
            const std::size_t quietFrom = static_cast<std::size_t>(centre + 0.03 * rate);
            const std::size_t quietTo = i + 1 < switches.size() ? static_cast<std::size_t>(switches[i + 1]) : samples.size();
            for (std::size_t at = quietFrom; at < quietTo; ++at)
                QVERIFY2(std::abs(samples[at]) < 0.01 * TSpeakerTone::DefaultLevel, qPrintable(QString::number(at)));
            // And hardly begun a quarter millisecond before: the step's
            // ripple ahead of it is slight.
            const auto lead = static_cast<std::size_t>(centre - 12);
            QVERIFY(std::abs(samples[lead]) < 0.05 * TSpeakerTone::DefaultLevel);
        }
    }

    // Settled at a level, the speaker is silent, a switch to that level is
    // none, and the switch away from it clicks.
    void settled()
    {
        TSpeakerTone tone(48000);
        tone.Settle(true);
        tone.Switch(true);
        std::vector<float> samples(4800);
        tone.Render(samples);
        QCOMPARE(Peak(samples), 0.0f);
        tone.Switch(false);
        tone.Render(samples);
        const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
        QVERIFY(*low < -0.8 * TSpeakerTone::DefaultLevel);
        QVERIFY(*high < 0.1 * TSpeakerTone::DefaultLevel);
    }

    void newTimingInProportion_data()
    {
        QTest::addColumn<double>("from");   // Hz
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("duty");
        QTest::addColumn<int>("at");        // the sample the new timing comes at
        QTest::newRow("slowed down ten times") << 100.0 << 10.0 << 0.5 << 400;
        QTest::newRow("sped up ten times") << 10.0 << 100.0 << 0.5 << 3000;
        QTest::newRow("halved, uneven duty") << 100.0 << 50.0 << 2.0 / 3.0 << 400;
        QTest::newRow("slowed in its mark") << 100.0 << 20.0 << 0.5 << 100;
    }

    // A new timing during a phase (the time scale changed during a run)
    // stretches or shrinks what is left of that phase in proportion: the
    // next switch comes where the new timing puts it.
    void newTimingInProportion()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, duty);
        QFETCH(int, at);
        const double rate = 48000;
        TSpeakerTone tone(rate);
        tone.PlayTone(from, duty);
        std::vector<float> before(static_cast<std::size_t>(at));
        tone.Render(before);
        tone.PlayTone(to, duty);
        std::vector<float> after(static_cast<std::size_t>(rate));
        tone.Render(after);

        // The old timing: switches at 0 (up), then after each phase.
        const double high = rate * duty / from, low = rate * (1 - duty) / from;
        double edge = 0;
        bool rising = true;
        while (edge + (rising ? high : low) <= at) {
            edge += rising ? high : low;
            rising = !rising;
        }
        // In the phase that began at `edge`: its rest, rescaled.
        const double phase = rising ? high : low, newPhase = rate * (rising ? duty : 1 - duty) / to;
        const double next = at + (edge + phase - at) * newPhase / phase;
        const double nextOther = rate * (rising ? 1 - duty : duty) / to;
        // The step's middle is where the output changes fastest.
        std::size_t steepest = 0;
        const auto end = static_cast<std::size_t>(next - at + TSpeakerTone::Delay + nextOther / 2);
        for (std::size_t i = 1; i < std::min(end, after.size()); ++i)
            if (std::abs(after[i] - after[i - 1]) > std::abs(after[steepest] - after[steepest ? steepest - 1 : 0]))
                steepest = i;
        const double found = at + static_cast<double>(steepest) - 0.5;
        QVERIFY2(std::abs(found - (next + TSpeakerTone::Delay)) < 2.0,
                 qPrintable(QStringLiteral("the next switch at %1, not %2").arg(found - TSpeakerTone::Delay).arg(next)));
    }

    // Any order of tones, stops, switches and settlings, at any moment: no
    // sample is louder than a step with its overshoot, and the sound never
    // falls into silence from a level that is heard, only after a fade.
    void randomChangesNeverPop()
    {
        const double rate = 48000;
        const double loudest = 1.2 * TSpeakerTone::DefaultLevel;
        std::mt19937 random(37);
        for (int walk = 0; walk < 20; ++walk) {
            TSpeakerTone tone(rate);
            bool high = false;
            std::vector<float> all;
            QString steps;
            for (int step = 0; step < 40; ++step) {
                switch (random() % 5) {
                case 0: {
                    const double hz = std::exp(std::uniform_real_distribution<double>(std::log(20.0), std::log(20000.0))(random));
                    const double duty = std::uniform_real_distribution<double>(0.05, 0.95)(random);
                    tone.PlayTone(hz, duty);
                    steps += QStringLiteral(" tone %1/%2").arg(hz).arg(duty);
                    break;
                }
                case 1:
                    tone.StopTone();
                    steps += QStringLiteral(" stop");
                    break;
                case 2:
                case 3:
                    high = !high;
                    tone.Switch(high, std::uniform_real_distribution<double>(0.0, 2000.0)(random));
                    steps += QStringLiteral(" switch");
                    break;
                default:
                    tone.Settle(random() % 2 == 1);
                    steps += QStringLiteral(" settle");
                    break;
                }
                std::vector<float> block(std::uniform_int_distribution<std::size_t>(1, 4800)(random));
                tone.Render(block);
                all.insert(all.end(), block.begin(), block.end());
            }
            tone.StopTone();
            std::vector<float> tail(static_cast<std::size_t>(0.3 * rate));
            tone.Render(tail);
            all.insert(all.end(), tail.begin(), tail.end());
            const QString walked = QStringLiteral("walk %1:%2").arg(walk).arg(steps);
            QVERIFY2(Peak(all) <= loudest, qPrintable(walked));
            QVERIFY2(tone.Quiet(), qPrintable(walked));
            for (std::size_t i = 1; i < all.size(); ++i)
                if (all[i] == 0.0f && all[i - 1] != 0.0f)
                    QVERIFY2(std::abs(all[i - 1]) < 1e-3, qPrintable(QStringLiteral("%1: cut at %2 from %3").arg(walked).arg(i).arg(all[i - 1])));
        }
    }

    // A tone that starts while a click still sounds takes it over without
    // a jump; the clicks after the tone start from where the output stands.
    void toneAfterClick()
    {
        const double rate = 48000;
        TSpeakerTone tone(rate);
        tone.Switch(true);
        std::vector<float> click(100);
        tone.Render(click);
        QVERIFY(std::abs(click.back()) > 0.2);
        tone.PlayTone(440, 0.5);
        std::vector<float> next(50);
        tone.Render(next);
        QVERIFY2(std::abs(next.front() - click.back()) < 0.01, qPrintable(QStringLiteral("%1 to %2").arg(click.back()).arg(next.front())));
        // Clicks meanwhile are the tone's business; it ends where they left the output.
        tone.StopTone();
        tone.Switch(false);
        tone.Switch(true);
        Render(tone, 0.3);
        QVERIFY(tone.Quiet());
        tone.Switch(true);
        QCOMPARE(Peak(Render(tone, 0.05)), 0.0f);
        tone.Switch(false);
        QVERIFY(Peak(Render(tone, 0.05)) > 0.8 * TSpeakerTone::DefaultLevel);
    }

    void tooFastOrWrongIsSilence_data()
    {
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("duty");
        QTest::newRow("above the band") << 30000.0 << 0.5;
        QTest::newRow("zero") << 0.0 << 0.5;
        QTest::newRow("not a number") << std::nan("") << 0.5;
        QTest::newRow("no mark") << 1000.0 << 0.0;
        QTest::newRow("no space") << 1000.0 << 1.0;
    }

    void tooFastOrWrongIsSilence()
    {
        QFETCH(double, frequency);
        QFETCH(double, duty);
        TSpeakerTone tone(48000);
        tone.PlayTone(frequency, duty);
        QVERIFY(!tone.TonePlaying());
        QCOMPARE(Peak(Render(tone, 0.1)), 0.0f);
    }
};

QTEST_APPLESS_MAIN(TestSpeakerTone)
#include "test_speakertone.moc"
