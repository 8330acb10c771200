// The host block: the one record that the host and every module share while the program
// runs. The host allocates it below 4 GiB and never moves it; a module receives its address
// as the text "SSSS:OOOO" and reaches the host only through it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "module/config_record.h"
#include "module/menu.h"
#include "module/records.h"
#include "module/services.h"
#include "module/window_record.h"
#include "objfile/packed_date.h"

constexpr char HOST_SIGNATURE[3] = {'I', 'I', 'S'};
constexpr char HOST_VERSION[6] = "02.10";

// Host state word bits.
constexpr uint16_t STATE_EMS_AVAILABLE = 1u << 2;
constexpr uint16_t STATE_XMS_AVAILABLE = 1u << 3;
constexpr uint16_t STATE_FILE_BUSY = 1u << 4;
constexpr uint16_t STATE_NO_CHANNEL_SELECT = 1u << 5;
constexpr uint16_t STATE_END_MODE = 1u << 8;
constexpr uint16_t STATE_FACTORY_DEFAULTS = 1u << 9;
constexpr uint16_t STATE_TELETEXT_AVAILABLE = 1u << 12;
constexpr uint16_t STATE_TUNER_PRESENT = 1u << 13;

// Sub-events of a window call.
constexpr uint8_t SUB_EVENT_DRAW = 0;
constexpr uint8_t SUB_EVENT_FRAME_ACTIVE = 1;
constexpr uint8_t SUB_EVENT_FRAME = 2;
constexpr uint8_t SUB_EVENT_INPUT_LOOP = 3;

constexpr size_t HOST_PATH_TEXT_SIZE = 73;
constexpr size_t DESKTOP_PATH_SIZE = 61;
constexpr size_t PROGRAM_DIRECTORY_SIZE = 65;
constexpr size_t TELETEXT_HEADER_SIZE = 41;  // a row of 40 characters and the NUL
constexpr size_t OVERLAY_BUFFER_SIZE = 1024;

struct HostBlock {
    char signature[3];
    uint8_t reserved3;
    char hostVersion[6];

    HostServices services;

    // Addresses that the host and the modules exchange.
    ModuleEntry startupEntry;  // the start-up module's entry routine
    ModuleEntry entryRoutine;  // entry routine of the module being started
    uint16_t startupSegment;   // resident segment of the start-up module
    uint16_t moduleSegment;    // resident segment of the module being started, 0 after a version mismatch
    void (*pointerEventHandler)(void);
    // The host's handlers of interrupts 24h, 1Bh, 00h, 09h and 1Ch that start-up installs,
    // and the previous handlers it saves for the host to restore.
    InterruptHandler hostCriticalErrorHandler;
    InterruptHandler hostBreakHandler;
    InterruptHandler hostDivideErrorHandler;
    InterruptHandler hostKeyboardHandler;
    InterruptHandler hostTimerHandler;
    InterruptHandler previousDivideErrorHandler;
    InterruptHandler previousKeyboardHandler;
    InterruptHandler previousBreakHandler;
    InterruptHandler previousTimerHandler;
    InterruptHandler previousCriticalErrorHandler;

    uint8_t commandCode;
    const char* openPath;  // the file that command 4 opens
    uint8_t iconWidth;
    uint8_t iconHeight;
    char runTempFile[HOST_PATH_TEXT_SIZE];     // deleted at exit when not empty
    char configFilePath[HOST_PATH_TEXT_SIZE];
    uint8_t configChanged;
    char desktopFilePath[DESKTOP_PATH_SIZE];
    uint8_t fatalFlag;
    uint8_t charHeight;
    uint8_t charWidth;
    uint8_t graphicsDriver;
    uint8_t iconColumnSpacing;
    uint8_t iconRowSpacing;
    volatile uint8_t* dosBusyFlag;
    uint8_t keyQueueHead;  // a key is waiting while it differs from keyQueueTail
    uint8_t keyQueueTail;
    uint8_t iconImageHeight;
    uint8_t iconImageWidth;
    uint8_t lineSpacing;
    uint8_t mouseButtonState;
    uint8_t pointerHotSpot[2];
    uint8_t pointerHotSpotCopy[2];
    uint8_t clickCount;
    uint8_t* overlayBuffer;
    uint8_t dataDrive;  // 0 = A
    uint8_t subEvent;
    char programDirectory[PROGRAM_DIRECTORY_SIZE];  // without a trailing backslash
    uint8_t leaveLoop;
    uint8_t bottomBandHeight;
    uint8_t rightBandWidth;
    char teletextHeader[TELETEXT_HEADER_SIZE];
    uint8_t teletextNewPage;  // nonzero while a received teletext page waits to be fetched
    uint8_t memoryError;
    uint8_t keyboardFlags;  // shift state, as in the BIOS keyboard flags byte
    uint16_t calendarLength;
    uint16_t screenMaxX;  // largest x coordinate
    uint16_t screenMaxY;  // largest y coordinate
    const PackedDate* calendar;
    uint16_t menuBarHeight;
    uint16_t desktopBottom;
    uint16_t stateWord;
    int16_t lastClickX, lastClickY;
    int16_t pointerX, pointerY;
    int16_t pendingMenuBarX, pendingMenuBarWidth;  // width 0: none

    // The entry table: the pair of each window kind, and the host's icon handler.
    WindowEntry helpWindowEntry;
    const void* logoImage;
    WindowEntry logWindowEntry;
    const void* editorToolboxImages[2];
    WindowEntry editorWindowEntry;
    WindowEntry graphWindowEntry;
    WindowEntry portfolioWindowEntry;
    const void* graphToolboxImages[3];
    void* currentRecord;  // the window of a window call, or the record of a command passed on
    WindowEntry teletextWindowEntry;
    WindowEntry iconEntry;

    ConfigRecord config;

    WindowRecord* frontWindow;
    WindowRecord* backWindow;
    MenuHead* mainMenu;
    ObjectRecord* objectList;
    ObjectSet* setList;
    Portfolio* portfolioList;
};

static_assert(offsetof(HostBlock, signature) == 0);
static_assert(offsetof(HostBlock, hostVersion) == 4);

// The entry-table pair of a window kind, or null for a kind without one.
WindowEntry* windowEntryOfKind(HostBlock* hb, uint8_t kind);
// The active window: the front window when its active bit is set, else null.
WindowRecord* activeWindow(const HostBlock* hb);
