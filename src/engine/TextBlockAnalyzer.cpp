#include "engine/TextBlockAnalyzer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/LayoutTolerances.h"
#include "engine/Unicode.h"
#include "pdfium/PDFiumText.h"

namespace tolva::TextBlockAnalyzer {
namespace {

using namespace LayoutTolerances;

double ty(const TextObject& o) { return o.matrix.f; }
double tx(const TextObject& o) { return o.matrix.e; }
double sizeOf(const TextObject& o) { return o.effectiveSize(); }
// Where the text of an object as set begins: its origin when that lies a little left of its ink (a
// glyph's side bearing), else its ink; an origin far out (a leading offset) does not count.
double setLeft(const TextObject& o)
{
    return o.bounds.minX() - std::clamp(o.bounds.minX() - tx(o), 0.0, kSideBearingShare * sizeOf(o));
}

// Higher first; on one baseline, left first. Not transitive across chained baselines.
bool objectBefore(const TextObject& o, const TextObject& p)
{
    if (std::abs(ty(o) - ty(p)) > kSameObjectBaseline)
        return ty(o) > ty(p);
    return tx(o) < tx(p);
}

// Higher first; side by side, left first. Not transitive across chained baselines.
bool lineBefore(const TextLine& l, const TextLine& m)
{
    if (std::abs(l.baseline - m.baseline) > kSameLineBaseline)
        return l.baseline > m.baseline;
    return l.frame.minX() < m.frame.minX();
}

bool isHyphen(char32_t scalar) { return scalar == PDFiumText::kLineEndHyphen || scalar == 0x002D || scalar == 0x00AD; }

bool isSentenceEnd(std::string_view character)
{
    return character == "." || character == "!" || character == "?" || character == ":" || character == ";";
}

bool isBullet(std::string_view character)
{
    return character == "\u2022" || character == "\u2023" || character == "\u25E6" || character == "\u25AA" ||
           character == "\u2013" || character == "-";
}

// Whether a text starts with a bullet: "--" (an option, a comment in a listing) is no dash bullet.
bool startsWithBullet(std::string_view text)
{
    const std::string_view first = Unicode::firstGrapheme(text);
    return isBullet(first) && !(first == "-" && text.substr(1).starts_with("-"));
}

// Whether a style's font is a typewriter (monospaced) face by its name, as listings are set.
bool isTypewriter(const TextStyle& style)
{
    std::string name = style.cleanFontName() + " " + style.familyName;
    std::ranges::transform(name, name.begin(), [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
    return std::ranges::any_of(std::initializer_list<std::string_view>{"mono", "courier", "cmtt", "typewriter", "consol", "fixed", "sftt", "code"},
                               [&](std::string_view part) { return name.find(part) != std::string::npos; });
}

// Whether more of a line's characters are set in bold than not.
bool mostlyBold(const TextLine& line)
{
    size_t bold = 0, all = 0;
    for (const TextObject& o : line.objects) {
        const size_t n = Unicode::graphemeCount(Unicode::trimmingSpacesAndTabs(o.text));
        all += n;
        bold += TextStyle(o).isBold() ? n : 0;
    }
    return 2 * bold > all;
}

// Whether a line starts with a raised footnote number (a footnote's own, before its text).
bool startsWithRaisedMark(const TextLine& line)
{
    if (line.objects.empty())
        return false;
    const TextObject& first = line.objects.front();
    const std::string_view mark = Unicode::trimmingSpacesAndTabs(first.text);
    return ty(first) - line.baseline > kScriptRiseShare * line.size && !mark.empty() &&
           Unicode::graphemeCount(mark) <= size_t(kMaxScriptCharacters) && sizeOf(first) < line.size;
}

// Whether a line starts with a note's number set right before its text, as an office suite sets a
// footnote ("1Figures for ..."), or raised before it.
bool startsWithNoteNumber(const TextLine& line)
{
    if (line.objects.size() < 2)
        return false;
    const std::string_view number = Unicode::trimmingSpacesAndTabs(line.objects[0].text);
    const bool isNumber = !number.empty() && number.size() <= 3 &&
                          std::ranges::all_of(number, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    return isNumber && Unicode::trimmingSpacesAndTabs(line.objects[0].text) == line.objects[0].text &&
           setLeft(line.objects[1]) - line.objects[0].setRight() <= kWordGapShare * line.size;
}

// Whether a line holds a run in a size larger than its text's.
bool hasLargerRun(const TextLine& line, double textSize) { return line.size > (1 + kSameSizeShare) * textSize; }

// The object of a run whose text has the most characters; the first of equals.
const TextObject& objectWithMostCharacters(const std::vector<TextObject>& objects)
{
    size_t best = 0;
    size_t bestCount = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        const size_t count = Unicode::graphemeCount(objects[i].text);
        if (i == 0 || count > bestCount) {
            best = i;
            bestCount = count;
        }
    }
    return objects[best];
}

// Whether a word space goes between the text so far (ending in `before`) and `next`, the text of
// object `o` that follows object `p` on a line.
bool needsWordSpace(std::string_view before, std::string_view next, const TextObject& p, const TextObject& o)
{
    if (!before.empty() && Unicode::endsWithWhiteSpace(before))
        return false;
    if (!next.empty() && Unicode::startsWithWhiteSpace(next))
        return false;
    // Between where the text of P as set ends and where that of O begins: glyphs' side bearings
    // (quotes, a hyphen set as an object of its own) are no gap.
    const double gap = setLeft(o) - p.setRight();
    return gap > kWordGapShare * std::min(sizeOf(p), sizeOf(o));
}

// How wide the first word of a line is, by its share of the line's characters: the first run of
// characters other than " "; the whole text when there is none.
double firstWordWidth(const TextLine& line, std::string_view text)
{
    const std::vector<std::string_view> characters = Unicode::graphemeClusters(text);
    size_t wordStart = 0;
    while (wordStart < characters.size() && characters[wordStart] == " ")
        ++wordStart;
    size_t wordEnd = wordStart;
    while (wordEnd < characters.size() && characters[wordEnd] != " ")
        ++wordEnd;
    const size_t wordLength = wordEnd > wordStart ? wordEnd - wordStart : characters.size();
    return double(wordLength) * line.frame.width() / double(std::max<size_t>(characters.size(), 1));
}

bool endsEarlyGivenText(const TextLine& a, const TextLine& b, std::string_view textOfB,
                        std::optional<double> ownEdge = std::nullopt)
{
    if (b.objects.empty())
        return false;
    const double wordWidth = firstWordWidth(b, textOfB);
    // A paragraph whose lines reach a common right edge of their own is measured against it: a wider
    // line elsewhere in the column (a heading, text beside a picture) says nothing about its lines.
    const double edge = ownEdge.value_or(std::max(a.columnRight, b.columnRight));
    const double room = edge - a.frame.maxX() - kEarlyEndMarginShare * a.size;
    return room > kEarlyEndSlackShare * a.size + wordWidth;
}

// What the continuation test needs of a line, worked out once per line.
struct LineFacts {
    std::string text;
    bool endsInLeader = false;  // a contents line: its dot leader and page number end the entry
    std::optional<TextStyle> dominant;  // made when first needed

    const TextStyle& dominantStyle(const TextLine& line)
    {
        if (!dominant)
            dominant = TextBlockAnalyzer::dominantStyle(line);
        return *dominant;
    }
};

// The right edge that the given lines share: the largest, when at least two of them reach it
// within the alignment tolerance.
std::optional<double> sharedRightEdge(const std::vector<const TextLine*>& lines)
{
    if (lines.size() < 2)
        return std::nullopt;
    const double tolerance = alignmentTolerance(lines.front()->size);
    double edge = lines.front()->frame.maxX();
    for (const TextLine* line : lines)
        edge = std::max(edge, line->frame.maxX());
    const auto reaching = std::ranges::count_if(lines, [&](const TextLine* l) { return edge - l->frame.maxX() <= tolerance; });
    return reaching >= 2 ? std::optional<double>(edge) : std::nullopt;
}

// Whether two lines are set differently: far apart on the left, and neither centred on one axis
// nor ending at one right edge like the lines of a right-aligned paragraph (a full-width line
// after short right-aligned ones ends at the same edge, but is far wider than they are).
bool alignedDifferently(const TextLine& a, const TextLine& b)
{
    if (std::abs(a.frame.minX() - b.frame.minX()) <= kSameStartSizes * a.size)
        return false;
    const double tolerance = alignmentTolerance(a.size);
    if (std::abs(a.frame.midX() - b.frame.midX()) <= tolerance)
        return false;
    const double narrow = std::max(std::min(a.frame.width(), b.frame.width()), 1.0);
    const double wide = std::max(a.frame.width(), b.frame.width());
    return !(std::abs(a.frame.maxX() - b.frame.maxX()) <= tolerance && wide < kRightAlignedWidthRatio * narrow);
}

// The continuation test with the block's horizontal extent (left, right), its shared right edge
// (if any), whether `a` is its only line, and the lines' facts given.
// Whether a line's text starts with a numbered list item's label ("2.", "b)").
bool startsWithNumberLabel(std::string_view text)
{
    const std::string_view trimmed = Unicode::trimmingSpacesAndTabs(text);
    const std::string_view first = trimmed.substr(0, trimmed.find_first_of(" \t"));
    return first.size() >= 2 && isListLabel(first);
}

bool continuesGiven(const TextLine& a, const TextLine& b, std::optional<double> reference, double left,
                    double right, std::optional<double> ownEdge, bool isFirstLine, LineFacts& factsOfA,
                    LineFacts& factsOfB, bool isListItem)
{
    // The next item of a numbered list starts a block of its own.
    if (isListItem && startsWithNumberLabel(factsOfB.text))
        return false;
    // A contents entry ends with its page number: the next line is the next entry.
    if (factsOfA.endsInLeader)
        return false;
    // A footnote starts with its raised number.
    if (startsWithRaisedMark(b))
        return false;
    // A one-line item of a list, bulleted or numbered, that ends early is followed by a paragraph
    // that starts where its label does: an item's own next line would have filled it, or hang.
    if (isFirstLine) {
        const std::string_view trimmedA = Unicode::trimmingSpacesAndTabs(factsOfA.text);
        const bool opensItem = startsWithNumberLabel(trimmedA) ||
                               (startsWithBullet(trimmedA) && Unicode::graphemeCount(trimmedA) >= 2);
        if (opensItem && std::abs(b.frame.minX() - a.frame.minX()) <= alignmentTolerance(a.size) &&
            endsEarlyGivenText(a, b, factsOfB.text, ownEdge))
            return false;
    }
    // A line's size is its largest; a line with a run in a larger size is still of its text's size.
    const double textSizeOfA = factsOfA.dominantStyle(a).size;
    const double textSizeOfB = factsOfB.dominantStyle(b).size;
    if (std::abs(b.size - a.size) > kSameSizeShare * a.size &&
        std::abs(textSizeOfB - textSizeOfA) > kSameSizeShare * textSizeOfA)
        return false;
    // Such a run makes room for itself above its line, not below.
    const bool mixed = hasLargerRun(a, textSizeOfA) || hasLargerRun(b, textSizeOfB);
    const double advance = a.baseline - b.baseline;
    const double least = kMinLineAdvance * (hasLargerRun(a, textSizeOfA) ? textSizeOfA : a.size);
    if (!(least <= advance && advance <= kMaxLineAdvance * a.size))
        return false;
    if (reference && !mixed && std::abs(advance - *reference) > std::max(kAdvanceSlackShare * *reference, kMinAdvanceSlack))
        return false;
    if (!(b.frame.minX() < right - a.size && b.frame.maxX() > left + a.size))
        return false;
    if (alignedDifferently(a, b))
        return false;
    if (isFirstLine) {
        // A heading does not take in the first line of the paragraph under it. Its size is its
        // line's: a second line that is mostly a run in a smaller size (code, a name set small)
        // still has the paragraph's size, and its first line is no heading.
        const TextStyle& styleOfA = factsOfA.dominantStyle(a);
        const TextStyle& styleOfB = factsOfB.dominantStyle(b);
        // A bold line is one mostly in bold, not one with a bold phrase that happens to be its
        // longest run.
        if ((styleOfA.isBold() && mostlyBold(a) && !styleOfB.isBold()) ||
            std::min(a.size, textSizeOfA) > kHeadingSizeRatio * b.size)
            return false;
    }
    if (endsEarlyGivenText(a, b, factsOfB.text, ownEdge)) {
        if (isSentenceEnd(Unicode::lastGrapheme(Unicode::trimmingSpacesAndTabs(factsOfA.text))))
            return false;
        if (!(factsOfA.dominantStyle(a) == factsOfB.dominantStyle(b)))
            return false;
    }
    const std::string_view trimmed = Unicode::trimmingSpacesAndTabs(factsOfB.text);
    if (startsWithBullet(trimmed))
        return Unicode::graphemeCount(trimmed) < 2;
    return true;
}

double spread(const std::vector<TextLine>& lines, size_t count, double (*edge)(const TextLine&))
{
    double low = edge(lines[0]), high = low;
    for (size_t i = 1; i < count; ++i) {
        low = std::min(low, edge(lines[i]));
        high = std::max(high, edge(lines[i]));
    }
    return high - low;
}

// `text` without the spaces at its end.
std::string_view trimmingTrailingSpaces(std::string_view text)
{
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// An object's style on its line: off the line's baseline by more than a sliver of the line's size it
// is raised or lowered there (a footnote mark, an exponent), and keeps that when written anew.
TextStyle styleOnLine(const TextObject& object, const TextLine& line)
{
    TextStyle style(object);
    const double rise = ty(object) - line.baseline;
    if (std::abs(rise) > kScriptRiseShare * line.size)
        style.rise = std::round(rise * 100) / 100;
    return style;
}

// A footnote mark or an exponent that the grouping by baseline left as a line of its own: a few
// characters in a smaller size, off a larger line's baseline by less than that line's size and
// right after one of its objects. It goes into that line, so that it moves with the word it
// follows when the paragraph is laid out anew. Lines keep their order; emptied ones go.
void attachScripts(std::vector<TextLine>& lines)
{
    std::vector<bool> attached(lines.size(), false);
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& script = lines[i];
        size_t characters = 0;
        for (const TextObject& o : script.objects)
            characters += Unicode::graphemeCount(Unicode::trimmingSpacesAndTabs(o.text));
        if (characters == 0 || characters > kMaxScriptCharacters)
            continue;
        std::optional<size_t> host;
        for (size_t j = 0; j < lines.size(); ++j) {
            const TextLine& line = lines[j];
            if (j == i || attached[j] || line.size < kScriptSizeRatio * script.size)
                continue;
            const double rise = script.baseline - line.baseline;
            if (rise > kMaxScriptRise * line.size || rise < -kMaxScriptDrop * line.size)
                continue;
            const double left = script.frame.minX();
            const bool follows = std::ranges::any_of(line.objects, [&](const TextObject& o) {
                const double gap = left - o.setRight();
                return gap > -kWordGapShare * line.size && gap < kScriptGapShare * line.size;
            });
            // A raised number just before a line's first word is the footnote's own number.
            double scriptEnd = script.frame.maxX();
            for (const TextObject& o : script.objects)
                scriptEnd = std::max(scriptEnd, o.setRight());
            const double leadGap = line.frame.minX() - scriptEnd;
            const bool leads = rise > 0 && leadGap > -kWordGapShare * line.size && leadGap < kScriptGapShare * line.size;
            if ((follows || leads) && (!host || std::abs(rise) < std::abs(script.baseline - lines[*host].baseline)))
                host = j;
        }
        if (!host)
            continue;
        TextLine& line = lines[*host];
        for (const TextObject& o : script.objects)
            line.objects.push_back(o);
        stableSort(line.objects, [](const TextObject& o, const TextObject& p) { return tx(o) < tx(p); });
        line.frame = line.frame.united(script.frame);
        attached[i] = true;
    }
    std::vector<TextLine> kept;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!attached[i])
            kept.push_back(std::move(lines[i]));
    }
    lines = std::move(kept);
}

// Removes the last grapheme cluster of `text`.
void dropLastCharacter(std::string& text)
{
    text.resize(text.size() - Unicode::lastGrapheme(text).size());
}

}  // namespace

// --- Lines ---

bool takesPart(const TextObject& object)
{
    return object.text == " " || !Unicode::trimmingWhitespacesAndNewlines(object.text).empty();
}

std::vector<TextLine> groupLines(const std::vector<TextObject>& uprightObjects)
{
    std::vector<TextObject> sorted = uprightObjects;
    stableSort(sorted, objectBefore);

    std::vector<TextLine> result;
    std::vector<TextObject> group;
    const auto close = [&] {
        if (group.empty())
            return;
        std::vector<TextLine> split = splitAtGaps(std::move(group));
        result.insert(result.end(), std::make_move_iterator(split.begin()), std::make_move_iterator(split.end()));
        group.clear();
    };
    for (TextObject& object : sorted) {
        if (!group.empty()) {
            // Against the group's first object, not its last: a slope of small steps still breaks.
            const TextObject& first = group.front();
            if (std::abs(ty(first) - ty(object)) > kNewLineShare * std::max(sizeOf(first), sizeOf(object)))
                close();
        }
        group.push_back(std::move(object));
    }
    close();
    return result;
}

std::vector<TextLine> splitAtGaps(std::vector<TextObject> group)
{
    stableSort(group, [](const TextObject& o, const TextObject& p) { return tx(o) < tx(p); });
    std::vector<TextLine> result;
    std::vector<TextObject> segment;
    for (TextObject& object : group) {
        if (!segment.empty()) {
            const TextObject& previous = segment.back();
            // From the previous object's origin when that lies beyond its right edge.
            const double gap = setLeft(object) - std::max(previous.setRight(), tx(previous));
            // A gap of more than a size is no word space, even one stretched by justification,
            // but the way to the next cell of a table or the next column; only a list item's
            // bullet or number goes further to its text (a tab).
            const bool isLabel = segment.size() == 1 && isListLabel(previous.text);
            if (gap > (isLabel ? kLabelGap : kColumnGap) * std::max(sizeOf(previous), sizeOf(object))) {
                result.push_back(makeLine(std::move(segment)));
                segment.clear();
            }
        }
        segment.push_back(std::move(object));
    }
    if (!segment.empty())
        result.push_back(makeLine(std::move(segment)));
    // A contents entry's section number, set apart from its title by a tab, is part of its line.
    for (size_t i = 0; i + 1 < result.size(); ++i) {
        const TextLine& number = result[i];
        const TextLine& entry = result[i + 1];
        if (isSectionNumber(lineText(number)) && findLeader(lineText(entry)) &&
            entry.frame.minX() - number.frame.maxX() <= kSectionNumberGap * std::max(number.size, entry.size)) {
            std::vector<TextObject> joined = number.objects;
            joined.insert(joined.end(), entry.objects.begin(), entry.objects.end());
            result[i] = makeLine(std::move(joined));
            result.erase(result.begin() + std::ptrdiff_t(i) + 1);
        }
    }
    return result;
}

TextLine makeLine(std::vector<TextObject> run)
{
    TextLine line;
    line.frame = Rect::null();
    for (const TextObject& object : run)
        line.frame = line.frame.united(object.bounds);
    if (!run.empty()) {
        line.size = sizeOf(run.front());
        for (const TextObject& object : run)
            line.size = std::max(line.size, sizeOf(object));
        line.baseline = ty(objectWithMostCharacters(run));
    }
    line.objects = std::move(run);
    line.columnRight = 0;
    return line;
}

std::vector<TextLine> lines(const std::vector<TextObject>& objects)
{
    std::vector<TextObject> upright;
    for (const TextObject& object : objects) {
        if (takesPart(object) && object.isUpright())
            upright.push_back(object);
    }
    std::vector<TextLine> sorted = groupLines(upright);
    attachScripts(sorted);
    stableSort(sorted, lineBefore);

    for (TextLine& line : sorted) {
        // A line is always in its own column, also when a zero size makes the tests below fail.
        double right = line.frame.maxX();
        for (const TextLine& other : sorted) {
            if (std::abs(other.frame.minX() - line.frame.minX()) < kColumnStartSizes * line.size &&
                std::abs(other.size - line.size) < kColumnSizeShare * line.size)
                right = std::max(right, other.frame.maxX());
        }
        line.columnRight = right;
    }
    return sorted;
}

std::string lineText(const TextLine& line)
{
    std::string text;
    for (size_t i = 0; i < line.objects.size(); ++i) {
        const TextObject& object = line.objects[i];
        if (i > 0 && needsWordSpace(text, object.text, line.objects[i - 1], object))
            text += ' ';
        text += object.text;
    }
    return text;
}

bool endsEarly(const TextLine& a, const TextLine& b)
{
    if (b.objects.empty())
        return false;
    return endsEarlyGivenText(a, b, lineText(b));
}

TextStyle dominantStyle(const TextLine& line)
{
    if (line.objects.empty())
        return TextStyle();
    return TextStyle(objectWithMostCharacters(line.objects));
}

// --- Blocks ---

std::vector<TextBlock> readingOrder(std::vector<TextBlock> blocks)
{
    const size_t n = blocks.size();
    if (n < 3 || n > kMaxOrderedBlocks)
        return blocks;
    // A slight overlap (a descender, a wide last glyph) does not make two blocks share a column.
    const auto overlapsAcross = [](const Rect& a, const Rect& b) {
        return std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX()) > 2.0;
    };
    const auto isLeftOf = [&](const Rect& a, const Rect& b) { return !overlapsAcross(a, b) && a.midX() < b.midX(); };
    // Whether a block lies between two others from top to bottom and reaches across both: a
    // heading or a paragraph over the whole width, which ends the columns above it.
    const auto separates = [&](size_t c, const Rect& a, const Rect& b) {
        const Rect& f = blocks[c].frame;
        return f.midY() < std::max(a.maxY(), b.maxY()) && f.midY() > std::min(a.minY(), b.minY()) &&
               overlapsAcross(f, a) && overlapsAcross(f, b);
    };
    // a comes before b when it stands above b in the same column, or in a column to the left of
    // b's with nothing between them that reaches across both.
    std::vector<std::vector<size_t>> after(n);
    std::vector<int> before(n, 0);
    for (size_t a = 0; a < n; ++a) {
        for (size_t b = 0; b < n; ++b) {
            if (a == b)
                continue;
            const Rect& fa = blocks[a].frame;
            const Rect& fb = blocks[b].frame;
            bool precedes = false;
            if (overlapsAcross(fa, fb)) {
                precedes = fa.midY() > fb.midY();
            } else if (isLeftOf(fa, fb)) {
                precedes = true;
                for (size_t c = 0; c < n && precedes; ++c) {
                    if (c != a && c != b && separates(c, fa, fb))
                        precedes = false;
                }
            }
            if (precedes) {
                after[a].push_back(b);
                ++before[b];
            }
        }
    }
    // The blocks in that order, the first in line order of those free to come next; where the
    // relation goes round in a circle (overlapping frames), the first in line order comes.
    std::vector<bool> placed(n, false);
    std::vector<TextBlock> ordered;
    ordered.reserve(n);
    for (size_t round = 0; round < n; ++round) {
        size_t next = n;
        for (size_t i = 0; i < n && next == n; ++i) {
            if (!placed[i] && before[i] == 0)
                next = i;
        }
        for (size_t i = 0; i < n && next == n; ++i) {
            if (!placed[i])
                next = i;
        }
        placed[next] = true;
        for (size_t b : after[next])
            --before[b];
        ordered.push_back(std::move(blocks[next]));
    }
    return ordered;
}

