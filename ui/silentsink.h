#pragma once

#include "ui/soundsink.h"

#include <QElapsedTimer>

class QTimer;

// A sink that plays nothing: it pulls the samples in time, as the system's
// does, and throws them away. For wherever no sound can be heard (the
// tests, the benchmark).
class TSilentSink : public TSoundSink {
    Q_OBJECT
public:
    explicit TSilentSink(QObject* parent = nullptr);

    bool Start(TSoundStream* stream) override;
    void Stop() override;
    void Suspend() override;
    void Resume() override;
    double SampleRate() const override { return 48000; }
    bool Suspended() const { return bSuspended; }

protected:
    // Reads what has played since the last read.
    void Pull();

    TSoundStream* pStream = nullptr;
    QTimer* tiPull;
    QElapsedTimer tPlaying;
    qint64 iPulled = 0;
    bool bSuspended = false;
};
