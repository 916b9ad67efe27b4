#include "core/tracesound.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Everything the sound renders, in blocks as an output asks for them.
std::vector<float> RenderAll(TTraceSound& sound)
{
    std::vector<float> all;
    std::vector<float> block(480);
    while (sound.Render(block))
        all.insert(all.end(), block.begin(), block.end());
    // The last block ends in silence where the sound ended.
    while (!all.empty() && all.back() == 0.0f)
        all.pop_back();
    return all;
}

// Upward zero crossings per second between two times.
double Pitch(const std::vector<float>& samples, double rate, double from, double to)
{
    const auto first = static_cast<std::size_t>(from * rate), last = static_cast<std::size_t>(to * rate);
    std::vector<double> ups;
    for (std::size_t i = first + 1; i < last; ++i)
        if (samples[i - 1] <= 0 && samples[i] > 0)
            ups.push_back(static_cast<double>(i - 1) + samples[i - 1] / (samples[i - 1] - samples[i]));
    return ups.size() < 2 ? 0.0 : (ups.size() - 1) * rate / (ups.back() - ups.front());
}

// The amplitude of a frequency around a time, over 8 ms through a Hann
// window, which keeps the tone's own pitch out of it.
double Strength(const std::vector<float>& samples, double rate, double hz, double at)
{
    const auto centre = static_cast<long long>(at * rate);
    const long long half = static_cast<long long>(0.004 * rate);
    double re = 0, im = 0, weight = 0;
    for (long long i = std::max(0LL, centre - half); i < std::min<long long>(samples.size(), centre + half); ++i) {
        const double w = 0.5 + 0.5 * std::cos(std::numbers::pi * (i - centre) / half);
        re += w * samples[i] * std::cos(2 * std::numbers::pi * hz * i / rate);
        im += w * samples[i] * std::sin(2 * std::numbers::pi * hz * i / rate);
        weight += w;
    }
    return 2 * std::hypot(re, im) / weight;
}

} // namespace

