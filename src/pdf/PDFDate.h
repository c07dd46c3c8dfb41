#pragma once

#include <optional>

#include <QDateTime>
#include <QString>

// Dates as PDF writes them in text strings: D:YYYYMMDDHHmmSSOHH'mm', used by the information
// dictionary and by annotations alike.
namespace tolva::PDFDate {

// The date a PDF date string names; every part after the year is optional, and so is the "D:".
// Only ASCII digits count. A date without a zone is read as local time: it is the time of the
// machine that wrote it, which is all a reader can assume. None when the text is no such date.
std::optional<QDateTime> parse(const QString& text);

// `value` as a PDF date string with its offset from UTC ("Z" for a UTC date).
QString format(const QDateTime& value);

}  // namespace tolva::PDFDate
