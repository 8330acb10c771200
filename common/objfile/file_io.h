// Whole reads and writes at a file offset, retried when interrupted or short.
#pragma once
#include <cstddef>
#include <cstdint>

// False when the file ends before `size` bytes or on an error (errno tells which).
bool readFullyAt(int fd, void* buf, size_t size, uint64_t offset);
bool writeFullyAt(int fd, const void* buf, size_t size, uint64_t offset);
