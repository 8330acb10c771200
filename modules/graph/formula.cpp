#include "graph/formula.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "objfile/object_type.h"

namespace {

struct Keyword {
    const char* word;
    size_t length;
};
// In the order they are tried.
constexpr Keyword KEYWORDS[] = {{"PRICE", 5}, {"CUROBJ", 6}, {"MOV", 3}, {"CONST", 5},
                                {"MO", 2},    {"RS", 2},     {"EVAL", 4}, {"HEDGE", 5}};
enum KeywordIndex { KW_PRICE, KW_CUROBJ, KW_MOV, KW_CONST, KW_MO, KW_RS, KW_EVAL, KW_HEDGE, KW_NONE };

struct PeriodWord {
    const char* word;
    size_t length;
    int days;
};
constexpr PeriodWord PERIOD_WORDS[] = {{"YEAR()", 6, 262}, {"YEAR2()", 7, 131}, {"YEAR4()", 7, 65}, {"MONTH()", 7, 23},
                                       {"WEEK()", 6, 5},   {"30WEEKS()", 9, 150}, {"DAY()", 5, 1}};

constexpr char CUROBJ_TEXT[] = "CUROBJ()";
constexpr size_t CUROBJ_LENGTH = 8;

void append(char* out, size_t* n, const char* text) {
    for (; *text && *n < FORMULA_EXPANDED_SIZE - 1; text++) out[(*n)++] = *text;
}

// Cuts `text` at the first `separator`: the part before it stays in place, the return is the
// text after it (the end of the text when there is no separator).
char* cutAt(char* text, char separator) {
    char* p = std::strchr(text, separator);
    if (!p) return text + std::strlen(text);
    *p = 0;
    return p + 1;
}

void dropLast(char* text) {
    size_t n = std::strlen(text);
    if (n) text[n - 1] = 0;
}

// The price of x on day d as a value; false when x has none there.
bool priceOn(const ObjectRecord* x, CalendarPos d, long double* value) {
    if (!x || !x->prices || d < x->firstPos || d - x->firstPos >= CalendarPos(x->dayCount)) return false;
    Price raw = x->prices[d - x->firstPos];
    if (raw >= PRICE_NT) return false;
    *value = std::ldexp(static_cast<long double>(raw), -int(x->info.precisionBits));
    return true;
}

bool rawOn(const ObjectRecord* x, CalendarPos d, Price* raw) {
    if (!x || !x->prices || d < x->firstPos || d - x->firstPos >= CalendarPos(x->dayCount)) return false;
    *raw = x->prices[d - x->firstPos];
    return *raw < PRICE_NT;
}

double movingAverage(FormulaEngine* e, const FormulaInstruction& in) {
    EvaluatorState& st = e->state;
    const ObjectRecord* x = in.x;
    const CalendarPos d = st.currentDay;
    const int32_t n = in.n;
    double result = VALUE_MISSING;
    long double p = 0;
    if (!st.movStarted) {
        if (n > 0 && d - x->firstPos > n) {
            st.movStarted = true;
            st.movSum = 0;
            st.movCount = n;
            for (CalendarPos day = d - n; day < d; day++) {
                if (priceOn(x, day, &p))
                    st.movSum += p;
                else
                    st.movCount--;
            }
            st.movAddPos = d;
            if (st.movCount != 0) result = double(st.movSum / st.movCount);
        }
    } else {
        if (priceOn(x, st.movAddPos, &p)) {
            st.movSum += p;
            st.movCount++;
        }
        if (st.movCount != 0) result = double(st.movSum / st.movCount);
        st.movAddPos++;
    }
    if (st.movStarted && priceOn(x, st.movAddPos - n, &p)) {
        st.movSum -= p;
        st.movCount--;
    }
    return result;
}

double momentum(FormulaEngine* e, const FormulaInstruction& in) {
    const CalendarPos d = e->state.currentDay;
    Price p0 = 0, p1 = 0;
    if (d - in.x->firstPos < CalendarPos(in.n)) return VALUE_MISSING;
    if (!rawOn(in.x, d - in.n, &p0) || !rawOn(in.x, d, &p1)) return VALUE_MISSING;
    if (p0 == 0) return VALUE_MISSING;  // no percentage of a zero price
    double r = e->env.percentChange(p0, p1, in.x->info.precisionBits, e->env.context) / 256.0;
    return p1 > p0 ? r : -r;
}

double relativeStrength(FormulaEngine* e, const FormulaInstruction& in) {
    long double a = 0, b = 0;
    const CalendarPos d = e->state.currentDay;
    if (!priceOn(in.x, d, &a) || !priceOn(in.y, d, &b) || b == 0) return VALUE_MISSING;
    double q = double(a / b);
    if (e->state.rsBaseline == -1.0) {
        if (q == 0) return VALUE_MISSING;  // a zero baseline would divide every later day by zero
        e->state.rsBaseline = q;
        return 100.0;
    }
    return q * 100.0 / e->state.rsBaseline;
}

double evaluation(FormulaEngine* e, const FormulaInstruction& in) {
    long double p = 0, k = 0;
    const CalendarPos d = e->state.currentDay;
    if (!priceOn(in.x, d, &p) || !priceOn(in.y, d, &k)) return VALUE_MISSING;
    long double s = e->state.strike;
    if (in.x->info.type == OBJECT_CALL_OPTION) return double(k > s ? p - (k - s) : p);  // a call option
    return double(k < s ? p - (s - k) : p);
}

double hedge(FormulaEngine* e, const FormulaInstruction& in) {
    const CalendarPos d = e->state.currentDay;
    long double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    Price r0 = 0, r1 = 0;
    if (!priceOn(in.x, d, &x1) || !priceOn(in.x, d - 1, &x0)) return VALUE_MISSING;
    if (!rawOn(in.y, d, &r1) || !rawOn(in.y, d - 1, &r0) || r0 == r1) return VALUE_MISSING;
    priceOn(in.y, d, &y1);
    priceOn(in.y, d - 1, &y0);
    return double((x1 - x0) / (y1 - y0));
}

}  // namespace

