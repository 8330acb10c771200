#include "screenshot/screenshot.h"

#include <utility>

#include "sessionrun/screenshot.h"

uint32_t Screenshot::at(int x, int y) const {
    const uint8_t* p = rgb.data() + (size_t(y) * size_t(width) + size_t(x)) * 3;
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

int Screenshot::count(int x1, int y1, int x2, int y2, uint32_t colour) const {
    int n = 0;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) n += at(x, y) == colour;
    return n;
}

Screenshot readScreenshot(const std::string& path, std::string* error) {
    Picture picture = readPicture(path);
    if (picture.empty()) {
        *error = "no screenshot " + path + " (missing or unreadable)";
        return {};
    }
    Screenshot shot;
    shot.width = picture.width;
    shot.height = picture.height;
    shot.rgb = std::move(picture.rgb);
    return shot;
}
