#include "host/screen/key_table.h"

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_keycode.h>

#include <set>
#include <string>

#include <gtest/gtest.h>

TEST(KeyTableTest, SdlKeysWithModifiersGiveTheSystemsCodes) {
    struct Case {
        int32_t sym;
        uint16_t mod;
        uint16_t code;
    } cases[] = {
        {SDLK_PAGEUP, 0, 329},        {SDLK_PAGEDOWN, 0, 337},      {SDLK_HOME, 0, 327},
        {SDLK_END, 0, 335},           {SDLK_UP, 0, 328},            {SDLK_DOWN, 0, 336},
        {SDLK_LEFT, 0, 331},          {SDLK_RIGHT, 0, 333},         {SDLK_INSERT, 0, 338},
        {SDLK_DELETE, 0, 339},        {SDLK_F1, 0, 315},            {SDLK_F2, 0, 316},
        {SDLK_F5, 0, 319},            {SDLK_F9, 0, 323},            {SDLK_F10, 0, 324},
        {SDLK_F11, 0, 389},           {SDLK_F12, 0, 390},           {SDLK_F1, KMOD_LSHIFT, 340},
        {SDLK_F12, KMOD_RSHIFT, 392}, {SDLK_F1, KMOD_LCTRL, 350},   {SDLK_F4, KMOD_LCTRL, 353},
        {SDLK_F6, KMOD_RCTRL, 355},   {SDLK_F10, KMOD_LCTRL, 359},  {SDLK_F12, KMOD_LCTRL, 394},
        {SDLK_F1, KMOD_LALT, 360},    {SDLK_F4, KMOD_LALT, 363},    {SDLK_o, KMOD_LALT, 280},
        {SDLK_c, KMOD_LALT, 302},     {SDLK_n, KMOD_LALT, 305},     {SDLK_x, KMOD_LALT, 301},
        {SDLK_s, KMOD_LALT, 287},     {SDLK_p, KMOD_LALT, 281},     {SDLK_t, KMOD_LALT, 276},
        {SDLK_a, KMOD_LALT, 286},     {SDLK_1, KMOD_LALT, 376},     {SDLK_0, KMOD_LALT, 385},
        {SDLK_a, KMOD_LCTRL, 1},      {SDLK_z, KMOD_LCTRL, 26},     {SDLK_RETURN, 0, 13},
        {SDLK_KP_ENTER, 0, 13},       {SDLK_ESCAPE, 0, 27},         {SDLK_TAB, 0, 9},
        {SDLK_TAB, KMOD_LSHIFT, 271}, {SDLK_BACKSPACE, 0, 8},       {SDLK_LEFT, KMOD_LCTRL, 371},
        {SDLK_RIGHT, KMOD_LCTRL, 372}, {SDLK_PAGEUP, KMOD_LCTRL, 388}, {SDLK_PAGEDOWN, KMOD_LCTRL, 374},
        {SDLK_HOME, KMOD_LCTRL, 375}, {SDLK_END, KMOD_LCTRL, 373},  {SDLK_KP_9, 0, 329},
        {SDLK_KP_3, KMOD_NONE, 337},  {SDLK_q, KMOD_RALT, 272},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyCodeFromSdl(c.sym, c.mod), c.code) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
}

TEST(KeyTableTest, TypedCharactersComeAsTextInput) {
    struct Case {
        int32_t sym;
        uint16_t mod;
        bool text;
    } cases[] = {
        {SDLK_a, 0, true},          {SDLK_a, KMOD_LSHIFT, true}, {SDLK_1, 0, true},
        {SDLK_SPACE, 0, true},      {SDLK_a, KMOD_LCTRL, false}, {SDLK_a, KMOD_LALT, false},
        {SDLK_RETURN, 0, false},    {SDLK_F1, 0, false},         {SDLK_KP_7, KMOD_NUM, true},
        {SDLK_KP_7, 0, false},      {SDLK_KP_PLUS, 0, true},     {SDLK_LSHIFT, 0, false},
        {SDLK_q, KMOD_MODE, true},  {SDLK_q, KMOD_RALT, false},  {SDLK_F1, KMOD_MODE, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keySdlIsText(c.sym, c.mod), c.text) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
        if (c.text) {
            EXPECT_EQ(keyCodeFromSdl(c.sym, c.mod), 0);
        }
    }
    EXPECT_EQ(keyCodeFromSdl(SDLK_LSHIFT, KMOD_LSHIFT), 0);  // a lone modifier is no key
}

