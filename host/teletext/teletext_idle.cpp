#include "host/teletext/teletext_idle.h"

#include "host/teletext/capture_pass.h"
#include "host/teletext/teletext_services.h"

void teletextIdle(HostBlock* hb) {
    if (!hb) return;
    teletextServicesIdle(hb);
    captureStep(hb);
}