std::vector<TextBlock> blocks(const std::vector<TextObject>& objects)
{
    std::vector<TextBlock> result = readingOrder(paragraphs(lines(objects)));
    for (const TextObject& object : objects) {
        if (!takesPart(object) || object.isUpright())
            continue;
        TextLine line;
        line.objects = {object};
        line.baseline = ty(object);
        line.frame = object.bounds;
        line.size = sizeOf(object);
        line.columnRight = 0;
        result.push_back(makeBlock({std::move(line)}, 0));
    }
    for (size_t i = 0; i < result.size(); ++i)
        result[i].id = int(i);
    return result;
}

std::vector<TextBlock> paragraphs(const std::vector<TextLine>& sortedLines)
{
    std::vector<LineFacts> facts(sortedLines.size());
    for (size_t i = 0; i < sortedLines.size(); ++i) {
        facts[i].text = lineText(sortedLines[i]);
        facts[i].endsInLeader = findLeader(facts[i].text).has_value();
    }

    // The lines that share a line's baseline: the other cells of a table row, the other columns.
    // Two lines do not join when one of them crosses such a neighbour of the other, as the text
    // under a table crosses the cells beside its last number.
    std::vector<std::vector<size_t>> neighbours(sortedLines.size());
    for (size_t i = 0; i < sortedLines.size(); ++i) {
        for (size_t j = i + 1; j < sortedLines.size() && std::abs(sortedLines[j].baseline - sortedLines[i].baseline) <= kSameLineBaseline; ++j) {
            neighbours[i].push_back(j);
            neighbours[j].push_back(i);
        }
    }
    const auto crossesNeighbourOf = [&](size_t line, size_t other) {
        const Rect& frame = sortedLines[other].frame;
        const double margin = sortedLines[line].size;
        return std::ranges::any_of(neighbours[line], [&](size_t n) {
            const Rect& cell = sortedLines[n].frame;
            return frame.minX() < cell.maxX() - margin && frame.maxX() > cell.minX() + margin;
        });
    };

    // Table rows. A line is short in its cell when it takes less than kShortCellShare of the way to
    // the next cell's text on its baseline (the last cell of a row: of the way from the cell before).
    // A short line under a short line of its column, in one size and weight, whose first word would
    // have fitted after the line above, starts a cell of a new row, and no line on a row's baseline
    // continues a line above it. A cell's text that wraps is no evidence (its lines reach the cell's
    // edge, or the next word would not have fitted there, short as they are), and its next line
    // still continues it.
    std::vector<bool> isShortCell(sortedLines.size(), false);
    std::vector<std::optional<double>> cellRight(sortedLines.size());
    for (size_t i = 0; i < sortedLines.size(); ++i) {
        const Rect& frame = sortedLines[i].frame;
        std::optional<double> nextLeft, previousLeft;
        for (size_t n : neighbours[i]) {
            const Rect& other = sortedLines[n].frame;
            if (other.minX() >= frame.maxX())
                nextLeft = std::min(nextLeft.value_or(other.minX()), other.minX());
            else if (other.maxX() <= frame.minX())
                previousLeft = std::max(previousLeft.value_or(other.minX()), other.minX());
        }
        const std::optional<double> cellWidth = nextLeft       ? std::optional(*nextLeft - frame.minX())
                                                : previousLeft ? std::optional(frame.minX() - *previousLeft)
                                                               : std::nullopt;
        isShortCell[i] = cellWidth && frame.width() < kShortCellShare * *cellWidth;
        if (cellWidth)
            cellRight[i] = frame.minX() + *cellWidth;
    }
    // Whether the first word of line `lower` would have fitted after line `upper`, before the next
    // cell's text: if not, `lower` is where the cell's text wrapped, however short both lines are.
    const auto wouldFitAfter = [&](size_t upper, size_t lower) {
        const TextLine& a = sortedLines[upper];
        const double room = cellRight[upper].value_or(a.frame.maxX()) - a.frame.maxX() - kEarlyEndMarginShare * a.size;
        return room > kEarlyEndSlackShare * a.size + firstWordWidth(sortedLines[lower], facts[lower].text);
    };
    // Cells that start a row; a row starts where at least two do (a text column's short last line
    // over a short paragraph beside another column's paragraph is no row).
    std::vector<bool> startsCell(sortedLines.size(), false);
    for (size_t i = 0; i < sortedLines.size(); ++i) {
        if (!isShortCell[i] || neighbours[i].empty())
            continue;
        const TextLine& cell = sortedLines[i];
        for (size_t j = i; j-- > 0;) {
            const TextLine& above = sortedLines[j];
            if (above.baseline - cell.baseline <= kSameLineBaseline ||
                above.frame.maxX() <= cell.frame.minX() || above.frame.minX() >= cell.frame.maxX())
                continue;
            startsCell[i] = isShortCell[j] && std::abs(above.size - cell.size) <= kSameSizeShare * cell.size &&
                            facts[j].dominantStyle(above).isBold() == facts[i].dominantStyle(cell).isBold() &&
                            wouldFitAfter(j, i);
            break;
        }
    }
    std::vector<bool> startsRow(sortedLines.size(), false);
    for (size_t i = 0; i < sortedLines.size(); ++i) {
        const auto starting = std::ranges::count_if(neighbours[i], [&](size_t n) { return bool(startsCell[n]); });
        startsRow[i] = starting + (startsCell[i] ? 1 : 0) >= 2;
    }

    // Short lines stacked from one start, alone on their baselines, each ending far before the
    // right edge of the text around them (the lines near them that start where they do), or
    // stacked to one right edge and short beside the page's widest line, are the lines of an
    // address or a letter's head: paragraphs of their own. A listing's lines, in a
    // typewriter font, and a word broken by a hyphen stay together.
    std::vector<double> nearbyRight(sortedLines.size());
    for (size_t i = 0; i < sortedLines.size(); ++i) {
        const TextLine& line = sortedLines[i];
        nearbyRight[i] = line.frame.maxX();
        for (const TextLine& other : sortedLines) {
            if (std::abs(other.baseline - line.baseline) <= kNearbyLineSizes * line.size &&
                std::abs(other.frame.minX() - line.frame.minX()) < kColumnStartSizes * line.size &&
                std::abs(other.size - line.size) < kColumnSizeShare * line.size)
                nearbyRight[i] = std::max(nearbyRight[i], other.frame.maxX());
        }
    }
    double widest = 0;
    for (const TextLine& line : sortedLines)
        widest = std::max(widest, line.frame.width());
    const auto stacked = [&](size_t upper, size_t lower) {
        const TextLine& a = sortedLines[upper];
        const TextLine& b = sortedLines[lower];
        const double start = std::min(a.frame.minX(), b.frame.minX());
        const double width = std::max(nearbyRight[upper], nearbyRight[lower]) - start;
        // Set flush right (a sender's address), they are short beside the page's widest text.
        const bool flushLeft = std::abs(a.frame.minX() - b.frame.minX()) <= alignmentTolerance(a.size);
        const bool flushRight = !flushLeft && std::abs(a.frame.maxX() - b.frame.maxX()) <= alignmentTolerance(a.size);
        const double room = flushLeft ? width : widest;
        return neighbours[upper].empty() && neighbours[lower].empty() && (flushLeft || flushRight) &&
               a.frame.width() < kStackedLineShare * room && b.frame.width() < kStackedLineShare * room &&
               !isHyphen(Unicode::lastScalar(Unicode::trimmingSpacesAndTabs(facts[upper].text))) &&
               facts[upper].dominantStyle(a) == facts[lower].dominantStyle(b) && !isTypewriter(facts[upper].dominantStyle(a));
    };

    std::vector<size_t> remaining(sortedLines.size());
    for (size_t i = 0; i < remaining.size(); ++i)
        remaining[i] = i;

    std::vector<TextBlock> result;
    while (!remaining.empty()) {
        std::vector<size_t> members{remaining.front()};
        remaining.erase(remaining.begin());
        std::optional<double> reference;
        double left = sortedLines[members.front()].frame.minX();
        double right = sortedLines[members.front()].frame.maxX();
        const bool isListItem = startsWithNumberLabel(facts[members.front()].text);
        for (;;) {
            const size_t last = members.back();
            const TextLine& a = sortedLines[last];
            std::vector<const TextLine*> memberLines;
            for (size_t index : members)
                memberLines.push_back(&sortedLines[index]);
            const std::optional<double> ownEdge = sharedRightEdge(memberLines);
            auto next = std::find_if(remaining.begin(), remaining.end(), [&](size_t candidate) {
                return continuesGiven(a, sortedLines[candidate], reference, left, right, ownEdge,
                                      members.size() == 1, facts[last], facts[candidate], isListItem) &&
                       !crossesNeighbourOf(last, candidate) && !crossesNeighbourOf(candidate, last) &&
                       !startsRow[candidate] && !stacked(last, candidate) &&
                       !(startsWithNoteNumber(sortedLines[members.front()]) && startsWithNoteNumber(sortedLines[candidate]));
            });
            if (next == remaining.end())
                break;
            const TextLine& b = sortedLines[*next];
            if (!reference && !hasLargerRun(a, facts[last].dominantStyle(a).size) &&
                !hasLargerRun(b, facts[*next].dominantStyle(b).size))
                reference = a.baseline - b.baseline;
            left = std::min(left, b.frame.minX());
            right = std::max(right, b.frame.maxX());
            members.push_back(*next);
            remaining.erase(next);
        }
        std::vector<TextLine> blockLines;
        blockLines.reserve(members.size());
        for (size_t index : members)
            blockLines.push_back(sortedLines[index]);
        result.push_back(makeBlock(std::move(blockLines), int(result.size())));
    }
    return result;
}

