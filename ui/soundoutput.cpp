#include "ui/soundoutput.h"

#include "ui/silentsink.h"
#include "ui/soundsink.h"
#include "ui/systemsink.h"

#include <algorithm>
#include <utility>

namespace {

TSoundOutput::TSinkMaker fMakeSink;

} // namespace

TSoundOutput::TSoundOutput(QObject* parent) : QObject(parent) {}

TSoundOutput::~TSoundOutput()
{
    Close();
}

void TSoundOutput::UseSinks(TSinkMaker maker)
{
    fMakeSink = std::move(maker);
}

void TSoundOutput::UseSilentOutput(bool silent)
{
    UseSinks(silent ? TSinkMaker([] { return std::make_unique<TSilentSink>(); }) : TSinkMaker());
}

bool TSoundOutput::Built()
{
    return KELVARIN_HAVE_SOUND != 0;
}

bool TSoundOutput::Open(TSource source)
{
    if (pSink) {
        pStream->SetSource(std::move(source));
        StayOpen();
        Wake();
        return true;
    }
    std::unique_ptr<TSoundSink> sink = fMakeSink ? fMakeSink() : std::make_unique<TSystemSink>();
    auto* stream = new TSoundStream(this, mSource);
    stream->SetSource(std::move(source));
    if (!sink || !sink->Start(stream)) {
        sink.reset();
        delete stream;
        return false;
    }
    pSink = std::move(sink);
    pStream = stream;
    bClosing = false;
    bSuspended = false;
    // Neither is handled inside the sink's own call.
    connect(pSink.get(), &TSoundSink::failed, this, &TSoundOutput::Lost, Qt::QueuedConnection);
    connect(pStream, &TSoundStream::quiet, this, &TSoundOutput::Quiet, Qt::QueuedConnection);
    return true;
}

void TSoundOutput::Close()
{
    // Taken out first: whatever runs while the sink stops finds the output
    // closed, not half torn down.
    std::unique_ptr<TSoundSink> sink = std::move(pSink);
    TSoundStream* stream = std::exchange(pStream, nullptr);
    bClosing = false;
    bSuspended = false;
    if (!sink)
        return;
    sink->disconnect(this);
    stream->disconnect(this);
    stream->SetSource(nullptr);
    sink->Stop();
    sink.reset();
    delete stream;
}

void TSoundOutput::CloseWhenQuiet()
{
    if (!pSink)
        return;
    bClosing = true;
    // Already silent and held still: nothing is left to hear.
    if (bSuspended)
        Close();
}

void TSoundOutput::Wake()
{
    if (!pSink)
        return;
    pStream->Wake(bSuspended);
    if (bSuspended) {
        bSuspended = false;
        pSink->Resume();
    }
}

void TSoundOutput::Quiet()
{
    // Told from a read that may be long past: only a source still silent counts.
    if (!pSink || bSuspended || !pStream->IsQuiet())
        return;
    if (bClosing) {
        Close();
        return;
    }
    bSuspended = true;
    pSink->Suspend();
}

void TSoundOutput::Lost()
{
    if (!pSink)
        return;
    Close();
    emit lost();
}

double TSoundOutput::SampleRate() const
{
    return pSink ? pSink->SampleRate() : 48000.0;
}

double TSoundOutput::SamplesSinceRendering() const
{
    if (!pStream)
        return 0.0;
    // Held up longer than the sink holds ahead, the program has fallen
    // behind: a sound belongs no further on than that.
    const double rate = SampleRate();
    return std::min(pStream->SecondsSinceRead() * rate, TSystemSink::BufferMs * 1e-3 * rate);
}
