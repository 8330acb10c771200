#include "host/screen/font.h"

#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

void put32(std::vector<uint8_t>* v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v->push_back(uint8_t(x >> (8 * i)));
}

// A PSF2 font 10 pixels wide and 12 high with three glyphs: blank (" "), full ("A" and "é"),
// top row only ("?").
std::vector<uint8_t> small_psf2(uint32_t claimed_glyphs = 3) {
    std::vector<uint8_t> f;
    put32(&f, 0x864AB572u);
    put32(&f, 0);   // version
    put32(&f, 32);  // header size
    put32(&f, 1);   // has a Unicode table
    put32(&f, claimed_glyphs);
    put32(&f, 24);  // bytes per glyph: 2 per row
    put32(&f, 12);  // height
    put32(&f, 10);  // width
    for (int row = 0; row < 12; ++row) f.insert(f.end(), {0x00, 0x00});
    for (int row = 0; row < 12; ++row) f.insert(f.end(), {0xFF, 0xFF});  // padding bits set too
    for (int row = 0; row < 12; ++row) {
        f.push_back(row == 0 ? 0xFF : 0x00);
        f.push_back(row == 0 ? 0xC0 : 0x00);
    }
    f.insert(f.end(), {' ', 0xFF, 'A', 0xC3, 0xA9, 0xFE, 'A', 0xCC, 0x81, 0xFF, '?', 0xFF});
    return f;
}

// A PSF1 font of 256 glyphs 8x8; glyph g has every row equal to g. Its table gives each glyph
// its own number as code point, except glyph 7, which carries U+00C7 (code page byte 0x80).
std::vector<uint8_t> psf1_with_table() {
    std::vector<uint8_t> f = {0x36, 0x04, 0x02, 8};
    for (int g = 0; g < 256; ++g)
        for (int row = 0; row < 8; ++row) f.push_back(uint8_t(g));
    for (int g = 0; g < 256; ++g) {
        const uint16_t cp = g == 7 ? 0x00C7 : uint16_t(g);
        f.push_back(uint8_t(cp));
        f.push_back(uint8_t(cp >> 8));
        f.push_back(0xFF);
        f.push_back(0xFF);
    }
    return f;
}

std::string write_gz(const std::vector<uint8_t>& data, const char* name) {
    const std::string path = std::string(::testing::TempDir()) + "/" + name + std::to_string(getpid()) + ".psf.gz";
    gzFile g = gzopen(path.c_str(), "wb");
    EXPECT_NE(g, nullptr);
    gzwrite(g, data.data(), unsigned(data.size()));
    gzclose(g);
    return path;
}

bool glyph_blank(const Font& f, uint8_t b) {
    for (int y = 0; y < f.height; ++y)
        if (f.rows[b][y]) return false;
    return true;
}

}  // namespace

TEST(FontTest, Psf2GlyphsComeThroughTheUnicodeTable) {
    const std::vector<uint8_t> data = small_psf2();
    static Font f;
    ASSERT_EQ(fontParsePsf(data.data(), data.size(), &f), FONT_OK);
    EXPECT_EQ(f.width, 10);
    EXPECT_EQ(f.height, 12);
    EXPECT_FALSE(f.builtin);
    // "A" and code page byte 0x82 (é) share the full glyph; only the 10 pixels of a row count.
    for (int y = 0; y < 12; ++y) {
        EXPECT_EQ(f.rows['A'][y], 0xFFC00000u);
        EXPECT_EQ(f.rows[0x82][y], 0xFFC00000u);
    }
    EXPECT_TRUE(glyph_blank(f, ' '));
    // Characters the font lacks take the built-in glyph fitted to the cell, never its "?".
    EXPECT_TRUE(f.borrowed['B']);
    EXPECT_FALSE(f.borrowed['A']);
    uint32_t builtinB[FONT_MAX_HEIGHT] = {};
    fontBuiltinGlyph('B', 10, 12, builtinB);
    EXPECT_EQ(memcmp(f.rows['B'], builtinB, sizeof builtinB), 0);
    EXPECT_NE(memcmp(f.rows['B'], f.rows['?'], sizeof builtinB), 0);
    EXPECT_TRUE(fontPixel(&f, 'A', 9, 11));
    // The rows that hold ink: none, all, the top one.
    EXPECT_EQ(f.inkTop[' '] + f.inkEnd[' '], 0);
    EXPECT_EQ(f.inkTop['A'], 0);
    EXPECT_EQ(f.inkEnd['A'], 12);
    EXPECT_EQ(f.inkTop['?'], 0);
    EXPECT_EQ(f.inkEnd['?'], 1);
}

