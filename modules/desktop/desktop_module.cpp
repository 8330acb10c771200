// The desktop module: the window list, window opening, the icons and the desktop file.
#include "desktop/desktop_commands.h"
#include "module/command_codes.h"
#include "module/module_frame.h"

static const CommandHandlerEntry HANDLERS[] = {
    {CMD_ARRANGE_ICONS, arrangeIconsCommand}, {CMD_CLEANUP_DESKTOP, cleanupDesktopCommand},
    {CMD_CLOSE_ALL, closeAllCommand},         {CMD_HELP, helpCommand},
    {CMD_WINDOW_OPEN, windowOpenCommand},     {CMD_RESTORE_DESKTOP, restoreDesktopCommand},
    {CMD_SAVE_DESKTOP, saveDesktopCommand},
};
static const ModuleDefinition DESKTOP = {
    "desktop", MODULE_KIND_DESKTOP, false, HANDLERS, handlerCountOf(HANDLERS), nullptr, nullptr};
TQ_MODULE_MAIN(DESKTOP)
