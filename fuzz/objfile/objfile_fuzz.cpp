// Feeds arbitrary bytes to the object file reader as a file and walks what it accepts.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "objfile/object_file_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int fd = memfd_create("tqo", 0);
    if (fd < 0) return 0;
    if (write(fd, data, size) != ssize_t(size)) {
        close(fd);
        return 0;
    }
    ObjectFileHead head;
    if (readObjectFileHead(fd, &head) == OBJECT_OK) {
        uint32_t k;
        Price p;
        if (findLastPrice(fd, head, &k, &p)) {
            DateLabelEntry label;
            findDateLabel(head, calendarDate(head.firstPos + CalendarPos(k)), &label);
            char text[PRICE_TEXT_SIZE];
            formatPrice(p, head.info.precisionBits, head.info.decimalsShown, text, sizeof text);
        }
        if (head.priceCount) readObjectPrice(fd, head, head.priceCount - 1, &p);
    }
    close(fd);
    return 0;
}
