// The module's entry points: the window routine of portfolio windows and the commands of
// the window's menu and of the host's Delete and Print.
#pragma once
#include "module/host_block.h"

void portfolioWindow(HostBlock* hb);
void portfolioCommand(HostBlock* hb);

// True for the commands the module carries out on its windows.
bool isOwnCommand(uint8_t code);
struct PortfolioCall;
void runOwnCommand(PortfolioCall& c, uint8_t code);
