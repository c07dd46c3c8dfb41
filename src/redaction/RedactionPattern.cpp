#include "redaction/RedactionPattern.h"

#include <memory>

#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"

namespace tolva {
namespace {

// Every digit counts, separators and anything else do not (ICU's \d, and so a card match, admits
// every decimal digit, not only ASCII ones).
std::vector<int> digitValues(QStringView text)
{
    std::vector<int> digits;
    for (const char32_t c : text.toUcs4()) {
        const int32_t value = u_charDigitValue(UChar32(c));
        if (value >= 0)
            digits.push_back(value);
    }
    return digits;
}

// A read-only ICU view of a page's text; the QString must outlive it.
icu::UnicodeString unicodeView(const QString& text)
{
    return icu::UnicodeString(false, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

struct CompiledPattern {
    RedactionPattern pattern;
    std::unique_ptr<icu::RegexPattern> regex;
};

std::vector<CompiledPattern> compile(const std::set<RedactionPattern>& patterns)
{
    std::vector<CompiledPattern> compiled;
    for (const RedactionPattern pattern : patterns) {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where{};
        std::unique_ptr<icu::RegexPattern> regex(icu::RegexPattern::compile(icu::UnicodeString(pattern.expression()),
                                                                            UREGEX_CASE_INSENSITIVE, where, status));
        // None of ours fails to compile; one that did would find nothing rather than stop the search.
        if (U_SUCCESS(status) && regex)
            compiled.push_back({pattern, std::move(regex)});
    }
    return compiled;
}

}  // namespace

const char16_t* RedactionPattern::expression() const
{
    switch (value_) {
    case email:
        return uR"([A-Z0-9._%+-]+@[A-Z0-9.-]+\.[A-Z]{2,})";
    case phone:
        return uR"((?<!\d)(?:\+?\d{1,3}[ .-]?)?(?:\(\d{2,4}\)|\d{2,4})[ .-]?\d{3,4}[ .-]?\d{3,4}(?!\d))";
    case card:
        return uR"((?<!\d)(?:\d[ -]?){13,19}(?!\d))";
    case ssn:
        return uR"((?<!\d)\d{3}-\d{2}-\d{4}(?!\d))";
    case date:
        return uR"(\b(?:\d{1,2}[/.-]\d{1,2}[/.-]\d{2,4}|(?:Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)[a-z]*\.? \d{1,2},? \d{4})\b)";
    }
    return u"";
}

bool RedactionPattern::passesLuhnCheck(QStringView text)
{
    const std::vector<int> digits = digitValues(text);
    if (digits.size() <= 12)
        return false;
    int sum = 0;
    int position = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, ++position) {
        int value = *it;
        if (position % 2 == 1) {
            value *= 2;
            if (value > 9)
                value -= 9;
        }
        sum += value;
    }
    return sum % 10 == 0;
}

std::vector<PDFSelection> RedactionPattern::find(const QString& phrase, const std::set<RedactionPattern>& patterns,
                                                 const PDFDocument& document)
{
    std::vector<PDFSelection> found;
    const QString trimmed = phrase.trimmed();
    if (!trimmed.isEmpty())
        found = document.find(trimmed,
                              PDFDocument::FindOptions{.caseInsensitive = true, .diacriticInsensitive = false});

    const std::vector<CompiledPattern> compiled = compile(patterns);
    if (compiled.empty())
        return found;
    const int pageCount = document.pageCount();
    for (int index = 0; index < pageCount; ++index) {
        const std::shared_ptr<PDFPage> page = document.page(index);
        if (!page)
            continue;
        const std::shared_ptr<const PDFPage::Text> text = page->text();
        if (!text || text->string.isEmpty())
            continue;
        const icu::UnicodeString view = unicodeView(text->string);
        for (const CompiledPattern& c : compiled) {
            UErrorCode status = U_ZERO_ERROR;
            std::unique_ptr<icu::RegexMatcher> matcher(c.regex->matcher(view, status));
            if (U_FAILURE(status) || !matcher)
                continue;
            while (matcher->find(status) && U_SUCCESS(status)) {
                const int32_t start = matcher->start(status);
                const int32_t end = matcher->end(status);
                if (U_FAILURE(status))
                    break;
                if (c.pattern == card && !passesLuhnCheck(QStringView(text->string).mid(start, end - start)))
                    continue;
                if (std::optional<PDFSelection> selection = page->selection(start, end - start))
                    found.push_back(std::move(*selection));
            }
        }
    }
    return found;
}

Rect RedactionPattern::markingRect(const Rect& lineBounds)
{
    return lineBounds.insetBy(-0.5, -1);
}

std::map<int, std::vector<Rect>> RedactionPattern::rectsByPage(const std::vector<PDFSelection>& selections,
                                                               const PDFDocument& document)
{
    std::map<int, std::vector<Rect>> rects;
    for (const PDFSelection& selection : selections) {
        for (const PDFSelection& line : selection.selectionsByLine()) {
            for (const std::shared_ptr<PDFPage>& page : line.pages()) {
                const int index = document.indexOf(page);
                if (index == PDFDocument::notFound)
                    continue;
                const Rect rect = markingRect(line.bounds(*page));
                // A line of characters without boxes marks nothing; the engine is not asked to
                // clear a rectangle that is nowhere.
                if (!rect.isNull())
                    rects[index].push_back(rect);
            }
        }
    }
    return rects;
}

}  // namespace tolva
