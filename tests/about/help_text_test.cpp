// The help text that ships with the program: plain text that the help window shows whole.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

std::string helpText() {
    std::ifstream in(TQ_HELP_TEXT, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Every line ends with CR LF and holds at most 80 printable characters; no tabs, no bytes
// outside plain ASCII, and no CR or LF on its own.
TEST(HelpText, LinesEndWithCrLfAndFitIn80Columns) {
    const std::string text = helpText();
    ASSERT_GT(text.size(), 10000u) << "the guide is there";
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n") << "the last line is ended too";
    size_t start = 0;
    int line = 1;
    while (start < text.size()) {
        size_t cr = text.find('\r', start);
        ASSERT_NE(cr, std::string::npos) << "line " << line;
        ASSERT_LT(cr + 1, text.size()) << "line " << line;
        EXPECT_EQ(text[cr + 1], '\n') << "line " << line << " ends with CR LF";
        std::string body = text.substr(start, cr - start);
        EXPECT_LE(body.size(), 80u) << "line " << line << ": " << body;
        for (char c : body) EXPECT_TRUE(c >= 32 && c < 127) << "line " << line << " holds byte " << int(uint8_t(c));
        start = cr + 2;
        line++;
    }
}

// The guide covers what its readers look for: every formula function and period word with an
// example, the import forms, the tools and the program directory's files.
TEST(HelpText, CoversTheFormulasTheFormsAndTheTools) {
    const std::string text = helpText();
    for (const char* word : {"PRICE(", "MOV(", "MO(", "RS(", "CONST(", "EVAL(", "HEDGE(", "CUROBJ()", "YEAR()",
                             "YEAR2()", "YEAR4()", "MONTH()", "WEEK()", "30WEEKS()", "DAY()", "Comma text", "ChartPro",
                             "Beurs", "Adj Close", "tqoview", "iou2tqo", "TQ.CFG", "TQ.DT", "TQ_TT.DEF", "TQRTPP.LOG"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
}

// Each function has an example line of its own (the formula alone, indented, with arguments
// that are names or numbers), and each period word stands as an argument in an example.
TEST(HelpText, EveryFunctionAndPeriodWordHasAnExample) {
    const std::string text = helpText();
    const std::string ARGUMENT = "[A-Z0-9.]+(\\(\\))?";
    for (const char* function : {"PRICE", "MOV", "MO", "RS", "CONST", "EVAL", "HEDGE"}) {
        std::regex example(std::string("\r\n +") + function + "\\(" + ARGUMENT + "(," + ARGUMENT + ")*\\)\r\n");
        EXPECT_TRUE(std::regex_search(text, example)) << function;
    }
    for (const char* word : {"CUROBJ()", "DAY()", "WEEK()", "MONTH()", "YEAR4()", "YEAR2()", "30WEEKS()", "YEAR()"}) {
        std::string quoted = std::regex_replace(word, std::regex("[()]"), "\\$&");
        std::regex example("[A-Z]+\\(([A-Z0-9]+,)?" + quoted + "[,)]");
        EXPECT_TRUE(std::regex_search(text, example)) << word;
    }
}