void expandFormula(const char* text, const char* currentName, char out[FORMULA_EXPANDED_SIZE]) {
    std::memset(out, 0, FORMULA_EXPANDED_SIZE);
    size_t length = strnlen(text, GRAPH_FORMULA_SIZE);
    size_t i = 0, n = 0;
    while (i < length) {
        if (length - i >= CUROBJ_LENGTH && std::memcmp(text + i, CUROBJ_TEXT, CUROBJ_LENGTH) == 0) {
            append(out, &n, currentName ? currentName : "");
            i += CUROBJ_LENGTH;
            continue;
        }
        for (const PeriodWord& w : PERIOD_WORDS) {
            if (length - i >= w.length && std::memcmp(text + i, w.word, w.length) == 0) {
                char number[12];
                std::snprintf(number, sizeof number, "%d", w.days);
                append(out, &n, number);
                i += w.length;
            }
        }
        if (i < length && n < FORMULA_EXPANDED_SIZE - 1) out[n++] = text[i];
        if (i < length) i++;
    }
}

void compileFormula(FormulaEngine* e, const char* text) {
    char t[FORMULA_EXPANDED_SIZE];
    expandFormula(text, e->current ? e->current->name : "", t);
    e->state.movStarted = false;
    e->state.movSum = 0;
    e->state.movCount = 0;
    e->state.movAddPos = 0;
    e->state.rsBaseline = -1.0;
    e->state.strike = 0;
    std::memset(&e->program, 0, sizeof e->program);
    for (FormulaInstruction& in : e->program.code) in.op = OP_END;

    // The keyword counts only at the start of the text and with "(" after it: an object
    // name that holds a keyword (PRICEIX, MOVIE) does not choose the function.
    const char* start = t;
    while (*start == ' ') start++;
    int chosen = KW_NONE;
    for (int k = 0; k < KW_NONE && chosen == KW_NONE; k++) {
        const Keyword& kw = KEYWORDS[k];
        if (std::strncmp(start, kw.word, kw.length) == 0 && start[kw.length] == '(') chosen = k;
    }
    if (chosen == KW_NONE || chosen == KW_CUROBJ) return;
    char* args = const_cast<char*>(start) + KEYWORDS[chosen].length + 1;
    const FormulaEnv& env = e->env;
    FormulaInstruction& in = e->program.code[0];
    auto find = [&](const char* name) { return env.findObject(name, env.context); };
    switch (chosen) {
    case KW_PRICE:
        dropLast(args);
        in.op = OP_PRICE;
        in.x = find(args);
        break;
    case KW_MOV:
    case KW_MO: {
        char* rest = cutAt(args, ',');
        cutAt(rest, ')');
        in.op = chosen == KW_MOV ? OP_MOV : OP_MO;
        in.x = find(args);
        in.n = uint16_t(env.atoi(rest, env.context));
        break;
    }
    case KW_CONST:
        dropLast(args);
        in.op = OP_CONST;
        in.real = env.parseReal(args, env.context);
        break;
    case KW_RS:
    case KW_HEDGE: {
        char* second = cutAt(args, ',');
        cutAt(second, ')');
        in.op = chosen == KW_RS ? OP_RS : OP_HEDGE;
        in.x = find(args);
        in.y = find(second);
        break;
    }
    case KW_EVAL: {
        char* underlying = cutAt(args, ',');
        char* strike = cutAt(underlying, ',');
        cutAt(strike, ')');
        in.op = OP_EVAL;
        in.x = find(args);
        in.y = find(underlying);
        e->state.strike = env.parseReal(strike, env.context);
        break;
    }
    default: break;
    }
}

