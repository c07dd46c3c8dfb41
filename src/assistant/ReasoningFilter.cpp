/*
 * Strips thinking blocks from a raw model answer in a fixed order: first a leading block whose
 * opening tag is absent, then the blocks from their opening tags on, then a half-received opening
 * tag, and last the whitespace in front of the answer.
 */
#include "assistant/ReasoningFilter.h"

#include "assistant/Characters.h"

namespace tolva {
namespace {

const QString openTag = QStringLiteral("<think>");
const QString closeTag = QStringLiteral("</think>");

}  // namespace

QString withoutReasoning(const QString& raw, bool isComplete)
{
    QString text = raw;
    const qsizetype firstOpen = text.indexOf(openTag);
    const qsizetype firstClose = text.indexOf(closeTag);
    if (firstClose >= 0 && (firstOpen < 0 || firstClose < firstOpen))
        text.remove(0, firstClose + closeTag.size());

    // The search resumes at open, not past it, because the removal moves the following text to
    // that position.
    for (qsizetype open = text.indexOf(openTag); open >= 0; open = text.indexOf(openTag, open)) {
        const qsizetype close = text.indexOf(closeTag, open + openTag.size());
        if (close < 0) {
            text.truncate(open);
            break;
        }
        text.remove(open, close + closeTag.size() - open);
    }

    if (!isComplete) {
        // With an answer ending in "<th", length 3 matches and three characters are held back.
        for (qsizetype length = openTag.size() - 1; length > 0; --length) {
            if (text.endsWith(QStringView(openTag).left(length))) {
                text.chop(length);
                break;
            }
        }
    }
    // The answer after a thinking block starts with the line breaks that closed it.
    qsizetype start = 0;
    while (start < text.size() &&
           (characters::isSpace(text[start].unicode()) || characters::isNewline(text[start].unicode())))
        ++start;
    return start == 0 ? text : text.mid(start);
}

}  // namespace tolva
