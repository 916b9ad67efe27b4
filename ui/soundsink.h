#pragma once

#include <QObject>

class TSoundStream;

// Where the sound leaves the program: it pulls the samples it needs from a
// stream of ours as it plays them. The system's output is one; the tests
// and the benchmark put others in its place.
class TSoundSink : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Tells the stream the format it is to render and starts pulling from it;
    // false where no output can be had.
    virtual bool Start(TSoundStream* stream) = 0;
    // Stops pulling; the system's may run events while it stops.
    virtual void Stop() = 0;
    // Holds still without closing, and goes on.
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
    virtual double SampleRate() const = 0;

signals:
    // The output was lost while it played (a sound server gone).
    void failed();
};
