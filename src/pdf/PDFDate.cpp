/*
 * Converts PDF date strings to QDateTime with one regular expression and a default for each
 * missing part, and writes a QDateTime back with its zone.
 */
#include "pdf/PDFDate.h"

#include <cstdlib>

#include <QRegularExpression>

namespace tolva::PDFDate {

std::optional<QDateTime> parse(const QString& text)
{
    // D:YYYYMMDDHHmmSSOHH'mm' with every part after the year optional. Many writers put "00'00'"
    // after a "Z", LibreOffice a lone "'"; it says nothing more.
    static const QRegularExpression pattern(QStringLiteral(
        "^(?:D:)?([0-9]{4})([0-9]{2})?([0-9]{2})?([0-9]{2})?([0-9]{2})?([0-9]{2})?\\s*"
        "(?:([Zz])(?:'|00'?(?:00)?'?)?|([+\\-])([0-9]{2})'?([0-9]{2})?'?)?\\s*$"));
    const auto m = pattern.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // A missing month or day becomes 1 and a missing time part 0, so "D:2024" is midnight on 1
    // January 2024.
    auto part = [&](int n, int fallback) { return m.captured(n).isEmpty() ? fallback : m.captured(n).toInt(); };
    const QDate date(part(1, 1), part(2, 1), part(3, 1));
    const QTime time(part(4, 0), part(5, 0), part(6, 0));
    // The pattern checks only digits; a month 13 or an hour 25 is turned away here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    QDateTime result;
    if (!m.captured(8).isEmpty()) {
        // "+05'30'" gives 5 * 3600 + 30 * 60 = 19800 seconds, "-05'30'" the same below zero.
        const int seconds = (part(9, 0) * 3600 + part(10, 0) * 60) * (m.captured(8) == u"-" ? -1 : 1);
        result = QDateTime(date, time, Qt::OffsetFromUTC, seconds);
    } else if (!m.captured(7).isEmpty()) {
        result = QDateTime(date, time, Qt::UTC);
    } else {
        result = QDateTime(date, time, Qt::LocalTime);
    }
    if (!result.isValid())
        return std::nullopt;
    return result;
}

QString format(const QDateTime& value)
{
    QString out = QStringLiteral("D:") + value.toString(QStringLiteral("yyyyMMddHHmmss"));
    if (value.timeSpec() == Qt::UTC)
        return out + u'Z';
    const int minutes = std::abs(value.offsetFromUtc()) / 60;
    out += value.offsetFromUtc() < 0 ? u'-' : u'+';
    // The sign is already written, so the parts come from the absolute value: -12600 seconds are
    // 210 minutes, written -03'30'.
    out += QStringLiteral("%1'%2'").arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
    return out;
}

}  // namespace tolva::PDFDate
