/*
 * Rebuilds the reading order of a page from where its glyphs stand instead of from the order
 * PDFium gives them. The glyphs are read under the engine lock, grouped by baseline angle, sorted
 * across that angle into lines and along it into words, and written out as a string. Two arrays
 * run parallel to the string, so that a range found in it leads back to page characters, and a
 * redaction mark can be tested against the box behind each unit. The readings of ranges and marks
 * work on these arrays alone and need no engine call for the text.
 */
#include "pdf/PDFReadingText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fpdf_edit.h>
#include <fpdf_text.h>

#include "engine/Redaction.h"
#include "pdf/PDFPage.h"
#include "pdf/internal/PDFiumAccess.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumPage.h"

namespace tolva {
namespace {

// Baselines that differ by less than this (degrees) run the same way.
constexpr double kSameDirection = 2;
// Characters whose baselines lie closer than this share of their size stand on one line.
constexpr double kSameBaseline = 0.35;
// A gap wider than this share of the size is a word space, unless the line's letters stand that
// far apart anyway (spaced-out text): then it must be twice their usual gap.
constexpr double kWordSpace = 0.2;
// A gap wider than this share of the size breaks the line off (a gutter between columns).
constexpr double kBreakOff = 2.5;

// One printed character with its measures in page space. The fields along and across stay 0 until
// `of` has chosen the glyph's direction, because they are measured on the direction's angle and
// not on the glyph's own.
struct Glyph {
    int character = 0;  // index of the page text
    QString text;
    Point origin;
    Rect box;          // tight
    double angle = 0;  // of the baseline, radians
    double size = 0;   // the em, in page space
    double advance = 0;
    double along = 0;   // origin on the baseline's direction
    double across = 0;  // origin on its normal
};

// Folds the difference to the shorter way round, so that angles on either side of the half turn
// count as close: 179.5 and -179.5 degrees differ by 359, which becomes 1.
double degreesApart(double a, double b)
{
    double d = std::fmod(std::abs(a - b) * 180 / std::numbers::pi, 360);
    return d > 180 ? 360 - d : d;
}

// The width of a rectangle's shadow on the direction (cos, sin).
double extentAlong(const Rect& box, double c, double s)
{
    if (box.isNull())
        return 0;
    const double xs[] = {box.minX(), box.maxX()};
    const double ys[] = {box.minY(), box.maxY()};
    // All four corners are projected, since which of them lie outermost depends on the direction.
    // A box 10 wide and 4 high gives 10 on (1, 0) and 4 on (0, 1).
    double lo = INFINITY, hi = -INFINITY;
    for (double x : xs)
        for (double y : ys) {
            lo = std::min(lo, x * c + y * s);
            hi = std::max(hi, x * c + y * s);
        }
    return hi - lo;
}

// Glyphs come in page text order, but their indexes may have gaps: generated characters, line
// breaks, characters without text and those without an origin are skipped. The result is empty
// when the text page does not load.
std::vector<Glyph> readGlyphs(const PDFPage& page)
{
    std::vector<Glyph> glyphs;
    const std::shared_ptr<const PDFPage::Text> text = page.text();
    EngineLock lock;
    PDFiumAccess::withLoaded(page, [&](const PDFiumPage& loaded) {
        FPDF_TEXTPAGE textPage = FPDFText_LoadPage(loaded.handle());
        if (!textPage)
            return;
        // The index is used on both the engine's text page and the page's stored text, so the
        // smaller count bounds it.
        const int count = std::min(FPDFText_CountChars(textPage), text->characterCount());
        for (int i = 0; i < count; ++i) {
            if (FPDFText_IsGenerated(textPage, i) != 0)
                continue;
            Glyph g;
            g.character = i;
            // Characters and UTF-16 units are counted apart: a character outside the basic plane
            // takes two units of the string.
            const auto [unit, units] = text->units(i, 1);
            g.text = text->string.mid(unit, units);
            if (g.text.isEmpty() || g.text == u"\r" || g.text == u"\n")
                continue;
            double x = 0, y = 0;
            if (!FPDFText_GetCharOrigin(textPage, i, &x, &y))
                continue;
            g.origin = {x, y};
            double left = 0, right = 0, bottom = 0, top = 0;
            g.box = FPDFText_GetCharBox(textPage, i, &left, &right, &bottom, &top)
                        ? Rect::fromEdges(left, bottom, right, top)
                        : Rect::null();
            FS_MATRIX m{};
            double scale = 1;
            // The matrix carries rotation and scale that the font size alone lacks. For (0, 12,
            // -12, 0) at font size 1 the angle is 90 degrees, the scale is the root of 144, and
            // the size comes to 12. When a and b are both 0 there is no direction to take, so
            // angle 0 and scale 1 stay.
            if (FPDFText_GetMatrix(textPage, i, &m) && (m.a != 0 || m.b != 0)) {
                g.angle = std::atan2(double(m.b), double(m.a));
                scale = std::sqrt(std::abs(double(m.a) * m.d - double(m.b) * m.c));
            }
            // The line and gap limits are shares of this size, so it is kept above zero.
            g.size = std::max(0.1, FPDFText_GetFontSize(textPage, i) * (scale > 0 ? scale : 1));
            // The advance: the font's width of the letter where the font tells it, else the letter's
            // loose box along the baseline.
            const double c = std::cos(g.angle), s = std::sin(g.angle);
            float width = 0;
            FPDF_PAGEOBJECT object = FPDFText_GetTextObject(textPage, i);
            FPDF_FONT font = object ? FPDFTextObj_GetFont(object) : nullptr;
            const char32_t scalar = g.text.size() == 1 ? g.text.at(0).unicode() : g.text.toUcs4().value(0);
            if (font &&
                FPDFFont_GetGlyphWidth(font, uint32_t(scalar), float(FPDFText_GetFontSize(textPage, i)), &width) &&
                width > 0) {
                // The font's width is measured before the matrix applies; the length of (a, b) is
                // what the matrix makes of one unit along the baseline. Width 6 under (0, 2, -2,
                // 0) gives an advance of 12.
                g.advance = width * std::hypot(double(m.a), double(m.b));
            } else {
                FS_RECTF loose{};
                if (FPDFText_GetLooseCharBox(textPage, i, &loose))
                    g.advance = extentAlong(Rect::fromEdges(loose.left, loose.bottom, loose.right, loose.top), c, s);
                else
                    g.advance = extentAlong(g.box, c, s);
            }
            glyphs.push_back(std::move(g));
        }
        FPDFText_ClosePage(textPage);
    });
    return glyphs;
}

bool isSpace(const Glyph& g)
{
    return g.text.trimmed().isEmpty();
}

// Takes a copy because nth_element reorders the values. For an even count it answers the upper of
// the two middle values: 3 for 1, 2, 3, 4.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
    return values[values.size() / 2];
}

}  // namespace

