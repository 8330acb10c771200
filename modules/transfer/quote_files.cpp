// Quote files as brokers and quote sites offer them: a header line naming the columns, fields
// that may be quoted, several date forms, "," or ";" (with decimal commas) between fields, rows
// in any order with stray lines among them.
#include <algorithm>
#include <cctype>
#include <string>

#include "transfer/comma_text_parts.h"

namespace {

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (std::tolower(uint8_t(a[i])) != std::tolower(uint8_t(b[i]))) return false;
    return true;
}

bool endsWithNoCase(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && equalsNoCase(s.substr(s.size() - tail.size()), tail);
}

bool containsNoCase(std::string_view s, std::string_view part) {
    for (size_t i = 0; i + part.size() <= s.size(); i++)
        if (equalsNoCase(s.substr(i, part.size()), part)) return true;
    return false;
}

// Splits a line at the separator outside quotes. A quoted field loses its quotes, and a
// doubled quote inside it stands for one quote.
void splitFields(std::string_view line, char separator, std::vector<std::string>* fields) {
    fields->clear();
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); i++) {
        char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                i++;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            fields->push_back(std::string(trimBlanks(field)));
            field.clear();
        } else {
            field += c;
        }
    }
    fields->push_back(std::string(trimBlanks(field)));
}

// The separator of a file: ";" when the header has more of them than commas outside quotes.
char separatorOf(std::string_view header) {
    size_t commas = 0, semicolons = 0;
    bool quoted = false;
    for (char c : header) {
        if (c == '"') quoted = !quoted;
        else if (!quoted && c == ',') commas++;
        else if (!quoted && c == ';') semicolons++;
    }
    return semicolons > commas ? ';' : ',';
}

struct Columns {
    size_t date;
    size_t price;
};

// The date column is the one named "Date", else the first. The price column is the one named
// "Close" or ending with it (an adjusted close only when there is no plain one), else one named
// or ending with "Last", else "Price".
bool chooseColumns(const std::vector<std::string>& names, Columns* out) {
    out->date = 0;
    for (size_t i = 0; i < names.size(); i++)
        if (equalsNoCase(names[i], "date")) {
            out->date = i;
            break;
        }
    long plainClose = -1, adjustedClose = -1, last = -1, price = -1;
    for (size_t i = 0; i < names.size(); i++) {
        if (i == out->date) continue;
        const std::string& n = names[i];
        if (endsWithNoCase(n, "close")) {
            if (containsNoCase(n, "adj")) {
                if (adjustedClose < 0) adjustedClose = long(i);
            } else if (plainClose < 0) {
                plainClose = long(i);
            }
        } else if (endsWithNoCase(n, "last")) {
            if (last < 0) last = long(i);
        } else if (endsWithNoCase(n, "price")) {
            if (price < 0) price = long(i);
        }
    }
    long chosen = plainClose >= 0 ? plainClose : adjustedClose >= 0 ? adjustedClose : last >= 0 ? last : price;
    if (chosen < 0) return false;
    out->price = size_t(chosen);
    return true;
}

// A date field split into its three numbers and the forms it can be read in.
struct DateParts {
    unsigned a, b, c;
    size_t na, nb, nc;
    char separator;  // '-', '/', '.', or 0 for a run of digits
};

bool splitDate(std::string_view s, DateParts* d) {
    // A time of day after the date ("2024-01-05 16:00", "2024-01-05T16:00:00Z") is left out.
    size_t end = s.find_first_of(" T");
    if (end != std::string_view::npos) s = s.substr(0, end);
    d->na = readDigits(s, 9, &d->a);
    if (d->na == s.size()) {
        if (d->na == 8) {
            d->separator = 0, d->c = d->a % 100, d->b = d->a / 100 % 100, d->a /= 10000, d->na = 4, d->nb = d->nc = 2;
            return true;
        }
        if (d->na == 6) {
            d->separator = 0, d->c = d->a % 100, d->b = d->a / 100 % 100, d->a /= 10000, d->na = d->nb = d->nc = 2;
            return true;
        }
        return false;
    }
    if (d->na == 0) return false;
    d->separator = s[d->na];
    if (d->separator != '-' && d->separator != '/' && d->separator != '.') return false;
    s.remove_prefix(d->na + 1);
    d->nb = readDigits(s, 3, &d->b);
    if (d->nb == 0 || d->nb >= s.size() || s[d->nb] != d->separator) return false;
    s.remove_prefix(d->nb + 1);
    d->nc = readDigits(s, 5, &d->c);
    return d->nc > 0 && d->nc == s.size();
}

// Which of the first two numbers is the day when the year comes last: "/" dates are month
// first and "." dates day first, unless the values of the file leave no doubt otherwise.
struct DateOrder {
    bool slashDayFirst = false;
    bool dotDayFirst = true;
};

DateOrder dateOrderOf(const std::vector<DateParts>& dates) {
    unsigned maxA[2] = {0, 0}, maxB[2] = {0, 0};
    for (const DateParts& d : dates) {
        if (d.na == 4 || (d.separator != '/' && d.separator != '.')) continue;
        int k = d.separator == '/' ? 0 : 1;
        maxA[k] = std::max(maxA[k], d.a);
        maxB[k] = std::max(maxB[k], d.b);
    }
    DateOrder order;
    if (maxA[0] > 12 && maxB[0] <= 12) order.slashDayFirst = true;
    if (maxB[1] > 12 && maxA[1] <= 12) order.dotDayFirst = false;
    return order;
}

