// The line formulas of a graph: expansion of CUROBJ() and the period words, compilation into
// a short program of one function instruction and OP_END, and its evaluation day by day.
// The engine reaches objects and the host's number services only through FormulaEnv, so that
// it runs the same in the module, the tests and the benchmark.
#pragma once
#include <cstddef>
#include <cstdint>

#include "module/records.h"

// Results that are not values: no value on the day, and a PRICE line's N/A and N/T days.
constexpr double VALUE_MISSING = 4294967295.0;
constexpr double VALUE_NA = 4294967294.0;
constexpr double VALUE_NT = 4294967293.0;
constexpr bool isValue(double v) { return v < VALUE_NT; }

constexpr size_t FORMULA_EXPANDED_SIZE = 82;
constexpr int FORMULA_PROGRAM_SIZE = 10;

enum FormulaOp : uint8_t {
    OP_VALUE = 0,
    OP_PRICE = 5,
    OP_MOV = 6,
    OP_MO = 7,
    OP_RS = 8,
    OP_CONST = 9,
    OP_EVAL = 10,
    OP_HEDGE = 11,
    OP_END = 12,
};

struct FormulaInstruction {
    uint8_t op;
    const ObjectRecord* x;  // the first object reference, null when no object has the name
    const ObjectRecord* y;  // the second one (RS, EVAL, HEDGE)
    uint16_t n;             // the period of MOV and MO
    long double real;       // a value instruction's result, or CONST's constant
};

struct FormulaProgram {
    FormulaInstruction code[FORMULA_PROGRAM_SIZE];
};

struct FormulaEnv {
    const ObjectRecord* (*findObject)(const char* name, void* context);
    // Size of the change in percent of the earlier price, with 8 fraction bits.
    uint32_t (*percentChange)(Price earlier, Price later, int precisionBits, void* context);
    long double (*parseReal)(const char* text, void* context);
    int (*atoi)(const char* text, void* context);
    void* context;
};

struct EvaluatorState {
    CalendarPos currentDay;  // set by the caller before each evaluation
    bool movStarted;         // the moving-average window holds its days
    long double movSum;
    int32_t movCount;
    CalendarPos movAddPos;   // the day whose price is added next
    double rsBaseline;       // -1.0 until set
    long double strike;
};

struct FormulaEngine {
    FormulaEnv env;
    const ObjectRecord* current;  // the object whose graph is served
    FormulaProgram program;
    EvaluatorState state;
};

// Replaces CUROBJ() by the current object's name and the period words by their numbers of
// trading days. `text` is read up to its NUL or GRAPH_FORMULA_SIZE characters.
void expandFormula(const char* text, const char* currentName, char out[FORMULA_EXPANDED_SIZE]);
// Expands and compiles a line's formula and resets the evaluator state.
void compileFormula(FormulaEngine* e, const char* text);
// The value of the program on state.currentDay.
double evaluateFormula(FormulaEngine* e);
// The object whose loaded days are evaluated: a PRICE program's object (null: the line
// draws nothing), else the current object.
const ObjectRecord* drivingObject(const FormulaEngine* e);
// The value of a raw price as a PRICE line reads it: markers give their codes as numbers.
double priceLineValue(Price raw, int precisionBits);

// The days of a line within the shown days: indices [first, end) from the first shown day,
// end <= first when there are none.
struct SeriesSpan {
    int first, end;
};
// Compiles the formula and evaluates it on every shown day inside the driving object's
// loaded days, in order: values[k] for k in the span (values holds `shown` entries).
SeriesSpan computeSeries(FormulaEngine* e, const char* text, CalendarPos firstShown, int shown, double* values);
