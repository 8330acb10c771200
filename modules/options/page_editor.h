// The teletext page editor: the definitions of TQ_TT.DEF page by page, with the sample page.
#pragma once
#include "module/host_block.h"

void runPageEditor(HostBlock* hb);
