// The three dialogs driven by keys, as the host calls the commands.
#include <cstdlib>

#include "module/command_codes.h"
#include "module/key_codes.h"
#include "objects/objects_commands.h"
#include "objects/objects_host.h"
#include "objfile/packed_date.h"

namespace {

using Dialogs = ObjectsHostTest;

TEST_F(Dialogs, NewObjectGoesThroughItsPeriodIntoItsProperties) {
    setenv("TQ_TODAY", "2024-03-16", 1);  // a Saturday: the period starts on the Friday
    type("abc");
    press(KEY_ENTER);  // "Ok" of New
    press(KEY_ENTER);  // "&Continue" of Period
    onNew(hb);
    ObjectRecord* o = s->find_object("ABC");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(hb->commandCode, CMD_OBJECT_PROPERTIES);
    EXPECT_EQ(hb->currentRecord, o);
    EXPECT_EQ(hb->calendar[o->firstPos], packDate(2024, 3, 15));
    EXPECT_EQ(o->dayCount, 262);
    EXPECT_EQ(o->modified, 1);
    EXPECT_FALSE(keysLeft());
    press(KEY_ESC);
    onObjectProperties(hb);
    EXPECT_EQ(hb->commandCode, CMD_NONE);
    EXPECT_TRUE(log.boxes.empty());
}

TEST_F(Dialogs, NewObjectOfAnExistingNameStaysInTheDialog) {
    addObject("ABC", 8, {});
    type("abc");
    press(KEY_ENTER);
    press(KEY_ESC);
    onNew(hb);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].title, "Error");
    EXPECT_EQ(log.boxes[0].lines[0], "Object already exists.");
    EXPECT_EQ(log.boxes[0].buttons[3], "|Ok");
    EXPECT_EQ(log.beeps, 1);
    EXPECT_EQ(hb->commandCode, CMD_NONE);
    EXPECT_FALSE(keysLeft());  // Esc was taken by the dialog, which stayed open for it
}

TEST_F(Dialogs, NewSetGoesToTheSetDialog) {
    type("mine");
    press(altKey('S'));
    press(KEY_ENTER);
    onNew(hb);
    ObjectSet* set = s->find_set("MINE");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(hb->commandCode, CMD_SETS);
    EXPECT_EQ(hb->currentRecord, set);
}

TEST_F(Dialogs, UseAsDefaultStoresThePeriodLength) {
    type("abc");
    press(KEY_ENTER);
    press(altKey('U'));
    press(KEY_ENTER);
    setConfigNewObjectLength(hb->config, 65);
    onNew(hb);
    EXPECT_EQ(configNewObjectLength(hb->config), 65);
    EXPECT_EQ(hb->configChanged, 1);
    EXPECT_EQ(s->find_object("ABC")->dayCount, 65);
}

TEST_F(Dialogs, SignificantDecimalsChangedInTheDialog) {
    ObjectRecord* o = addObject("ABC", 11, {12345, PRICE_NT});
    hb->currentRecord = o;
    for (int i = 0; i < 4; i++) press(KEY_TAB);  // object list, type, sign, placement
    type("2");
    press(KEY_ENTER);
    log.answers = {3};  // " &Yes"
    onObjectProperties(hb);
    EXPECT_EQ(o->info.precisionBits, 8);
    EXPECT_EQ(o->prices[0], 1543u);
    EXPECT_EQ(o->prices[1], PRICE_NT);
    EXPECT_EQ(o->modified, 1);
    EXPECT_EQ(hb->commandCode, CMD_REPAINT_DESKTOP);
}

TEST_F(Dialogs, DeletingTheLastSetEndsTheDialog) {
    ObjectSet* set = addSet("ONLY", {"A"});
    hb->currentRecord = set;
    press(altKey('L'));
    press('Z');  // would be taken by a dialog still open
    onSets(hb);
    EXPECT_EQ(s->find_set("ONLY"), nullptr);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].title, "Verify");
    EXPECT_EQ(log.boxes[0].lines[0], "Delete set from memory?");
    EXPECT_TRUE(keysLeft());
    EXPECT_EQ(hb->commandCode, CMD_REPAINT_DESKTOP);
}

TEST_F(Dialogs, SettingsGoToThePropertiesAndBack) {
    ObjectRecord* o = addObject("A", 8, {});
    ObjectSet* set = addSet("S", {"A"});
    hb->currentRecord = set;
    press(altKey('S'));
    onSets(hb);
    EXPECT_EQ(hb->commandCode, CMD_OBJECT_PROPERTIES);
    EXPECT_EQ(hb->currentRecord, o);
    press(KEY_ESC);
    onObjectProperties(hb);
    EXPECT_EQ(hb->commandCode, CMD_SETS);
    EXPECT_EQ(hb->currentRecord, set);
}

TEST_F(Dialogs, SettingsOfAnObjectNotInMemoryAreRefused) {
    ObjectSet* set = addSet("S", {"GONE"});
    hb->currentRecord = set;
    press(altKey('S'));
    press(KEY_ESC);
    onSets(hb);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].lines[0], "Corresponding object not in memory");
    EXPECT_EQ(hb->commandCode, CMD_NONE);
}

TEST_F(Dialogs, RenameInTheNameFieldToAnExistingElementIsRefused) {
    ObjectSet* set = addSet("S", {"A", "B"});
    hb->currentRecord = set;
    press(KEY_TAB);        // to the Name field, which shows A
    press(8);              // Backspace
    type("b");
    press(KEY_ENTER);
    press(KEY_ESC);
    onSets(hb);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].lines[0], "Element allready in set");
    EXPECT_EQ(elementNames(set), "A B");
    EXPECT_EQ(set->modified, 0);
    EXPECT_EQ(hb->commandCode, CMD_NONE);
}

TEST_F(Dialogs, InsertAndQuickSetInTheDialog) {
    addObject("C", 8, {});
    ObjectSet* set = addSet("S", {"A"});
    hb->currentRecord = set;
    press(KEY_DOWN);       // the set list has the focus; one set only: nothing below
    press(KEY_TAB);
    press(KEY_TAB);
    press(KEY_TAB);        // the element list
    press(KEY_DOWN);       // the empty line: the fields are cleared
    press(KEY_SHIFT_TAB);
    press(KEY_SHIFT_TAB);  // the Name field
    type("b");
    press(altKey('I'));
    press(altKey('Q'));
    press(altKey('Q'));    // the second adds nothing
    press(KEY_ESC);
    onSets(hb);
    EXPECT_TRUE(log.boxes.empty());
    EXPECT_EQ(elementNames(set), "A B C");
    EXPECT_EQ(set->modified, 1);
    EXPECT_EQ(hb->commandCode, CMD_REPAINT_DESKTOP);
}

}  // namespace

namespace {

TEST_F(Dialogs, InputEndingInTheChainEndsTheDialogsThatFollow) {
    type("abc");
    press(KEY_ENTER);  // the input ends in the period dialog
    onNew(hb);
    ASSERT_EQ(hb->commandCode, CMD_OBJECT_PROPERTIES);
    onObjectProperties(hb);  // returns at once instead of waiting for input forever
    EXPECT_EQ(hb->commandCode, CMD_NONE);
    EXPECT_NE(s->find_object("ABC"), nullptr);
}

}  // namespace
