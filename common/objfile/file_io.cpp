#include "objfile/file_io.h"

#include <unistd.h>

#include <cerrno>

bool readFullyAt(int fd, void* buf, size_t size, uint64_t offset) {
    uint8_t* p = static_cast<uint8_t*>(buf);
    while (size) {
        ssize_t r = pread(fd, p, size, off_t(offset));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        p += r;
        size -= size_t(r);
        offset += uint64_t(r);
    }
    return true;
}

bool writeFullyAt(int fd, const void* buf, size_t size, uint64_t offset) {
    const uint8_t* p = static_cast<const uint8_t*>(buf);
    while (size) {
        ssize_t w = pwrite(fd, p, size, off_t(offset));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        size -= size_t(w);
        offset += uint64_t(w);
    }
    return true;
}
