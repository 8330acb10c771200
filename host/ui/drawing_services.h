// The drawing and pointer services of the service table, on the screen of the run.
#pragma once
#include "module/services.h"

// Fills the drawing, pointer and mouse-range entries.
void fillDrawingServices(HostServices* s);
