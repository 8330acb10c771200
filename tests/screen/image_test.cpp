#include "host/screen/image.h"

#include <vector>

#include "host/screen/draw.h"
#include "host/screen/palette.h"
#include "screen_fixture.h"

TEST(ImageSizeTest, HeaderAndOneBytePerPixel) {
    EXPECT_EQ(screen_image_size(0, 0, 0, 0), IMAGE_HEADER_SIZE + 1);
    EXPECT_EQ(screen_image_size(10, 20, 29, 24), IMAGE_HEADER_SIZE + 20 * 5);
    EXPECT_EQ(screen_image_size(29, 24, 10, 20), IMAGE_HEADER_SIZE + 20 * 5);
    EXPECT_EQ(screen_image_size(0, 0, 1023, 767), IMAGE_HEADER_SIZE + 1024u * 768u);
}

TEST_F(ScreenTest, SavedImageCarriesWidthAndHeightInItsFirstAndThirdWords) {
    std::vector<uint8_t> img(screen_image_size(5, 6, 304, 7));
    screen_save_image(s, 5, 6, 304, 7, img.data());
    EXPECT_EQ(img[0] | img[1] << 8, 300);
    EXPECT_EQ(img[4] | img[5] << 8, 2);
    EXPECT_EQ(image_width(img.data()), 300);
    EXPECT_EQ(image_height(img.data()), 2);
}

TEST_F(ScreenTest, SaveAndPutImageRoundTrip) {
    for (int i = 0; i < 16; ++i) {
        screen_set_fill_color(s, i);
        screen_fill_rectangle(s, 10 + i * 3, 10, 12 + i * 3, 30);
    }
    std::vector<uint8_t> img(screen_image_size(10, 10, 59, 30));
    screen_save_image(s, 10, 10, 59, 30, img.data());
    const uint64_t original = screen_region_hash(s, 10, 10, 59, 30);
    screen_put_image(s, 300, 200, img.data(), IMAGE_NORMAL);
    EXPECT_EQ(screen_region_hash(s, 300, 200, 349, 220), original);
    // Putting is not drawing: the write mode does not change it.
    screen_set_write_mode(s, WRITE_XOR);
    screen_put_image(s, 300, 200, img.data(), IMAGE_NORMAL);
    EXPECT_EQ(screen_region_hash(s, 300, 200, 349, 220), original);
    EXPECT_EQ(s->write_mode, WRITE_XOR);
}

TEST_F(ScreenTest, UnavailableImageIsGreyedOnItsBackground) {
    screen_set_fill_color(s, COLOR_LIGHT_GREY);
    screen_fill_rectangle(s, 0, 0, 15, 15);
    screen_set_color(s, COLOR_BLUE);
    screen_draw_line(s, 2, 2, 13, 13);
    screen_set_color(s, COLOR_BLACK);
    screen_draw_line(s, 2, 13, 13, 2);
    std::vector<uint8_t> img(screen_image_size(0, 0, 15, 15));
    screen_save_image(s, 0, 0, 15, 15, img.data());
    screen_put_image(s, 100, 100, img.data(), IMAGE_UNAVAILABLE);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint8_t orig = px(x, y);
            const uint8_t got = px(100 + x, 100 + y);
            if (orig == COLOR_LIGHT_GREY) EXPECT_EQ(got, COLOR_LIGHT_GREY) << x << "," << y;
            else EXPECT_EQ(got, COLOR_DARK_GREY) << x << "," << y;
        }
}

TEST_F(ScreenTest, UnavailableImageKeepsItsBackgroundEvenInsideAFrame) {
    screen_set_fill_color(s, COLOR_WHITE);
    screen_fill_rectangle(s, 0, 0, 19, 19);
    screen_set_color(s, COLOR_BLACK);
    screen_draw_rectangle(s, 0, 0, 19, 19);  // the top left pixel is the frame
    screen_set_color(s, COLOR_RED);
    screen_draw_line(s, 3, 10, 16, 10);
    std::vector<uint8_t> img(screen_image_size(0, 0, 19, 19));
    screen_save_image(s, 0, 0, 19, 19, img.data());
    screen_put_image(s, 200, 200, img.data(), IMAGE_UNAVAILABLE);
    EXPECT_EQ(px(205, 205), COLOR_WHITE);
    EXPECT_EQ(px(200, 200), COLOR_DARK_GREY);
    EXPECT_EQ(px(205, 210), COLOR_DARK_GREY);
}

TEST_F(ScreenTest, UnavailableImageOnDarkGreyUsesLightGrey) {
    uint8_t img[IMAGE_HEADER_SIZE + 3];
    image_set_header(img, 3, 1);
    img[IMAGE_HEADER_SIZE] = COLOR_RED;
    img[IMAGE_HEADER_SIZE + 1] = COLOR_DARK_GREY;
    img[IMAGE_HEADER_SIZE + 2] = COLOR_DARK_GREY;
    screen_put_image(s, 0, 0, img, IMAGE_UNAVAILABLE);
    EXPECT_EQ(px(0, 0), COLOR_LIGHT_GREY);
    EXPECT_EQ(px(1, 0), COLOR_DARK_GREY);
}

