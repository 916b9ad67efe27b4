#pragma once

#include <QElapsedTimer>
#include <QIODevice>

#include <functional>
#include <mutex>
#include <span>
#include <vector>

// The samples a sound sink pulls: each read renders, from the source, what
// is owed at that moment, in the sink's format. Without a source it reads
// silence. When the source has had nothing to sound for a while it says so,
// once, through quiet(). The sink may read on a thread of its own: each
// read holds the given lock, which whoever changes what the source renders
// holds too.
class TSoundStream : public QIODevice {
    Q_OBJECT
public:
    // Renders the next samples in full scale (-1 to 1); false while nothing sounds.
    using TSource = std::function<bool(std::span<float>)>;

    TSoundStream(QObject* parent, std::recursive_mutex& lock);

    void SetSource(TSource source);
    void SetFormat(int channels, bool floating, double sampleRate);
    // Sounds are coming again: quiet() may be told anew. After the sink held
    // still, what happens now belongs at the start of the next read.
    void Wake(bool resumed);
    // Seconds since the sink last read.
    double SecondsSinceRead() const;
    double SampleRate() const { return dRate; }
    // quiet() was told, and nothing has sounded since.
    bool IsQuiet() const;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

    // How long the source must have been silent before quiet() is told.
    static constexpr double QuietSeconds = 1.0;

signals:
    void quiet();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    std::recursive_mutex& mLock;
    TSource fSource;
    std::vector<float> vBlock;
    QElapsedTimer tRead;
    double dRate = 48000;
    int iChannels = 1;
    bool bFloat = false;
    qint64 iQuietFrames = 0;
    bool bToldQuiet = false;
};
