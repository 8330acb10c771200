// The teletext page editor: the definitions of TQ_TT.DEF page by page, with the sample page.
#pragma once
#include "module/host_block.h"
#include "options/option_form.h"

void runPageEditor(HostBlock* hb);

// Where things are, for the tests: the dialog's table, its buttons, and the middle of a
// character of the sample area (a row shown, counted from the top row shown).
const FormLayout& pageEditorLayout();
enum PageEditorButton { PE_SAMPLE, PE_RECOGNITION, PE_DATA, PE_CLEAR, PE_NEW, PE_DELETE, PE_OUT, PE_IN, PE_OK };
FormPoint pageEditorSamplePoint(const HostBlock* hb, int shownRow, int column);
