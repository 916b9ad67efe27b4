/*
 * Stands in for an audio device by pulling the stream at the pace a 48 kHz mono 16-bit output
 * would, and dropping the samples. A 10 ms timer calls Pull, which reads as many samples as the
 * wall time since Start or Resume says are owed, so the stream's read timing and quiet detection
 * behave as with a real sink.
 */
#include "ui/silentsink.h"

#include "ui/soundstream.h"

#include <QTimer>

#include <cstdint>
#include <vector>

TSilentSink::TSilentSink(QObject* parent) : TSoundSink(parent), tiPull(new QTimer(this))
{
    tiPull->setInterval(10);
    connect(tiPull, &QTimer::timeout, this, &TSilentSink::Pull);
}

bool TSilentSink::Start(TSoundStream* stream)
{
    pStream = stream;
    pStream->SetFormat(1, false, SampleRate());
    tPlaying.start();
    iPulled = 0;
    bSuspended = false;
    tiPull->start();
    Pull();
    return true;
}

void TSilentSink::Stop()
{
    tiPull->stop();
    pStream = nullptr;
}

void TSilentSink::Suspend()
{
    tiPull->stop();
    bSuspended = true;
}

void TSilentSink::Resume()
{
    if (!bSuspended || !pStream)
        return;
    bSuspended = false;
    // The clock restarts from the resume: nothing is owed for the time held still, so no burst
    // follows.
    tPlaying.start();
    iPulled = 0;
    tiPull->start();
}

void TSilentSink::Pull()
{
    if (!pStream)
        return;
    // Samples owed since the clock started: 25 ms at 48000 Hz is 1200.
    const auto played = static_cast<qint64>(static_cast<double>(tPlaying.nsecsElapsed()) * 1e-9 * SampleRate());
    if (played <= iPulled)
        return;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(played - iPulled));
    iPulled = played;
    pStream->read(reinterpret_cast<char*>(samples.data()), static_cast<qint64>(samples.size() * sizeof(std::int16_t)));
}
