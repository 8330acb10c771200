#include "teletext_host.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "host/teletext/capture_log.h"
#include "host/teletext/capture_pass.h"
#include "host/teletext/teletext_services.h"
#include "host/teletext/teletext_setup.h"
#include "host/teletext/teletext_source.h"
#include "module/capture_log_record.h"
#include "objfile/byte_order.h"
#include "objfile/trading_calendar.h"

uint32_t TeletextHost::now = 0;

// Cut, not rounded, as a quote's price text is converted.
Price raw(double value) { return Price(value * 256); }

namespace {
uint32_t testClock() { return TeletextHost::now; }
}  // namespace

void TeletextHost::SetUp() {
    ModuleHostSetup setup{"teletext", {"DATA"}, false, "2024-03-15"};
    ASSERT_NO_FATAL_FAILURE(openHost(setup, &hostLog));
    std::filesystem::create_directories(sourcePath());
    ConfigRecord& c = hb->config;
    setConfigLogDirectory(c, "C:\\TQ");
    setConfigObjectsDirectory(c, "C:\\DATA");
    setConfigLogLevels(c, 7);
    setConfigChannelName(c, 0, "NL3");
    setConfigChannelRecognition(c, 0, "NOS-TT");
    setConfigChannelName(c, 1, "BBC2");
    setConfigChannelRecognition(c, 1, "CEEFAX");
    now = 1000;
    teletextSetClock(testClock);
    teletextSetDelay(0);
    setCaptureTimeout(5000);
    resetCaptureLogCounts();
}

void TeletextHost::TearDown() {
    teletextStop();
    closeHost();
}

void TeletextHost::writeT42(const std::string& fileName, const std::vector<PageSpec>& pages) {
    std::vector<Packet> packets;
    for (const PageSpec& p : pages) {
        auto more = pagePackets(p);
        packets.insert(packets.end(), more.begin(), more.end());
    }
    writeHostBytes(sourcePath(fileName), packetStream(packets));
}

void TeletextHost::writeTti(const std::string& directory, const std::string& fileName, const std::vector<PageSpec>& pages) {
    std::filesystem::create_directories(sourcePath(directory));
    std::string text = ttiFile(pages);
    writeHostBytes(sourcePath(directory + "/" + fileName), std::vector<uint8_t>(text.begin(), text.end()));
}

void TeletextHost::attachSource() {
    std::string error;
    ASSERT_TRUE(teletextSourceOpen(sourcePath().c_str(), &error)) << error;
    teletextAttach(hb);
}

void TeletextHost::writeDefinitions(const std::vector<TeletextPageDefinition>& pages) {
    std::vector<uint8_t> out(TELETEXT_DEF_HEADER_SIZE + pages.size() * TELETEXT_PAGE_BLOCK_SIZE);
    encodeTeletextDefHeader(out.data());
    for (size_t p = 0; p < pages.size(); p++) encodeTeletextPageBlock(pages[p], out.data() + teletextPageBlockOffset(uint32_t(p)));
    writeHostBytes(cPath("TQ/TQ_TT.DEF"), out);
}

TeletextPageDefinition TeletextHost::definitionPage(const std::string& channel, int page, const std::vector<ItemSpec>& items,
                                                    int subpages, bool previousDate) {
    TeletextPageDefinition d;
    defaultTeletextPage(&d, channel.c_str());
    d.header.flags = teletextPageFlags(subpages, previousDate, page, true);
    for (size_t i = 0; i < items.size(); i++) {
        TeletextItem& item = d.items[i];
        item.enabled = 1;
        std::strncpy(item.recognition, items[i].recognition.c_str(), 10);
        item.position = uint8_t(items[i].position);
        item.length = uint8_t(items[i].length);
        item.decimalSeparator = items[i].separator;
        std::strncpy(d.objectFiles[i], items[i].objectFile.c_str(), 60);
    }
    return d;
}

