/*
 * Turns an answer's text into trimmed lines and a line into styled runs. Text is cut at line
 * breaks, each piece is trimmed, and what is left is checked for a list marker, which is removed
 * and remembered as a flag. Styling is a separate step on one line: the citations are rewritten
 * first, because the links they become are Markdown that the parser then has to read. The one
 * piece of shared state is the marker pattern, compiled on first use; without it, lines simply
 * keep their markers.
 */
#include "assistant/AnswerText.h"

#include <memory>

#include <unicode/regex.h>

#include "assistant/Citations.h"

namespace tolva::answerText {
namespace {

// A list marker at the start of a line, with the white space after it: "-", "*", "•" or a number
// with "." or ")".
const icu::RegexPattern* listMarker()
{
    // Compiled once, on the first call; a failed compilation stays null, so callers must check the
    // result.
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UParseError parseError;
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexPattern> compiled(
            icu::RegexPattern::compile(icu::UnicodeString(u"^([-*•]|\\d+[.)])\\s+"), 0, parseError, status));
        if (U_FAILURE(status))
            compiled.reset();
        return compiled;
    }();
    return pattern.get();
}

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x0A:    // line feed
    case 0x0B:    // line tabulation
    case 0x0C:    // form feed
    case 0x0D:    // carriage return
    case 0x85:    // next line
    case 0x2028:  // line separator
    case 0x2029:  // paragraph separator
        return true;
    default:
        return false;
    }
}

bool isSpaceOrTab(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimmedSpacesAndTabs(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isSpaceOrTab(text[start]))
        ++start;
    while (end > start && isSpaceOrTab(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

Line lineOf(const QString& piece)
{
    const icu::RegexPattern* pattern = listMarker();
    if (!pattern)
        return Line{false, piece};
    const icu::UnicodeString text(reinterpret_cast<const char16_t*>(piece.utf16()), int32_t(piece.size()));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
    // lookingAt matches at the start without needing the whole line. "3. Total" matches "3. ",
    // ends at 3 and leaves "Total"; a lone "-" has no white space after it and stays plain text.
    if (U_FAILURE(status) || !matcher->lookingAt(status) || U_FAILURE(status))
        return Line{false, piece};
    const int32_t end = matcher->end(status);
    if (U_FAILURE(status))
        return Line{false, piece};
    return Line{true, piece.mid(end)};
}

}  // namespace

std::vector<Line> lines(const QString& text)
{
    std::vector<Line> result;
    qsizetype start = 0;
    // Runs one step past the last character so that the final line is closed too. "a\r\nb" is cut
    // at both breaks, and the empty piece between them is dropped.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text[i]))
            continue;
        const QString piece = trimmedSpacesAndTabs(text.mid(start, i - start));
        if (!piece.isEmpty())
            result.push_back(lineOf(piece));
        start = i + 1;
    }
    return result;
}

std::vector<markdown::Run> styledLine(const QString& line, int pageCount)
{
    const QString rewritten = citations::withPageLinks(citations::withoutBareReferences(line), pageCount);
    if (auto runs = markdown::parseInline(rewritten))
        return std::move(*runs);
    return {markdown::Run{rewritten}};
}

}  // namespace tolva::answerText
