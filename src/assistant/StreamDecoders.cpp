/*
 * Turns byte pieces into whole server-sent events or JSON lines. Both decoders append each piece
 * to a buffer, hand out what a line end completes and keep the remainder for the next feed; finish
 * then flushes that remainder and empties the buffer. Event data also builds up across lines and
 * feeds until a blank line ends the event.
 */
#include "assistant/StreamDecoders.h"

namespace tolva {

std::vector<QByteArray> ServerSentEvents::feed(const QByteArray& bytes)
{
    buffer_.append(bytes);
    std::vector<QByteArray> events;
    qsizetype start = 0;
    for (qsizetype i = 0; i < buffer_.size(); ++i) {
        const char c = buffer_[i];
        if (c != '\n' && c != '\r')
            continue;
        if (c == '\r') {
            // A CR at the very end may be the first half of CR LF: wait for the next piece.
            if (i + 1 == buffer_.size())
                break;
            takeLine(buffer_.mid(start, i - start), events);
            if (buffer_[i + 1] == '\n')
                ++i;
        } else {
            takeLine(buffer_.mid(start, i - start), events);
        }
        start = i + 1;
    }
    buffer_.remove(0, start);
    return events;
}

std::vector<QByteArray> ServerSentEvents::finish()
{
    std::vector<QByteArray> events;
    // A CR held back by feed was a line end after all; without the chop it would stay in the last
    // line.
    if (buffer_.endsWith('\r'))
        buffer_.chop(1);
    if (!buffer_.isEmpty())
        takeLine(buffer_, events);
    buffer_.clear();
    // The empty line acts as the blank line that ends an event, so pending data is pushed and
    // hasData_ reset.
    takeLine({}, events);
    return events;
}

void ServerSentEvents::takeLine(const QByteArray& line, std::vector<QByteArray>& events)
{
    if (line.isEmpty()) {
        if (hasData_)
            events.push_back(data_);
        data_.clear();
        hasData_ = false;
        return;
    }
    if (line.startsWith(':'))
        return;
    const qsizetype colon = line.indexOf(':');
    const QByteArray field = colon < 0 ? line : line.left(colon);
    if (field != "data")
        return;
    QByteArray value = colon < 0 ? QByteArray() : line.mid(colon + 1);
    if (value.startsWith(' '))
        value.remove(0, 1);
    // The flag is tested, not data_ itself, so "data:" followed by "data:x" gives a line feed and
    // then "x".
    if (hasData_)
        data_.append('\n');
    data_.append(value);
    hasData_ = true;
}

std::vector<QByteArray> JsonLines::feed(const QByteArray& bytes)
{
    buffer_.append(bytes);
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype end = buffer_.indexOf('\n'); end >= 0; end = buffer_.indexOf('\n', start)) {
        const QByteArray line = buffer_.mid(start, end - start).trimmed();
        if (!line.isEmpty())
            lines.push_back(line);
        start = end + 1;
    }
    buffer_.remove(0, start);
    return lines;
}

std::vector<QByteArray> JsonLines::finish()
{
    std::vector<QByteArray> lines;
    const QByteArray line = buffer_.trimmed();
    if (!line.isEmpty())
        lines.push_back(line);
    buffer_.clear();
    return lines;
}

}  // namespace tolva
