#pragma once

class QWidget;

// A push switch is drawn as a contact bar with a push rod, under a click
// area; pushing moves all three 10 pixels right onto the contact dots.
constexpr int SwitchPushed = 10;

// Puts the switch whose click area stands at the given design left.
void MovePushSwitch(QWidget* clickArea, QWidget* bar, QWidget* rod, int left);
