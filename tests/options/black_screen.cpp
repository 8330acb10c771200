#include "black_screen.h"

#include "host/screen/graphics_driver.h"
#include "host/screen/png_writer.h"
#include "host/screen/screen.h"

bool writeBlackScreenPng(const std::string& path) {
    Screen* black = screenCreate(GRAPHICS_DRIVER_DEFAULT);
    if (!black) return false;
    char err[256];
    bool ok = screenWritePng(black, path.c_str(), false, err, sizeof err);
    screenDestroy(black);
    return ok;
}
