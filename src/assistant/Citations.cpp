/*
 * Finds page citations in an answer with ICU regular expressions, and rewrites a line so that they
 * become links or so that bare numbers disappear. The patterns are compiled on first use and kept
 * for the life of the program, while a matcher is made for each call. Text crosses from Qt to ICU
 * and back at the edges of each function. An ICU failure never loses text: the rewriting functions
 * then return the line they were given.
 */
#include "assistant/Citations.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

#include <unicode/regex.h>

#include "session/Navigation.h"

namespace tolva::citations {
namespace {

// ICU, not Qt: citations are matched with ICU's regular expressions over the UTF-16 text.
std::unique_ptr<icu::RegexPattern> compiled(const char16_t* expression)
{
    UParseError parseError;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> pattern(
        icu::RegexPattern::compile(icu::UnicodeString(expression), 0, parseError, status));
    if (U_FAILURE(status))
        pattern.reset();
    return pattern;
}

// A citation of one page or a pair of pages, the first number in group 1.
const icu::RegexPattern* citationPattern()
{
    // ICU's \d also accepts decimal digits of other scripts, which is why the captured number
    // still goes through readDecimal, where they are refused.
    static const std::unique_ptr<icu::RegexPattern> pattern = compiled(
        u"\\[p(?:p)?\\.\\s*(\\d+)(?:\\s*[-–,]\\s*(\\d+))?\\]");
    return pattern.get();
}

// A citation as a link is written: any white space before it, the first number in group 1 and the
// rest of the title up to the closing bracket in group 2.
const icu::RegexPattern* linkPattern()
{
    // In " [pp. 7-9]", group 1 is "7" and group 2 is "-9"; the leading space belongs to the match,
    // so the replacement has to supply its own.
    static const std::unique_ptr<icu::RegexPattern> pattern = compiled(u"\\s?\\[p(?:p)?\\.\\s*(\\d+)([^\\]]*)\\]");
    return pattern.get();
}

// A bare numeric reference: "[3]", "[2, 5]", "[4–6]".
const icu::RegexPattern* bareReferencePattern()
{
    // A digit must follow the opening bracket, so "[p. 3]" is not matched and page citations
    // survive.
    static const std::unique_ptr<icu::RegexPattern> pattern = compiled(u"\\s?\\[\\d+(?:\\s*[,–-]\\s*\\d+)*\\]");
    return pattern.get();
}

// A decimal integer of ASCII digits that fits a signed 64-bit integer.
std::optional<qint64> readDecimal(const icu::UnicodeString& digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (int32_t i = 0; i < digits.length(); ++i) {
        const char16_t c = digits.charAt(i);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        // Tested before multiplying, since signed overflow is undefined. After 922337203685477580
        // a 7 still fits and gives the largest value, while for an 8 the limit drops to
        // 922337203685477579 and the number is refused.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

icu::UnicodeString unicode(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

QString qt(const icu::UnicodeString& text)
{
    // The length is passed along because ICU's buffer need not end with a null.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

bool isInDocument(std::optional<qint64> page, int pageCount)
{
    return page && *page >= 1 && *page <= pageCount;
}

}  // namespace

std::vector<qint64> citedPages(const QString& answer)
{
    std::vector<qint64> pages;
    const icu::RegexPattern* pattern = citationPattern();
    if (!pattern)
        return pages;
    const icu::UnicodeString text = unicode(answer);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
    if (U_FAILURE(status))
        return pages;
    // The same status runs through all the ICU calls; once it holds a failure, later calls do
    // nothing and the loop ends.
    while (matcher->find(status) && U_SUCCESS(status)) {
        const std::optional<qint64> page = readDecimal(matcher->group(1, status));
        // A linear search instead of a set keeps the order of first appearance.
        if (page && std::find(pages.begin(), pages.end(), *page) == pages.end())
            pages.push_back(*page);
    }
    return pages;
}

std::vector<qint64> citedPages(const QString& answer, int pageCount)
{
    std::vector<qint64> pages = citedPages(answer);
    std::erase_if(pages, [pageCount](qint64 page) { return !isInDocument(page, pageCount); });
    return pages;
}

QString withPageLinks(const QString& line, int pageCount)
{
    const icu::RegexPattern* pattern = linkPattern();
    if (!pattern)
        return line;
    const icu::UnicodeString text = unicode(line);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
    if (U_FAILURE(status))
        return line;
    QString result;
    // Everything before this offset is already in the result.
    int32_t copied = 0;
    while (matcher->find(status) && U_SUCCESS(status)) {
        const icu::UnicodeString number = matcher->group(1, status);
        // The offset stays put here, so the skipped citation is copied as plain text along with
        // what surrounds it.
        if (!isInDocument(readDecimal(number), pageCount))
            continue;
        const int32_t start = matcher->start(status);
        result += qt(text.tempSubStringBetween(copied, start));
        const QString page = qt(number);
        // With ten pages, "See [pp. 7-9]." matches from 3 to 13: "See" is copied, " [p. 7-9]" and
        // its link to page 7 follow, and the final "." is added after the loop.
        result += QStringLiteral(" [p. ") + page + qt(matcher->group(2, status)) + QStringLiteral("](") +
                  QLatin1String(Navigation::pageLinkScheme) + QStringLiteral("://") + page + u')';
        copied = matcher->end(status);
    }
    // A failure halfway gives the untouched line, not a half-rewritten one.
    if (U_FAILURE(status))
        return line;
    result += qt(text.tempSubStringBetween(copied));
    return result;
}

QString withoutBareReferences(const QString& line)
{
    const icu::RegexPattern* pattern = bareReferencePattern();
    if (!pattern)
        return line;
    const icu::UnicodeString text = unicode(line);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
    if (U_FAILURE(status))
        return line;
    // The white space before a reference goes with it, so "As in [3], it" becomes "As in, it".
    const icu::UnicodeString result = matcher->replaceAll(icu::UnicodeString(), status);
    return U_FAILURE(status) ? line : qt(result);
}

}  // namespace tolva::citations
