#include "circuits/pushswitch.h"

#include "ui/design.h"

void MovePushSwitch(QWidget* clickArea, QWidget* bar, QWidget* rod, int left)
{
    // The bar stands 19 pixels right of the click area's left, the rod 4.
    SetDesignLeft(clickArea, left);
    SetDesignLeft(bar, left + 19);
    SetDesignLeft(rod, left + 4);
}
