/*
 * Checks the path a formula takes from text to one number per calendar day: words such as YEAR()
 * expand into day counts and CUROBJ() into the current object's name, the text compiles into
 * instructions held by the engine, and these are evaluated over a window of days. The evaluation
 * tests build objects in a TestObjects, take an engine from it and go through the series helper.
 * The engine keeps a pointer to its TestObjects and to the records inside, so that object must
 * outlive it.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "formula_fixture.h"

namespace {

TEST(FormulaExpansion, WordsAreReplaced) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The period words become counts of trading days, so 30WEEKS() is 30 * 5 = 150. A replacement
    // may be longer or shorter than its word, and one formula can hold several.
    const Case cases[] = {
        {"MOV(CUROBJ(),YEAR())", "MOV(AEX,262)"},
        {"MO(SHELL,DAY())", "MO(SHELL,1)"},
        {"PRICE(CUROBJ())", "PRICE(AEX)"},
        {"MOV(X,YEAR2())", "MOV(X,131)"},
        {"MOV(X,YEAR4())", "MOV(X,65)"},
        {"MOV(X,MONTH())", "MOV(X,23)"},
        {"MOV(X,WEEK())", "MOV(X,5)"},
        {"MOV(X,30WEEKS())", "MOV(X,150)"},
        {"CUROBJ", "CUROBJ"},                 // without "()" it stays
        {"year()", "year()"},                 // case matters
        {"RS(CUROBJ(),CUROBJ())", "RS(AEX,AEX)"},
        {"", ""},
    };
    for (const Case& c : cases) {
        char out[FORMULA_EXPANDED_SIZE];
        expandFormula(c.in, "AEX", out);
        EXPECT_STREQ(out, c.out) << c.in;
    }
}

TEST(FormulaExpansion, FullFieldWithoutEndIsReadToItsSize) {
    char text[GRAPH_FORMULA_SIZE];
    // The field is filled to its last byte with no terminating zero, so the length checked below
    // shows both that reading stops at the field size and that the output is terminated.
    std::memset(text, 'A', sizeof text);
    char out[FORMULA_EXPANDED_SIZE];
    expandFormula(text, "AEX", out);
    EXPECT_EQ(std::strlen(out), GRAPH_FORMULA_SIZE);
}

// One formula and the first instruction it must compile to. A null x or y means that operand must
// be a null pointer, and n is compared for OP_MOV and OP_MO alone.
struct CompileCase {
    const char* text;
    uint8_t op;
    const char* x;
    const char* y;
    int n;
};

TEST(FormulaCompile, FunctionsAndTheirArguments) {
    TestObjects t;
    t.add("AEX", 100, {RAW(1)});
    t.add("DAX", 100, {RAW(1)});
    t.add("PRICEIX", 100, {RAW(1)});
    t.add("MOVIE", 100, {RAW(1)});
    t.add("CALL1", 100, {RAW(1)}, 5);
    const CompileCase cases[] = {
        {"PRICE(CUROBJ())", OP_PRICE, "AEX", nullptr, 0},
        {"PRICE(DAX)", OP_PRICE, "DAX", nullptr, 0},
        {"PRICE(NOSUCH)", OP_PRICE, nullptr, nullptr, 0},
        {"  PRICE(DAX)", OP_PRICE, "DAX", nullptr, 0},  // leading blanks
        {"MOV(AEX,5)", OP_MOV, "AEX", nullptr, 5},
        {"MOV(CUROBJ(),YEAR())", OP_MOV, "AEX", nullptr, 262},
        {"MO(AEX,WEEK())", OP_MO, "AEX", nullptr, 5},
        // A keyword inside an object name does not choose the function.
        {"MOV(PRICEIX,5)", OP_MOV, "PRICEIX", nullptr, 5},
        {"MO(MOVIE,5)", OP_MO, "MOVIE", nullptr, 5},
        {"RS(AEX,DAX)", OP_RS, "AEX", "DAX", 0},
        {"HEDGE(CALL1,AEX)", OP_HEDGE, "CALL1", "AEX", 0},
        {"EVAL(CALL1,AEX,600)", OP_EVAL, "CALL1", "AEX", 0},
        {"CONST(1.5)", OP_CONST, nullptr, nullptr, 0},
        // No keyword at the start: nothing but the end.
        {"XPRICE(AEX)", OP_END, nullptr, nullptr, 0},
        {"HELLO", OP_END, nullptr, nullptr, 0},
        {"", OP_END, nullptr, nullptr, 0},
        {"PRICE AEX", OP_END, nullptr, nullptr, 0},
        {"CUROBJ(X)", OP_END, nullptr, nullptr, 0},
        {"MOVE(AEX,5)", OP_END, nullptr, nullptr, 0},
    };
    for (const CompileCase& c : cases) {
        // A fresh engine for each case keeps an instruction or operand of the previous formula
        // from passing for a result of this one.
        FormulaEngine e = t.engine("AEX");
        compileFormula(&e, c.text);
        const FormulaInstruction& in = e.program.code[0];
        EXPECT_EQ(in.op, c.op) << c.text;
        if (c.op != OP_END) {
            EXPECT_EQ(e.program.code[1].op, OP_END) << c.text;
        }
        // Operands are compared by address, so the instruction must point at the very record the
        // environment finds. The null test comes first because find looks the name up as a
        // std::string, which can't be built from a null pointer.
        EXPECT_EQ(in.x, c.x ? TestObjects::find(c.x, &t) : nullptr) << c.text;
        EXPECT_EQ(in.y, c.y ? TestObjects::find(c.y, &t) : nullptr) << c.text;
        if (c.op == OP_MOV || c.op == OP_MO) {
            EXPECT_EQ(in.n, c.n) << c.text;
        }
    }
    // The third argument of EVAL goes to the engine's state, while the number of CONST is stored
    // in the instruction itself.
    FormulaEngine e = t.engine("AEX");
    compileFormula(&e, "EVAL(CALL1,AEX,600.5)");
    EXPECT_DOUBLE_EQ(double(e.state.strike), 600.5);
    compileFormula(&e, "CONST(1.5)");
    EXPECT_DOUBLE_EQ(double(e.program.code[0].real), 1.5);
}

// The value of every shown day, VALUE_MISSING outside the span.
std::vector<double> series(FormulaEngine& e, const char* text, CalendarPos first, int shown) {
    std::vector<double> v(size_t(shown), -1.0);
    SeriesSpan s = computeSeries(&e, text, first, shown, v.data());
    // The span is half open and counted from the first shown day. With six days loaded from
    // position 200 and ten shown from 198, it runs from 2 up to but not including 8, so slots 0,
    // 1, 8 and 9 become -1.
    for (int k = 0; k < shown; k++)
        if (k < s.first || k >= s.end) v[size_t(k)] = -1.0;  // not evaluated
    return v;
}

TEST(FormulaEvaluate, PriceLinePassesMarkersOn) {
    TestObjects t;
    t.add("AEX", 200, {RAW(10), PRICE_NT, RAW(12.5), PRICE_NA, PRICE_EMPTY, RAW(0)});
    FormulaEngine e = t.engine("AEX");
    std::vector<double> v = series(e, "PRICE(CUROBJ())", 198, 10);
    // An empty price turns into VALUE_MISSING, but a price of zero is a real value and stays 0.0.
    const double want[10] = {-1, -1, 10.0, VALUE_NT, 12.5, VALUE_NA, VALUE_MISSING, 0.0, -1, -1};
    for (int k = 0; k < 10; k++) EXPECT_EQ(v[size_t(k)], want[k]) << k;
    // A PRICE line of an unknown object has no days at all.
    EXPECT_EQ(series(e, "PRICE(NOSUCH)", 198, 10), std::vector<double>(10, -1.0));
}

TEST(FormulaEvaluate, MovingAverageIsTheMeanOfTheDaysBefore) {
    TestObjects t;
    std::vector<Price> raw;
    for (int i = 0; i < 60; i++) raw.push_back(RAW(100 + (i * 37) % 23 + 0.25 * (i % 4)));
    raw[8] = PRICE_NT;
    raw[9] = PRICE_EMPTY;
    raw[20] = PRICE_NA;
    // Days 30 to 35 are empty. With n = 5 the windows of days 35 and 36 hold no price at all,
    // while a window of 7 days still reaches at least one.
    for (int i = 30; i < 36; i++) raw[size_t(i)] = PRICE_EMPTY;  // a window with nothing in it
    const CalendarPos first = 1000;
    t.add("AEX", first, raw);
    // Worked out here from the definition: the mean of the existing prices of the n days
    // before, from the day more than n after the first loaded day.
    auto expected = [&](int i, int n) {
        if (i <= n) return VALUE_MISSING;
        double sum = 0;
        int count = 0;
        // The markers for no trade, not available and empty compare at or above PRICE_NT, so this
        // one test leaves them out of both sum and count. Dividing by 256 undoes the 8 precision
        // bits.
        for (int j = i - n; j < i; j++)
            if (raw[size_t(j)] < PRICE_NT) sum += raw[size_t(j)] / 256.0, count++;
        return count ? sum / count : VALUE_MISSING;
    };
    for (int n : {1, 5, 7}) {
        // The starts cover a window that opens before the first loaded day, windows whose averages
        // need days before the first shown one, and one that opens inside the empty run and ends
        // past the last loaded day.
        for (int start : {-3, 0, 4, 12, 33}) {
            FormulaEngine e = t.engine("AEX");
            std::string text = "MOV(AEX," + std::to_string(n) + ")";
            std::vector<double> v = series(e, text.c_str(), first + start, 40);
            for (int k = 0; k < 40; k++) {
                int i = start + k;
                if (i < 0 || i >= 60) continue;
                EXPECT_NEAR(v[size_t(k)], expected(i, n), 1e-9) << "n " << n << " start " << start << " day " << i;
            }
        }
    }
    // The edge case: no value on positions 0 to 5 with n = 5, a value from 6 on.
    FormulaEngine e = t.engine("AEX");
    std::vector<double> v = series(e, "MOV(AEX,5)", first, 8);
    for (int k = 0; k <= 5; k++) EXPECT_EQ(v[size_t(k)], VALUE_MISSING);
    EXPECT_TRUE(isValue(v[6]));
}

TEST(FormulaEvaluate, MomentumInPercent) {
    TestObjects t;
    t.add("AEX", 50, {RAW(100), RAW(100), RAW(100), RAW(100), RAW(100), RAW(90), RAW(100), RAW(110), PRICE_NA, RAW(50)});
    FormulaEngine e = t.engine("AEX");
    std::vector<double> v = series(e, "MO(AEX,WEEK())", 50, 10);
    for (int k = 0; k < 5; k++) EXPECT_EQ(v[size_t(k)], VALUE_MISSING) << k;
    // Day 5 is set against day 0: 90 against 100. The percent callback returns an unsigned size,
    // 10 * 256 = 2560 here, so the minus sign must come from the evaluation.
    EXPECT_DOUBLE_EQ(v[5], -10.0);
    EXPECT_DOUBLE_EQ(v[6], 0.0);
    EXPECT_DOUBLE_EQ(v[7], 10.0);
    EXPECT_EQ(v[8], VALUE_MISSING);  // N/A on the day
    EXPECT_DOUBLE_EQ(v[9], -50.0);
    // A zero earlier price gives no percentage.
    t.add("ZERO", 50, {RAW(0), RAW(5)});
    // Slot 1 compares 5 with the zero of the day before, which would otherwise be a division by
    // zero.
    EXPECT_EQ(series(e, "MO(ZERO,1)", 50, 2)[1], VALUE_MISSING);
}

TEST(FormulaEvaluate, RelativeStrengthFromTheFirstDayWithBoth) {
    TestObjects t;
    t.add("AEX", 10, {RAW(50), RAW(100), RAW(110), RAW(121), RAW(100)});
    t.add("DAX", 10, {PRICE_EMPTY, RAW(200), RAW(200), RAW(220), RAW(0)});
    FormulaEngine e = t.engine("AEX");
    std::vector<double> v = series(e, "RS(AEX,DAX)", 10, 5);
    EXPECT_EQ(v[0], VALUE_MISSING);
    // DAX has no price on day 0, so day 1 sets the baseline ratio 100 / 200 = 0.5, which counts as
    // 100. Day 2 has 110 / 200 = 0.55 and so gives 110.
    EXPECT_DOUBLE_EQ(v[1], 100.0);
    EXPECT_NEAR(v[2], 110.0, 1e-9);
    EXPECT_NEAR(v[3], (121.0 / 220.0) * 100.0 / 0.5, 1e-9);
    EXPECT_EQ(v[4], VALUE_MISSING);  // a zero price of the second object divides nothing
    // A later first day sets the baseline there.
    std::vector<double> w = series(e, "RS(AEX,DAX)", 12, 2);
    EXPECT_DOUBLE_EQ(w[0], 100.0);
    // The baseline is now 110 / 200 = 0.55 at position 12, and 121 / 220 is also 0.55, so the
    // result stays at 100.
    EXPECT_NEAR(w[1], (121.0 / 220.0) / (110.0 / 200.0) * 100.0, 1e-9);
}

TEST(FormulaEvaluate, EvaluationAndHedgeAndConstant) {
    TestObjects t;
    t.add("AEX", 10, {RAW(610), RAW(590), RAW(590), RAW(600)});
    t.add("CALL1", 10, {RAW(25), RAW(25), RAW(24), RAW(26)}, 5);
    t.add("PUT1", 10, {RAW(25), RAW(25), RAW(24), RAW(26)}, 6);
    FormulaEngine e = t.engine("AEX");
    std::vector<double> call = series(e, "EVAL(CALL1,AEX,600)", 10, 4);
    // For type 5 the amount by which the second object stands above the strike is taken off the
    // price: 25 - (610 - 600) = 15. At 590 nothing is taken off and 25 remains.
    EXPECT_DOUBLE_EQ(call[0], 15.0);
    EXPECT_DOUBLE_EQ(call[1], 25.0);
    std::vector<double> put = series(e, "EVAL(PUT1,AEX,600)", 10, 4);
    // Type 6 works the other way round: 610 takes nothing off, and 590 gives 25 - (600 - 590) =
    // 15.
    EXPECT_DOUBLE_EQ(put[0], 25.0);
    EXPECT_DOUBLE_EQ(put[1], 15.0);
    std::vector<double> h = series(e, "HEDGE(CALL1,AEX)", 10, 4);
    EXPECT_EQ(h[0], VALUE_MISSING);  // no day before
    EXPECT_DOUBLE_EQ(h[1], 0.0);     // 0 / -20
    EXPECT_EQ(h[2], VALUE_MISSING);  // AEX unchanged
    // The change of the first object divided by that of the second, each against the day before:
    // (26 - 24) / (600 - 590) = 0.2.
    EXPECT_DOUBLE_EQ(h[3], 2.0 / 10.0);
    std::vector<double> c = series(e, "CONST(1.5)", 8, 6);
    const double wantC[6] = {-1, -1, 1.5, 1.5, 1.5, 1.5};  // over the current object's days
    for (int k = 0; k < 6; k++) EXPECT_EQ(c[size_t(k)], wantC[k]);
}

TEST(FormulaEvaluate, NoFunctionOrNoObjectGivesNoValues) {
    TestObjects t;
    t.add("AEX", 10, {RAW(1), RAW(2), RAW(3)});
    t.add("PRICEIX", 10, {RAW(5), RAW(6), RAW(7)});
    for (const char* text : {"HELLO", "MOV(NOSUCH,1)", "RS(AEX,NOSUCH)", "EVAL(NOSUCH,AEX,1)", "HEDGE(AEX,NOSUCH)",
                             "MO(NOSUCH,1)", "CUROBJ(A)"}) {
        FormulaEngine e = t.engine("AEX");
        // A program left from an earlier formula must not be used.
        compileFormula(&e, "CONST(7)");
        // The same engine is used again on purpose, so a 7 in the result would show that the old
        // program was still run.
        std::vector<double> v = series(e, text, 10, 3);
        for (double x : v) EXPECT_EQ(x, VALUE_MISSING) << text;
    }
    // MOV(PRICEIX,1) is the moving average of PRICEIX, not a PRICE line.
    FormulaEngine e = t.engine("AEX");
    std::vector<double> v = series(e, "MOV(PRICEIX,1)", 10, 3);
    EXPECT_EQ(v[0], VALUE_MISSING);
    // Day 1 does have one day before it, but an average needs the day's index to be greater than
    // n. Day 2 is the first with a value, the 6 of day 1.
    EXPECT_EQ(v[1], VALUE_MISSING);
    EXPECT_DOUBLE_EQ(v[2], 6.0);
}

TEST(FormulaEvaluate, DrivingObjectAndDamagedSizes) {
    TestObjects t;
    ObjectRecord* aex = t.add("AEX", 10, {RAW(1), RAW(2)});
    ObjectRecord* dax = t.add("DAX", 20, {RAW(3)});
    FormulaEngine e = t.engine("AEX");
    compileFormula(&e, "PRICE(DAX)");
    // PRICE is driven by the object it names, whereas MOV keeps the current object even when it
    // averages another one.
    EXPECT_EQ(drivingObject(&e), dax);
    compileFormula(&e, "MOV(DAX,2)");
    EXPECT_EQ(drivingObject(&e), aex);
    // A huge period from atoi stays inside the arrays.
    std::vector<double> v = series(e, "MOV(AEX,65535)", 0, 40);
    // Slots 10 and 11 are the two loaded days of AEX, since the window opens at position 0.
    for (int k = 10; k < 12; k++) EXPECT_EQ(v[size_t(k)], VALUE_MISSING);
    v = series(e, "MO(AEX,-1)", 0, 40);
    for (int k = 10; k < 12; k++) EXPECT_EQ(v[size_t(k)], VALUE_MISSING);
}

}  // namespace
