#include "options/option_dialogs.h"

const FormLayout& dateTimeLayout();
const FormLayout& desktopLayout();
const FormLayout& directoriesLayout();
const FormLayout& environmentLayout();
const FormLayout& screenSaverLayout();
const FormLayout& mouseLayout();
const FormLayout& printerLayout();
const FormLayout& teletextLayout();

const FormLayout& optionDialogLayout(OptionDialogId id) {
    switch (id) {
    case DIALOG_DESKTOP: return desktopLayout();
    case DIALOG_DIRECTORIES: return directoriesLayout();
    case DIALOG_ENVIRONMENT: return environmentLayout();
    case DIALOG_SCREEN_SAVER: return screenSaverLayout();
    case DIALOG_MOUSE: return mouseLayout();
    case DIALOG_PRINTER: return printerLayout();
    case DIALOG_TELETEXT: return teletextLayout();
    default: return dateTimeLayout();
    }
}
