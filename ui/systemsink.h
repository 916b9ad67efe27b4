#pragma once

#include "ui/soundsink.h"

#include <memory>

class QAudioSink;

// The system's default output through Qt Multimedia, in pull mode: it reads
// the stream as it plays, a little ahead. Without a toolkit built with
// sound, a device or a sound server it does not start.
class TSystemSink : public TSoundSink {
    Q_OBJECT
public:
    // What it asks to hold ahead of what plays. The sink pulls 20 ms at a
    // time and the server starts only once its buffer is nearly full: less
    // than two pulls' worth and it never starts (a 40 ms wish is granted
    // 30 ms). 60 ms is granted 45 ms: a click still comes within 50 ms of
    // its switch, and a busy moment of the program does not break a tone.
    static constexpr int BufferMs = 60;

    explicit TSystemSink(QObject* parent = nullptr);
    ~TSystemSink() override;

    bool Start(TSoundStream* stream) override;
    void Stop() override;
    void Suspend() override;
    void Resume() override;
    double SampleRate() const override { return dRate; }

private:
#if KELVARIN_HAVE_SOUND
    std::unique_ptr<QAudioSink> pSink;
#endif
    double dRate = 48000;
};
