#include "ui/soundoutput.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>

#if KELVARIN_HAVE_SOUND
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#endif

namespace {

bool bSilent = false;
constexpr int PumpMs = 5;
constexpr int QuietPumpsBeforeClose = 200 / PumpMs;

} // namespace

struct TSoundOutput::TSink {
#if KELVARIN_HAVE_SOUND
    std::unique_ptr<QAudioSink> sink;
    QIODevice* io = nullptr;
    QAudioFormat format;
#endif
};

TSoundOutput::TSoundOutput(QObject* parent) : QObject(parent), pSink(std::make_unique<TSink>()), tiPump(new QTimer(this))
{
    tiPump->setTimerType(Qt::PreciseTimer);
    tiPump->setInterval(PumpMs);
    connect(tiPump, &QTimer::timeout, this, &TSoundOutput::Pump);
}

TSoundOutput::~TSoundOutput() = default;

void TSoundOutput::UseSilentOutput(bool silent)
{
    bSilent = silent;
}

bool TSoundOutput::Built()
{
    return KELVARIN_HAVE_SOUND != 0;
}

bool TSoundOutput::Open(TSource source)
{
    Close();
    fSource = std::move(source);
    bSilentSink = bSilent;
    if (bSilentSink) {
        dRate = 48000;
        iSilentPlayed = 0;
    } else if (!StartSink()) {
        return false;
    }
    bOpen = true;
    bClosing = false;
    iQuietPumps = 0;
    tOpened.start();
    tRendered.start();
    Pump();
    tiPump->start();
    return true;
}

bool TSoundOutput::StartSink()
{
#if KELVARIN_HAVE_SOUND
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        format = device.preferredFormat();
        if (format.sampleFormat() != QAudioFormat::Float)
            format.setSampleFormat(QAudioFormat::Int16);
    }
    pSink->format = format;
    pSink->sink = std::make_unique<QAudioSink>(device, format);
    pSink->sink->setBufferSize(format.bytesForDuration(qint64{iAheadMs} * 1000));
    pSink->io = pSink->sink->start();
    if (!pSink->io || pSink->sink->error() != QAudio::NoError) {
        StopSink();
        return false;
    }
    connect(pSink->sink.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        // A server gone away stops the sink with an error: the sound stops,
        // nothing else. The sink is not closed inside its own signal.
        if (state == QAudio::StoppedState && pSink->sink && pSink->sink->error() != QAudio::NoError)
            QMetaObject::invokeMethod(this, [this] {
                if (bOpen) {
                    Close();
                    emit lost();
                }
            }, Qt::QueuedConnection);
    });
    dRate = format.sampleRate();
    return true;
#else
    return false;
#endif
}

void TSoundOutput::StopSink()
{
#if KELVARIN_HAVE_SOUND
    if (pSink->sink) {
        pSink->sink->disconnect(this);
        pSink->sink->stop();
        pSink->sink.reset();
    }
    pSink->io = nullptr;
#endif
}

void TSoundOutput::SetAheadMs(int ms)
{
    if (ms == iAheadMs)
        return;
    iAheadMs = ms;
    // The sink's buffer is what it holds ahead: a new one for the new length.
    if (bOpen && !bSilentSink) {
        StopSink();
        if (!StartSink()) {
            Close();
            emit lost();
        }
    }
}

void TSoundOutput::Close()
{
    tiPump->stop();
    StopSink();
    bOpen = false;
    bClosing = false;
}

void TSoundOutput::CloseWhenQuiet()
{
    if (bOpen)
        bClosing = true;
}

double TSoundOutput::SamplesSinceRendering() const
{
    if (!bOpen)
        return 0.0;
    // Held up longer than the output holds, the program has fallen behind:
    // a sound belongs no further on than that.
    const double ahead = iAheadMs * 1e-3 * dRate;
    return std::min(static_cast<double>(tRendered.nsecsElapsed()) * 1e-9 * dRate, ahead);
}

void TSoundOutput::Pump()
{
    if (!bOpen)
        return;
    qsizetype frames = 0;
    if (bSilentSink) {
        // As many as have played since it opened.
        frames = static_cast<qsizetype>(static_cast<double>(tOpened.nsecsElapsed()) * 1e-9 * dRate) - iSilentPlayed;
        iSilentPlayed += frames;
    } else {
#if KELVARIN_HAVE_SOUND
        frames = pSink->sink->bytesFree() / pSink->format.bytesPerFrame();
#endif
    }
    if (frames == 0)
        return;
    tRendered.start();
    vBlock.resize(static_cast<std::size_t>(frames));
    const bool sounding = fSource(vBlock);
#if KELVARIN_HAVE_SOUND
    if (!bSilentSink && frames > 0) {
        const int channels = pSink->format.channelCount();
        QByteArray bytes(frames * pSink->format.bytesPerFrame(), Qt::Uninitialized);
        if (pSink->format.sampleFormat() == QAudioFormat::Float) {
            auto* out = reinterpret_cast<float*>(bytes.data());
            for (float sample : vBlock)
                for (int c = 0; c < channels; ++c)
                    *out++ = sample;
        } else {
            auto* out = reinterpret_cast<std::int16_t*>(bytes.data());
            for (float sample : vBlock)
                for (int c = 0; c < channels; ++c)
                    *out++ = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        }
        if (pSink->io->write(bytes) < 0) {
            Close();
            emit lost();
            return;
        }
    }
#endif
    iQuietPumps = sounding ? 0 : iQuietPumps + 1;
    if (bClosing && iQuietPumps >= QuietPumpsBeforeClose)
        Close();
}
