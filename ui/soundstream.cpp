/*
 * Renders sound on demand for a pulling sink: each read asks the source to fill one mono float
 * block the size of the request, then copies each sample to every channel, clamped, as float or
 * 16-bit. Reads take the shared recursive lock, as do SetSource, Wake and the queries, so the
 * source never changes within a block. Silent frames are counted, and quiet() is emitted once per
 * stretch of silence until a sound or Wake clears it.
 */
#include "ui/soundstream.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

TSoundStream::TSoundStream(QObject* parent, std::recursive_mutex& lock) : QIODevice(parent), mLock(lock)
{
    tRead.start();
    // Unbuffered: each read of the sink renders just what it asks for, now.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void TSoundStream::SetFormat(int channels, bool floating, double sampleRate)
{
    // At least one channel, so the frame size below is never zero.
    iChannels = std::max(1, channels);
    bFloat = floating;
    dRate = sampleRate;
}

void TSoundStream::SetSource(TSource source)
{
    const std::lock_guard lock(mLock);
    fSource = std::move(source);
}

bool TSoundStream::IsQuiet() const
{
    const std::lock_guard lock(mLock);
    return bToldQuiet;
}

void TSoundStream::Wake(bool resumed)
{
    const std::lock_guard lock(mLock);
    iQuietFrames = 0;
    bToldQuiet = false;
    if (resumed)
        tRead.start();
}

double TSoundStream::SecondsSinceRead() const
{
    const std::lock_guard lock(mLock);
    return static_cast<double>(tRead.nsecsElapsed()) * 1e-9;
}

qint64 TSoundStream::bytesAvailable() const
{
    // Rendered on demand: there is always more.
    return QIODevice::bytesAvailable() + (qint64{1} << 20);
}

qint64 TSoundStream::readData(char* data, qint64 maxSize)
{
    // A frame holds every channel's sample: two float channels make 8 bytes, so a 20-byte request
    // renders 2 frames and returns 16 bytes.
    const qint64 frameBytes = iChannels * static_cast<qint64>(bFloat ? sizeof(float) : sizeof(std::int16_t));
    const qint64 frames = maxSize / frameBytes;
    if (frames <= 0)
        return 0;
    std::unique_lock lock(mLock);
    tRead.start();
    vBlock.assign(static_cast<std::size_t>(frames), 0.0f);
    const bool sounding = fSource && fSource(vBlock);
    if (bFloat) {
        auto* out = reinterpret_cast<float*>(data);
        for (float sample : vBlock)
            for (int c = 0; c < iChannels; ++c)
                *out++ = std::clamp(sample, -1.0f, 1.0f);
    } else {
        auto* out = reinterpret_cast<std::int16_t*>(data);
        for (float sample : vBlock)
            for (int c = 0; c < iChannels; ++c)
                *out++ = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    }
    iQuietFrames = sounding ? 0 : iQuietFrames + frames;
    if (sounding)
        bToldQuiet = false;
    else if (!bToldQuiet && static_cast<double>(iQuietFrames) >= QuietSeconds * dRate) {
        bToldQuiet = true;
        lock.unlock();
        emit quiet();
    }
    return frames * frameBytes;
}

qint64 TSoundStream::writeData(const char*, qint64)
{
    return -1;
}
