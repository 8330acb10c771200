#include "editor/editor_commands.h"

#include "editor/binding.h"
#include "editor/grid_paint.h"
#include "editor/key_loop.h"
#include "module/command_codes.h"

void editorWindow(HostBlock* hb) {
    EditorCall c;
    if (!beginCall(hb, &c)) return;
    switch (hb->subEvent) {
    case SUB_EVENT_INPUT_LOOP: runInputLoop(c); return;
    case SUB_EVENT_DRAW:
        if (!hasData(c)) {
            paintNoData(c);
            return;
        }
        markAll(c);
        // The active window finishes what a waiting key interrupts in its input loop.
        paintMarked(c, (c.window->state & WINDOW_ACTIVE) != 0);
        return;
    default:
        if (hasData(c)) paintScrollBars(c, hb->subEvent == SUB_EVENT_FRAME_ACTIVE);
        return;
    }
}

void editorCommand(HostBlock* hb) {
    uint8_t code = hb->commandCode;
    hb->commandCode = CMD_NONE;
    WindowRecord* w = static_cast<WindowRecord*>(hb->currentRecord);
    if (!w || w->kind != WINDOW_EDITOR) return;
    EditorCall c;
    if (!beginCall(hb, &c)) return;
    if (!hasData(c)) {
        hb->services.beep();
        return;
    }
    runOwnCommand(c, code);
    paintMarked(c, false);
}
