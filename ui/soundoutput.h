#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class QTimer;

// Mono sound to the system's default output, fed a little ahead of what it
// plays from a source that renders samples in full scale (-1 to 1). Without
// an output device, a sound server or a toolkit built with sound, Open()
// fails and nothing else happens. An output lost while playing stops, and
// says so through lost().
class TSoundOutput : public QObject {
    Q_OBJECT
public:
    // Renders the next samples; false once it has nothing more to sound.
    using TSource = std::function<bool(std::span<float>)>;

    explicit TSoundOutput(QObject* parent);
    ~TSoundOutput() override;

    bool Open(TSource source);
    bool IsOpen() const { return bOpen; }
    // Stops at once; what was queued is dropped.
    void Close();
    // Closes once the source has had nothing to sound for a little while,
    // so that a fade it ends with is heard whole.
    void CloseWhenQuiet();
    // Wanted again before it closed.
    void StayOpen() { bClosing = false; }

    // How much it keeps queued ahead of what plays: little where a sound
    // must come with what the window shows, more for a steady one that
    // must not break off when the program is busy for a moment.
    void SetAheadMs(int ms);

    double SampleRate() const { return dRate; }
    // Samples played since the last rendering: where in the next one a
    // sound that happens now belongs.
    double SamplesSinceRendering() const;

    // Wherever no sound can be heard (the tests, the benchmark): Open()
    // succeeds and the samples are rendered in time and thrown away.
    static void UseSilentOutput(bool silent);
    // Whether the program was built with sound at all.
    static bool Built();

signals:
    void lost();

private:
    void Pump();
    bool StartSink();
    void StopSink();
    struct TSink;

    TSource fSource;
    std::unique_ptr<TSink> pSink;
    QTimer* tiPump;
    QElapsedTimer tRendered;
    std::vector<float> vBlock;
    double dRate = 48000;
    QElapsedTimer tOpened;
    qsizetype iSilentPlayed = 0;  // what the silent output has rendered since it opened
    bool bOpen = false;
    bool bSilentSink = false;     // opened as a silent output
    bool bClosing = false;
    int iQuietPumps = 0;
    int iAheadMs = 30;
};