// The direction and line lists hold pointers into `glyphs`, so that vector must not grow or be
// reordered once grouping has begun.
PDFReadingText PDFReadingText::of(const PDFPage& page)
{
    std::vector<Glyph> glyphs = readGlyphs(page);

    // Directions, in the order the page first uses them.
    std::vector<std::vector<Glyph*>> directions;
    std::vector<double> angles;
    for (Glyph& g : glyphs) {
        size_t d = 0;
        // Each group is compared by the angle of its first glyph, which keeps it from drifting:
        // after 0 degrees, 1.5 joins the group, but 3 starts a new one.
        while (d < angles.size() && degreesApart(angles[d], g.angle) >= kSameDirection)
            ++d;
        if (d == angles.size()) {
            angles.push_back(g.angle);
            directions.emplace_back();
        }
        directions[d].push_back(&g);
    }

    PDFReadingText reading;
    // The one place that appends, so the string and both arrays stay equally long. Each unit of a
    // two-unit character gets the same index and box.
    const auto put = [&](const QString& text, int character, const Rect& box) {
        for (const QChar unit : text) {
            reading.string_.append(unit);
            reading.characterOfUnit_.push_back(character);
            reading.boxOfUnit_.push_back(box);
        }
    };
    // Does nothing at the start or after a break, so callers may ask for one freely without making
    // empty lines.
    const auto breakLine = [&] {
        if (!reading.string_.isEmpty() && !reading.string_.endsWith(u'\n'))
            put(QStringLiteral("\n"), -1, Rect::null());
    };

    for (size_t d = 0; d < directions.size(); ++d) {
        const double c = std::cos(angles[d]), s = std::sin(angles[d]);
        std::vector<Glyph*>& members = directions[d];
        for (Glyph* g : members) {
            // Turns the origin into the direction's own axes. At 90 degrees, (100, 300) gives
            // along 300 and across -100, so a line further right has a smaller across and is read
            // later.
            g->along = g->origin.x * c + g->origin.y * s;
            g->across = -g->origin.x * s + g->origin.y * c;
        }
        // Lines from the top down, as the direction reads.
        std::sort(members.begin(), members.end(), [](const Glyph* a, const Glyph* b) {
            return a->across != b->across ? a->across > b->across : a->character < b->character;
        });
        size_t first = 0;
        while (first < members.size()) {
            size_t end = first + 1;
            // Each glyph is compared with its neighbour in the sorted order, not with the line's
            // first. At size 12 the limit is 4.2, so a superscript raised by 4 stays on its line.
            while (end < members.size() && members[end - 1]->across - members[end]->across <
                                               kSameBaseline * std::max(members[end - 1]->size, members[end]->size))
                ++end;
            std::vector<Glyph*> line(members.begin() + long(first), members.begin() + long(end));
            std::sort(line.begin(), line.end(), [](const Glyph* a, const Glyph* b) {
                return a->along != b->along ? a->along < b->along : a->character < b->character;
            });
            std::vector<double> gaps;
            // A gap runs from the end of one advance to the next origin; it is negative where
            // letters overlap.
            for (size_t k = 1; k < line.size(); ++k)
                gaps.push_back(line[k]->along - (line[k - 1]->along + line[k - 1]->advance));
            // Lines of fewer than five glyphs have too few gaps to show a habit. In spaced-out
            // text of size 12 with gaps of 6, a space needs more than 12 instead of 2.4.
            const double usualGap = line.size() >= 5 ? std::max(0.0, median(gaps)) : 0;

            breakLine();
            for (size_t k = 0; k < line.size(); ++k) {
                if (k > 0) {
                    const double gap = gaps[k - 1];
                    const double size = std::max(line[k - 1]->size, line[k]->size);
                    // The wider limit is tested first, or a gutter would pass as a word space. At
                    // size 10, more than 25 breaks the line; a smaller gap gives a space only if
                    // neither neighbour is already one.
                    if (gap > kBreakOff * size)
                        breakLine();
                    else if (gap > std::max(kWordSpace * size, 2 * usualGap) && !isSpace(*line[k - 1]) &&
                             !isSpace(*line[k]))
                        put(QStringLiteral(" "), -1, Rect::null());
                }
                put(line[k]->text, line[k]->character, line[k]->box);
            }
            first = end;
        }
    }
    return reading;
}

