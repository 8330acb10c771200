// Screenshots of a session read back and compared: a region of a snap against an expected
// rendering, with a difference a reader can follow when they do not agree.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // rows of R, G, B
    bool empty() const { return width == 0 || height == 0; }
    // The colour at (x, y) as 0xRRGGBB; 0xFFFFFFFF (no colour) outside the picture.
    uint32_t at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0xFFFFFFFFu;
        const uint8_t* p = rgb.data() + (size_t(y) * size_t(width) + size_t(x)) * 3;
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    // The rows of column x, from y1 to y2, that have the colour.
    std::vector<int> rowsOf(int x, int y1, int y2, uint32_t colour) const;
    // The pixels of the inclusive rectangle that have the colour.
    int count(int x1, int y1, int x2, int y2, uint32_t colour) const;
    bool operator==(const Picture&) const = default;
};

// An inclusive rectangle of pixels.
struct PixelRect {
    int x1, y1, x2, y2;
};

// A box of width x height pixels centred on a screen, as the dialog kit places it.
inline PixelRect centredBoxRect(int screenWidth, int screenHeight, int width, int height) {
    int x1 = (screenWidth - width) / 2, y1 = (screenHeight - height) / 2;
    return {x1, y1, x1 + width - 1, y1 + height - 1};
}
// The whole 640x480 screen.
constexpr PixelRect WHOLE_SCREEN = {0, 0, 639, 479};

// The PNG file as a picture; an empty one when it cannot be read.
Picture readPicture(const std::string& path);
// Writes the picture as a PNG file; false on failure.
bool writePicture(const std::string& path, const Picture& picture);
// The part of a picture inside the rectangle (clipped to the picture).
Picture cropPicture(const Picture& picture, PixelRect r);
// The number of pixels inside the rectangle whose colour differs from the one at its top left.
int pixelsUnlike(const Picture& picture, PixelRect r);
// "" when the two agree; else how they differ: the sizes, or the number of pixels that
// differ, the rectangle around them and the first one with both colours.
std::string pictureDifference(const Picture& actual, const Picture& expected);

// A region of a snap against the expected rendering in a PNG file. When they differ, the
// region is written beside the snap as NAME.actual.png and the difference is returned.
// With TQ_UPDATE_EXPECTED=1 in the environment the expected file is written from the snap
// instead (to take a deliberate change of the look), and "" is returned.
std::string compareWithExpected(const std::string& snapPath, PixelRect region, const std::string& expectedPath);
