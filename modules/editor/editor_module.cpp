// The editor module: serves the editor windows and the commands of their menu.
#include "editor/editor_commands.h"
#include "editor/editor_menu.h"
#include "module/command_codes.h"
#include "module/module_frame.h"

namespace {

void start(HostBlock* hb) { buildEditorMenu(hb); }

const CommandHandlerEntry HANDLERS[] = {
    {CMD_EXTEND_FIVE_DAYS, editorCommand}, {CMD_REPAINT_EDITOR, editorCommand}, {CMD_GOTO_TODAY, editorCommand},
    {CMD_SPLIT_PRICE, editorCommand},      {CMD_DATE_LABELS, editorCommand},
};
const ModuleDefinition EDITOR = {"editor", MODULE_KIND_ORDINARY, false, HANDLERS, handlerCountOf(HANDLERS), editorWindow, start};

}  // namespace

TQ_MODULE_MAIN(EDITOR)
