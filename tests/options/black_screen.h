// A screenshot of an all-black screen of the default size, written by the host's own PNG
// writer, to compare a blank screenshot with.
#pragma once
#include <string>

bool writeBlackScreenPng(const std::string& path);