class TestTraceSound : public QObject {
    Q_OBJECT
private slots:
    void pitch_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<double>("hertz");
        QTest::newRow("0 V") << 0.0 << 220.0;
        QTest::newRow("a third") << 1.0 / 3 << 220 * std::pow(4.0, 1.0 / 3);
        QTest::newRow("half") << 0.5 << 440.0;
        QTest::newRow("two thirds") << 2.0 / 3 << 220 * std::pow(4.0, 2.0 / 3);
        QTest::newRow("the supply") << 1.0 << 880.0;
        QTest::newRow("below 0 V") << -0.2 << 220.0;
        QTest::newRow("above the supply") << 1.5 << 880.0;
    }

    // The pitch follows the level, in the formula and in the sound.
    void pitch()
    {
        QFETCH(double, share);
        QFETCH(double, hertz);
        QVERIFY(std::abs(TTraceSound::PitchHz(share) - hertz) < 1e-9);
        const double rate = 48000;
        TTraceSound sound(rate);
        sound.PlayNote(share, 0.5);
        const std::vector<float> samples = RenderAll(sound);
        QVERIFY(std::abs(samples.size() / rate - 0.5) < 0.001);
        const double heard = Pitch(samples, rate, 0.05, 0.45);
        QVERIFY2(std::abs(heard / hertz - 1) < 0.005, qPrintable(QString::number(heard)));
    }

    void sweep_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("seconds");
        QTest::newRow("two seconds") << 48000.0 << 2.0;
        QTest::newRow("at 44.1 kHz") << 44100.0 << 2.0;
        QTest::newRow("one second") << 48000.0 << 1.0;
    }

    // A sweep lasts its time, low where the voltage is low and high where
    // it is high, with a tick at each switch of the output, from silence to
    // silence and within full scale.
    void sweep()
    {
        QFETCH(double, rate);
        QFETCH(double, seconds);
        TTraceSound sound(rate);
        std::vector<double> levels(100, 0.0);
        std::fill(levels.begin() + 50, levels.end(), 1.0);
        sound.PlaySweep(levels, {0.25, 0.75}, seconds);
        QVERIFY(sound.Playing());
        const std::vector<float> samples = RenderAll(sound);
        QVERIFY(!sound.Playing());
        QVERIFY(std::abs(samples.size() / rate - seconds) < 0.001);

        QVERIFY(std::abs(Pitch(samples, rate, 0.1 * seconds, 0.2 * seconds) / 220 - 1) < 0.01);
        QVERIFY(std::abs(Pitch(samples, rate, 0.8 * seconds, 0.9 * seconds) / 880 - 1) < 0.01);

        for (double at : {0.25, 0.75})
            QVERIFY2(Strength(samples, rate, 2000, at * seconds + 0.003) > 0.03, qPrintable(QString::number(at)));
        for (double at : {0.15, 0.4, 0.6, 0.9})
            QVERIFY2(Strength(samples, rate, 2000, at * seconds) < 0.005, qPrintable(QString::number(at)));

        float peak = 0;
        for (float s : samples)
            peak = std::max(peak, std::abs(s));
        QVERIFY(peak <= TTraceSound::Level + TTraceSound::TickLevel);
        QVERIFY(peak > 0.9 * TTraceSound::Level);
        QVERIFY(std::abs(samples.front()) < 0.01);
        QVERIFY(std::abs(samples.back()) < 0.01);
    }

    // A note that follows one still sounding glides to its pitch over a few
    // milliseconds, as the cursor moves on: it neither jumps nor fades anew.
    void notesGlide()
    {
        const double rate = 48000;
        TTraceSound sound(rate);
        sound.PlayNote(0.0, 0.3);
        std::vector<float> first(static_cast<std::size_t>(0.05 * rate));
        QVERIFY(sound.Render(first));
        sound.PlayNote(1.0, 0.3);
        std::vector<float> next(static_cast<std::size_t>(0.1 * rate));
        QVERIFY(sound.Render(next));
        auto crossings = [&](std::size_t from, std::size_t to) {
            int count = 0;
            for (std::size_t i = from + 1; i < to; ++i)
                count += (next[i - 1] < 0) != (next[i] < 0);
            return count;
        };
        const auto tenMs = static_cast<std::size_t>(0.01 * rate);
        // At 880 Hz from the first sample, ten milliseconds cross zero 17 or
        // 18 times; gliding from 220 Hz, about 12.
        const int early = crossings(0, tenMs);
        QVERIFY2(early <= 14, qPrintable(QStringLiteral("%1 crossings in the first 10 ms").arg(early)));
        const int later = crossings(5 * tenMs, 6 * tenMs);
        QVERIFY2(later >= 16 && later <= 19, qPrintable(QStringLiteral("%1 crossings at 880 Hz").arg(later)));
        // Without a fade-in: loud from the start.
        float peak = 0;
        for (std::size_t i = 0; i < tenMs / 5; ++i)
            peak = std::max(peak, std::abs(next[i]));
        QVERIFY(peak > 0.9 * TTraceSound::Level);
    }

    // Stopped, it fades out at once and is silent.
    void stop()
    {
        TTraceSound sound(48000);
        sound.PlaySweep({0.2, 0.8}, {}, 2.0);
        std::vector<float> block(4800);
        QVERIFY(sound.Render(block));
        sound.Stop();
        std::vector<float> rest = RenderAll(sound);
        QVERIFY(rest.size() <= TTraceSound::FadeMs * 48);
        for (std::size_t i = 0; i < rest.size(); ++i)
            QVERIFY(std::abs(rest[i]) <= TTraceSound::Level * (rest.size() - i) / rest.size() + 1e-3);
        QVERIFY(!sound.Playing());
    }
};

QTEST_APPLESS_MAIN(TestTraceSound)
#include "test_tracesound.moc"
