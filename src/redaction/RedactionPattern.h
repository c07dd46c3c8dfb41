#pragma once

// The five kinds of personal data that redaction finds by itself, the search that turns a phrase
// and a set of them into selections over a whole document, and the rectangles per page that those
// selections mark. Nothing here holds state or changes a document: Find & Mark marks what `find`
// returns, and the whole-file redaction hands `rectsByPage` to the engine.
//
// The expressions are ICU's, matched case-insensitively over each page's UTF-16 text, so that a
// match range goes back to the page unchanged to make its selection.

#include <map>
#include <set>
#include <vector>

#include <QString>
#include <QStringList>

#include "engine/Geometry.h"
#include "pdf/PDFSelection.h"
#include "preferences/TextEnum.h"

namespace tolva {

class PDFDocument;
class PDFPage;

// One kind of personal data. Declared in the order in which Find & Mark lists them; a case's text
// value is its name, and sets of patterns are ordinary sets of it.
class RedactionPattern {
public:
    enum Value { email, phone, card, ssn, date };

    constexpr RedactionPattern(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // The ICU expression, compiled with case-insensitive matching and no other option.
    const char16_t* expression() const;

    // Whether the decimal digits of `text` (every other character ignored) pass the Luhn check: at
    // least 13 of them, every second one from the right doubled (less 9 above 9), the sum a multiple
    // of 10.
    static bool passesLuhnCheck(QStringView text);

    // One thing found: where it stands, and its text as it reads on the page.
    struct Match {
        PDFSelection selection;
        QString text;
    };

    // Every occurrence of the phrase (trimmed of white space and line breaks; not searched when
    // nothing is left), case-insensitively but not ignoring accents, a run of white space matching
    // any run, in document order; then, page by page and pattern by pattern, every match of the
    // chosen patterns (a card number only when it passes the Luhn check). Each page is searched
    // twice: in its page text, and read along the baseline of each of its lines (PDFReadingText),
    // so that a line set at any angle, or glyph by glyph, is found as it reads; what the second
    // reading finds is added when the first did not cover it already. Nothing else is merged: the
    // phrase and a pattern, or two patterns, may give overlapping selections. Every selection lies
    // on a page of `document`; an empty list means nothing was found.
    static std::vector<Match> findMatches(const QString& phrase, const std::set<RedactionPattern>& patterns,
                                          const PDFDocument& document);
    // The same search in a text that stands on no page (a bookmark title, an attached file): what
    // the phrase matches, then what each pattern matches, each as it stands in the text.
    static QStringList findInText(const QString& phrase, const std::set<RedactionPattern>& patterns,
                                  const QString& text);
    // The selections of findMatches.
    static std::vector<PDFSelection> find(const QString& phrase, const std::set<RedactionPattern>& patterns,
                                          const PDFDocument& document);

    // The rectangle that marks one line of a selection on a page: the line's bounds grown by 0.5 pt
    // to the left and right and by 1 pt at the top and bottom, in page space. The null rectangle for
    // a line without bounds.
    static Rect markingRect(const Rect& lineBounds);
    // The rectangles that mark one line of a selection (selectionsByLine) on a page: the marking
    // rectangle of its bounds when its characters stand in a row across or down the page, else (a
    // slanted line) the box around each character's ink, so that the marks cover no more than the
    // line. None for a line without bounds.
    static std::vector<Rect> markingRects(const PDFSelection& line, const PDFPage& page);

    // The marking rectangles of every line of every selection, by 0-based page index, in the order of
    // the selections and their lines; pages that `document` does not hold give none, and so do lines
    // without bounds. Nothing is merged or dropped as a duplicate.
    static std::map<int, std::vector<Rect>> rectsByPage(const std::vector<PDFSelection>& selections,
                                                        const PDFDocument& document);

private:
    Value value_;
};

template <>
struct TextEnumTraits<RedactionPattern> {
    static constexpr const char* context = "RedactionPattern";
    static constexpr std::array<TextEnumCase<RedactionPattern>, 5> cases{{
        {RedactionPattern::email, "email", QT_TRANSLATE_NOOP("RedactionPattern", "Email addresses")},
        {RedactionPattern::phone, "phone", QT_TRANSLATE_NOOP("RedactionPattern", "Phone numbers")},
        {RedactionPattern::card, "card", QT_TRANSLATE_NOOP("RedactionPattern", "Card numbers")},
        {RedactionPattern::ssn, "ssn", QT_TRANSLATE_NOOP("RedactionPattern", "US Social Security numbers")},
        {RedactionPattern::date, "date", QT_TRANSLATE_NOOP("RedactionPattern", "Dates")},
    }};
};

}  // namespace tolva
