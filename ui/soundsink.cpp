#include "ui/soundsink.h"
