// Images and saved areas. An image is an 8-byte header of four little-endian 16-bit words
// (width, 8 bits per pixel, height, 0) followed by width x height palette indexes row by row,
// so that its first word is its width and its third its height.
#pragma once
#include <cstddef>
#include <cstdint>

#include "host/screen/screen.h"

constexpr size_t IMAGE_HEADER_SIZE = 8;

// put_image modes.
enum ImageMode : uint8_t {
    IMAGE_NORMAL = 0,       // copied as it is
    IMAGE_XOR = 1,          // exclusive-or with the screen
    IMAGE_UNAVAILABLE = 5,  // greyed: every pixel not of the image's background colour (the
                            // colour most of it has) in dark grey, or light grey on dark grey
};

inline int imageWidth(const uint8_t* image) { return image[0] | image[1] << 8; }
inline int imageHeight(const uint8_t* image) { return image[4] | image[5] << 8; }

// Bytes that screenSaveImage needs for the rectangle.
uint32_t screenImageSize(int x1, int y1, int x2, int y2);
// Copies the rectangle into buffer (screenImageSize bytes); pixels off the screen are 0.
void screenSaveImage(const Screen* s, int x1, int y1, int x2, int y2, uint8_t* buffer);
// Puts an image with its top left corner at (x, y), limited to the clip rectangle. An unknown
// mode puts it as IMAGE_NORMAL.
void screenPutImage(Screen* s, int x, int y, const uint8_t* image, int mode);
// Writes a header into a buffer of at least IMAGE_HEADER_SIZE bytes.
void imageSetHeader(uint8_t* image, int width, int height);

// flag 1 keeps the screen under a rectangle (a dialog about to open); flag 0 puts back the
// area last kept for that rectangle (or, when none matches, the last kept area) and forgets
// it. Returns false when nothing could be kept (too many open) or put back.
bool screenSaveRestoreArea(Screen* s, int x1, int y1, int x2, int y2, int flag);
