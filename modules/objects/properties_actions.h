// The steps of the properties dialog that change objects: applying the working copy (with
// the discard question on a switch of object), the change of the significant decimals with
// its question, and deleting objects from memory.
#pragma once
#include "module/host_block.h"
#include "objects/object_fields.h"

enum ApplyOutcome {
    APPLY_NOTHING,    // nothing differed, or the changes were discarded
    APPLY_CHANGED,    // the object changed: repaint
};

// Step of "&Ok" (switching = false) or of choosing another object (switching = true).
ApplyOutcome applyWorkingCopy(HostBlock* hb, ObjectRecord* object, const ObjectFields& fields, bool switching);

// Asks whether to change the significant decimals and, when yes and every price fits,
// converts the object. An overflow is reported naming the largest price, and nothing changes.
ApplyOutcome changeSignificantDecimals(HostBlock* hb, ObjectRecord* object, int significant);

enum DeleteOutcome { DELETE_NONE, DELETE_ONE, DELETE_ALL };
// "&Delete...": asks, then deletes the object or every object in memory.
DeleteOutcome deleteObjectsAsked(HostBlock* hb, ObjectRecord* object);
