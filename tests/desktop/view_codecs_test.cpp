// The data blocks of the window kinds: sizes, field places and exact round trips.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "module/view_codecs.h"
#include "module/window_record.h"

namespace {

// A block of the kind's file size with every byte different from its neighbours, and the
// bytes that the codec cannot keep (links, the NUL at the end of a text field) as it writes
// them.
std::vector<uint8_t> patternBlock(uint8_t kind, size_t size) {
    std::vector<uint8_t> b(size);
    for (size_t i = 0; i < size; i++) b[i] = uint8_t(i * 7 + 3);
    if (kind == WINDOW_EDITOR) std::memset(b.data() + 12, 0, 16);
    if (kind == WINDOW_TELETEXT) b[8] = 0;
    if (kind == WINDOW_PORTFOLIO) b[9] = 0;
    return b;
}

}  // namespace

TEST(ViewCodecs, EveryKindHasACodecOfItsFileSizeAndBackAgainByteForByte) {
    for (const WindowKindEntry& k : WINDOW_KINDS) {
        SCOPED_TRACE(int(k.kind));
        const ViewCodec* c = findViewCodec(k.kind);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->fileSize, k.dataSize);
        std::vector<uint8_t> in = patternBlock(k.kind, c->fileSize);
        AnyView view;
        c->decode(in.data(), &view);
        std::vector<uint8_t> out(c->fileSize, 0xEE);
        c->encode(&view, out.data());
        EXPECT_EQ(out, in);
    }
    EXPECT_EQ(findViewCodec(0), nullptr);
    EXPECT_EQ(findViewCodec(7), nullptr);
}

TEST(ViewCodecs, FieldsSitAtTheirOffsets) {
    EditorView e{};
    e.flags = EDITOR_SHOW_LABELS;
    e.savedDate = 0x2A5C;
    e.cursorRow = 0x1234;
    e.set = reinterpret_cast<ObjectSet*>(&e);  // a link is never written
    uint8_t eb[EDITOR_VIEW_SIZE];
    encodeEditorView(e, eb);
    EXPECT_EQ(eb[0], 2);
    EXPECT_EQ(eb[6], 0x5C);
    EXPECT_EQ(eb[7], 0x2A);
    EXPECT_EQ(eb[10], 0x34);
    EXPECT_EQ(eb[11], 0x12);
    for (int i = 12; i < 28; i++) EXPECT_EQ(eb[i], 0);
    EditorView back;
    decodeEditorView(eb, &back);
    EXPECT_EQ(back.set, nullptr);

    GraphView g{};
    g.zoomMark2 = -1;
    g.trendLines[1].startDate = 0x1122;
    g.scaleMin[0] = 1.5;
    uint8_t gb[GRAPH_VIEW_SIZE];
    encodeGraphView(g, gb);
    EXPECT_EQ(gb[14], 0xFF);
    EXPECT_EQ(gb[15], 0xFF);
    EXPECT_EQ(gb[16 + 22 + 18], 0x22);
    EXPECT_EQ(gb[16 + 22 + 19], 0x11);
    const uint8_t onePointFive[8] = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};
    EXPECT_EQ(std::memcmp(gb + 268, onePointFive, 8), 0);

    TeletextView t{};
    t.stateWord = 0x0123;
    t.previousPage = 0x0456;
    uint8_t tb[TELETEXT_VIEW_SIZE];
    encodeTeletextView(t, tb);
    EXPECT_EQ(tb[972], 0x23);
    EXPECT_EQ(tb[977], 0x04);

    LogView l{};
    l.topLine = 0x0A0B;
    uint8_t lb[LOG_VIEW_SIZE];
    encodeLogView(l, lb);
    EXPECT_EQ(lb[12], 0x0B);

    HelpView h{};
    h.fileLength = 0x01020304;
    uint8_t hb[HELP_VIEW_SIZE];
    encodeHelpView(h, hb);
    EXPECT_EQ(hb[10], 0x04);
    EXPECT_EQ(hb[13], 0x01);

    PortfolioView p{};
    std::strcpy(p.filter, "KLM");
    p.topRow = 9;
    uint8_t pb[PORTFOLIO_VIEW_SIZE];
    encodePortfolioView(p, pb);
    EXPECT_EQ(std::memcmp(pb, "KLM\0", 4), 0);
    EXPECT_EQ(pb[12], 9);
}

TEST(ViewCodecs, NewBlocksStartAsTheirWindowsNeed) {
    AnyView v;
    std::memset(&v, 0x5A, sizeof v);
    findViewCodec(WINDOW_GRAPH)->initialise(&v);
    EXPECT_EQ(v.graph.zoomMark1, -1);
    EXPECT_EQ(v.graph.zoomMark2, -1);
    EXPECT_EQ(v.graph.daysShown, 0);
    EXPECT_EQ(v.graph.trendLines[9].startDate, 0);

    std::memset(&v, 0x5A, sizeof v);
    findViewCodec(WINDOW_TELETEXT)->initialise(&v);
    EXPECT_STREQ(v.teletext.sourceName, "XXX");
    for (size_t i = 0; i < TELETEXT_PAGE_SIZE; i++) ASSERT_EQ(v.teletext.pageText[i], ' ');
    EXPECT_EQ(v.teletext.stateWord, 0);

    for (uint8_t kind : {WINDOW_EDITOR, WINDOW_HELP, WINDOW_LOG, WINDOW_PORTFOLIO}) {
        const ViewCodec* c = findViewCodec(kind);
        std::memset(&v, 0x5A, sizeof v);
        c->initialise(&v);
        std::vector<uint8_t> out(c->fileSize, 0xEE);
        c->encode(&v, out.data());
        EXPECT_EQ(out, std::vector<uint8_t>(c->fileSize, 0)) << int(kind);
    }
}
