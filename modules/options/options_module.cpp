// The options module: the option dialogs, printer setup, the teletext hardware and the
// teletext page definitions.
#include "module/command_codes.h"
#include "module/module_frame.h"
#include "options/option_dialogs.h"
#include "options/page_editor.h"
#include "options/page_list.h"

namespace {

// Each dialog leaves command code 0.
template <bool (*run)(HostBlock*)>
void command(HostBlock* hb) {
    run(hb);
    hb->commandCode = CMD_NONE;
}
template <void (*run)(HostBlock*)>
void pageCommand(HostBlock* hb) {
    run(hb);
    hb->commandCode = CMD_NONE;
}

const CommandHandlerEntry HANDLERS[] = {
    {CMD_DATE_TIME_FORMAT, command<runDateTimeDialog>},
    {CMD_DESKTOP_OPTIONS, command<runDesktopDialog>},
    {CMD_DIRECTORIES, command<runDirectoriesDialog>},
    {CMD_ENVIRONMENT, command<runEnvironmentDialog>},
    {CMD_SCREEN_SAVER, command<runScreenSaverDialog>},
    {CMD_MOUSE, command<runMouseDialog>},
    {CMD_PRINTER_SETUP, command<runPrinterDialog>},
    {CMD_TELETEXT_HARDWARE, command<runTeletextDialog>},
    {CMD_TELETEXT_PAGES, pageCommand<runPageEditor>},
    {CMD_TELETEXT_PAGE_LIST, pageCommand<runPageList>},
};

}  // namespace

static const ModuleDefinition OPTIONS = {"options", MODULE_KIND_ORDINARY, false, HANDLERS, handlerCountOf(HANDLERS),
                                         nullptr, nullptr};
TQ_MODULE_MAIN(OPTIONS)
