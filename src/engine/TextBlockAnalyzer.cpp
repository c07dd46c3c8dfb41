#include "engine/TextBlockAnalyzer.h"

#include <algorithm>
#include <cmath>

#include "engine/Unicode.h"

namespace tolva::TextBlockAnalyzer {
namespace {

double ty(const TextObject& o) { return o.matrix.f; }
double tx(const TextObject& o) { return o.matrix.e; }
double sizeOf(const TextObject& o) { return o.effectiveSize(); }

// Higher first; within 0.01 of each other, left first. Not transitive across chained baselines.
bool objectBefore(const TextObject& o, const TextObject& p)
{
    if (std::abs(ty(o) - ty(p)) > 0.01)
        return ty(o) > ty(p);
    return tx(o) < tx(p);
}

// Higher first; within 0.5 of each other, left first. Not transitive across chained baselines.
bool lineBefore(const TextLine& l, const TextLine& m)
{
    if (std::abs(l.baseline - m.baseline) > 0.5)
        return l.baseline > m.baseline;
    return l.frame.minX() < m.frame.minX();
}

bool isHyphen(char32_t scalar) { return scalar == 0x0002 || scalar == 0x002D || scalar == 0x00AD; }

bool isSentenceEnd(std::string_view character)
{
    return character == "." || character == "!" || character == "?" || character == ":" || character == ";";
}

bool isBullet(std::string_view character)
{
    return character == "\u2022" || character == "\u2023" || character == "\u25E6" || character == "\u25AA" ||
           character == "\u2013" || character == "-";
}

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
    const double gap = o.bounds.minX() - p.bounds.maxX();
    return gap > 0.15 * std::min(sizeOf(p), sizeOf(o));
}

bool endsEarlyGivenText(const TextLine& a, const TextLine& b, std::string_view textOfB)
{
    if (b.objects.empty())
        return false;
    // The first word: the first run of characters other than " "; the whole text when there is none.
    const std::vector<std::string_view> characters = Unicode::graphemeClusters(textOfB);
    size_t wordStart = 0;
    while (wordStart < characters.size() && characters[wordStart] == " ")
        ++wordStart;
    size_t wordEnd = wordStart;
    while (wordEnd < characters.size() && characters[wordEnd] != " ")
        ++wordEnd;
    const size_t wordLength = wordEnd > wordStart ? wordEnd - wordStart : characters.size();
    const double wordWidth =
        double(wordLength) * b.frame.width() / double(std::max<size_t>(characters.size(), 1));
    const double room = std::max(a.columnRight, b.columnRight) - a.frame.maxX() - 0.5 * a.size;
    return room > 0.3 * a.size + wordWidth;
}

// What the continuation test needs of a line, worked out once per line.
struct LineFacts {
    std::string text;
    std::optional<TextStyle> dominant;  // made when first needed