TEST(KeyTableTest, ScriptNamesGiveTheSameCodes) {
    struct Case {
        const char* name;
        uint16_t code;
    } cases[] = {
        {"Enter", 13},      {"enter", 13},       {"Esc", 27},        {"Tab", 9},
        {"Shift+Tab", 271}, {"Backspace", 8},    {"Space", 32},      {"Up", 328},
        {"Down", 336},      {"Left", 331},       {"Right", 333},     {"Home", 327},
        {"End", 335},       {"PgUp", 329},       {"PgDn", 337},      {"Ins", 338},
        {"Del", 339},       {"F1", 315},         {"F10", 324},       {"F11", 389},
        {"F12", 390},       {"Shift+F1", 340},   {"Shift+F12", 392}, {"Ctrl+F1", 350},
        {"Ctrl+F12", 394},  {"Alt+F1", 360},     {"Alt+F4", 363},    {"Alt+N", 305},
        {"Alt+n", 305},     {"Alt+O", 280},      {"Alt+C", 302},     {"Alt+X", 301},
        {"alt+x", 301},     {"Alt+1", 376},      {"Alt+0", 385},     {"Ctrl+A", 1},
        {"Ctrl+z", 26},     {"Ctrl+Left", 371},  {"Ctrl+Right", 372}, {"Ctrl+PgUp", 388},
        {"Ctrl+PgDn", 374}, {"Ctrl+Home", 375},  {"Ctrl+End", 373},  {"a", 'a'},
        {"A", 'A'},         {"Shift+a", 'A'},    {"7", '7'},         {"Shift+7", '&'},
        {"?", '?'},         {"+", '+'},          {"Shift++", '+'},   {"é", 0x82},
        {"Ctrl+F10", 359},  {"Ctrl+F6", 355},    {"Ctrl+F4", 353},   {"F9", 323},
        {"Alt+T", 276},     {"Alt+A", 286},      {"Alt+S", 287},     {"Alt+P", 281},
        {"F5", 319},
    };
    for (const Case& c : cases) {
        char err[128] = "";
        EXPECT_EQ(keyCodeFromName(c.name, err, sizeof err), c.code) << c.name << ": " << err;
    }
}

TEST(KeyTableTest, NamesWithoutACodeAreExplained) {
    struct Case {
        const char* name;
        const char* message_part;
    } cases[] = {
        {"Foo", "unknown key name \"Foo\""},
        {"Ctrl+1", "gives no key code"},
        {"Alt+", "unknown key name \"Alt+\""},
        {"Ctrl+é", "no key types"},
        {"", "missing key name"},
    };
    for (const Case& c : cases) {
        char err[128] = "";
        EXPECT_EQ(keyCodeFromName(c.name, err, sizeof err), 0) << c.name;
        EXPECT_NE(std::string(err).find(c.message_part), std::string::npos) << c.name << ": " << err;
    }
}

TEST(KeyTableTest, ExtendedCodesAre256PlusTheScanCode) {
    for (size_t i = 0; i < KEY_TABLE_SIZE; ++i) {
        const KeyEntry& e = KEY_TABLE[i];
        if (e.plain >= 256 && e.scan < 0x57) {
            EXPECT_EQ(e.plain, 256 + e.scan) << e.name;
        }
        if (strlen(e.name) == 1 && e.name[0] >= 'a' && e.name[0] <= 'z') {
            EXPECT_EQ(e.alt, 256 + e.scan) << e.name;
            EXPECT_EQ(e.ctrl, e.name[0] - 'a' + 1) << e.name;
            EXPECT_EQ(e.shift, e.name[0] - 'a' + 'A') << e.name;
        }
    }
}

TEST(KeyTableTest, NoTwoKeysShareAnExtendedCode) {
    std::set<uint16_t> seen;
    for (size_t i = 0; i < KEY_TABLE_SIZE; ++i) {
        const KeyEntry& e = KEY_TABLE[i];
        std::set<uint16_t> own;  // Shift leaves the navigation keys' codes as they are
        for (uint16_t code : {e.plain, e.shift, e.ctrl, e.alt})
            if (code >= 256) own.insert(code);
        for (uint16_t code : own) EXPECT_TRUE(seen.insert(code).second) << e.name << " " << code;
    }
}

TEST(KeyTableTest, EveryCodeHasANameThatReadsBack) {
    for (size_t i = 0; i < KEY_TABLE_SIZE; ++i) {
        const KeyEntry& e = KEY_TABLE[i];
        for (uint16_t code : {e.plain, e.shift, e.ctrl, e.alt}) {
            if (code == 0) continue;
            char name[32], err[128] = "";
            keyCodeName(code, name, sizeof name);
            EXPECT_EQ(keyCodeFromName(name, err, sizeof err), code) << e.name << " " << code << " -> " << name;
        }
    }
    char name[32];
    keyCodeName(305, name, sizeof name);
    EXPECT_STREQ(name, "Alt+N");
    keyCodeName(324, name, sizeof name);
    EXPECT_STREQ(name, "F10");
    keyCodeName(999, name, sizeof name);
    EXPECT_STREQ(name, "#999");
}