CalendarPos positionOf(const DateParts& d, const DateOrder& order, CalendarPos* hint) {
    if (d.separator == 0) {
        int year = d.na == 4 ? int(d.a) : yearFromDigits(d.a, 2);
        return positionOfDate(year, int(d.b), int(d.c), hint);
    }
    if (d.na == 4) return positionOfDate(int(d.a), int(d.b), int(d.c), hint);  // year first: Y-M-D, Y/M/D, Y.M.D
    if (d.separator == '-' || d.na > 2 || d.nb > 2) return NO_POSITION;
    int year = yearFromDigits(d.c, d.nc);
    bool dayFirst = d.separator == '/' ? order.slashDayFirst : order.dotDayFirst;
    return dayFirst ? positionOfDate(year, int(d.b), int(d.a), hint) : positionOfDate(year, int(d.a), int(d.b), hint);
}

enum PriceField { FIELD_PRICE, FIELD_NO_PRICE, FIELD_BAD };

// A price field as a plain decimal text: "$" and thousands separators dropped, a decimal comma
// made a point. "null", "NaN", "N/A", "-" and an empty field are no price.
PriceField priceText(std::string_view field, bool decimalComma, std::string* out) {
    field = trimBlanks(field);
    if (field.empty() || equalsNoCase(field, "null") || equalsNoCase(field, "nan") || equalsNoCase(field, "n/a") ||
        field == "-")
        return FIELD_NO_PRICE;
    if (field.front() == '$') field = trimBlanks(field.substr(1));
    out->clear();
    bool hasComma = field.find(',') != std::string_view::npos;
    for (char c : field) {
        if (decimalComma && hasComma) {
            if (c == '.') continue;
            out->push_back(c == ',' ? '.' : c);
        } else if (c != ',') {
            out->push_back(c);
        }
    }
    return fractionDigitsOf(*out) < 0 ? FIELD_BAD : FIELD_PRICE;
}

}  // namespace

bool isHeaderLine(std::string_view line) {
    bool letters = false;
    for (char c : line)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) letters = true;
    if (!letters) return false;
    // A line that starts with a date is a row, whatever letters follow it ("1/3/95,N/A").
    std::vector<std::string> fields;
    splitFields(line, separatorOf(line), &fields);
    DateParts date;
    return fields.empty() || !splitDate(fields[0], &date);
}

ImportResult readQuoteFile(const std::vector<TextLine>& lines, size_t first, ImportedSeries* out) {
    char separator = separatorOf(lines[first].text);
    std::vector<std::string> fields;
    splitFields(lines[first].text, separator, &fields);
    Columns columns;
    if (!chooseColumns(fields, &columns)) {
        out->skippedLines += uint32_t(lines.size() - first);
        return IMPORT_NO_PRICES;
    }
    // The rows whose date and price fields split, with the date in its parts; the date order
    // of the file follows from all of them.
    struct Row {
        DateParts date;
        std::string price;
    };
    std::vector<Row> rows;
    std::vector<DateParts> dates;
    for (size_t i = first + 1; i < lines.size(); i++) {
        if (isBlankLine(lines[i].text)) continue;
        if (lines[i].tooLong) {
            out->skippedLines++;
            continue;
        }
        splitFields(lines[i].text, separator, &fields);
        Row row;
        if (columns.date >= fields.size() || columns.price >= fields.size() ||
            !splitDate(fields[columns.date], &row.date)) {
            out->skippedLines++;
            continue;
        }
        PriceField kind = priceText(fields[columns.price], separator == ';', &row.price);
        if (kind == FIELD_BAD) {
            out->skippedLines++;
            continue;
        }
        dates.push_back(row.date);
        if (kind == FIELD_PRICE) rows.push_back(std::move(row));  // a row without a price leaves its day N/A
    }
    DateOrder order = dateOrderOf(dates);
    std::vector<PriceRow> priced;
    priced.reserve(rows.size());
    CalendarPos hint = NO_POSITION;
    int decimals = 0;
    for (Row& r : rows) {
        CalendarPos pos = positionOf(r.date, order, &hint);
        if (pos == NO_POSITION) {
            out->skippedLines++;
            continue;
        }
        decimals = std::max(decimals, fractionDigitsOf(r.price));
        priced.push_back({pos, r.price});  // the rows keep the texts
    }
    // Rows in date order whatever their order in the file; of a repeated date the first row counts.
    std::stable_sort(priced.begin(), priced.end(), [](const PriceRow& x, const PriceRow& y) { return x.pos < y.pos; });
    size_t kept = 0;
    for (size_t i = 0; i < priced.size(); i++) {
        if (kept > 0 && priced[i].pos == priced[kept - 1].pos) {
            out->skippedLines++;
            continue;
        }
        if (kept != i) priced[kept] = std::move(priced[i]);
        kept++;
    }
    priced.resize(kept);
    return finishSeries(priced, decimals, out);
}
