// The editor's own texts: menu items, headings, the window without data and its message boxes.
#pragma once
#include "module/menu_texts.h"
#include "module/window_texts.h"

inline constexpr char TEXT_MENU_HEAD[] = " Editor";
inline constexpr char TEXT_SHOW_LABELS[] = "Show date labels";
inline constexpr char TEXT_HIDE_LABELS[] = "Hide date labels";
inline constexpr char TEXT_GOTO_TODAY[] = "Goto today";
inline constexpr char TEXT_EXTEND[] = "Extend with 5 days";
inline constexpr char TEXT_SPLIT[] = "Split price...";

inline constexpr char TEXT_LABEL_HEADING[] = "Date label";
inline constexpr char TEXT_NO_MEMORY_TO_DISPLAY[] = "Not enough memory to display object";
inline constexpr char TEXT_OUTSIDE_DATA[] = "-";
inline constexpr char TEXT_NA[] = "N/A";
inline constexpr char TEXT_NT[] = "N/T";

inline constexpr char TEXT_CHOICE_EMPTY[] = "Empty";
inline constexpr char TEXT_CHOICE_NT[] = "No trading    (N/T)";
inline constexpr char TEXT_CHOICE_NA[] = "Not available (N/A)";

inline constexpr char TITLE_MESSAGE[] = "Message";
inline constexpr char TITLE_WARNING[] = "Warning";
inline constexpr char BUTTON_OK[] = "|&Ok";
inline constexpr char BUTTON_NO[] = "-&No";
inline constexpr char BUTTON_YES[] = "+&Yes";
inline constexpr char TEXT_NOT_ALLOWED[] = "Operation not allowed.";
inline constexpr char TEXT_END_NOT_IN_MEMORY[] = "End of object isn't in memory.";
inline constexpr char TEXT_END_OF_TIME_BASE[] = "End of time base reached.";
inline constexpr char TEXT_NO_MEMORY_EXTEND[] = "Not enough memory to extend object.";
inline constexpr char TEXT_NO_MEMORY_LABEL[] = "Not enough memory for datelabel.";
inline constexpr char TEXT_ABNORMAL[] = "This price is abnormal ";
inline constexpr char TEXT_HIGHER[] = "higher";
inline constexpr char TEXT_LOWER[] = "lower";
inline constexpr char TEXT_ACCEPT[] = "Accept new entered price?";
inline constexpr char TEXT_BELOW[] = "This price is below ";
inline constexpr char TEXT_ABOVE[] = "This price is above ";

inline constexpr char TEXT_SPLITFACTOR[] = "Splitfactor:";
inline constexpr char TEXT_OBJECT[] = "Object:";
inline constexpr char TEXT_PERIOD[] = "Period";
inline constexpr char TEXT_LENGTH[] = "Length:";
inline constexpr char TEXT_BEGIN_DATE[] = "Begin date:";
inline constexpr char TEXT_END_DATE[] = "End date  :";
inline constexpr char BUTTON_SPLIT[] = "&Split";
inline constexpr char BUTTON_CANCEL[] = "&Cancel";