namespace {

ObjectInfo baseInfo() {
    ObjectInfo info{};
    info.precisionBits = 8;
    info.decimalsShown = 2;
    info.warnDifference = 50;
    std::strcpy(info.currency, "f");
    return info;
}

}  // namespace

void TeletextHost::writeObjectFile(const std::string& name, PackedDate first, const std::vector<Price>& prices,
                                   void (*adjust)(ObjectInfo*)) {
    ObjectInfo info = baseInfo();
    if (adjust) adjust(&info);
    std::vector<uint8_t> bytes(objectFileSize(0, prices.size()));
    encodeObjectFile(info, first, nullptr, 0, prices.data(), prices.size(), bytes.data());
    writeHostBytes(cPath("DATA/" + name + ".TQO"), bytes);
}

std::vector<Price> TeletextHost::filePrices(const std::string& name) {
    std::vector<uint8_t> bytes = readHostBytes(cPath("DATA/" + name + ".TQO"));
    ObjectFileHeader h;
    EXPECT_EQ(decodeObjectHeader(bytes.data(), bytes.size(), bytes.size(), &h), OBJECT_OK);
    std::vector<Price> out;
    for (size_t at = h.priceOffset; at + 4 <= bytes.size(); at += 4) out.push_back(readLe32(bytes.data() + at));
    return out;
}

ObjectRecord* TeletextHost::loadedObject(const std::string& name, PackedDate first, int days, void (*adjust)(ObjectInfo*)) {
    ObjectRecord* o = hb->services.create_object(name.c_str());
    EXPECT_NE(o, nullptr);
    o->info = baseInfo();
    if (adjust) adjust(&o->info);
    o->firstPos = calendarPosOnOrBefore(first);
    o->dayCount = uint16_t(days);
    o->endPos = o->firstPos + CalendarPos(days);
    o->prices = static_cast<Price*>(hb->services.alloc_far(uint32_t(days * 4), 1));
    for (int i = 0; i < days; i++) o->prices[i] = PRICE_NA;
    return o;
}

std::vector<LogRecordBytes> TeletextHost::logRecords() {
    std::vector<uint8_t> bytes = readHostBytes(cPath("TQ/TQRTPP.LOG"));
    EXPECT_EQ(bytes.size() % 75, 0u);
    std::vector<LogRecordBytes> out;
    for (size_t at = 0; at + 75 <= bytes.size(); at += 75) {
        LogRecordBytes r;
        std::memcpy(r.data(), bytes.data() + at, 75);
        out.push_back(r);
    }
    return out;
}

LogRecordBytes TeletextHost::expectedRecord(char messageClass, int code, const std::vector<std::string>& tokens,
                                            const LogRecordBytes& actual) {
    CaptureLogRecord decoded{};
    decodeCaptureLogRecord(actual.data(), &decoded);
    CaptureLogRecord r{};
    r.messageClass = messageClass;
    r.code = uint8_t(code);
    r.date = TODAY;
    r.time = decoded.time;
    std::vector<const char*> t;
    for (const std::string& s : tokens) t.push_back(s.c_str());
    EXPECT_TRUE(setCaptureLogArguments(&r, t.data(), int(t.size())));
    LogRecordBytes out;
    encodeCaptureLogRecord(r, out.data());
    return out;
}

void TeletextHost::expectLog(const std::vector<std::tuple<char, int, std::vector<std::string>>>& expected) {
    std::vector<LogRecordBytes> records = logRecords();
    ASSERT_EQ(records.size(), expected.size());
    for (size_t i = 0; i < records.size(); i++) {
        const auto& [cls, code, tokens] = expected[i];
        LogRecordBytes want = expectedRecord(cls, code, tokens, records[i]);
        EXPECT_EQ(std::string(records[i].begin(), records[i].end()), std::string(want.begin(), want.end())) << "record " << i;
    }
}

void TeletextHost::runBatchPass() {
    captureStartBatch(hb);
    for (int i = 0; i < 1000 && captureStep(hb); i++) advance(1000);
}