bool continues(const TextLine& a, const TextLine& b, std::optional<double> referenceAdvance,
               const std::vector<TextLine>& blockLines)
{
    double left = a.frame.minX(), right = a.frame.maxX();
    for (const TextLine& line : blockLines) {
        left = std::min(left, line.frame.minX());
        right = std::max(right, line.frame.maxX());
    }
    std::vector<const TextLine*> lines;
    for (const TextLine& line : blockLines)
        lines.push_back(&line);
    if (blockLines.empty() || !(blockLines.back() == a))
        lines.push_back(&a);
    LineFacts factsOfA{lineText(a), false, std::nullopt};
    factsOfA.endsInLeader = findLeader(factsOfA.text).has_value();
    LineFacts factsOfB{lineText(b), false, std::nullopt};
    const bool isListItem = startsWithNumberLabel(lineText(*lines.front()));
    return continuesGiven(a, b, referenceAdvance, left, right, sharedRightEdge(lines), lines.size() <= 1,
                          factsOfA, factsOfB, isListItem);
}

TextAlignment alignment(const std::vector<TextLine>& lines)
{
    if (lines.size() < 2)
        return TextAlignment::left;
    const double tolerance = alignmentTolerance(lines.front().size);
    const auto minX = [](const TextLine& l) { return l.frame.minX(); };
    const auto maxX = [](const TextLine& l) { return l.frame.maxX(); };
    const auto midX = [](const TextLine& l) { return l.frame.midX(); };
    const size_t n = lines.size();
    if (spread(lines, n, minX) <= tolerance) {
        if (n == 2)
            return TextAlignment::left;
        return spread(lines, n - 1, maxX) <= tolerance ? TextAlignment::justified : TextAlignment::left;
    }
    if (spread(lines, n, maxX) <= tolerance)
        return TextAlignment::right;
    // A first line indented (or hanging) against the lines after it, which start together, and
    // every line but the last reaching one right edge: a justified paragraph with an indent.
    const std::vector<TextLine> after(lines.begin() + 1, lines.end());
    if (n >= 3 && spread(after, n - 1, minX) <= tolerance && spread(lines, n - 1, maxX) <= tolerance &&
        std::abs(lines[0].frame.minX() - lines[1].frame.minX()) <= kSameStartSizes * lines[0].size)
        return TextAlignment::justified;
    if (spread(lines, n, midX) <= tolerance)
        return TextAlignment::center;
    return TextAlignment::left;
}

