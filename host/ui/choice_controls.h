// Radio groups (kind 13: the value is the index of the chosen item), check-box groups (kind
// 14: the value holds bit i for item i) and drop-down choice lists. A group shows its items one
// a line from (x, y), each `itemWidth` characters wide after its mark; the Alt letter of an
// item ("&") chooses it as a click does.
#pragma once
#include "module/list_control.h"

constexpr int CHOICE_RADIO_GROUP = 13;
constexpr int CHOICE_CHECK_GROUP = 14;
// ChoiceList flags bit: the list is a radio group rather than a drop-down list.
constexpr uint8_t CHOICE_FLAG_RADIO = 0x02;

// The group's value after choosing item i (radio: i; check box: bit i flipped).
int choiceGroupChoose(int kind, int value, int item);

void uiDrawChoiceGroup(int x, int y, int kind, int value, int itemWidth, int itemCount, const char* const* items);
// mode 1: only the pointer; any other: the pointer and the items' Alt letters.
int uiChoiceGroupEvent(int x, int y, int mode, int* value, int kind, int itemWidth, int itemCount,
                       const char* const* items);
void uiDrawChoiceButton(int x, int y);
// A press on the list's field or button drops the list down; a choice of another item (or,
// in a radio group, a click on another item) returns 2, otherwise 0.
int uiRadioEvent(ChoiceList* choice);
