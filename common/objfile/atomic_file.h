// Rebuilding a file safely: the new contents go to a temporary file in the same directory,
// are flushed to disk and then renamed over the old file, so that a crash, a kill or a full
// disk at any moment leaves either the old file or the new one.
#pragma once
#include <cstddef>
#include <cstdint>

struct AtomicFile {
    int fd;              // the temporary file, open for writing
    char tempPath[4096];
    char finalPath[4096];
};

// Creates the temporary file beside `path`. Returns false with errno set on failure.
bool atomicFileBegin(AtomicFile* f, const char* path);
// Writes all bytes; false on any failure (the temporary file is then still to be aborted).
bool atomicFileWrite(AtomicFile* f, const void* data, size_t size);
// Flushes, closes and renames the temporary file over the final path, then flushes the
// directory. On failure the temporary file is removed and the old file is untouched.
bool atomicFileCommit(AtomicFile* f);
// Removes the temporary file; the old file is untouched.
void atomicFileAbort(AtomicFile* f);

// Writes a whole new file in one go through the steps above.
bool writeFileAtomically(const char* path, const void* data, size_t size);
