#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QTimer;
class QWidget;

// A push switch is drawn as a contact bar with a push rod, under a click
// area; pushing moves all three 10 pixels right onto the contact dots.
constexpr int SwitchPushed = 10;

// Puts the switch whose click area stands at the given design left.
void MovePushSwitch(QWidget* clickArea, QWidget* bar, QWidget* rod, int left);

// What a switch does to the chip: the pin it pulls, and that pin's level
// while it is pushed and once it is let go.
struct TContact {
    int pin;
    double pushed, released;
};

// The two push switches of a window, "Ta1" drawn by imSwitch1, shSwitch1a and
// shSwitch1b, "Ta2" by imSwitch2, shSwitch2a and shSwitch2b, and tiSwitches,
// whose first tick lets the pushed one spring back.
class TPushSwitches : public QObject {
    Q_OBJECT
public:
    using TSetPin = std::function<void(int pin, double volts)>;
    // The design lefts of the two click areas when released, and how a pin
    // is set and the output shown.
    TPushSwitches(QWidget* form, int released1, int released2, TSetPin setPin);

    void SetContact(int which, TContact contact);
    // Moves the switch in, sets its pin, remembers it in sSwitch and enables
    // tiSwitches.
    void Push(int which);
    // Moves the pushed switch back, stops tiSwitches and lets its pin go;
    // returns 1 or 2.
    int Release();
    // Stops tiSwitches and lets every switch drawn pushed go, as its tick would.
    void ReleaseAll();

    const QString& Pushed() const { return sSwitch; }
    QTimer* Timer() const { return tiSwitches; }

private:
    void Move(int which, int offset);

    QWidget* pForm;
    int Released[2];
    TContact Contacts[2] = {};
    TSetPin fSetPin;
    QTimer* tiSwitches;
    QString sSwitch;
};
