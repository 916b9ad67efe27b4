#pragma once

#include <QObject>

class QSocketNotifier;

// A wake-up at an exact instant of the steady clock that NowMs() reads, in
// milliseconds. The 1 ms tick finds the end of a phase up to a millisecond
// late; an extra tick at the planned end itself finds it at once. Where the
// system has no such timer, or a test has substituted the clock, arming does
// nothing and the 1 ms tick remains.
class TDeadline : public QObject {
    Q_OBJECT
public:
    explicit TDeadline(QObject* parent = nullptr);
    ~TDeadline() override;

    void ArmAt(double steadyMs);

signals:
    void reached();

private:
    void Open();
    // No wake-up pending, none already due.
    void Disarm();

    int iFd = -1;
    bool bOpenFailed = false;
    QSocketNotifier* pNotifier = nullptr;
};
