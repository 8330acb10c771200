#include <cstring>

#include "objects/object_fields.h"
#include "objects/object_precision.h"
#include "objects/objects_host.h"
#include "objects/properties_actions.h"

namespace {

using Properties = ObjectsHostTest;

TEST_F(Properties, LoweringAndRaisingDecimalsConvertsPricesAndLimits) {
    ObjectRecord* o = addObject("ABC", 11, {12345, PRICE_NA, PRICE_NT, PRICE_EMPTY});
    o->info.warnAbove = 20480;  // 10.000
    o->info.warnBelow = 0;      // no lower limit
    ASSERT_EQ(changeObjectPrecision(o, 2, nullptr), PRECISION_CHANGED);
    EXPECT_EQ(o->info.precisionBits, 8);
    const Price lowered[] = {1543, PRICE_NA, PRICE_NT, PRICE_EMPTY};
    for (int i = 0; i < 4; i++) EXPECT_EQ(o->prices[i], lowered[i]) << i;
    EXPECT_EQ(o->info.warnAbove, 2560u);
    EXPECT_EQ(o->info.warnBelow, 0u);
    EXPECT_EQ(o->modified, 1);
    ASSERT_EQ(changeObjectPrecision(o, 3, nullptr), PRECISION_CHANGED);
    EXPECT_EQ(o->prices[0], 12344u);
    EXPECT_EQ(o->prices[1], PRICE_NA);
    EXPECT_EQ(o->prices[3], PRICE_EMPTY);
    EXPECT_EQ(changeObjectPrecision(o, 3, nullptr), PRECISION_SAME);
}

TEST_F(Properties, OverflowIsRefusedNamingTheLargestPriceAndNothingChanges) {
    ObjectRecord* o = addObject("ABC", 8, {256, 0x20000000, PRICE_NA});
    o->info.warnBelow = 128;
    log.answers = {3};  // " &Yes": modify the setting
    EXPECT_EQ(changeSignificantDecimals(hb, o, 3), APPLY_NOTHING);
    EXPECT_EQ(o->info.precisionBits, 8);
    EXPECT_EQ(o->prices[0], 256u);
    EXPECT_EQ(o->prices[1], 0x20000000u);
    EXPECT_EQ(o->info.warnBelow, 128u);
    EXPECT_EQ(o->modified, 0);
    ASSERT_EQ(log.boxes.size(), 2u);
    EXPECT_EQ(log.boxes[0].title, "Warning");
    EXPECT_EQ(log.boxes[0].lines[0], "Significant digits may be lost!");
    EXPECT_EQ(log.boxes[0].lines[1], "Modify setting?");
    EXPECT_EQ(log.boxes[0].buttons[2], "|&No");
    EXPECT_EQ(log.boxes[0].buttons[3], " &Yes");
    EXPECT_EQ(log.boxes[1].title, "Error");
    EXPECT_EQ(log.boxes[1].lines[0], "Prices too large for 3 decimals:");
    EXPECT_EQ(log.boxes[1].lines[1], "the largest is 2097152.00.");
}

TEST_F(Properties, NoToTheWarningKeepsThePrecision) {
    ObjectRecord* o = addObject("ABC", 11, {12345});
    EXPECT_EQ(changeSignificantDecimals(hb, o, 2), APPLY_NOTHING);  // the sole "|&No" is the default
    EXPECT_EQ(o->info.precisionBits, 11);
    EXPECT_EQ(o->prices[0], 12345u);
    EXPECT_EQ(log.beeps, 1);
}

TEST_F(Properties, OkAppliesChangedFieldsOnly) {
    ObjectRecord* o = addObject("ABC", 8, {256});
    ObjectFields f;
    fillObjectFields(o->info, &f);
    EXPECT_EQ(applyWorkingCopy(hb, o, f, false), APPLY_NOTHING);
    EXPECT_EQ(o->modified, 0);
    std::strcpy(f.market, "AEX");
    f.signAfter = 1;
    f.type = 8;
    f.warnAbove = 512;
    EXPECT_EQ(applyWorkingCopy(hb, o, f, false), APPLY_CHANGED);
    EXPECT_STREQ(o->info.market, "AEX");
    EXPECT_EQ(o->info.displayFlags & 1, 1);
    EXPECT_EQ(o->info.type, 8);
    EXPECT_EQ(o->info.warnAbove, 512u);
    EXPECT_EQ(o->modified, 1);
    EXPECT_TRUE(log.boxes.empty());
}

TEST_F(Properties, SwitchingObjectsAsksBeforeDiscarding) {
    ObjectRecord* o = addObject("ABC", 8, {256});
    ObjectFields f;
    fillObjectFields(o->info, &f);
    std::strcpy(f.description, "changed");
    log.answers = {2};  // "-&Yes": discard
    EXPECT_EQ(applyWorkingCopy(hb, o, f, true), APPLY_NOTHING);
    EXPECT_STREQ(o->info.description, "");
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].title, "Confirm");
    EXPECT_EQ(log.boxes[0].lines[0], "Discard changes to object?");
    EXPECT_EQ(applyWorkingCopy(hb, o, f, true), APPLY_CHANGED);  // "+&No" keeps them
    EXPECT_STREQ(o->info.description, "changed");
}

