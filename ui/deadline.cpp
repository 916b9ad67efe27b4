#include "ui/deadline.h"

#include "core/clock.h"

#include <QSocketNotifier>

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#endif

TDeadline::TDeadline(QObject* parent) : QObject(parent) {}

void TDeadline::Open()
{
#ifdef Q_OS_LINUX
    // Made at the first arming: a deadline never armed (a window that does
    // not run) adds nothing to what the event loop watches.
    if (iFd >= 0 || bOpenFailed)
        return;
    // CLOCK_MONOTONIC is the clock behind std::chrono::steady_clock here.
    iFd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (iFd < 0) {
        bOpenFailed = true;
        return;
    }
    pNotifier = new QSocketNotifier(iFd, QSocketNotifier::Read, this);
    connect(pNotifier, &QSocketNotifier::activated, this, [this] {
        std::uint64_t expirations = 0;
        if (read(iFd, &expirations, sizeof expirations) == sizeof expirations)
            emit reached();
    });
#endif
}

TDeadline::~TDeadline()
{
#ifdef Q_OS_LINUX
    if (iFd >= 0)
        close(iFd);
#endif
}

void TDeadline::ArmAt(double steadyMs)
{
#ifdef Q_OS_LINUX
    // A substituted clock has no instant on the system's clock to wake at.
    if (!(steadyMs > 0) || !ClockIsReal())
        return;
    Open();
    if (iFd < 0)
        return;
    // An instant already reached would wake at once, and a phase of 0 ms would
    // then end and begin again without pause: the next tick ends it instead.
    if (steadyMs <= NowMs()) {
        Disarm();
        return;
    }
    const double seconds = std::floor(steadyMs / 1000.0);
    itimerspec at{};
    at.it_value.tv_sec = static_cast<time_t>(seconds);
    at.it_value.tv_nsec = static_cast<long>((steadyMs - seconds * 1000.0) * 1e6);
    timerfd_settime(iFd, TFD_TIMER_ABSTIME, &at, nullptr);
#else
    Q_UNUSED(steadyMs);
#endif
}

void TDeadline::Disarm()
{
#ifdef Q_OS_LINUX
    if (iFd < 0)
        return;
    const itimerspec off{};
    timerfd_settime(iFd, TFD_TIMER_ABSTIME, &off, nullptr);
    std::uint64_t expirations = 0;
    [[maybe_unused]] const auto drained = read(iFd, &expirations, sizeof expirations);
#endif
}
