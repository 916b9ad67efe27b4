#pragma once

#include "ui/soundstream.h"

#include <QObject>

#include <functional>
#include <memory>
#include <mutex>

class TSoundSink;

// Mono sound to the system's default output: one sink, opened once, pulls
// from a stream of ours, which renders from the source what is owed as it
// is read. Nothing the source changes touches the sink. Without an output
// device, a sound server or a toolkit built with sound, Open() fails and
// nothing else happens. When the source has been silent a while the sink
// holds still (no work while nothing sounds) until Wake(). An output lost
// while playing closes, and says so through lost().
class TSoundOutput : public QObject {
    Q_OBJECT
public:
    using TSource = TSoundStream::TSource;
    using TSinkMaker = std::function<std::unique_ptr<TSoundSink>()>;

    explicit TSoundOutput(QObject* parent);
    ~TSoundOutput() override;

    // Opens a sink for the source; already open, it takes the new source
    // and stays open.
    bool Open(TSource source);
    bool IsOpen() const { return pSink != nullptr; }
    // Open, held still while nothing sounds.
    bool IsSuspended() const { return bSuspended; }
    // Stops at once; what was queued is dropped.
    void Close();
    // Closes once the source has had nothing to sound for a little while,
    // so that a fade it ends with is heard whole.
    void CloseWhenQuiet();
    // Wanted again before it closed.
    void StayOpen() { bClosing = false; }
    // A sound comes: a sink held still goes on.
    void Wake();
    // Held while the source's sound is changed: the sink may be rendering
    // it on a thread of its own. Nothing of the output is called under it.
    std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(mSource); }

    double SampleRate() const;
    // Samples played since the last rendering: where in the next one a
    // sound that happens now belongs.
    double SamplesSinceRendering() const;

    // Wherever no sound can be heard (the tests, the benchmark): Open()
    // succeeds and the samples are pulled in time and thrown away.
    static void UseSilentOutput(bool silent);
    // Sinks made by the given maker instead of the system's (none: the
    // system's again).
    static void UseSinks(TSinkMaker maker);
    // Whether the program was built with sound at all.
    static bool Built();

signals:
    void lost();

private:
    void Quiet();
    void Lost();

    std::recursive_mutex mSource;
    std::unique_ptr<TSoundSink> pSink;
    TSoundStream* pStream = nullptr;
    bool bClosing = false;
    bool bSuspended = false;
};
