#pragma once

#include "ui/soundsink.h"

#include <functional>

class QAudioSink;
class QThread;

// The system's default output through Qt Multimedia, in pull mode: it reads
// the stream as it plays, a little ahead. The sink lives on a thread of its
// own, so a busy user interface neither starves it nor meets it while it
// stops. Without a toolkit built with sound, a device or a sound server it
// does not start.
class TSystemSink : public TSoundSink {
    Q_OBJECT
public:
    // What it asks to hold ahead of what plays. The sink pulls 20 ms at a
    // time and the server starts only once its buffer is nearly full: less
    // than two pulls' worth and it never starts (a 40 ms wish is granted
    // 30 ms). A click waits for the next pull and then for what is queued:
    // granted under 60 ms the server queues two pulls and a click comes
    // about 36 ms after its switch; from 60 ms (an 80 ms wish) it queues
    // three and every click comes 50 to 57 ms late. 76 ms is granted 57 ms,
    // the most that keeps clicks within 50 ms; with both cores of a small
    // machine busy with builds it can still run dry.
    static constexpr int BufferMs = 76;

    explicit TSystemSink(QObject* parent = nullptr);
    ~TSystemSink() override;

    bool Start(TSoundStream* stream) override;
    void Stop() override;
    void Suspend() override;
    void Resume() override;
    double SampleRate() const override { return dRate; }

private:
    // Runs on the sink's thread and waits for it.
    void OnThread(const std::function<void()>& work);

    QThread* pThread = nullptr;
    QObject* pWorker = nullptr;     // lives on that thread
    QAudioSink* pSink = nullptr;    // made, used and deleted there
    double dRate = 48000;
};
