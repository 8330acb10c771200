#include "portfolio/amount_text.h"

#include "objfile/extended_real.h"

char* formatAmount(RealFormatter format, long double value, int decimals, char buffer[AMOUNT_TEXT_SIZE]) {
    uint8_t real[EXTENDED_REAL_SIZE];
    encodeExtendedReal(value, real);
    buffer[0] = 0;
    return format(real, decimals, buffer);
}
