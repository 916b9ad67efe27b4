/*
 * Moves the two drawn push switches of a window and sets the chip pin each one pulls through the
 * given setter. Push shifts a switch right by SwitchPushed, sets its pushed level, records "Ta1"
 * or "Ta2" in sSwitch and enables tiSwitches. Release reads that record to move the same switch
 * back, set its released level and stop the timer. ReleaseAll does not use the record: it checks
 * where each click area is drawn.
 */
#include "circuits/pushswitch.h"

#include "ui/design.h"
#include "ui/form.h"

#include <QTimer>

void MovePushSwitch(QWidget* clickArea, QWidget* bar, QWidget* rod, int left)
{
    // The bar stands 19 pixels right of the click area's left, the rod 4.
    SetDesignLeft(clickArea, left);
    SetDesignLeft(bar, left + 19);
    SetDesignLeft(rod, left + 4);
}

TPushSwitches::TPushSwitches(QWidget* form, int released1, int released2, TSetPin setPin)
    : QObject(form), pForm(form), Released{released1, released2}, fSetPin(std::move(setPin))
{
    tiSwitches = new QTimer(this);
    tiSwitches->setObjectName(QStringLiteral("tiSwitches"));
    tiSwitches->setInterval(25);
    tiSwitches->setTimerType(Qt::PreciseTimer);
}

void TPushSwitches::SetContact(int which, TContact contact)
{
    // Switches are numbered 1 and 2 and stored at indexes 0 and 1.
    Contacts[which - 1] = contact;
}

void TPushSwitches::Move(int which, int offset)
{
    const QString n = QString::number(which);
    // The three parts are found by name from the switch number. For example, switch 2 released at
    // design left 300 and pushed has its click area at 310, its bar at 329 and its rod at 314.
    MovePushSwitch(Control<QWidget>(pForm, qPrintable(QStringLiteral("imSwitch") + n)),
                   Control<QWidget>(pForm, qPrintable(QStringLiteral("shSwitch%1a").arg(n))),
                   Control<QWidget>(pForm, qPrintable(QStringLiteral("shSwitch%1b").arg(n))),
                   Released[which - 1] + offset);
}

void TPushSwitches::Push(int which)
{
    Move(which, SwitchPushed);
    const TContact& contact = Contacts[which - 1];
    fSetPin(contact.pin, contact.pushed);
    sSwitch = QStringLiteral("Ta") + QString::number(which);
    EnableTimer(tiSwitches);
}

int TPushSwitches::Release()
{
    // Anything but "Ta1" counts as switch 2, including an empty sSwitch.
    const int which = sSwitch == QLatin1String("Ta1") ? 1 : 2;
    Move(which, 0);
    const TContact& contact = Contacts[which - 1];
    fSetPin(contact.pin, contact.released);
    tiSwitches->stop();
    return which;
}

void TPushSwitches::ReleaseAll()
{
    tiSwitches->stop();
    for (int which : {1, 2}) {
        // A switch counts as pushed when its click area's x differs from its released left as Px
        // gives it, so only switches drawn pushed have their pin set back.
        if (Control<QWidget>(pForm, qPrintable(QStringLiteral("imSwitch") + QString::number(which)))->x()
            != Px(Released[which - 1])) {
            Move(which, 0);
            fSetPin(Contacts[which - 1].pin, Contacts[which - 1].released);
        }
    }
}
