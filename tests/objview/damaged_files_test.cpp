// Files that cannot be listed are reported and skipped; the run goes on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "fixture_files.h"
#include "objfile/byte_order.h"
#include "objfile/object_type.h"
#include "tqoview_run.h"

namespace {

std::vector<uint8_t> goodFile(size_t prices = 3) {
    std::vector<uint8_t> f(objectFileSize(0, prices));
    std::vector<Price> p(prices, priceOf(10));
    encodeObjectFile(makeInfo("x", OBJECT_SHARE, "HFL"), packDate(1996, 6, 3), nullptr, 0, p.data(), prices, f.data());
    return f;
}

TEST(DamagedFiles, EachIsReportedAndSkipped) {
    FixtureDir dir;
    writeObject(dir, "GOOD.TQO", makeInfo("Good", OBJECT_SHARE, "HFL"), packDate(1996, 6, 3), {priceOf(1)});

    writeBytes(dir, "A_EMPTY.TQO", {});
    writeBytes(dir, "B_MAGIC.TQO", std::vector<uint8_t>(600, 'x'));
    std::vector<uint8_t> f = goodFile();
    std::memcpy(&f[3], "02.00", 5);
    writeBytes(dir, "C_VERS.TQO", f);
    f = goodFile();
    f.resize(12);
    writeBytes(dir, "D_HEAD.TQO", f);
    f = goodFile();
    f.resize(400);  // cut inside the info block
    writeBytes(dir, "E_INFO.TQO", f);
    f = goodFile();
    writeLe32(&f[12], 0x7FFFFFF0);  // prices far beyond the end
    writeBytes(dir, "F_OFFS.TQO", f);
    f = goodFile();
    writeLe16(&f[16], 10);  // an info block too small to be one
    writeBytes(dir, "G_INFO.TQO", f);
    f = goodFile();
    f[577] = 'L';  // a label record where the end byte should be, running into the prices
    writeBytes(dir, "H_LABEL.TQO", f);
    f = goodFile();
    writeLe16(&f[8], packDate(1996, 6, 1));  // a Saturday
    writeBytes(dir, "I_SAT.TQO", f);
    f = goodFile(10);
    writeLe16(&f[8], packDate(2107, 12, 27));  // prices run past the calendar
    writeBytes(dir, "J_LATE.TQO", f);
    ASSERT_EQ(chmod(dir.file("GOOD.TQO").c_str(), 0644), 0);
    writeBytes(dir, "K_LOCK.TQO", goodFile());
    ASSERT_EQ(chmod(dir.file("K_LOCK.TQO").c_str(), 0), 0);
    bool canReadLocked = access(dir.file("K_LOCK.TQO").c_str(), R_OK) == 0;  // root reads anyway

    TqoviewResult r = runTqoview({dir.path + "/", "/LIST"});
    EXPECT_EQ(r.exitCode, 2) << "files were rejected";
    std::string listed = "Error: file is not a valid TQO file!\n"
                         "Error: file is not a valid TQO file!\n"
                         "Error: unsupported TQO version, please upgrade TQOVIEW.\n"
                         "Error: file D_HEAD.TQO is cut short, skipped.\n"
                         "Error: file E_INFO.TQO is cut short, skipped.\n"
                         "Error: file F_OFFS.TQO is cut short, skipped.\n"
                         "GOOD.TQO     \n"
                         "Error: file G_INFO.TQO has impossible sizes or offsets, skipped.\n"
                         "Error: file H_LABEL.TQO has no end to its date labels, skipped.\n"
                         "I_SAT.TQO    \n"
                         "J_LATE.TQO   \n";
    listed += canReadLocked ? "K_LOCK.TQO   \n" : "Unable to open file: K_LOCK.TQO\n";
    EXPECT_EQ(r.out, std::string(BANNER) + SCAN_LINES + crlf(listed));

    // The detail listing needs the days of the prices as well.
    r = runTqoview({dir.path + "/?_*", "/R=" + dir.file("report.txt")});
    EXPECT_EQ(r.exitCode, 2);
    std::string report = readWholeFile(dir.file("report.txt"));
    EXPECT_NE(report.find(crlf("Error: first date of I_SAT.TQO is not a trading day, skipped.\n")), std::string::npos)
        << report;
    EXPECT_NE(report.find(crlf("Error: dates of J_LATE.TQO lie outside the calendar (01/01/1980 to 30/12/2107), "
                               "skipped.\n")),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(crlf(canReadLocked ? "1 file, 1Kb\n" : "0 file, 0Kb\n")), std::string::npos) << report;
    EXPECT_EQ(report.find("File: "), canReadLocked ? report.find("File: K_LOCK.TQO") : std::string::npos);
}

TEST(DamagedFiles, ShortPriceTailAndUnknownTypeStillList) {
    FixtureDir dir;
    std::vector<uint8_t> f = goodFile(2);
    f.push_back(0x12);  // a stray byte after the last whole price
    f[19 + 144] = 42;   // a type code outside the table lists as Misc
    writeBytes(dir, "ODD.TQO", f);
    TqoviewResult r = runTqoview({dir.path + "/"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find(crlf("Type       : Misc\n")), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(crlf("End date   : 04/06/96\nLast price : 04/06/96: HFL10.00 \n")), std::string::npos)
        << r.out;
}

}  // namespace

TEST(DamagedFiles, ARunThatRejectedEveryFileEndsWithExitCode2AndACleanOneWith0) {
    FixtureDir dir;
    writeBytes(dir, "BAD.TQO", std::vector<uint8_t>{'n', 'o', 't', ' ', 'T', 'Q', 'O'});
    TqoviewResult bad = runTqoview({dir.file("BAD.TQO"), "/LIST"});
    EXPECT_EQ(bad.exitCode, 2);
    writeBytes(dir, "GOOD.TQO", goodFile());
    TqoviewResult good = runTqoview({dir.file("GOOD.TQO"), "/LIST"});
    EXPECT_EQ(good.exitCode, 0);
}
