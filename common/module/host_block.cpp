#include "module/host_block.h"

WindowEntry* windowEntryOfKind(HostBlock* hb, uint8_t kind) {
    switch (kind) {
    case WINDOW_EDITOR: return &hb->editorWindowEntry;
    case WINDOW_GRAPH: return &hb->graphWindowEntry;
    case WINDOW_HELP: return &hb->helpWindowEntry;
    case WINDOW_LOG: return &hb->logWindowEntry;
    case WINDOW_TELETEXT: return &hb->teletextWindowEntry;
    case WINDOW_PORTFOLIO: return &hb->portfolioWindowEntry;
    default: return nullptr;
    }
}

WindowRecord* activeWindow(const HostBlock* hb) {
    WindowRecord* w = hb->frontWindow;
    return w && (w->state & WINDOW_ACTIVE) ? w : nullptr;
}
