/*
 * Packs a colour into one number, red in the lowest byte, and unpacks it, ignoring higher bits.
 */
#include "controls/colors.h"

namespace controls {

QColor colorFromNumber(long number)
{
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

long colorNumber(const QColor& c)
{
    return long(c.red()) | (long(c.green()) << 8) | (long(c.blue()) << 16);
}

} // namespace controls
