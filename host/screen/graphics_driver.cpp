#include "host/screen/graphics_driver.h"

#include <strings.h>

const GraphicsDriver GRAPHICS_DRIVERS[GRAPHICS_DRIVER_COUNT] = {
    {1, "640x480", 640, 480},
    {2, "800x600", 800, 600},
    {3, "1024x768", 1024, 768},
};

const GraphicsDriver* graphicsDriverById(uint8_t id) {
    for (const GraphicsDriver& d : GRAPHICS_DRIVERS)
        if (d.id == id) return &d;
    return nullptr;
}

const GraphicsDriver* graphicsDriverByName(const char* name) {
    if (!name) return nullptr;
    for (const GraphicsDriver& d : GRAPHICS_DRIVERS)
        if (strcasecmp(d.name, name) == 0) return &d;
    return nullptr;
}
