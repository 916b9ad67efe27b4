/*
 * Drives Qt Multimedia's QAudioSink on a thread of its own: Start makes the thread and a worker
 * object living there, and every use of the QAudioSink runs through OnThread, which blocks until
 * that thread has run it. Stop deletes the sink there first, then quits and joins the thread.
 * Built without sound, Start fails and the other calls do nothing.
 */
#include "ui/systemsink.h"

#include "ui/soundstream.h"

#include <QThread>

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

void TSystemSink::OnThread(const std::function<void()>& work)
{
    // The caller waits until the worker's thread has run the work, so the work may capture the
    // caller's locals by reference; it is not to be called from that thread.
    if (pWorker)
        QMetaObject::invokeMethod(pWorker, work, Qt::BlockingQueuedConnection);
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
    // Mono 16-bit at 48 kHz is asked for first; otherwise the device's own format, kept as float
    // if float and else made 16-bit, the two formats the stream renders.
    if (!device.isFormatSupported(format)) {
        format = device.preferredFormat();
        if (format.sampleFormat() != QAudioFormat::Float)
            format.setSampleFormat(QAudioFormat::Int16);
    }
    dRate = format.sampleRate();
    stream->SetFormat(format.channelCount(), format.sampleFormat() == QAudioFormat::Float, dRate);
    pThread = new QThread;
    pThread->setObjectName(QStringLiteral("sound"));
    pWorker = new QObject;
    pWorker->moveToThread(pThread);
    pThread->start(QThread::TimeCriticalPriority);
    bool started = false;
    OnThread([&] {
        pSink = new QAudioSink(device, format);
        pSink->setBufferSize(format.bytesForDuration(qint64{BufferMs} * 1000));
        // Told on the sink's thread; whoever listens takes it queued.
        connect(pSink, &QAudioSink::stateChanged, pWorker, [this](QAudio::State state) {
            // Only a stop with an error counts as lost; Stop disconnects before stopping, so it
            // reports nothing.
            if (state == QAudio::StoppedState && pSink && pSink->error() != QAudio::NoError)
                emit failed();
        });
        pSink->start(stream);
        // Read after OnThread has returned, so the work has set it.
        started = pSink->error() == QAudio::NoError && pSink->state() != QAudio::StoppedState;
    });
    if (!started)
        Stop();
    return started;
#else
    (void)stream;
    return false;
#endif
}

void TSystemSink::Stop()
{
    if (!pThread)
        return;
#if KELVARIN_HAVE_SOUND
    OnThread([this] {
        if (pSink) {
            pSink->disconnect(pWorker);
            pSink->stop();
            delete pSink;
            pSink = nullptr;
        }
    });
#endif
    pThread->quit();
    pThread->wait();
    delete pWorker;
    delete pThread;
    pWorker = nullptr;
    pThread = nullptr;
}

void TSystemSink::Suspend()
{
#if KELVARIN_HAVE_SOUND
    OnThread([this] {
        if (pSink)
            pSink->suspend();
    });
#endif
}

void TSystemSink::Resume()
{
#if KELVARIN_HAVE_SOUND
    OnThread([this] {
        if (pSink)
            pSink->resume();
    });
#endif
}