// Box k belongs to characters[k]; an index out of range keeps its null box, so positions still
// match.
std::vector<Rect> PDFReadingText::inkBoxes(const PDFPage& page, const std::vector<int>& characters)
{
    std::vector<Rect> boxes(characters.size(), Rect::null());
    EngineLock lock;
    PDFiumAccess::withLoaded(page, [&](const PDFiumPage& loaded) {
        FPDF_TEXTPAGE textPage = FPDFText_LoadPage(loaded.handle());
        if (!textPage)
            return;
        const int count = FPDFText_CountChars(textPage);
        for (size_t k = 0; k < characters.size(); ++k) {
            double left = 0, right = 0, bottom = 0, top = 0;
            if (characters[k] >= 0 && characters[k] < count &&
                FPDFText_GetCharBox(textPage, characters[k], &left, &right, &bottom, &top))
                boxes[k] = Rect::fromEdges(left, bottom, right, top);
        }
        FPDFText_ClosePage(textPage);
    });
    return boxes;
}

// The range is clamped to the string: location -2 with length 5 reads units 0 to 2. Sorting is
// needed because reading order can differ from page order, and two units can share one character.
std::vector<int> PDFReadingText::characters(int location, int length) const
{
    std::vector<int> result;
    const int end = std::min(int(characterOfUnit_.size()), location + length);
    for (int u = std::max(0, location); u < end; ++u)
        if (characterOfUnit_[size_t(u)] >= 0)
            result.push_back(characterOfUnit_[size_t(u)]);
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

// Consecutive indexes become one range: 3, 4, 5, 9 give three characters from 3 and one from 9.
// Characters the reading left out split a run.
PDFSelection PDFReadingText::selection(const std::shared_ptr<PDFPage>& page, int location, int length) const
{
    PDFSelection selection;
    const std::vector<int> chars = characters(location, length);
    for (size_t k = 0; k < chars.size();) {
        size_t run = k + 1;
        while (run < chars.size() && chars[run] == chars[run - 1] + 1)
            ++run;
        selection.add(PDFSelection(page, chars[k], int(run - k)));
        k = run;
    }
    return selection;
}

// One covered character is enough to report the whole word. Repeats are dropped by exact
// comparison, so words differing in case are both kept.
QStringList PDFReadingText::wordsCovered(const std::vector<Rect>& marks) const
{
    QStringList words;
    const int count = int(string_.size());
    int start = 0;
    while (start < count) {
        while (start < count && string_.at(start).isSpace())
            ++start;
        int end = start;
        bool covered = false;
        while (end < count && !string_.at(end).isSpace()) {
            const Rect& box = boxOfUnit_[size_t(end)];
            covered = covered || (!box.isNull() && glyphIsCovered(marks, box));
            ++end;
        }
        if (covered) {
            const QString word = string_.mid(start, end - start);
            if (!words.contains(word))
                words << word;
        }
        start = end;
    }
    return words;
}

QString PDFReadingText::textCovered(const std::vector<Rect>& marks) const
{
    QString text;
    bool spaceBetween = false;
    for (size_t u = 0; u < boxOfUnit_.size(); ++u) {
        const QChar unit = string_.at(qsizetype(u));
        const Rect& box = boxOfUnit_[u];
        if (unit.isSpace()) {
            // The space is only remembered here and written before the next covered character, so
            // none leads or trails. With a and f covered in "ab cd ef" the result is "a f".
            spaceBetween = spaceBetween || !text.isEmpty();
        } else if (!box.isNull() && glyphIsCovered(marks, box)) {
            if (spaceBetween)
                text += u' ';
            text += unit;
            spaceBetween = false;
        }
    }
    return text;
}

}  // namespace tolva
