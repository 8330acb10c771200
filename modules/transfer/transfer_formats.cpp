#include "transfer/transfer_formats.h"

namespace {
const FormatInfo FORMATS[FORMAT_COUNT] = {
    {"&Beurs", "Beurs", "*.K??", ".K??"},
    {"ChartPro", "ChartPro", "*.PRO", ".PRO"},
    {"Comma text", "Comma text", "*.TXT", ".TXT"},
};
}  // namespace

const FormatInfo& formatInfo(TransferFormat format) {
    return FORMATS[format >= 0 && format < FORMAT_COUNT ? format : FORMAT_COMMA_TEXT];
}
