#pragma once

#include <QElapsedTimer>
#include <QIODevice>

#include <functional>
#include <span>
#include <vector>

// The samples a sound sink pulls: each read renders, from the source, what
// is owed at that moment, in the sink's format. Without a source it reads
// silence. When the source has had nothing to sound for a while it says so,
// once, through quiet().
class TSoundStream : public QIODevice {
    Q_OBJECT
public:
    // Renders the next samples in full scale (-1 to 1); false while nothing sounds.
    using TSource = std::function<bool(std::span<float>)>;

    explicit TSoundStream(QObject* parent);

    void SetSource(TSource source) { fSource = std::move(source); }
    void SetFormat(int channels, bool floating, double sampleRate);
    // Sounds are coming again: quiet() may be told anew, and what happens
    // now belongs at the start of the next read.
    void Wake();
    // Seconds since the sink last read.
    double SecondsSinceRead() const;
    double SampleRate() const { return dRate; }
    // quiet() was told, and nothing has sounded since.
    bool IsQuiet() const { return bToldQuiet; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

    // How long the source must have been silent before quiet() is told.
    static constexpr double QuietSeconds = 0.3;

signals:
    void quiet();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    TSource fSource;
    std::vector<float> vBlock;
    QElapsedTimer tRead;
    double dRate = 48000;
    int iChannels = 1;
    bool bFloat = false;
    qint64 iQuietFrames = 0;
    bool bToldQuiet = false;
};
