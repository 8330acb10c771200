#include "screenshot/screenshot.h"

#include <png.h>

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
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        *error = "no screenshot " + path;
        return {};
    }
    image.format = PNG_FORMAT_RGB;
    Screenshot shot;
    shot.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, shot.rgb.data(), 0, nullptr)) {
        *error = "unreadable screenshot " + path;
        return {};
    }
    shot.width = int(image.width);
    shot.height = int(image.height);
    return shot;
}