namespace {

// A block's styled runs from its lines, and where in their text each line begins.
struct Assembly {
    std::vector<TextStyle> styles;
    std::vector<StyledText> runs;
    std::vector<size_t> lineStarts;
};

Assembly assemble(const std::vector<TextLine>& lines)
{
    Assembly assembly;
    std::vector<TextStyle>& styles = assembly.styles;
    std::vector<StyledText>& runs = assembly.runs;
    size_t length = 0;  // of the runs' text so far, at the start of a line
    const auto lastRunText = [&runs]() -> std::string_view {
        return runs.empty() ? std::string_view() : std::string_view(runs.back().text);
    };

    // The right edge the paragraph's lines (all but the last) share, when they do.
    std::vector<const TextLine*> bodyLines;
    for (size_t li = 0; li + 1 < lines.size(); ++li)
        bodyLines.push_back(&lines[li]);
    const std::optional<double> ownEdge = sharedRightEdge(bodyLines);

    for (size_t li = 0; li < lines.size(); ++li) {
        const TextLine& line = lines[li];
        const bool hasNext = li + 1 < lines.size();
        length = 0;
        for (const StyledText& run : runs)
            length += run.text.size();
        assembly.lineStarts.push_back(length);
        const bool early = hasNext && endsEarlyGivenText(line, lines[li + 1], lineText(lines[li + 1]), ownEdge);
        // A word broken by a hyphen at the end of this line goes on in the next line, joined with
        // nothing. Not when the line ends early: the lines are then joined with "\n", and the hyphen
        // stays so that no character of the text is lost. Office suites write the hyphen as an object
        // of its own, right after the word's first half.
        bool joinsHyphenated = false;
        bool joinsLoneHyphen = false;  // the hyphen is an object of its own
        bool keepsHyphen = false;      // a hyphen after a hyphen ("--option"): no word was broken there
        if (hasNext && !early && !line.objects.empty() && !lines[li + 1].objects.empty()) {
            const std::vector<TextObject>& objects = line.objects;
            std::string own = objects.back().text;
            if (objects.size() >= 2 && Unicode::graphemeCount(Unicode::trimmingSpacesAndTabs(own)) == 1) {
                // The text page may have put a space between the word and its hyphen; only a real
                // gap would make one.
                const TextObject& word = objects[objects.size() - 2];
                const TextObject& hyphen = objects.back();
                if (setLeft(hyphen) - word.setRight() <= kWordGapShare * std::min(sizeOf(word), sizeOf(hyphen))) {
                    own = std::string(trimmingTrailingSpaces(word.text)) + std::string(Unicode::trimmingSpacesAndTabs(own));
                    joinsLoneHyphen = true;
                }
            }
            std::string_view beforeHyphen(own);
            beforeHyphen.remove_suffix(Unicode::lastGrapheme(own).size());
            const std::string_view nextFirst = Unicode::firstGrapheme(lines[li + 1].objects.front().text);
            keepsHyphen = Unicode::graphemeCount(own) >= 2 && isHyphen(Unicode::lastScalar(own)) &&
                          Unicode::lastScalar(beforeHyphen) == U'-';
            joinsHyphenated = Unicode::graphemeCount(own) >= 2 && isHyphen(Unicode::lastScalar(own)) &&
                              !Unicode::endsWithWhiteSpace(beforeHyphen) && !nextFirst.empty() &&
                              (Unicode::isLowercase(nextFirst) || (keepsHyphen && !Unicode::isWhiteSpace(nextFirst)));
            keepsHyphen = keepsHyphen && joinsHyphenated;
        }
        joinsLoneHyphen = joinsLoneHyphen && joinsHyphenated && !keepsHyphen;

        for (size_t oi = 0; oi < line.objects.size(); ++oi) {
            const TextObject& object = line.objects[oi];
            std::string text = object.text;
            const bool lastRunEndsWithWhiteSpace = Unicode::endsWithWhiteSpace(lastRunText());
            if (oi > 0 && needsWordSpace(lastRunText(), text, line.objects[oi - 1], object))
                text.insert(0, " ");
            if (runs.empty() || lastRunEndsWithWhiteSpace)
                text.erase(0, text.find_first_not_of(' '));
            if (joinsLoneHyphen && oi + 2 == line.objects.size())
                text.resize(trimmingTrailingSpaces(text).size());
            if (joinsLoneHyphen && oi + 1 == line.objects.size())
                text.clear();
            else if (joinsHyphenated && !keepsHyphen && oi + 1 == line.objects.size() && !text.empty() &&
                     isHyphen(Unicode::lastScalar(text)))
                dropLastCharacter(text);
            appendRun(text, styleOnLine(object, line), styles, runs);
        }

        if (!hasNext || runs.empty())
            continue;
        std::string& tail = runs.back().text;
        if (early) {
            tail.erase(tail.find_last_not_of(' ') + 1);
            tail += '\n';
        } else if (!tail.empty() && !Unicode::endsWithWhiteSpace(tail) && !joinsHyphenated) {
            tail += ' ';
        }
    }

    // No trailing whitespace; a run emptied this way goes (its style stays), an empty run stops it.
    while (!runs.empty() && !runs.back().text.empty() && Unicode::endsWithWhiteSpace(runs.back().text)) {
        dropLastCharacter(runs.back().text);
        if (runs.back().text.empty())
            runs.pop_back();
    }
    return assembly;
}

}  // namespace

