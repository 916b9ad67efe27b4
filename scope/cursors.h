#pragma once

#include <algorithm>

// The two cursors of the plot, A and B, as times on its axis (ms from the
// axis origin): hidden until the user places one, one of them active, and
// always inside the time range in view, so a new time base or trigger never
// leaves them stacked or out of sight.
class TCursors {
public:
    bool Shown() const { return bShown; }
    int Active() const { return iActive; }
    double At(int which) const { return dAt[which]; }
    double Between() const { return dAt[1] - dAt[0]; }

    // Shows them (A at the origin, B four divisions on) and makes one active.
    void Show(int active, double perDivisionMs)
    {
        if (!bShown) {
            bShown = true;
            dAt[0] = 0;
            dAt[1] = 4 * perDivisionMs;
        }
        iActive = active;
    }
    void Place(int which, double axisMs)
    {
        dAt[which] = std::clamp(axisMs, dFrom, dTo);
    }
    // The axis range in view; a cursor outside it moves to its edge, and two
    // cursors that would meet there keep a tenth of the range apart.
    bool KeepWithin(double fromAxisMs, double toAxisMs)
    {
        dFrom = fromAxisMs;
        dTo = toAxisMs;
        if (!bShown)
            return false;
        const double a = std::clamp(dAt[0], dFrom, dTo);
        double b = std::clamp(dAt[1], dFrom, dTo);
        if (a == b && dAt[0] != dAt[1])
            b = a == dTo ? a - (dTo - dFrom) / 10 : a + (dTo - dFrom) / 10;
        const bool moved = a != dAt[0] || b != dAt[1];
        dAt[0] = a;
        dAt[1] = b;
        return moved;
    }

private:
    bool bShown = false;
    int iActive = 0;
    double dAt[2] = {0, 0};
    double dFrom = -1e300, dTo = 1e300;
};
