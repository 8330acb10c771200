// The editor's tools on the cursor column's object: Goto today, Extend with 5 days and
// Split price.
#pragma once
#include "editor/editor_call.h"

constexpr int EXTEND_DAYS = 5;

void gotoToday(EditorCall& c);
void extendObject(EditorCall& c);
void splitPrice(EditorCall& c);
