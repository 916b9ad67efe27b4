#include "ui/systemsink.h"

#include "ui/soundstream.h"

#if KELVARIN_HAVE_SOUND
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#endif

TSystemSink::TSystemSink(QObject* parent) : TSoundSink(parent) {}

TSystemSink::~TSystemSink()
{
    Stop();
}

bool TSystemSink::Start(TSoundStream* stream)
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
    dRate = format.sampleRate();
    stream->SetFormat(format.channelCount(), format.sampleFormat() == QAudioFormat::Float, dRate);
    pSink = std::make_unique<QAudioSink>(device, format);
    pSink->setBufferSize(format.bytesForDuration(qint64{BufferMs} * 1000));
    connect(pSink.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && pSink && pSink->error() != QAudio::NoError)
            emit failed();
    });
    pSink->start(stream);
    if (pSink->error() != QAudio::NoError || pSink->state() == QAudio::StoppedState) {
        Stop();
        return false;
    }
    return true;
#else
    (void)stream;
    return false;
#endif
}

void TSystemSink::Stop()
{
#if KELVARIN_HAVE_SOUND
    // Taken out first: the sink runs events while it stops, and whatever
    // runs then finds it gone, not half torn down.
    std::unique_ptr<QAudioSink> sink = std::move(pSink);
    if (sink) {
        sink->disconnect(this);
        sink->stop();
    }
#endif
}

void TSystemSink::Suspend()
{
#if KELVARIN_HAVE_SOUND
    if (pSink)
        pSink->suspend();
#endif
}

void TSystemSink::Resume()
{
#if KELVARIN_HAVE_SOUND
    if (pSink)
        pSink->resume();
#endif
}
