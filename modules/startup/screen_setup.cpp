#include "startup/screen_setup.h"

#include "objfile/byte_order.h"
#include "module/service_args.h"
#include "startup/startup_messages.h"

StartupBuffers startupBuffers;

namespace {

constexpr int FAR_ZEROED = 1;
constexpr uint8_t DOS_GET_BUSY_FLAG = 0x34;
constexpr uint8_t ARENA_MARK = 'M';

struct VectorDef {
    int number;
    InterruptHandler HostBlock::*hostHandler;
    InterruptHandler HostBlock::*previous;
};

constexpr VectorDef VECTORS[] = {
    {0x00, &HostBlock::hostDivideErrorHandler, &HostBlock::previousDivideErrorHandler},
    {0x1B, &HostBlock::hostBreakHandler, &HostBlock::previousBreakHandler},
    {0x1C, &HostBlock::hostTimerHandler, &HostBlock::previousTimerHandler},
    {0x09, &HostBlock::hostKeyboardHandler, &HostBlock::previousKeyboardHandler},
    {0x24, &HostBlock::hostCriticalErrorHandler, &HostBlock::previousCriticalErrorHandler},
};

void* allocate(HostBlock* hb, uint32_t size) {
    void* block = hb->services.alloc_far(size, FAR_ZEROED);
    if (!block) hb->fatalFlag = 1;
    return block;
}

}  // namespace

bool allocateScreenBuffers(HostBlock* hb) {
    const HostServices& s = hb->services;
    startupBuffers = StartupBuffers{};
    uint32_t size = s.image_size(0, 0, SAVE_UNDER_SIDE - 1, SAVE_UNDER_SIDE - 1);
    for (void*& buffer : startupBuffers.saveUnder)
        if (!(buffer = allocate(hb, size))) return false;
    if (hb->iconImageWidth && hb->iconImageHeight) {
        uint32_t iconSize = s.image_size(0, 0, hb->iconImageWidth - 1, hb->iconImageHeight - 1);
        if (!(startupBuffers.iconImage = allocate(hb, iconSize))) return false;
    }
    return true;
}

void releaseScreenBuffers(HostBlock* hb) {
    for (void* buffer : startupBuffers.saveUnder)
        if (buffer) hb->services.free_far(buffer, 0);
    if (startupBuffers.iconImage) hb->services.free_far(startupBuffers.iconImage, 0);
    startupBuffers = StartupBuffers{};
}

void setUpPointer(HostBlock* hb) {
    const HostServices& s = hb->services;
    hb->pointerX = int16_t((hb->screenMaxX + 1) / 2);
    hb->pointerY = int16_t((hb->screenMaxY + 1) / 2);
    s.mouse_x_range(0, hb->screenMaxX);
    s.mouse_y_range(0, hb->screenMaxY);
    hb->pointerHotSpotCopy[0] = hb->pointerHotSpot[0];
    hb->pointerHotSpotCopy[1] = hb->pointerHotSpot[1];
    // The host delivers the pointer's events to its own handler (pointerEventHandler); there
    // is no driver to hand it to.
}

void takeOverInterrupts(HostBlock* hb) {
    const HostServices& s = hb->services;
    for (const VectorDef& v : VECTORS) {
        hb->*v.previous = s.getvect(v.number);
        if (InterruptHandler handler = hb->*v.hostHandler) s.setvect(v.number, handler);
    }
    DosRegisters in{}, out{};
    SegmentRegisters segments{};
    in.h.ah = DOS_GET_BUSY_FLAG;
    s.intdosx(&in, &out, &segments);
    if (!out.x.cflag) hb->dosBusyFlag = static_cast<volatile uint8_t*>(farAddress(segments.es, out.x.bx));
}

void drawMenuBarLine(HostBlock* hb) {
    const HostServices& s = hb->services;
    int y = hb->menuBarHeight > 0 ? hb->menuBarHeight - 1 : 0;
    s.hide_mouse(POINTER_HIDE);
    s.set_color(COLOR_BLACK);
    s.draw_line(0, y, hb->screenMaxX, y);
    s.hide_mouse(POINTER_SHOW);
}

bool allocateOverlayBuffer(HostBlock* hb) {
    const HostServices& s = hb->services;
    uint8_t* buffer = static_cast<uint8_t*>(s.alloc_far(OVERLAY_BUFFER_SIZE, FAR_ZEROED));
    if (!buffer) {
        s.message_box(TITLE_ERROR, MSG_NO_OVERLAY_MEMORY, MSG_CLEANUP_MEMORY, "", "", "", "", BUTTON_OK, BOX_MESSAGE);
        hb->fatalFlag = 1;
        return false;
    }
    buffer[OVERLAY_ARENA_OFFSET] = ARENA_MARK;
    writeLe16(buffer + OVERLAY_ARENA_OFFSET + 1, 0);  // owner
    writeLe16(buffer + OVERLAY_ARENA_OFFSET + 3, OVERLAY_ARENA_PARAGRAPHS);
    hb->overlayBuffer = buffer;
    return true;
}
