/*
 * Turns a byte count into short text in the user's language and number format, in decimal units
 * where 1 kB is 1000 bytes. Counts below 1000 are written out exactly; larger ones climb the unit
 * table.
 */
#include "session/ByteCountText.h"

#include <array>
#include <cmath>

#include <QCoreApplication>
#include <QLocale>

namespace tolva {

QString byteCountText(int64_t bytes)
{
    const QLocale locale;
    if (bytes == 1)
        return QCoreApplication::translate("ByteCount", "1 byte");
    if (bytes < 1000)
        return QCoreApplication::translate("ByteCount", "%1 bytes").arg(locale.toString(qlonglong(bytes)));
    struct Unit {
        const char* name;
        int decimals;
    };
    static constexpr std::array<Unit, 4> units{{
        {QT_TRANSLATE_NOOP("ByteCount", "%1 kB"), 0},
        {QT_TRANSLATE_NOOP("ByteCount", "%1 MB"), 1},
        {QT_TRANSLATE_NOOP("ByteCount", "%1 GB"), 2},
        {QT_TRANSLATE_NOOP("ByteCount", "%1 TB"), 2},
    }};
    double value = double(bytes) / 1000;
    size_t unit = 0;
    // The next unit up once the figure would round to a thousand ("1.0 MB", not "1000 kB").
    const auto rounded = [](double v, int decimals) {
        const double scale = std::pow(10.0, decimals);
        return std::round(v * scale) / scale;
    };
    // 999,600 bytes are 999.6 kB, which would round to 1000, so they become 0.9996 MB and show as
    // 1.0 MB; 999,400 stay 999 kB. The last unit has no successor, so its figure may pass 1000.
    while (unit + 1 < units.size() && rounded(value, units[unit].decimals) >= 1000) {
        value /= 1000;
        ++unit;
    }
    return QCoreApplication::translate("ByteCount", units[unit].name)
        .arg(locale.toString(value, 'f', units[unit].decimals));
}

}  // namespace tolva
