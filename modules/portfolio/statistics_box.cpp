#include "portfolio/statistics_box.h"

#include <cstring>
#include <string>
#include <vector>

#include "module/dialog_kit.h"
#include "portfolio/portfolio_texts.h"
#include "portfolio/statistics_lines.h"
#include "portfolio/valuation.h"

namespace {

constexpr int BOX_CHARS = 45, BOX_LINES = 17, BOX_SPACINGS = 18;
constexpr int TEXT_COLUMN = 3;
constexpr int HEADING_INDENT = 18;  // "Items" ends over the items column
constexpr size_t HEADING_LINE = 1;
constexpr int BUTTON_CHARS = 8;

}  // namespace

void showStatistics(PortfolioCall& c) {
    HostBlock* hb = c.hb;
    const HostServices& s = *c.s;
    Valuation v;
    if (valuePortfolio(hb, c.portfolio, c.filters, &v) != VALUATION_OK) return;
    int f = filterIndex(c.filters, c.view->filter);
    bool filtered = f > 0;
    std::string name = filtered ? filterName(c.filters, f) : std::string(c.portfolio->name, strnlen(c.portfolio->name, RECORD_NAME_SIZE - 1));
    std::vector<std::string> lines = statisticsLines(v.entries[f], name.c_str(), filtered, s.format_real);
    freeValuation(hb, &v);

    CharMetrics m = charMetricsOf(hb);
    uint8_t saved = beginDialogs(hb);
    DialogBox box = placeDialog(hb, BOX_CHARS * m.charWidth, BOX_LINES * m.charHeight + BOX_SPACINGS * hb->lineSpacing);
    showDialog(hb, &box, FRAME_RAISED, "", true);
    s.hide_mouse(POINTER_HIDE);
    for (size_t i = 0; i < lines.size(); i++)
        dialogText(hb, box, TEXT_COLUMN + (i == HEADING_LINE ? HEADING_INDENT : 0), box.top + int(i) * m.lineHeight,
                   lines[i].c_str());
    s.hide_mouse(POINTER_SHOW);
    const DialogButton ok = dialogButton(box, (BOX_CHARS - BUTTON_CHARS) / 2, box.y2 - buttonHeight(hb) - m.lineHeight / 2,
                                         BUTTON_CHARS, BUTTON_OK, BUTTON_DEFAULT | BUTTON_ENTER | BUTTON_ESC);
    drawDialogButtons(hb, &ok, 1);
    for (;;) {
        DialogInput input = nextDialogInput(hb);
        if (input == INPUT_ENDED) break;
        if (dialogButtonHit(hb, &ok, 1) == 0) break;
        refuseInput(hb, box, input, REFUSE_EVERY_KEY);
    }
    closeDialog(hb, box);
    endDialogs(hb, saved);
}
