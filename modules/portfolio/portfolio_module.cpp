// The portfolio module: serves the portfolio windows and the commands of their menu, the
// host's Delete and Print.
#include "module/command_codes.h"
#include "module/module_frame.h"
#include "portfolio/portfolio_commands.h"
#include "portfolio/portfolio_menu.h"

namespace {

void start(HostBlock* hb) { buildPortfolioMenu(hb); }

const CommandHandlerEntry HANDLERS[] = {
    {CMD_DELETE, portfolioCommand},      {CMD_PROPERTIES, portfolioCommand}, {CMD_INSERT_ENTRY, portfolioCommand},
    {CMD_SORT_ON_DATE, portfolioCommand}, {CMD_STATISTICS, portfolioCommand}, {CMD_PRINT, portfolioCommand},
};
const ModuleDefinition PORTFOLIO = {"portfolio", MODULE_KIND_ORDINARY, false, HANDLERS, 6, portfolioWindow, start};

}  // namespace

TQ_MODULE_MAIN(PORTFOLIO)
