// Feeds arbitrary bytes to the desktop file check and, when it accepts them, decodes every
// window record and data block as the restore does.
#include <cstdint>
#include <memory>

#include "desktop/desktop_file.h"
#include "module/view_codecs.h"
#include "module/window_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > DESKTOP_FILE_LIMIT) return 0;
    // The file's own driver byte, so that files of every driver get past the check.
    uint8_t driver = size > DESKTOP_HEADER_SIZE - 1 ? data[DESKTOP_HEADER_SIZE - 1] : 0;
    int windows = 0;
    if (checkDesktopFile(data, size, driver, &windows) != DESKTOP_GOOD) return 0;
    size_t pos = DESKTOP_HEADER_SIZE;
    for (int i = 0; i < windows && pos < size; i++) {
        if (size - pos < WINDOW_RECORD_SIZE) __builtin_trap();  // the check let a cut record through
        WindowRecord w{};
        decodeWindowRecord(data + pos, &w);
        pos += WINDOW_RECORD_SIZE;
        if (w.state & WINDOW_PLAIN_ICON) continue;
        const ViewCodec* codec = findViewCodec(w.kind);
        if (!codec || size - pos < codec->fileSize) __builtin_trap();
        std::unique_ptr<uint8_t[]> block(new uint8_t[codec->memorySize]);
        codec->decode(data + pos, block.get());
        pos += codec->fileSize;
    }
    return 0;
}
