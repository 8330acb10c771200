// The screen, pointer and memory preparations of start-up.
#pragma once
#include "module/host_block.h"

constexpr int SAVE_UNDER_SIDE = 251;  // pixels of the square that a save-under buffer holds
constexpr int SAVE_UNDER_COUNT = 2;
constexpr uint32_t OVERLAY_ARENA_OFFSET = 16;
constexpr uint16_t OVERLAY_ARENA_PARAGRAPHS = 4158;

// The buffers that start-up obtains from the host for the whole run; the host takes back
// every block it gave when the run ends.
struct StartupBuffers {
    void* saveUnder[SAVE_UNDER_COUNT];
    void* iconImage;  // room for one icon image, when the host has icon images
};
extern StartupBuffers startupBuffers;

// Allocates the save-under buffers and the icon image buffer; sets the fatal flag and returns
// false when the host has not the memory.
bool allocateScreenBuffers(HostBlock* hb);
// Returns the buffers to the host.
void releaseScreenBuffers(HostBlock* hb);
// Centres the pointer, limits it to the screen and takes over the pointer's hot spot.
void setUpPointer(HostBlock* hb);
// Records the previous divide-error, break, timer, keyboard and critical-error handlers in the
// host block and installs the host's own; finds the DOS busy flag where the host has one.
void takeOverInterrupts(HostBlock* hb);
// Draws the bottom line of the menu bar.
void drawMenuBarLine(HostBlock* hb);
// Allocates the zero-filled overlay buffer with its memory-arena header. On failure the user
// is told, the fatal flag is set and the result is false.
bool allocateOverlayBuffer(HostBlock* hb);
