// The command line of tqoview: the file pattern, then options in any order, written
// with "/" or "-". Option words are recognised without regard to case.
#pragma once
#include "run_settings.h"

enum OptionsResult {
    OPTIONS_OK,
    OPTIONS_USAGE,         // "/?" as the first argument
    OPTIONS_NO_ARGUMENTS,  // nothing given
    OPTIONS_INVALID,       // *badArgument is the argument as typed
};

OptionsResult parseOptions(int argc, char** argv, RunSettings* out, const char** badArgument);