TEST_F(ScreenTest, ImagesAreClippedAndMayHangOffTheScreen) {
    std::vector<uint8_t> img(screen_image_size(0, 0, 19, 19));
    image_set_header(img.data(), 20, 20);
    std::fill(img.begin() + IMAGE_HEADER_SIZE, img.end(), uint8_t(5));
    screen_set_clip(s, 0, 0, 9, 9);
    screen_put_image(s, 0, 0, img.data(), IMAGE_NORMAL);
    EXPECT_EQ(count_set(0, 0, 639, 479), 100);
    screen_reset_clip(s);
    screen_put_image(s, 630, 470, img.data(), IMAGE_NORMAL);
    screen_put_image(s, -10, -10, img.data(), IMAGE_NORMAL);
    EXPECT_EQ(px(639, 479), 5);
    // Saving past the edges gives zeros there.
    screen_save_image(s, 630, 470, 649, 489, img.data());
    EXPECT_EQ(img[IMAGE_HEADER_SIZE + 19 * 20 + 19], 0);
    EXPECT_EQ(img[IMAGE_HEADER_SIZE], 5);
}

TEST_F(ScreenTest, ExclusiveOrImageTwiceRestores) {
    screen_set_fill_color(s, 3);
    screen_fill_rectangle(s, 0, 0, 50, 50);
    std::vector<uint8_t> img(screen_image_size(0, 0, 9, 9));
    image_set_header(img.data(), 10, 10);
    for (size_t i = IMAGE_HEADER_SIZE; i < img.size(); ++i) img[i] = uint8_t(i % 16);
    const uint64_t before = whole();
    screen_put_image(s, 20, 20, img.data(), IMAGE_XOR);
    EXPECT_NE(whole(), before);
    screen_put_image(s, 20, 20, img.data(), IMAGE_XOR);
    EXPECT_EQ(whole(), before);
}

TEST_F(ScreenTest, SaveRestoreAreaPutsTheScreenBack) {
    screen_set_color(s, 10);
    for (int i = 0; i < 40; ++i) screen_draw_line(s, 0, i * 12, 639, 479 - i * 12);
    const uint64_t before = whole();
    ASSERT_TRUE(screen_save_restore_area(s, 100, 100, 400, 300, 1));
    screen_set_fill_color(s, 7);
    screen_fill_rectangle(s, 100, 100, 400, 300);  // the dialog
    EXPECT_NE(whole(), before);
    ASSERT_TRUE(screen_save_restore_area(s, 100, 100, 400, 300, 0));
    EXPECT_EQ(whole(), before);
    EXPECT_FALSE(screen_save_restore_area(s, 100, 100, 400, 300, 0));  // nothing kept any more
}

TEST_F(ScreenTest, NestedAreasComeBackInReverseOrder) {
    screen_set_fill_color(s, 4);
    screen_fill_rectangle(s, 0, 0, 639, 479);
    const uint64_t desktop = whole();
    ASSERT_TRUE(screen_save_restore_area(s, 50, 50, 350, 250, 1));
    screen_set_fill_color(s, 7);
    screen_fill_rectangle(s, 50, 50, 350, 250);
    const uint64_t with_dialog = whole();
    ASSERT_TRUE(screen_save_restore_area(s, 150, 150, 600, 450, 1));  // a message box over it
    screen_set_fill_color(s, 15);
    screen_fill_rectangle(s, 150, 150, 600, 450);
    ASSERT_TRUE(screen_save_restore_area(s, 150, 150, 600, 450, 0));
    EXPECT_EQ(whole(), with_dialog);
    ASSERT_TRUE(screen_save_restore_area(s, 50, 50, 350, 250, 0));
    EXPECT_EQ(whole(), desktop);
}

TEST_F(ScreenTest, AreasPartlyOffTheScreenAndAFullStack) {
    ASSERT_TRUE(screen_save_restore_area(s, 600, 400, 700, 500, 1));
    screen_set_fill_color(s, 2);
    screen_fill_rectangle(s, 0, 0, 639, 479);
    ASSERT_TRUE(screen_save_restore_area(s, 600, 400, 700, 500, 0));
    EXPECT_EQ(px(639, 479), 0);
    EXPECT_EQ(px(599, 399), 2);
    for (int i = 0; i < SAVED_AREA_MAX; ++i) EXPECT_TRUE(screen_save_restore_area(s, i, i, i + 10, i + 10, 1));
    EXPECT_FALSE(screen_save_restore_area(s, 0, 0, 5, 5, 1));
}
