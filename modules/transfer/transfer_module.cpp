// The transfer module: export (command 19) and import (command 33) of price series.
#include "module/command_codes.h"
#include "module/module_frame.h"
#include "transfer/export_dialog.h"
#include "transfer/import_dialog.h"

namespace {

const CommandHandlerEntry HANDLERS[] = {{CMD_EXPORT, runExportCommand}, {CMD_IMPORT, runImportCommand}};
const ModuleDefinition TRANSFER = {"transfer", MODULE_KIND_ORDINARY, false, HANDLERS, 2, nullptr, nullptr};

}  // namespace

TQ_MODULE_MAIN(TRANSFER)
