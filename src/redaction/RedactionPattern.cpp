#include "redaction/RedactionPattern.h"

#include <algorithm>
#include <memory>

#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "pdf/FoldedText.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "pdf/PDFReadingText.h"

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

// Every non-overlapping match of a pattern over a text, in text order, as UTF-16 (start, length); a
// card number only when it passes the Luhn check.
std::vector<std::pair<int, int>> matchesOf(const CompiledPattern& c, const QString& text)
{
    std::vector<std::pair<int, int>> matches;
    const icu::UnicodeString view = unicodeView(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(c.regex->matcher(view, status));
    if (U_FAILURE(status) || !matcher)
        return matches;
    while (matcher->find(status) && U_SUCCESS(status)) {
        const int32_t start = matcher->start(status);
        const int32_t end = matcher->end(status);
        if (U_FAILURE(status))
            break;
        if (c.pattern == RedactionPattern::card &&
            !RedactionPattern::passesLuhnCheck(QStringView(text).mid(start, end - start)))
            continue;
        matches.emplace_back(start, end - start);
    }
    return matches;
}

// A page with its two readings.
struct PageReadings {
    std::shared_ptr<PDFPage> page;
    std::shared_ptr<const PDFPage::Text> text;
    PDFReadingText reading;
};

// The characters of a page that matches of one search took in the page text already.
using Coverage = std::vector<bool>;

void addPageTextMatch(const PageReadings& p, int location, int length, Coverage& covered,
                      std::vector<RedactionPattern::Match>& found)
{
    const auto characters = p.text->characters(location, length);
    if (!characters)
        return;
    const auto [first, count] = *characters;
    for (int c = first; c < first + count && c < int(covered.size()); ++c)
        covered[size_t(c)] = true;
    found.push_back({PDFSelection(p.page, first, count), p.text->string.mid(location, length)});
}

// A match of the reading along the baselines, unless the page text's matches cover it.
void addReadingMatch(const PageReadings& p, int location, int length, const Coverage& covered,
                     std::vector<RedactionPattern::Match>& found)
{
    const std::vector<int> characters = p.reading.characters(location, length);
    const bool isNew = std::any_of(characters.begin(), characters.end(),
                                   [&](int c) { return c < 0 || c >= int(covered.size()) || !covered[size_t(c)]; });
    if (!isNew)
        return;
    PDFSelection selection = p.reading.selection(p.page, location, length);
    if (!selection.isEmpty())
        found.push_back({std::move(selection), p.reading.string().mid(location, length)});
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

std::vector<RedactionPattern::Match> RedactionPattern::findMatches(const QString& phrase,
                                                                   const std::set<RedactionPattern>& patterns,
                                                                   const PDFDocument& document)
{
    const FoldedText query = FoldedText::fold(phrase.trimmed(), true, false);
    const std::vector<CompiledPattern> compiled = compile(patterns);
    std::vector<Match> found;
    if (query.text.isEmpty() && compiled.empty())
        return found;

    std::vector<PageReadings> pages;
    const int pageCount = document.pageCount();
    for (int index = 0; index < pageCount; ++index) {
        std::shared_ptr<PDFPage> page = document.page(index);
        if (!page)
            continue;
        std::shared_ptr<const PDFPage::Text> text = page->text();
        if (!text || text->string.isEmpty())
            continue;
        PDFReadingText reading = PDFReadingText::of(*page);
        pages.push_back({std::move(page), std::move(text), std::move(reading)});
    }

    // The phrase's selections come first, page by page.
    if (!query.text.isEmpty()) {
        for (const PageReadings& p : pages) {
            Coverage covered(p.text->characterCount());
            for (const auto& [location, length] : FoldedText::fold(p.text->string, true, false).find(query))
                addPageTextMatch(p, location, length, covered, found);
            for (const auto& [location, length] : FoldedText::fold(p.reading.string(), true, false).find(query))
                addReadingMatch(p, location, length, covered, found);
        }
    }
    for (const PageReadings& p : pages) {
        for (const CompiledPattern& c : compiled) {
            Coverage covered(p.text->characterCount());
            for (const auto& [start, length] : matchesOf(c, p.text->string))
                addPageTextMatch(p, start, length, covered, found);
            for (const auto& [start, length] : matchesOf(c, p.reading.string()))
                addReadingMatch(p, start, length, covered, found);
        }
    }
    return found;
}

QStringList RedactionPattern::findInText(const QString& phrase, const std::set<RedactionPattern>& patterns,
                                         const QString& text)
{
    QStringList found;
    const FoldedText query = FoldedText::fold(phrase.trimmed(), true, false);
    if (!query.text.isEmpty()) {
        for (const auto& [location, length] : FoldedText::fold(text, true, false).find(query))
            found << text.mid(location, length);
    }
    for (const CompiledPattern& c : compile(patterns)) {
        for (const auto& [start, length] : matchesOf(c, text))
            found << text.mid(start, length);
    }
    return found;
}

std::vector<PDFSelection> RedactionPattern::find(const QString& phrase, const std::set<RedactionPattern>& patterns,
                                                 const PDFDocument& document)
{
    std::vector<PDFSelection> selections;
    for (Match& match : findMatches(phrase, patterns, document))
        selections.push_back(std::move(match.selection));
    return selections;
}

Rect RedactionPattern::markingRect(const Rect& lineBounds)
{
    return lineBounds.insetBy(-0.5, -1);
}

std::vector<Rect> RedactionPattern::markingRects(const PDFSelection& line, const PDFPage& page)
{
    const Rect bounds = line.bounds(page);
    if (bounds.isNull())
        return {};
    std::vector<int> characters;
    double widest = 0, tallest = 0;
    for (const PDFSelection::Range& range : line.ranges()) {
        if (range.page.get() != &page)
            continue;
        for (int c = range.firstCharacter; c < range.firstCharacter + range.characterCount; ++c) {
            const Rect box = page.characterBounds(c);
            if (box.isNull())
                continue;
            characters.push_back(c);
            widest = std::max(widest, box.width());
            tallest = std::max(tallest, box.height());
        }
    }
    // A row across the page, or a column down it (a line turned a quarter), is one rectangle.
    constexpr double kRowSlack = 1.5;
    if (bounds.height() <= kRowSlack * tallest || bounds.width() <= kRowSlack * widest || characters.empty())
        return {markingRect(bounds)};
    // A slanted line: the upright box around a slanted letter's advance reaches far over its
    // neighbours, the box around its ink much less; that box covers the letter whole.
    std::vector<Rect> rects;
    for (const Rect& box : PDFReadingText::inkBoxes(page, characters))
        if (!box.isNull() && !box.isEmpty())
            rects.push_back(box);
    return rects;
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
                // A line of characters without boxes marks nothing; the engine is not asked to
                // clear a rectangle that is nowhere.
                for (const Rect& rect : markingRects(line, *page))
                    rects[index].push_back(rect);
            }
        }
    }
    return rects;
}

}  // namespace tolva