double priceLineValue(Price raw, int precisionBits) {
    if (raw >= PRICE_NT) return double(raw);
    return std::ldexp(double(raw), -precisionBits);
}

double evaluateFormula(FormulaEngine* e) {
    // Works on a copy, so that a program is never left holding a result.
    FormulaInstruction in = e->program.code[0];
    double result = VALUE_MISSING;
    switch (in.op) {
    case OP_PRICE:
        if (in.x && in.x->prices) {
            CalendarPos i = e->state.currentDay - in.x->firstPos;
            if (i >= 0 && i < CalendarPos(in.x->dayCount)) result = priceLineValue(in.x->prices[i], in.x->info.precisionBits);
        }
        break;
    case OP_MOV:
        if (in.x) result = movingAverage(e, in);
        break;
    case OP_MO:
        if (in.x) result = momentum(e, in);
        break;
    case OP_RS:
        if (in.x && in.y) result = relativeStrength(e, in);
        break;
    case OP_CONST: result = double(in.real); break;
    case OP_EVAL:
        if (in.x && in.y) result = evaluation(e, in);
        break;
    case OP_HEDGE:
        if (in.x && in.y) result = hedge(e, in);
        break;
    default: break;  // OP_END alone: no function, no value
    }
    // A result that is no finite number is no value either.
    if (!std::isfinite(result)) result = VALUE_MISSING;
    return result;
}

const ObjectRecord* drivingObject(const FormulaEngine* e) {
    return e->program.code[0].op == OP_PRICE ? e->program.code[0].x : e->current;
}

SeriesSpan computeSeries(FormulaEngine* e, const char* text, CalendarPos firstShown, int shown, double* values) {
    compileFormula(e, text);
    const ObjectRecord* d = drivingObject(e);
    SeriesSpan span{0, 0};
    if (!d || !d->prices || shown <= 0) return span;
    int64_t first = int64_t(d->firstPos) - firstShown, end = first + d->dayCount;
    if (first < 0) first = 0;
    if (end > shown) end = shown;
    if (end <= first) return span;
    span = {int(first), int(end)};
    if (e->program.code[0].op == OP_PRICE) {
        // PRICE lines read the price array directly.
        const Price* p = d->prices + (firstShown + span.first - d->firstPos);
        int bits = d->info.precisionBits;
        for (int k = span.first; k < span.end; k++) values[k] = priceLineValue(*p++, bits);
        return span;
    }
    for (int k = span.first; k < span.end; k++) {
        e->state.currentDay = firstShown + k;
        values[k] = evaluateFormula(e);
    }
    return span;
}