TEST(FontTest, Psf1WithTableAndGzipFile) {
    const std::string path = write_gz(psf1_with_table(), "psf1");
    static Font f;
    ASSERT_EQ(fontLoadPsf(path.c_str(), &f), FONT_OK);
    EXPECT_EQ(f.width, 8);
    EXPECT_EQ(f.height, 8);
    EXPECT_EQ(f.rows['A'][3], uint32_t('A') << 24);
    EXPECT_EQ(f.rows[0x80][0], uint32_t(7) << 24);  // Ç found through the table
    EXPECT_EQ(std::string(f.source), path);
    unlink(path.c_str());
}

TEST(FontTest, PlainFilesLoadToo) {
    const std::vector<uint8_t> data = small_psf2();
    const std::string path = std::string(::testing::TempDir()) + "/plain" + std::to_string(getpid()) + ".psf";
    FILE* out = fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    fwrite(data.data(), 1, data.size(), out);
    fclose(out);
    static Font f;
    EXPECT_EQ(fontLoadPsf(path.c_str(), &f), FONT_OK);
    EXPECT_EQ(f.width, 10);
    unlink(path.c_str());
}

TEST(FontTest, DamagedFontsAreRefused) {
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
        FontStatus want;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, FONT_NOT_PSF});
    cases.push_back({"text", {'h', 'e', 'l', 'l', 'o'}, FONT_NOT_PSF});
    cases.push_back({"more glyphs than bytes", small_psf2(1000), FONT_TRUNCATED});
    std::vector<uint8_t> short_header = small_psf2();
    short_header.resize(20);
    cases.push_back({"short header", short_header, FONT_TRUNCATED});
    std::vector<uint8_t> wide = small_psf2();
    wide[28] = 40;  // width beyond what a row holds
    cases.push_back({"too wide", wide, FONT_BAD_GEOMETRY});
    std::vector<uint8_t> sizes = small_psf2();
    sizes[20] = 23;  // bytes per glyph that do not match width and height
    cases.push_back({"inconsistent sizes", sizes, FONT_BAD_GEOMETRY});
    std::vector<uint8_t> huge_header = small_psf2();
    huge_header[9] = 0x10;  // header size 4128
    cases.push_back({"header past the end", huge_header, FONT_TRUNCATED});
    cases.push_back({"psf1 cut short", {0x36, 0x04, 0x00, 16, 1, 2, 3}, FONT_TRUNCATED});
    cases.push_back({"psf1 zero height", {0x36, 0x04, 0x00, 0}, FONT_BAD_GEOMETRY});
    static Font f;
    for (const Case& c : cases) EXPECT_EQ(fontParsePsf(c.data.data(), c.data.size(), &f), c.want) << c.what;
}

TEST(FontTest, CutUnicodeTableIsReadAsFarAsItGoes) {
    std::vector<uint8_t> data = small_psf2();
    data.resize(data.size() - 3);  // the "?" entry and the last end mark are gone
    static Font f;
    ASSERT_EQ(fontParsePsf(data.data(), data.size(), &f), FONT_OK);
    EXPECT_EQ(f.rows['A'][0], 0xFFC00000u);
    EXPECT_TRUE(f.borrowed['B']);  // the built-in glyph stands in
}

TEST(FontTest, MissingFileSaysSo) {
    static Font f;
    EXPECT_EQ(fontLoadPsf("/nonexistent/font.psf.gz", &f), FONT_CANNOT_OPEN);
    EXPECT_STREQ(fontStatusText(FONT_NOT_PSF), "not a PSF font");
}

TEST(FontTest, BuiltInFontHasEveryPrintableCharacter) {
    static Font f8, f16;
    fontBuiltin(&f8, 8);
    fontBuiltin(&f16, 16);
    EXPECT_EQ(f8.width, 8);
    EXPECT_EQ(f8.height, 8);
    EXPECT_EQ(f16.height, 16);
    EXPECT_TRUE(f8.builtin);
    EXPECT_STREQ(f8.source, "built-in");
    for (int c = 33; c < 127; ++c) EXPECT_FALSE(glyph_blank(f8, uint8_t(c))) << char(c);
    EXPECT_TRUE(glyph_blank(f8, ' '));
    // Distinct characters look different.
    for (int a = 33; a < 127; ++a)
        for (int b = a + 1; b < 127; ++b)
            EXPECT_NE(memcmp(f8.rows[a], f8.rows[b], 8 * sizeof(uint32_t)), 0) << char(a) << char(b);
}

