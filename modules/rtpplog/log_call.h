// One call of the log window: the host, the window and its view, the window's layout and
// the log's path. The view's 16-bit line count and top line hold the whole log as long as it
// has at most 65535 records; a longer log is shown from its last 65535 records on, and the
// window works with record numbers counted from that base.
#pragma once
#include <cstdint>

#include "module/dos_types.h"
#include "module/host_block.h"
#include "module/view_codecs.h"
#include "rtpplog/log_line.h"

// The top margin of the text and of the vertical bar is the caption with its rule; the
// position text runs from half a character width to nine character widths from the left edge.
constexpr int LOG_POSITION_RIGHT_CHARS = 9;
constexpr uint32_t LOG_VIEW_MAX_LINES = 65535;

struct LogLayout {
    int clientTop;  // first row below the caption and its rule
    int textLeft, textTop, textRight, textBottom;
    int lineHeight;
    int rows, columns;
    int barBand, bottomBand;                   // thickness of the vertical and horizontal bars
    int vbarX, vbarTop, vbarBottom;            // the vertical bar's band
    int hbarLeft, hbarRight, hbarY;            // the horizontal bar's band
    int positionLeft, positionRight;           // the position text's place in the bottom band
};

struct LayoutMetrics {
    int charWidth, charHeight, lineSpacing, rightBand, bottomBand;
};

LayoutMetrics layoutMetrics(const HostBlock* hb);
LogLayout logLayout(const LayoutMetrics& m, const WindowRect& r);

// The view's counting: whole records of the length seen, the base of a longer log, the
// absolute top record.
uint32_t viewRecordCount(const LogView& v);
uint32_t viewBase(uint32_t count);
uint32_t viewTop(const LogView& v);
void setViewTop(LogView* v, uint32_t top);
// A new file length: the counts follow it and the top record stays the same record.
void setViewLength(LogView* v, int32_t length);
// The top record as drawing uses it: at the end with "Lock to last", else kept on the lines.
uint32_t shownTop(const LogView& v, int rows);
// The column offset kept within 0 to 140 - columns.
int shownColumn(const LogView& v, int columns);

struct LogCall {
    HostBlock* hb;
    const HostServices* s;
    WindowRecord* window;
    LogView* view;
    LogLayout layout;
    LogLineFormat format;
    char path[DOS_MAXPATH];
};

// The call for the current window record; false when it has no view.
bool beginLogCall(HostBlock* hb, LogCall* c);
bool windowIsActive(const LogCall& c);
