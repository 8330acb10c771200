#include "black_screen.h"

#include "host/screen/graphics_driver.h"
#include "host/screen/png_writer.h"
#include "host/screen/screen.h"

bool writeBlackScreenPng(const std::string& path) {
    Screen* black = screen_create(GRAPHICS_DRIVER_DEFAULT);
    if (!black) return false;
    char err[256];
    bool ok = screen_write_png(black, path.c_str(), false, err, sizeof err);
    screen_destroy(black);
    return ok;
}
