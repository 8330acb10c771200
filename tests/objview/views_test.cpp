// The width, momentum, date-label and biggest-movers views.
#include <gtest/gtest.h>

#include "fixture_files.h"
#include "objfile/object_type.h"
#include "tqoview_run.h"

namespace {

std::string left(const std::string& s, size_t width) { return s.size() < width ? s + std::string(width - s.size(), ' ') : s; }
std::string right(const std::string& s, size_t width) { return s.size() < width ? std::string(width - s.size(), ' ') + s : s; }

const char WIDTH_TABLE[] =
    "\nObject        Size  Description                          Type         Currency\n"
    "==============================================================================\n";
const char MOMENTUM_TABLE[] =
    "\nObject        2 years  1 year   1/2 year 1/4 year month    week     day\n"
    "=============================================================================\n";
const char LABEL_TABLE[] =
    "\nObject        Date        Label\n"
    "=============================================================================\n";

TEST(WidthView, OneLinePerObject) {
    FixtureDir dir;
    size_t a = writeObject(dir, "AHOLD.TQO", makeInfo("Koninklijke Ahold N.V.", OBJECT_SHARE, "HFL"),
                           packDate(1996, 1, 2), {priceOf(10)});
    size_t b = writeObject(dir, "AEX.TQO", makeInfo("AEX index", OBJECT_INDEX, ""), packDate(1996, 1, 2),
                           std::vector<Price>(300, priceOf(400)));
    TqoviewResult r = runTqoview({dir.path + "/", "/w"});
    EXPECT_EQ(r.exitCode, 0);
    std::string expected = crlf(std::string("Width view, Type(s): (all), Currency: (all)\n") + WIDTH_TABLE +
                                left("AEX.TQO", 13) + " " + right(std::to_string(b), 5) + " " + left("AEX index", 36) +
                                " " + left("Index", 14) + "(none)\n" + left("AHOLD.TQO", 13) + " " +
                                right(std::to_string(a), 5) + " " + left("Koninklijke Ahold N.V.", 36) + " " +
                                left("Share", 14) + "HFL\n" + "\n" + "2 files, 3Kb\n");
    EXPECT_EQ(a + b, 2360u);
    EXPECT_EQ(r.out, std::string(BANNER) + SCAN_LINES + expected);
}

// Report day Friday 14 June 1996 (TQ_TODAY is the Saturday after it).
const PackedDate REPORT_DAY = packDate(1996, 6, 14);

size_t writeSeries(const FixtureDir& dir, const char* name, int days, double before, double now,
                   Price last = 0) {
    std::vector<Price> prices(size_t(days), priceOf(before));
    prices.back() = last ? last : priceOf(now);
    return writeObject(dir, name, makeInfo(name, OBJECT_SHARE, "HFL"), tradingDaysBefore(REPORT_DAY, days - 1),
                       prices);
}

TEST(MomentumView, CellsNaColumnsAndCounts) {
    FixtureDir dir;
    size_t total = 0;
    total += writeSeries(dir, "UP.TQO", 600, 100, 110);
    total += writeSeries(dir, "DOWN.TQO", 600, 100, 90);
    total += writeSeries(dir, "FLAT.TQO", 600, 100, 100);
    total += writeSeries(dir, "HOLIDAY.TQO", 600, 100, 0, PRICE_NT);
    // First day 100 trading days before the report day.
    total += writeSeries(dir, "YOUNG.TQO", 101, 50, 50);
    EXPECT_EQ(total, 12894u);
    TqoviewResult r = runTqoview({dir.path + "/", "/W%"}, "1996-06-15");
    EXPECT_EQ(r.exitCode, 0);
    std::string up, down, flat;
    for (int i = 0; i < 7; i++) up += " 10.00%+ ", down += " 10.00%- ", flat += "  0.00%= ";
    std::string expected = crlf(
        std::string("Momentum view, Date: 14/06/1996, Type(s): (all), Currency: (all)\n") + MOMENTUM_TABLE +
        "DOWN.TQO     " + down + "\n" + "FLAT.TQO     " + flat + "\n" + "HOLIDAY.TQO  " +
        "   N/A      N/A      N/A      N/A      N/A      N/A      N/A\n" + "UP.TQO       " + up + "\n" +
        "YOUNG.TQO    " + "   N/A      N/A      N/A   " + "  0.00%=   0.00%=   0.00%=   0.00%= " + "\n" + "\n" +
        "5 files, 13Kb\n" + "1 higher, 1 lower, 2 equal, 1 N/A\n");
    EXPECT_EQ(r.out, std::string(BANNER) + SCAN_LINES + expected);
}

TEST(MomentumView, ReportDateFromOptionAndSteppedBack) {
    FixtureDir dir;
    writeSeries(dir, "UP.TQO", 600, 100, 110);
    struct Case {
        std::vector<std::string> options;
        const char* heading;
    };
    const Case cases[] = {
        {{"/W%", "/DATE=16121995"}, "Momentum view, Date: 15/12/1995"},
        {{"/W%", "/DATE=15121995"}, "Momentum view, Date: 15/12/1995"},
        {{"/W%", "/DATE=-1"}, "Momentum view, Date: 13/06/1996"},
        {{"/DATE=-1", "/W%", "/DATE=-1", "/DATE=17061996"}, "Momentum view, Date: 13/06/1996"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {dir.path + "/"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        TqoviewResult r = runTqoview(args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out.find(std::string(BANNER) + SCAN_LINES + c.heading + ", Type(s)"), 0u) << r.out;
    }
}

TEST(MomentumView, ReportDateOutsideTheCalendarIsReportedAndTheRunGoesOn) {
    FixtureDir dir;
    writeSeries(dir, "UP.TQO", 600, 100, 110);
    TqoviewResult r = runTqoview({dir.path + "/", "/W%", "/DATE=01011970"});
    EXPECT_EQ(r.exitCode, 0);
    std::string expected = crlf(
        std::string("Warning: report date 01/01/1970 lies outside the calendar (01/01/1980 to 30/12/2107).\n") +
        "Momentum view, Date: 01/01/1970, Type(s): (all), Currency: (all)\n" + MOMENTUM_TABLE + "UP.TQO       " +
        "   N/A      N/A      N/A      N/A      N/A      N/A      N/A\n" + "\n" + "1 file, 3Kb\n" +
        "0 higher, 0 lower, 0 equal, 1 N/A\n");
    EXPECT_EQ(r.out, std::string(BANNER) + SCAN_LINES + expected);
}

TEST(LabelView, AllLabelsOfFilesThatHaveThem) {
    FixtureDir dir;
    ObjectInfo info = makeInfo("x", OBJECT_SHARE, "HFL");
    PackedDate first = packDate(1995, 12, 11);
    std::vector<Price> prices(5, priceOf(1));
    writeObject(dir, "AHOLD.TQO", info, first, prices,
                {makeLabel("Ex-dividend", packDate(1995, 12, 13)), makeLabel("Annual report", packDate(1995, 12, 15))});
    writeObject(dir, "BARE.TQO", info, first, prices);
    writeObject(dir, "KPN.TQO", info, first, prices, {makeLabel("Twenty characters ok", packDate(1995, 12, 11))});
    TqoviewResult r = runTqoview({dir.path + "/", "/WDL"});
    EXPECT_EQ(r.exitCode, 0);
    std::string expected = crlf(std::string("Datelabel view, Type(s): (all), Currency: (all)\n") + LABEL_TABLE +
                                "AHOLD.TQO     13/12/1995  Ex-dividend\n" +
                                "              15/12/1995  Annual report\n" +
                                "KPN.TQO       11/12/1995  Twenty characters ok\n" + "\n" +
                                "3 files scanned, 2Kb, 2 files with datelabels.\n");
    EXPECT_EQ(r.out, std::string(BANNER) + SCAN_LINES + expected);

    FixtureDir one;
    writeObject(one, "KPN.TQO", info, first, prices, {makeLabel("Split", packDate(1995, 12, 11))});
    r = runTqoview({one.path + "/", "/WDL"});
    EXPECT_NE(r.out.find(crlf("1 file scanned, 1Kb, 1 file with datelabels.\n")), std::string::npos) << r.out;
}

// Two prices: the day before the report day and the report day.
void writeMove(const FixtureDir& dir, const char* name, const char* description, double old, double now,
               int bits = 8) {
    writeObject(dir, name, makeInfo(description, OBJECT_SHARE, "HFL", bits), tradingDaysBefore(REPORT_DAY, 1),
                {priceOf(old, bits), priceOf(now, bits)});
}

std::string moverLine(const char* name, const char* description, const char* currency, const char* move,
                      const char* to, const char* change) {
    return left(name, 12) + " " + left(description, 31) + " " + left(currency, 6) + " " + right(move, 8) + " " +
           right(to, 8) + " " + right(change, 8) + "\n";
}

TEST(MoversView, RanksRisesAndFalls) {
    FixtureDir dir;
    const struct {
        const char* name;
        double rise;
    } risers[] = {{"RA.TQO", 1}, {"RB.TQO", 5}, {"RC.TQO", 5}, {"RD.TQO", 2}, {"RE.TQO", 3},
                  {"RF.TQO", 4}, {"RG.TQO", 6}, {"RH.TQO", 7}, {"RI.TQO", 8}};
    for (auto& r : risers) writeMove(dir, r.name, r.name, 100, 100 + r.rise);
    writeMove(dir, "ZERO.TQO", "Old price zero", 0, 5);
    writeMove(dir, "SAME.TQO", "No change", 7, 7);
    writeMove(dir, "SMALL.TQO", "Small fall", 100, 99);
    // A fall of 1234567.89 to 765432.11.
    writeObject(dir, "BIG.TQO", makeInfo("Big mover with a long description", OBJECT_SHARE, "DM"),
                tradingDaysBefore(REPORT_DAY, 1), {priceOf(2000000), priceOf(765432.109375)});
    writeObject(dir, "NOCUR.TQO", makeInfo("No current price", OBJECT_SHARE, "HFL"), tradingDaysBefore(REPORT_DAY, 1),
                {priceOf(1), PRICE_NA});
    TqoviewResult r = runTqoview({dir.path + "/", "/WBM"});
    EXPECT_EQ(r.exitCode, 0);
    // The output is a file: without the progress texts, which go to a terminal only.
    std::string empty = moverLine("-", "-", "", "-", "-", "-");
    std::string expected =
        std::string(BANNER) + SCAN_LINES + "Biggest movers: Day, Date: 14/06/1996, Type(s): (all), Currency: (all)\r\n" +
        crlf(std::string("\nObject       Description                               Move     To     Change\n") +
             "=[  Up  ]======================================================================\n" +
             moverLine("RI.TQO", "RI.TQO", "HFL", "8.00", "108.00", "  8.00%+ ") +
             moverLine("RH.TQO", "RH.TQO", "HFL", "7.00", "107.00", "  7.00%+ ") +
             moverLine("RG.TQO", "RG.TQO", "HFL", "6.00", "106.00", "  6.00%+ ") +
             moverLine("RB.TQO", "RB.TQO", "HFL", "5.00", "105.00", "  5.00%+ ") +
             moverLine("RC.TQO", "RC.TQO", "HFL", "5.00", "105.00", "  5.00%+ ") +
             moverLine("RF.TQO", "RF.TQO", "HFL", "4.00", "104.00", "  4.00%+ ") +
             moverLine("RE.TQO", "RE.TQO", "HFL", "3.00", "103.00", "  3.00%+ ") +
             moverLine("RD.TQO", "RD.TQO", "HFL", "2.00", "102.00", "  2.00%+ ") +
             "=[ Down ]======================================================================\n" +
             moverLine("BIG.TQO", "Big mover with a long descript", "DM", "********", "********", " 61.73%- ") +
             moverLine("SMALL.TQO", "Small fall", "HFL", "1.00", "99.00", "  1.00%- ") + empty + empty + empty +
             empty + empty + empty) +
        " ";
    EXPECT_EQ(r.out, expected);
}

TEST(MoversView, PeriodAndReportFile) {
    FixtureDir dir;
    // Over a week the price went from 100 to 120; over a day from 119 to 120.
    std::vector<Price> prices = {priceOf(100), priceOf(110), priceOf(115), priceOf(118), priceOf(119), priceOf(120)};
    writeObject(dir, "WEEKLY.TQO", makeInfo("Weekly riser", OBJECT_SHARE, "HFL"), tradingDaysBefore(REPORT_DAY, 5),
                prices);
    std::string report = dir.file("movers.txt");
    TqoviewResult r = runTqoview({dir.path + "/", "/WBM", "/PERIOD=week", "/R=" + report});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, std::string(BANNER)) << "a report gets the listing, the console no progress";
    std::string text = readWholeFile(report);
    EXPECT_EQ(text.find("Biggest movers: Week, Date: 14/06/1996, Type(s): (all), Currency: (all)\r\n"), 0u) << text;
    EXPECT_NE(text.find(crlf(moverLine("WEEKLY.TQO", "Weekly riser", "HFL", "20.00", "120.00", " 20.00%+ "))),
              std::string::npos)
        << text;
    EXPECT_EQ(text.back(), ' ');
}

}  // namespace
