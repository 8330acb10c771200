// The command line: usage, option errors and their exit codes, filters and paging options.
#include <gtest/gtest.h>

#include "fixture_files.h"
#include "objfile/object_type.h"
#include "tqoview_run.h"

namespace {

const char USAGE[] =
    "Usage: TQOVIEW <TQO file(s)> [/W[%] | [DL] | [BM]]\n"
    "               [/DATE=[MMDDYYYY] | [-1]] [/T=-BCFNIAUPS]\n"
    "               [/C=xxxx] [/LIST] [/R=<filename>] [/P[xx]]\n"
    "               [/PERIOD=[YEAR] | [YEAR2] | [YEAR4] | [MONTH] | [WEEK] | [DAY]]\n"
    "\n"
    "       Where /T legend is:\n"
    "\n"
    "        - Misc\n"
    "        B Bond\n"
    "        C Currency\n"
    "        F Future\n"
    "        N Index\n"
    "        I Investment fund\n"
    "        A Call Option\n"
    "        U Put Option\n"
    "        P Prec. metal\n"
    "        S Share\n";

TEST(Options, UsageWithoutArgumentsOrWithQuestionMark) {
    // The Linux forms --help and -h as well, instead of a file named like them.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"/?"}, {"-?"}, {"--help"}, {"-h"}}) {
        TqoviewResult r = runTqoview(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, std::string(BANNER) + USAGE);
    }
}

struct OptionCase {
    const char* option;
    bool valid;
};

TEST(Options, InvalidOptionsEndTheRunWithExitCode1) {
    FixtureDir dir;
    writeObject(dir, "A.TQO", makeInfo("a", OBJECT_SHARE, "HFL"), packDate(1996, 6, 3), {priceOf(1)});
    const OptionCase cases[] = {
        {"/DATE=1512199", false},  {"/DATE=15121995", true},  {"/DATE=32121995", false}, {"/DATE=15131995", false},
        {"/DATE=1512199x", false}, {"/P5", false},            {"/P05", true},            {"/P", true},
        {"/PX5", false},           {"/T=", false},            {"/T=SB", true},           {"/C=", false},
        {"/C=HFL", true},          {"/C=USD$", true},         {"/C=TOOLONG", false},     {"/PERIOD=YEARS", false},
        {"/PERIOD=year4", true},   {"/w", true},              {"-wbm", true},            {"-LIST", true},
        {"/WX", false},            {"LIST", false},           {"/DATE=-2", false},       {"-date=-1", true},
    };
    for (const OptionCase& c : cases) {
        TqoviewResult r = runTqoview({dir.path + "/", c.option});
        if (c.valid) {
            EXPECT_EQ(r.exitCode, 0) << c.option;
            EXPECT_EQ(r.out.find("Invalid"), std::string::npos) << c.option;
        } else {
            EXPECT_EQ(r.exitCode, 1) << c.option;
            EXPECT_EQ(r.out, std::string(BANNER) + "Invalid command line option: " + c.option + "\n");
        }
    }
}

TEST(Options, NoMatchingFile) {
    FixtureDir dir;
    TqoviewResult r = runTqoview({dir.path + "/nope"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, std::string(BANNER) + "Error: file not found " + dir.path + "/NOPE.TQO\n");
}

TEST(Filters, TypeLettersAndCurrency) {
    FixtureDir dir;
    const struct {
        const char* name;
        int type;
        const char* currency;
    } objects[] = {
        {"SHARE.TQO", OBJECT_SHARE, "HFL"}, {"BOND.TQO", OBJECT_BOND, "HFL "}, {"MISC.TQO", OBJECT_MISC, ""},
        {"INDEX.TQO", OBJECT_INDEX, "hfl"}, {"FUND.TQO", OBJECT_INVESTMENT_FUND, "USD$"},
    };
    for (auto& o : objects) writeObject(dir, o.name, makeInfo(o.name, o.type, o.currency), packDate(1996, 6, 3), {priceOf(1)});
    struct Case {
        std::vector<std::string> options;
        const char* names;
    };
    const Case cases[] = {
        {{"/T=SB"}, "BOND.TQO     \nSHARE.TQO    \n"},
        {{"/t=-"}, "MISC.TQO     \n"},
        {{"/C=hfl"}, "INDEX.TQO    \n"},
        {{"/C=HFL"}, "BOND.TQO     \nSHARE.TQO    \n"},
        {{"/C=HFL", "/T=N"}, ""},
        {{"/T=NS", "/C=hfl"}, "INDEX.TQO    \n"},
        {{"/C=USD$"}, "FUND.TQO     \n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {dir.path + "/", "/LIST"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        TqoviewResult r = runTqoview(args);
        EXPECT_EQ(r.out, std::string(BANNER) + SCAN_LINES + crlf(c.names)) << c.options[0];
    }
    TqoviewResult r = runTqoview({dir.path + "/", "/W", "/T=sb", "/C=HFL"});
    EXPECT_NE(r.out.find("Width view, Type(s): SB, Currency: HFL\r\n"), std::string::npos) << r.out;
}

TEST(Options, PagingWithoutTerminalDoesNotWait) {
    FixtureDir dir;
    for (const char* n : {"A.TQO", "B.TQO", "C.TQO", "D.TQO"})
        writeObject(dir, n, makeInfo(n, OBJECT_SHARE, "HFL"), packDate(1996, 6, 3), {priceOf(1)});
    TqoviewResult paged = runTqoview({dir.path + "/", "/P02"});
    TqoviewResult plain = runTqoview({dir.path + "/"});
    EXPECT_EQ(paged.exitCode, 0);
    EXPECT_EQ(paged.out, plain.out);
    EXPECT_EQ(paged.out.find("Press any key"), std::string::npos);
}

}  // namespace
