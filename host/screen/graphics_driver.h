// The graphics drivers: each identifier names one screen size. The identifier is what the
// desktop file records, so a desktop written at another size is recognised.
#pragma once
#include <cstdint>

struct GraphicsDriver {
    uint8_t id;        // identifier kept in the host block and the desktop file
    const char* name;  // name used by the host setting, e.g. "800x600"
    int width;
    int height;
};

constexpr int GRAPHICS_DRIVER_COUNT = 3;
extern const GraphicsDriver GRAPHICS_DRIVERS[GRAPHICS_DRIVER_COUNT];
constexpr uint8_t GRAPHICS_DRIVER_DEFAULT = 1;  // 640x480

// The driver of an identifier, or null.
const GraphicsDriver* graphicsDriverById(uint8_t id);
// The driver of a setting name ("640x480", case-insensitive), or null.
const GraphicsDriver* graphicsDriverByName(const char* name);