    const TextStyle& dominantStyle(const TextLine& line)
    {
        if (!dominant)
            dominant = TextBlockAnalyzer::dominantStyle(line);
        return *dominant;
    }
};

// The continuation test with the block's horizontal extent (left, right) and the lines' facts given.
bool continuesGiven(const TextLine& a, const TextLine& b, std::optional<double> reference, double left,
                    double right, LineFacts& factsOfA, LineFacts& factsOfB)
{
    if (std::abs(b.size - a.size) > 0.15 * a.size)
        return false;
    const double advance = a.baseline - b.baseline;
    if (!(0.9 * a.size <= advance && advance <= 1.5 * a.size))
        return false;
    if (reference && std::abs(advance - *reference) > std::max(0.12 * *reference, 1.0))
        return false;
    if (!(b.frame.minX() < right - a.size && b.frame.maxX() > left + a.size))
        return false;
    if (endsEarlyGivenText(a, b, factsOfB.text)) {
        if (isSentenceEnd(Unicode::lastGrapheme(Unicode::trimmingSpacesAndTabs(factsOfA.text))))
            return false;
        if (!(factsOfA.dominantStyle(a) == factsOfB.dominantStyle(b)))
            return false;
    }
    const std::string_view trimmed = Unicode::trimmingSpacesAndTabs(factsOfB.text);
    if (isBullet(Unicode::firstGrapheme(trimmed)))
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
            if (std::abs(ty(first) - ty(object)) > 0.25 * std::max(sizeOf(first), sizeOf(object)))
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
            const double gap = object.bounds.minX() - std::max(previous.bounds.maxX(), tx(previous));
            if (gap > 1.6 * std::max(sizeOf(previous), sizeOf(object))) {
                result.push_back(makeLine(std::move(segment)));
                segment.clear();
            }
        }
        segment.push_back(std::move(object));
    }
    if (!segment.empty())
        result.push_back(makeLine(std::move(segment)));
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
    stableSort(sorted, lineBefore);

    for (TextLine& line : sorted) {
        // A line is always in its own column, also when a zero size makes the tests below fail.
        double right = line.frame.maxX();
        for (const TextLine& other : sorted) {
            if (std::abs(other.frame.minX() - line.frame.minX()) < 2.5 * line.size &&
                std::abs(other.size - line.size) < 0.2 * line.size)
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

std::vector<TextBlock> blocks(const std::vector<TextObject>& objects)
{
    std::vector<TextBlock> result = paragraphs(lines(objects));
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
    for (size_t i = 0; i < sortedLines.size(); ++i)
        facts[i].text = lineText(sortedLines[i]);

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
        for (;;) {
            const size_t last = members.back();
            const TextLine& a = sortedLines[last];
            auto next = std::find_if(remaining.begin(), remaining.end(), [&](size_t candidate) {
                return continuesGiven(a, sortedLines[candidate], reference, left, right, facts[last],
                                      facts[candidate]);
            });
            if (next == remaining.end())
                break;
            const TextLine& b = sortedLines[*next];
            if (!reference)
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
    LineFacts factsOfA{lineText(a), std::nullopt};
    LineFacts factsOfB{lineText(b), std::nullopt};
    return continuesGiven(a, b, referenceAdvance, left, right, factsOfA, factsOfB);
}

TextAlignment alignment(const std::vector<TextLine>& lines)
{
    if (lines.size() < 2)
        return TextAlignment::left;
    const double tolerance = std::max(0.15 * lines.front().size, 1.5);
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
    if (spread(lines, n, midX) <= tolerance)
        return TextAlignment::center;
    return TextAlignment::left;
}

TextBlock makeBlock(std::vector<TextLine> lines, int id)
{
    std::vector<TextStyle> styles;
    std::vector<StyledText> runs;
    const auto lastRunText = [&runs]() -> std::string_view {
        return runs.empty() ? std::string_view() : std::string_view(runs.back().text);
    };

    for (size_t li = 0; li < lines.size(); ++li) {
        const TextLine& line = lines[li];
        const bool hasNext = li + 1 < lines.size();
        const bool early = hasNext && endsEarly(line, lines[li + 1]);
        // A word broken by a hyphen at the end of this line goes on in the next line, joined with
        // nothing. Not when the line ends early: the lines are then joined with "\n", and the hyphen
        // stays so that no character of the text is lost.
        bool joinsHyphenated = false;
        if (hasNext && !early && !line.objects.empty() && !lines[li + 1].objects.empty()) {
            const std::string& own = line.objects.back().text;
            const std::string_view nextFirst = Unicode::firstGrapheme(lines[li + 1].objects.front().text);
            joinsHyphenated = Unicode::graphemeCount(own) >= 2 && isHyphen(Unicode::lastScalar(own)) &&
                              !nextFirst.empty() && Unicode::isLowercase(nextFirst);
        }

        for (size_t oi = 0; oi < line.objects.size(); ++oi) {
            const TextObject& object = line.objects[oi];
            std::string text = object.text;
            const bool lastRunEndsWithWhiteSpace = Unicode::endsWithWhiteSpace(lastRunText());
            if (oi > 0 && needsWordSpace(lastRunText(), text, line.objects[oi - 1], object))
                text.insert(0, " ");
            if (runs.empty() || lastRunEndsWithWhiteSpace)
                text.erase(0, text.find_first_not_of(' '));
            if (joinsHyphenated && oi + 1 == line.objects.size() && Unicode::graphemeCount(text) >= 2 &&
                isHyphen(Unicode::lastScalar(text)))
                dropLastCharacter(text);
            appendRun(text, TextStyle(object), styles, runs);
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

    TextBlock block;
    block.id = id;
    if (lines.size() == 1) {
        block.frame = lines.front().frame;
        block.lineAdvance = 1.2 * lines.front().size;
    } else if (!lines.empty()) {
        block.frame = Rect::null();
        for (const TextLine& line : lines)
            block.frame = block.frame.united(line.frame);
        block.lineAdvance = lines[0].baseline - lines[1].baseline;
    }
    block.alignment = alignment(lines);
    block.lines = std::move(lines);
    block.styles = std::move(styles);
    block.runs = std::move(runs);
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
