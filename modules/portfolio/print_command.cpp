#include "portfolio/print_command.h"

#include <cstring>
#include <string>

#include "module/path_helpers.h"
#include "portfolio/portfolio_texts.h"
#include "portfolio/print_out.h"
#include "portfolio/valuation.h"

void printPortfolio(PortfolioCall& c) {
    const HostServices& s = *c.s;
    if (!isValidRecordName(c.portfolio->name)) {
        s.beep();  // the name would not make a file name of its own
        return;
    }
    // The valuation comes first: a cancelled price question then leaves no print job behind.
    Valuation v;
    if (valuePortfolio(c.hb, c.portfolio, c.filters, &v) != VALUATION_OK) return;
    std::string name(c.portfolio->name, strnlen(c.portfolio->name, RECORD_NAME_SIZE - 1));
    std::string fileName = name + PRINT_FILE_EXTENSION;
    int handle = s.print_open(fileName.c_str());
    if (handle < 0) {
        freeValuation(c.hb, &v);
        return;
    }
    DateFormatPair general = configDateFormat(c.hb->config, DATE_FORMAT_GENERAL);
    char date[64] = "";
    s.format_date(s.today(), &general, date);
    for (const std::string& piece : printOutPieces(v.entries, v.count, name.c_str(), date, s.format_real))
        s.write(handle, piece.data(), unsigned(piece.size()));
    freeValuation(c.hb, &v);
    s.print_close(handle);
}
