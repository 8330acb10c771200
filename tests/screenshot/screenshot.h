// A screenshot that a scripted run of tq wrote, read back as RGB pixels for the tests to
// compare with what it must show.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Screenshot {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // three bytes a pixel, row by row
    // The pixel as 0xRRGGBB.
    uint32_t at(int x, int y) const;
    // The pixels of the colour inside the rectangle, both corners included.
    int count(int x1, int y1, int x2, int y2, uint32_t colour) const;
};

// The PNG file's pixels; an empty screenshot (width 0) when it cannot be read, with the
// reason in *error.
Screenshot readScreenshot(const std::string& path, std::string* error);
