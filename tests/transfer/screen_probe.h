// The headless screen seen from a test whose own headers are the modules' ones (the host's
// screen header names some of the same constants): a pixel and a screenshot.
#pragma once
#include <string>

int screenPixel(int x, int y);
bool writeScreenPng(const std::string& path);
