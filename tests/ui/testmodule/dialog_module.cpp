// A module for the session tests. As start-up it builds a small main menu; as the about
// module it answers command 2 with a dialog of a text field, a check-box group and two
// buttons, and reports what the user did in a message box, which the event log records.
#include <cstdio>
#include <cstring>

#include "module/command_codes.h"
#include "module/module_frame.h"

namespace {

MenuItem fileItems[3];
MenuItem testItems[1];
MenuHead heads[2];

void item(MenuItem* it, const char* text, const char* shortcut, uint8_t command, uint16_t key, uint8_t state) {
    *it = MenuItem{};
    std::strcpy(it->text, text);
    std::strcpy(it->shortcut, shortcut);
    it->command = command;
    it->key = key;
    it->state = state;
}

[[maybe_unused]] void startup(HostBlock* hb) {
    item(&fileItems[0], "About...", "F2", CMD_ABOUT, 316, MENU_ITEM_SELECTABLE);
    item(&fileItems[1], "", "", 0, 0, MENU_ITEM_SEPARATOR);
    item(&fileItems[2], "Exit...", "Alt+F4", CMD_EXIT, 363, MENU_ITEM_SELECTABLE);
    item(&testItems[0], "Help...", "F1", CMD_HELP, 315, MENU_ITEM_UNAVAILABLE);
    int cw = hb->charWidth;
    heads[0] = {" File", 19, 0, int16_t(7 * cw), 3, fileItems, &heads[1]};
    heads[1] = {" Test", 15, int16_t(7 * cw), int16_t(13 * cw), 1, testItems, nullptr};
    hb->mainMenu = heads;
    hb->commandCode = CMD_NONE;
}

// The dialog: "Name:" field at a fixed place, the check boxes below it, Ok and Cancel.
[[maybe_unused]] void about(HostBlock* hb) {
    const HostServices& s = hb->services;
    const int x = 160, y = 140, cw = hb->charWidth, lh = hb->charHeight + hb->lineSpacing;
    static const char* const boxes[] = {"&Alpha", "&Beta"};
    char name[21] = "ABC";
    int flags = 1;
    s.save_restore_area(x, y, x + 40 * cw, y + 8 * lh, 1);
    s.set_fill_color(7);
    s.fill_rectangle(x, y, x + 40 * cw, y + 8 * lh);
    s.set_color(0);
    s.draw_text(x + cw, y + lh, "Name:");
    s.text_field(x + 8 * cw, y + lh, 20, name);
    s.draw_choice_group(x + cw, y + 3 * lh, 14, flags, 10, 2, boxes);
    s.draw_button(x + 8 * cw, y + 6 * lh, 8, 0, "&Ok", 1);
    s.draw_button(x + 20 * cw, y + 6 * lh, 8, 0, "&Cancel", 0);
    s.set_field_area(x + 8 * cw, y + lh, 20);
    int result = -1;
    while (result < 0) {
        int key = s.get_key(1);
        if (s.button_hit(x + 8 * cw, y + 6 * lh, 8, 0, "&Ok", 1, 13, 280, 0)) result = 1;
        else if (s.button_hit(x + 20 * cw, y + 6 * lh, 8, 0, "&Cancel", 0, 27, 302, 0)) result = 0;
        else if (s.field_clicked()) s.edit_line(x + 8 * cw, y + lh, 20, 20, 1, 0, name);
        else if (s.choice_group_event(x + cw, y + 3 * lh, 0, &flags, 14, 10, 2, boxes)) {
        } else if (key == 0 && hb->leaveLoop) result = 0;  // the input ended
        else if (key) {
            s.get_key(0);
            s.beep();
        }
    }
    s.normal_pointer();
    s.save_restore_area(x, y, x + 40 * cw, y + 8 * lh, 0);
    char line[40];
    std::snprintf(line, sizeof line, "flags %d", flags);
    s.message_box(result ? "Ok" : "Cancel", name, line, "", "", "", "", "|&Ok", 1);
    hb->commandCode = CMD_NONE;
}

[[maybe_unused]] void nothing(HostBlock* hb) { hb->commandCode = CMD_NONE; }

#if defined(DIALOG_STARTUP)
const CommandHandlerEntry HANDLERS[] = {{CMD_NONE, startup}};
const ModuleDefinition MODULE = {"startup", MODULE_KIND_STARTUP, false, HANDLERS, handlerCountOf(HANDLERS), nullptr, nullptr};
#else
const CommandHandlerEntry HANDLERS[] = {{CMD_ABOUT, about}, {CMD_EXIT, nothing}, {CMD_SAVE_DESKTOP, nothing}};
const ModuleDefinition MODULE = {"about", MODULE_KIND_ORDINARY, false, HANDLERS, handlerCountOf(HANDLERS), nullptr, nullptr};
#endif

}  // namespace

TQ_MODULE_MAIN(MODULE)
