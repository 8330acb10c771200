// A screenshot that a session test took, read back: a test failure when it is missing.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "sessionrun/screenshot.h"

inline Picture snapPicture(const std::string& path) {
    Picture picture = readPicture(path);
    if (picture.empty()) ADD_FAILURE() << "no screenshot " << path;
    return picture;
}
