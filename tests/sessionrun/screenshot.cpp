#include "sessionrun/screenshot.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string colourText(uint32_t c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", unsigned(c));
    return text;
}

}  // namespace

std::vector<int> Picture::rowsOf(int x, int y1, int y2, uint32_t colour) const {
    std::vector<int> rows;
    for (int y = y1; y <= y2; y++)
        if (at(x, y) == colour) rows.push_back(y);
    return rows;
}

int Picture::count(int x1, int y1, int x2, int y2, uint32_t colour) const {
    int n = 0;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++) n += at(x, y) == colour;
    return n;
}

Picture readPicture(const std::string& path) {
    Picture pic;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return pic;
    image.format = PNG_FORMAT_RGB;
    pic.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pic.rgb.data(), 0, nullptr)) return Picture{};
    pic.width = int(image.width);
    pic.height = int(image.height);
    return pic;
}

bool writePicture(const std::string& path, const Picture& picture) {
    if (picture.empty()) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.width);
    image.height = png_uint_32(picture.height);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, picture.rgb.data(), 0, nullptr) != 0;
}

Picture cropPicture(const Picture& picture, PixelRect r) {
    Picture out;
    if (r.x1 < 0) r.x1 = 0;
    if (r.y1 < 0) r.y1 = 0;
    if (r.x2 >= picture.width) r.x2 = picture.width - 1;
    if (r.y2 >= picture.height) r.y2 = picture.height - 1;
    if (r.x2 < r.x1 || r.y2 < r.y1) return out;
    out.width = r.x2 - r.x1 + 1;
    out.height = r.y2 - r.y1 + 1;
    out.rgb.resize(size_t(out.width) * size_t(out.height) * 3);
    for (int y = 0; y < out.height; y++)
        std::memcpy(out.rgb.data() + size_t(y) * size_t(out.width) * 3,
                    picture.rgb.data() + (size_t(r.y1 + y) * size_t(picture.width) + size_t(r.x1)) * 3,
                    size_t(out.width) * 3);
    return out;
}

int pixelsUnlike(const Picture& picture, PixelRect r) {
    if (picture.empty()) return -1;
    uint32_t ground = picture.at(r.x1, r.y1);
    int n = 0;
    for (int y = r.y1; y <= r.y2 && y < picture.height; y++)
        for (int x = r.x1; x <= r.x2 && x < picture.width; x++) n += picture.at(x, y) != ground;
    return n;
}

std::string pictureDifference(const Picture& actual, const Picture& expected) {
    if (actual.empty()) return "no picture";
    if (actual.width != expected.width || actual.height != expected.height)
        return "the size is " + std::to_string(actual.width) + "x" + std::to_string(actual.height) + ", expected " +
               std::to_string(expected.width) + "x" + std::to_string(expected.height);
    int count = 0, firstX = -1, firstY = -1;
    PixelRect around{actual.width, actual.height, -1, -1};
    for (int y = 0; y < actual.height; y++)
        for (int x = 0; x < actual.width; x++) {
            if (actual.at(x, y) == expected.at(x, y)) continue;
            if (count++ == 0) firstX = x, firstY = y;
            if (x < around.x1) around.x1 = x;
            if (y < around.y1) around.y1 = y;
            if (x > around.x2) around.x2 = x;
            if (y > around.y2) around.y2 = y;
        }
    if (count == 0) return "";
    return std::to_string(count) + " pixels differ, within (" + std::to_string(around.x1) + "," +
           std::to_string(around.y1) + ")-(" + std::to_string(around.x2) + "," + std::to_string(around.y2) +
           "); the first at (" + std::to_string(firstX) + "," + std::to_string(firstY) + ") is " +
           colourText(actual.at(firstX, firstY)) + " where " + colourText(expected.at(firstX, firstY)) +
           " was expected";
}

std::string compareWithExpected(const std::string& snapPath, PixelRect region, const std::string& expectedPath) {
    Picture snap = readPicture(snapPath);
    if (snap.empty()) return "no screenshot " + snapPath;
    Picture actual = cropPicture(snap, region);
    const char* update = std::getenv("TQ_UPDATE_EXPECTED");
    if (update && std::strcmp(update, "1") == 0) {
        if (!writePicture(expectedPath, actual)) return "cannot write " + expectedPath;
        return "";
    }
    Picture expected = readPicture(expectedPath);
    if (expected.empty()) return "no expected rendering " + expectedPath;
    std::string difference = pictureDifference(actual, expected);
    if (difference.empty()) return "";
    std::string actualPath = snapPath.substr(0, snapPath.rfind('.')) + ".actual.png";
    writePicture(actualPath, actual);
    return difference + " (the region as drawn: " + actualPath + ")";
}
