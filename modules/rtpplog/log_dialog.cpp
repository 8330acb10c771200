#include "rtpplog/log_dialog.h"

void runLogOptionsDialog(HostBlock*) {}
