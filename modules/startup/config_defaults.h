// The factory defaults of the configuration record.
#pragma once
#include "module/host_block.h"
#include "objfile/default_object.h"

// The five factory date formats, in the order of the configuration record.
extern const DateFormatPair FACTORY_DATE_FORMATS[CONFIG_DATE_FORMAT_COUNT];

// Overwrites the whole configuration record with the factory defaults (paths: the program
// directory) and sets the factory-defaults bit of the host state word.
void applyFactoryDefaults(HostBlock* hb);
