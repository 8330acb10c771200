// Script lines that click the option dialogs' controls where the dialogs put them on a
// screen of the given size (the host's built-in 8 x 16 font).
#pragma once
#include <string>

#include "options/option_dialogs.h"

struct ScreenSize {
    int width, height;
};

std::string clickItem(ScreenSize screen, OptionDialogId dialog, int control, int item);
std::string clickControl(ScreenSize screen, OptionDialogId dialog, int control);
std::string clickSliderArrow(ScreenSize screen, OptionDialogId dialog, int control, bool up);
std::string clickButton(ScreenSize screen, OptionDialogId dialog, int button);
// The box of the dialog on that screen.
DialogBox dialogBoxOn(ScreenSize screen, OptionDialogId dialog);

// The same for any dialog table: a button, and a character of the page editor's sample area.
std::string clickLayoutButton(ScreenSize screen, const FormLayout& layout, int button);
std::string clickSample(ScreenSize screen, int shownRow, int column);
