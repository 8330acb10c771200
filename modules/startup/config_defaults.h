// The factory defaults of the configuration record.
#pragma once
#include "module/host_block.h"

// The five factory date formats, in the order of the configuration record.
extern const DateFormatPair FACTORY_DATE_FORMATS[CONFIG_DATE_FORMAT_COUNT];

// The factory default object description; `firstDate` is the first day of the calendar.
void factoryDefaultObject(ObjectInfo* info, PackedDate firstDate);
// Overwrites the whole configuration record with the factory defaults (paths: the program
// directory) and sets the factory-defaults bit of the host state word.
void applyFactoryDefaults(HostBlock* hb);