bool isSectionNumber(std::string_view text)
{
    const std::string_view number = Unicode::trimmingSpacesAndTabs(text);
    if (number.empty() || number.size() > 8 || number.front() == '.' || number.find("..") != std::string_view::npos ||
        !std::ranges::all_of(number, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.'; }))
        return false;
    if (std::ranges::any_of(number, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        return true;
    // Letters alone: an appendix's capital, or a roman number.
    const std::string_view letters = number.substr(0, number.find('.'));
    return letters.size() <= 4 && std::ranges::all_of(letters, [](char c) {
               return std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ").find(c) != std::string_view::npos;
           }) && (letters.size() == 1 || std::ranges::all_of(letters, [](char c) {
               return std::string_view("IVXLCDM").find(c) != std::string_view::npos;
           }));
}

std::optional<Leader> findLeader(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    size_t end = text.size();
    while (end > 0 && (isSpace(text[end - 1]) || text[end - 1] == '\n'))
        --end;
    size_t numberBegin = end;
    while (numberBegin > 0 && !isSpace(text[numberBegin - 1]) && text[numberBegin - 1] != '.' &&
           !text.substr(0, numberBegin).ends_with("\u2026"))
        --numberBegin;
    const std::string_view number = text.substr(numberBegin, end - numberBegin);
    if (number.empty() || number.size() > 8)
        return std::nullopt;
    const bool isRoman = std::ranges::all_of(number, [](char c) {
        return std::string_view("ivxlcdmIVXLCDM").find(c) != std::string_view::npos;
    });
    const bool isNumbered = std::ranges::any_of(number, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }) &&
                            std::ranges::all_of(number, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-'; });
    if (!isRoman && !isNumbered)
        return std::nullopt;
    size_t begin = numberBegin;
    int dots = 0;
    for (;;) {
        const std::string_view before = text.substr(0, begin);
        if (!before.empty() && before.back() == '.') {
            --begin;
            ++dots;
        } else if (before.ends_with("\u2026")) {
            begin -= std::string_view("\u2026").size();
            dots += 3;
        } else if (!before.empty() && isSpace(before.back())) {
            --begin;
        } else {
            break;
        }
    }
    if (dots < 3)
        return std::nullopt;
    while (begin < numberBegin && isSpace(text[begin]))
        ++begin;
    return Leader{begin, numberBegin, end};
}

bool isListLabel(std::string_view text)
{
    const std::string_view label = Unicode::trimmingSpacesAndTabs(text);
    if (Unicode::graphemeCount(label) == 1)
        return isBullet(label);
    if (label.size() < 2 || label.size() > 4 || (label.back() != '.' && label.back() != ')'))
        return false;
    return std::ranges::all_of(label.substr(0, label.size() - 1),
                               [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::vector<size_t> lineStarts(const TextBlock& block)
{
    Assembly assembly = assemble(block.lines);
    std::string text;
    for (const StyledText& run : assembly.runs)
        text += run.text;
    if (text != block.text() || assembly.lineStarts.size() != block.lines.size())
        return {0};
    for (size_t& start : assembly.lineStarts)
        start = std::min(start, text.size());
    return assembly.lineStarts;
}

TextBlock makeBlock(std::vector<TextLine> lines, int id)
{
    Assembly assembly = assemble(lines);

    TextBlock block;
    block.id = id;
    if (lines.size() == 1) {
        block.frame = lines.front().frame;
        block.lineAdvance = kSingleLineAdvance * lines.front().size;
    } else if (!lines.empty()) {
        block.frame = Rect::null();
        for (const TextLine& line : lines)
            block.frame = block.frame.united(line.frame);
        // Between two lines without a run in a larger size, which makes room for itself.
        const auto plain = [&](const TextLine& line) { return !hasLargerRun(line, dominantStyle(line).size); };
        size_t pair = 0;
        while (pair + 2 < lines.size() && !(plain(lines[pair]) && plain(lines[pair + 1])))
            ++pair;
        if (!(plain(lines[pair]) && plain(lines[pair + 1])))
            pair = 0;
        block.lineAdvance = lines[pair].baseline - lines[pair + 1].baseline;
    }
    block.alignment = alignment(lines);
    block.lines = std::move(lines);
    block.styles = std::move(assembly.styles);
    block.runs = std::move(assembly.runs);
    return block;
}

void appendRun(const std::string& text, const TextStyle& style, std::vector<TextStyle>& styles,
               std::vector<StyledText>& runs)
{
    const auto found = std::find(styles.begin(), styles.end(), style);
    const int index = int(found - styles.begin());
    if (found == styles.end())
        styles.push_back(style);
    if (!runs.empty() && runs.back().style == index)
        runs.back().text += text;
    else
        runs.push_back({text, index});
}

}  // namespace tolva::TextBlockAnalyzer