TEST(FontTest, SelectionFallsBackToTheBuiltInFont) {
    static Font text, graph;
    EXPECT_EQ(fontSelect(FONT_ROLE_TEXT, "", "/nonexistent-fonts", &text), FONT_OK);
    EXPECT_EQ(fontSelect(FONT_ROLE_GRAPH, nullptr, "/nonexistent-fonts", &graph), FONT_OK);
    EXPECT_TRUE(text.builtin);
    EXPECT_EQ(text.height, 16);
    EXPECT_EQ(graph.height, 8);
    // A named file that does not load is reported, and a font is there all the same.
    EXPECT_EQ(fontSelect(FONT_ROLE_TEXT, "nosuch.psf.gz", "/nonexistent-fonts", &text), FONT_CANNOT_OPEN);
    EXPECT_TRUE(text.builtin);
}

TEST(FontTest, SettingNamesAFile) {
    const std::string path = write_gz(small_psf2(), "setting");
    static Font f;
    EXPECT_EQ(fontSelect(FONT_ROLE_GRAPH, path.c_str(), "/nonexistent-fonts", &f), FONT_OK);
    EXPECT_EQ(f.width, 10);
    unlink(path.c_str());
}

TEST(FontTest, ConsoleFontsGiveTheUsualMetrics) {
    if (access("/usr/share/consolefonts/Lat15-Fixed16.psf.gz", R_OK) != 0 ||
        access("/usr/share/consolefonts/Lat15-VGA8.psf.gz", R_OK) != 0)
        GTEST_SKIP() << "console fonts not installed";
    static Font text, graph;
    EXPECT_EQ(fontSelect(FONT_ROLE_TEXT, "", nullptr, &text), FONT_OK);
    EXPECT_EQ(fontSelect(FONT_ROLE_GRAPH, "", nullptr, &graph), FONT_OK);
    EXPECT_FALSE(text.builtin);
    EXPECT_FALSE(graph.builtin);
    EXPECT_EQ(text.width, 8);
    EXPECT_EQ(text.height, 16);
    EXPECT_EQ(graph.width, 8);
    EXPECT_EQ(graph.height, 8);
    EXPECT_FALSE(glyph_blank(text, 'A'));
    EXPECT_FALSE(glyph_blank(text, 0x82));  // é
    EXPECT_FALSE(glyph_blank(graph, 'A'));
    EXPECT_TRUE(glyph_blank(text, ' '));
}

namespace {

bool same_glyph(const Font& f, uint8_t a, const uint32_t* rows) {
    return memcmp(f.rows[a], rows, sizeof(uint32_t) * size_t(f.height)) == 0;
}

}  // namespace

TEST(FontTest, NoCharacterOfTheDefaultFontsIsShownAsTheQuestionMark) {
    // The fonts the program picks by default, or the built-in one when none is installed.
    for (FontRole role : {FONT_ROLE_TEXT, FONT_ROLE_GRAPH}) {
        static Font f;
        fontSelect(role, "", nullptr, &f);
        SCOPED_TRACE(f.source);
        for (int b = 1; b < 256; ++b) {
            uint32_t builtin[FONT_MAX_HEIGHT] = {};
            fontBuiltinGlyph(uint8_t(b), f.width, f.height, builtin);
            if (f.borrowed[b]) {
                EXPECT_TRUE(same_glyph(f, uint8_t(b), builtin)) << "byte " << b;
            }
            if (b != '?' && b != 0xFF && !glyph_blank(f, uint8_t(b))) {
                EXPECT_FALSE(same_glyph(f, uint8_t(b), f.rows['?'])) << "byte " << b << " is drawn as ?";
            }
        }
    }
}

TEST(FontTest, TheSymbolsTheSystemWritesHaveBuiltInGlyphs) {
    // The sub-menu marker, the check sign, the arrows of the warnings: each its own glyph, not
    // the hollow box of a byte without one.
    uint32_t box[16] = {};
    fontBuiltinGlyph(0x01, 8, 16, box);
    for (int b : {0x10, 0x11, 0x18, 0x19, 0x1A, 0x1B, 0x1E, 0x1F, 0xF8, 0xFB}) {
        uint32_t rows[16] = {};
        fontBuiltinGlyph(uint8_t(b), 8, 16, rows);
        EXPECT_NE(memcmp(rows, box, sizeof rows), 0) << "byte " << b;
    }
    // The right-pointing triangle is widest at its left and narrows to a tip on the right.
    static Font f;
    fontBuiltin(&f, 8);
    EXPECT_TRUE(fontPixel(&f, 0x10, 1, 0));
    EXPECT_FALSE(fontPixel(&f, 0x10, 2, 0));
    EXPECT_TRUE(fontPixel(&f, 0x10, 4, 3));
}