TEST_F(Properties, TypeListInDisplayOrder) {
    const uint8_t codes[TYPE_CHOICE_COUNT] = {0, 1, 2, 3, 4, 8, 5, 9, 6, 7};
    for (int i = 0; i < TYPE_CHOICE_COUNT; i++) EXPECT_EQ(TYPE_CHOICES[i].code, codes[i]) << TYPE_CHOICES[i].text;
    EXPECT_STREQ(TYPE_CHOICES[5].text, "Invest. fund");
    EXPECT_EQ(typeChoiceOfCode(9), 7);
    EXPECT_EQ(typeChoiceOfCode(200), 0);
}

TEST_F(Properties, UseAsDefaultWritesTheDefaultDescriptionOnly) {
    ObjectRecord* o = addObject("ABC", 8, {256});
    ObjectFields f;
    fillObjectFields(o->info, &f);
    std::strcpy(f.currency, "USD");
    std::strcpy(f.description, "not a default");
    f.significant = 4;
    f.decimalsShown = 3;
    storeFieldsAsDefault(hb, f);
    ObjectInfo d;
    configDefaultObject(hb->config, &d);
    EXPECT_STREQ(d.currency, "USD");
    EXPECT_STREQ(d.description, "");
    EXPECT_EQ(d.precisionBits, 15);
    EXPECT_EQ(d.decimalsShown, 3);
    EXPECT_EQ(hb->configChanged, 1);
    EXPECT_STREQ(o->info.currency, "");
    EXPECT_EQ(o->modified, 0);
}

TEST_F(Properties, DeleteOneOrAll) {
    ObjectRecord* a = addObject("A", 8, {});
    addObject("B", 8, {});
    addObject("C", 8, {});
    log.answers = {1};  // "-&Cancel"
    EXPECT_EQ(deleteObjectsAsked(hb, a), DELETE_NONE);
    EXPECT_EQ(log.boxes.back().lines[0], "Delete object(s) from memory?");
    EXPECT_EQ(log.boxes.back().buttons[2], " delete &All");
    EXPECT_EQ(deleteObjectsAsked(hb, a), DELETE_ONE);  // "+&Yes"
    EXPECT_EQ(s->find_object("A"), nullptr);
    EXPECT_NE(s->find_object("B"), nullptr);
    log.answers = {2};
    EXPECT_EQ(deleteObjectsAsked(hb, hb->objectList), DELETE_ALL);
    EXPECT_EQ(hb->objectList, nullptr);
}

}  // namespace
