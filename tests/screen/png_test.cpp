#include "host/screen/png_writer.h"

#include <png.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "host/screen/draw.h"
#include "host/screen/palette.h"
#include "host/screen/pointer.h"
#include "screen_fixture.h"

namespace {

std::string temp_path(const char* name) {
    return std::string(::testing::TempDir()) + "/" + name + "_" + std::to_string(getpid()) + ".png";
}

// Reads a PNG as RGB with libpng's simplified reader.
bool read_rgb(const std::string& path, int* w, int* h, std::vector<uint8_t>* rgb) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    rgb->resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb->data(), 0, nullptr)) return false;
    *w = int(image.width);
    *h = int(image.height);
    return true;
}

}  // namespace

TEST(PaletteTest, StandardPcColours) {
    EXPECT_EQ(paletteRgb(COLOR_BLACK), 0x000000u);
    EXPECT_EQ(paletteRgb(COLOR_BLUE), 0x0000AAu);
    EXPECT_EQ(paletteRgb(COLOR_BROWN), 0xAA5500u);
    EXPECT_EQ(paletteRgb(COLOR_LIGHT_GREY), 0xAAAAAAu);
    EXPECT_EQ(paletteRgb(COLOR_DARK_GREY), 0x555555u);
    EXPECT_EQ(paletteRgb(COLOR_YELLOW), 0xFFFF55u);
    EXPECT_EQ(paletteRgb(COLOR_WHITE), 0xFFFFFFu);
}

TEST_F(ScreenTest, PngHoldsEveryPixelInItsPaletteColour) {
    for (int i = 0; i < 16; ++i) {
        screenSetFillColor(s, i);
        screenFillRectangle(s, i * 40, 0, i * 40 + 39, 479);
    }
    screenSetColor(s, 15);
    screenDrawLine(s, 0, 0, 639, 479);
    const std::string path = temp_path("screen");
    char err[256] = "";
    ASSERT_TRUE(screenWritePng(s, path.c_str(), false, err, sizeof err)) << err;
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(read_rgb(path, &w, &h, &rgb));
    ASSERT_EQ(w, 640);
    ASSERT_EQ(h, 480);
    for (int y = 0; y < h; y += 7)
        for (int x = 0; x < w; x += 3) {
            const uint32_t want = paletteRgb(px(x, y));
            const uint8_t* p = &rgb[(size_t(y) * w + x) * 3];
            ASSERT_EQ((uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2], want) << x << "," << y;
        }
    unlink(path.c_str());
}

TEST_F(ScreenTest, PngCanShowThePointer) {
    screenPointerMove(s, 10, 10);
    const std::string path = temp_path("pointer");
    char err[256] = "";
    ASSERT_TRUE(screenWritePng(s, path.c_str(), true, err, sizeof err)) << err;
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(read_rgb(path, &w, &h, &rgb));
    const uint8_t* inside = &rgb[(size_t(12) * w + 11) * 3];  // white inside the arrow
    EXPECT_EQ(inside[0], 0xFF);
    EXPECT_EQ(px(11, 12), 0);
    unlink(path.c_str());
}

TEST_F(ScreenTest, PngToAPlaceThatCannotBeWrittenSaysWhy) {
    char err[256] = "";
    EXPECT_FALSE(screenWritePng(s, "/nonexistent-dir/x.png", false, err, sizeof err));
    EXPECT_NE(std::string(err).find("/nonexistent-dir/x.png"), std::string::npos) << err;
}

TEST(PngSizesTest, EveryDriverSize) {
    for (const GraphicsDriver& d : GRAPHICS_DRIVERS) {
        Screen* s = screenCreate(d.id);
        const std::string path = temp_path(d.name);
        char err[256] = "";
        ASSERT_TRUE(screenWritePng(s, path.c_str(), false, err, sizeof err)) << err;
        int w = 0, h = 0;
        std::vector<uint8_t> rgb;
        ASSERT_TRUE(read_rgb(path, &w, &h, &rgb));
        EXPECT_EQ(w, d.width);
        EXPECT_EQ(h, d.height);
        unlink(path.c_str());
        screenDestroy(s);
    }
}
