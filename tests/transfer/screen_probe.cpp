#include "screen_probe.h"

#include "host/screen/png_writer.h"
#include "host/screen/screen.h"
#include "host/ui/ui_state.h"

int screenPixel(int x, int y) { return uiScreen() ? screenGetPixel(uiScreen(), x, y) : -1; }

bool writeScreenPng(const std::string& path) {
    char err[200];
    return uiScreen() && screenWritePng(uiScreen(), path.c_str(), false, err, sizeof err);
}
