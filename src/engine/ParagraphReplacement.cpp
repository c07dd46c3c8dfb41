// Replacing a paragraph of a page: the new text, word by word in the paragraph's own font or in an
// installed stand-in, laid out where the old lines were and written as new text objects in the old
// objects' place in the drawing order.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include <fpdf_edit.h>
#include <fpdf_tolva.h>

#include "engine/FontResolver.h"
#include "engine/KeptLines.h"
#include "engine/TextBlockAnalyzer.h"
#include "engine/LayoutTolerances.h"
#include "engine/LineLayout.h"
#include "engine/PageEdit.h"
#include "engine/PageTransaction.h"
#include "engine/ParagraphEdits.h"
#include "engine/Unicode.h"
#include "engine/Utf.h"
#include "engine/WordRules.h"
#include "engine/WrittenText.h"
#include "pdfium/EngineLock.h"

namespace tolva {
namespace {

// A line at least this large (points) is set as a title, not as running text.
constexpr double kTitleSize = 14;

// Whether the block's geometry is made of finite numbers: a block is the caller's value, and a NaN in
// it would reach the page as text positions.
bool hasFiniteGeometry(const TextBlock& block)
{
    if (!allFinite({block.lineAdvance}) || !block.frame.isFinite())
        return false;
    return std::ranges::all_of(block.lines, [](const TextLine& line) {
        return allFinite({line.baseline, line.size}) && line.frame.isFinite() &&
               std::ranges::all_of(line.objects, [](const TextObject& o) { return o.matrix.isFinite() && o.bounds.isFinite(); });
    });
}

// Whitespace that every font may carry without a glyph of its own: spaces and tabs are measured and
// written as spaces, line breaks end lines and are never written. Other whitespace (no-break, thin,
// ideographic spaces) is drawn like any other character.
bool isFreeWhitespace(std::string_view c)
{
    return c == " " || c == "\t" || c == "\n" || c == "\u2028";
}

// A word, or one whitespace character, of the new text: all of it goes into one font.
struct Segment {
    std::string text;
    bool keeps = false;  // the paragraph's font may draw every character of it
    bool isWhitespace = false;
};

// The new styles, each a copy of a block style bound to the font that draws it.
struct NewStyles {
    std::vector<TextStyle> styles;
    std::map<int, FPDF_FONT> fonts;
    std::map<std::string, int> keys;
    std::set<int> spaceless;

    int index(const std::string& key, const TextStyle& style, FPDF_FONT font)
    {
        if (const auto it = keys.find(key); it != keys.end())
            return it->second;
        const int i = static_cast<int>(styles.size());
        styles.push_back(style);
        fonts[i] = font;
        keys.emplace(key, i);
        return i;
    }
};

void appendText(std::vector<StyledText>& runs, std::string_view text, int style)
{
    if (!runs.empty() && runs.back().style == style)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), style});
}

// The new text as runs over the new styles, with the stand-ins chosen for each font of the block.
struct FontedText {
    std::vector<StyledText> runs;
    NewStyles styles;
    std::map<std::string, std::vector<std::string>> standIns;  // clean font name -> stand-ins, in order
};

// The paragraph's own font for a block style: the font of the first of its objects drawn in it.
struct OwnFont {
    FPDF_FONT font = nullptr;
    bool isEmbedded = false;
};

OwnFont ownFont(const TextStyle& style, const std::vector<TextObject>& objects,
                const std::vector<TextStyle>& objectStyles, const std::vector<FPDF_PAGEOBJECT>& located)
{
    for (size_t k = 0; k < objects.size(); ++k) {
        if (objectStyles[k] == style.withoutRise())
            return {FPDFTextObj_GetFont(located[k]), objects[k].isEmbedded};
    }
    return {};
}

// A run's text cut into whitespace characters, which stand alone, and words, each marked with
// whether the paragraph's own font can draw all of it: a word is kept or substituted as a whole.
std::vector<Segment> segmentsOf(const std::string& text, const std::function<bool(std::string_view)>& keeps)
{
    std::vector<Segment> segments;
    for (std::string_view c : Unicode::graphemeClusters(text)) {
        if (isFreeWhitespace(c)) {
            segments.push_back({std::string(c), true, true});
        } else if (!segments.empty() && !segments.back().isWhitespace) {
            segments.back().text += c;
            segments.back().keeps = segments.back().keeps && keeps(c);
        } else {
            segments.push_back({std::string(c), keeps(c), false});
        }
    }
    return segments;
}

// Font choice, word by word: a word in the paragraph's own font when that can draw all of it, else
// in one installed stand-in per block style, which also takes the spaces between substituted words.
FontedText chooseFonts(EngineDocument& document, const TextBlock& block, const std::vector<StyledText>& runs,
                       const std::vector<TextObject>& objects, const std::vector<FPDF_PAGEOBJECT>& located,
                       const CharactersByFont& fontCharacters)
{
    // The block's own style of each located object, computed once.
    std::vector<TextStyle> objectStyles;
    objectStyles.reserve(objects.size());
    for (const TextObject& o : objects)
        objectStyles.emplace_back(o);

    FontedText out;
    static const std::set<char32_t> kNoCoverage;
    for (const StyledText& run : runs) {
        if (run.style < 0 || static_cast<size_t>(run.style) >= block.styles.size())
            continue;
        const int i = run.style;
        const TextStyle& style = block.styles[static_cast<size_t>(i)];
        const OwnFont own = ownFont(style, objects, objectStyles, located);
        const auto coverageIt = fontCharacters.find(style.fontName);
        const std::set<char32_t>& coverage = coverageIt != fontCharacters.end() ? coverageIt->second : kNoCoverage;
        const bool isStandard = ParagraphEdits::standardFontNames().contains(style.cleanFontName());
        const std::vector<Segment> segments = segmentsOf(run.text, [&](std::string_view c) {
            return ParagraphEdits::canKeep(c, own.font, own.isEmbedded, coverage, isStandard);
        });

        std::optional<std::pair<FPDF_FONT, std::string>> substitute;
        const auto chooseSubstitute = [&] {
            std::string missing;
            for (const Segment& s : segments) {
                if (!s.keeps)
                    missing += s.text;
            }
            const std::string cleanName = style.cleanFontName();
            const std::optional<Font> font = FontResolver::font(style, missing);
            FPDF_FONT handle = font ? document.loadFont(*font) : nullptr;
            if (!handle)
                throw EngineError::editFailed("No installed font can stand in for " + cleanName + ".");
            std::vector<std::string>& names = out.standIns[cleanName];
            if (std::ranges::find(names, font->postScriptName) == names.end())
                names.push_back(font->postScriptName);
            substitute.emplace(handle, font->postScriptName);
        };

        const std::string prefix = std::to_string(i);
        for (size_t k = 0; k < segments.size(); ++k) {
            const Segment& segment = segments[k];
            // A space between two substituted words goes with them into the stand-in.
            const bool joinsSubstitute = segment.isWhitespace && segment.text != "\n" && k >= 1 &&
                                         !segments[k - 1].keeps && k + 1 < segments.size() &&
                                         !segments[k + 1].keeps && substitute;
            int newStyle = 0;
            if (!joinsSubstitute && segment.keeps && own.font) {
                newStyle = out.styles.index(prefix + "/o", style, own.font);
                // A font the document never shows a space in: spaces are estimated, never written.
                if (own.isEmbedded && !coverage.contains(U' '))
                    out.styles.spaceless.insert(newStyle);
            } else {
                if (!substitute)
                    chooseSubstitute();
                newStyle = out.styles.index(prefix + "/f/" + substitute->second, style, substitute->first);
            }
            appendText(out.runs, segment.text, newStyle);
        }
    }
    return out;
}

// Whether other text on the page starts where the block's first line does: a wide title whose
// centre happens to lie on the page's is then set flush with the text under it, not centred.
bool startsAtAnotherLinesEdge(const EnginePage& page, const TextBlock& block)
{
    const TextLine& first = block.lines.front();
    const std::set<int> own = block.objectIndexes();
    std::vector<TextObject> others;
    for (TextObject& o : page.textObjects()) {
        if (!own.contains(o.objectIndex))
            others.push_back(std::move(o));
    }
    const double tolerance = LayoutTolerances::alignmentTolerance(first.size);
    return std::ranges::any_of(TextBlockAnalyzer::lines(others), [&](const TextLine& line) {
        return std::abs(line.frame.minX() - first.frame.minX()) <= tolerance;
    });
}

// The nearest edges of what stands beside a single line on the page (other text, a table's rules,
// a picture): the right edge of the nearest thing wholly to its left and the left edge of the
// nearest wholly to its right, each the page's edge when nothing stands there. A line is a table
// cell's or a column's, and its text wraps within them, however far away the page's margin is.
struct Beside {
    double left = 0;
    double right = 0;
};

Beside besideLine(const EnginePage& page, const TextBlock& block, const Rect& box)
{
    const TextLine& line = block.lines.front();
    const std::set<int> own = block.objectIndexes();
    const double slack = LayoutTolerances::kSideBearingShare * line.size;
    Beside beside{box.minX(), box.maxX()};
    EngineLock lock;
    const int count = FPDFPage_CountObjects(page.handle());
    for (int i = 0; i < count; ++i) {
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(page.handle(), i);
        if (!object || own.contains(i))
            continue;
        const Rect r = PageEdit::bounds(object);
        if (r.isNull() || !r.isFinite())
            continue;
        // Beside the line means level with more than a sliver of its height: a picture whose edge
        // comes down into the line's capitals counts, a rule under a row does not.
        const double overlap = std::min(r.maxY(), line.frame.maxY()) - std::max(r.minY(), line.frame.minY());
        if (overlap <= 0.5)
            continue;
        if (r.minX() >= line.frame.maxX() - slack)
            beside.right = std::min(beside.right, r.minX());
        else if (r.maxX() <= line.frame.minX() + slack)
            beside.left = std::max(beside.left, r.maxX());
    }
    return beside;
}

// Where the lines start and how far they may reach (x1 is where continuation lines start). After
// kept lines the new text starts as a continuation line, on the first line it takes over.
LineLayout::Placement placementFor(const EnginePage& page, const TextBlock& block,
                                   const std::vector<TextObject>& objects, const KeptLines& kept,
                                   std::optional<double> width)
{
    const TextObject& first = block.lines.front().objects.front();
    // After a kept label the text starts where its own did, and a one-line item's continuation
    // lines hang there too.
    const double textStart = !kept.keepsLabel      ? first.matrix.e
                             : !kept.label.empty() ? first.innerTab->textStart
                                                   : block.lines.front().objects[1].matrix.e;
    const double x1 = block.lines.size() >= 2 ? block.lines[1].objects.front().matrix.e : textStart;
    double x0 = kept.count > 0 ? x1 : textStart;
    TextAlignment alignment = block.alignment;
    const bool isUpright = std::ranges::all_of(objects, [](const TextObject& o) { return o.isUpright(); });
    double right = 0;
    if (!isUpright) {
        right = x0 + 1'000'000;  // rotated text never wraps
    } else if (width) {
        right = x1 + *width;
    } else {
        // Where the lines' text as set ends, not only their ink: the layout measures advances, and a
        // line as wide as before would otherwise no longer fit by the last glyph's side bearing. A
        // side bearing is less than a size: an advance far past the ink (a Type 3 glyph's matrix
        // gone wrong) sets no column.
        for (const TextLine& line : block.lines) {
            right = std::max(right, line.frame.maxX());
            for (const TextObject& o : line.objects)
                right = std::max(right, std::min(o.setRight(), o.bounds.maxX() + o.effectiveSize()));
        }
        if (block.lines.size() <= 1 && block.alignment == TextAlignment::left) {
            const Rect box = page.visibleBox();
            const TextLine& line = block.lines.front();
            const double centre = line.frame.midX();
            // A title in a heading's size or in bold may be centred even when it is wide.
            const bool isTitle =
                line.size >= kTitleSize || std::ranges::all_of(line.objects, [](const TextObject& o) {
                    return TextStyle(o).isBold();
                });
            // What stands beside the line bounds it, half a size away.
            const Beside beside = besideLine(page, block, box);
            const double gap = 0.5 * line.size;
            if (!kept.keepsLabel && std::abs(centre - box.midX()) <= LayoutTolerances::alignmentTolerance(line.size) &&
                line.frame.width() < (isTitle ? 0.9 : 0.7) * box.width() && !startsAtAnotherLinesEdge(page, block)) {
                // A line centred on the page (a title) stays centred there, and may grow on both
                // sides up to an inch or so from the page's edges, or half a size from what
                // stands beside it.
                const double room = std::min(std::min(centre - box.minX(), box.maxX() - centre) -
                                                 std::min(72.0, 0.12 * box.width()),
                                             std::min(centre - beside.left, beside.right - centre) - gap);
                const double half = std::max(0.5 * line.frame.width(), room);
                alignment = TextAlignment::center;
                x0 = centre - half;
                right = centre + half;
            } else {
                // A one-line paragraph may grow until its right margin equals its left one, or up
                // to half a size before what stands to its right (a table's next cell or rule).
                right = std::max(right, std::min(box.maxX() - (first.matrix.e - box.minX()), beside.right - gap));
            }
        }
    }
    LineLayout::Placement placement;
    placement.x0 = x0;
    placement.x1 = block.lines.size() >= 2 || kept.keepsLabel ? x1 : x0;
    placement.right = right;
    placement.alignment = alignment;
    placement.lineAdvance = block.lineAdvance;
    placement.firstBaseline = kept.count > 0 ? block.lines[kept.count].baseline : block.firstBaseline();
    placement.isUpright = isUpright;
    if (isUpright && alignment == TextAlignment::left) {
        // The lines that start after a line break keep their own starts (a listing's indents), as
        // long as the new text has as many breaks there.
        const std::vector<size_t> starts = TextBlockAnalyzer::lineStarts(block);
        const std::string old = block.text();
        std::vector<double> breakStarts;
        const auto startsAfterBreak = [&](size_t line) {
            return starts.size() == block.lines.size() && starts[line] > 0 && old[starts[line] - 1] == '\n';
        };
        if (kept.count > 0 && startsAfterBreak(kept.count))
            placement.x0 = block.lines[kept.count].objects.front().matrix.e;
        if (starts.size() == block.lines.size()) {
            for (size_t line = kept.count + 1; line < block.lines.size(); ++line) {
                if (startsAfterBreak(line))
                    breakStarts.push_back(block.lines[line].objects.front().matrix.e);
            }
        }
        size_t newBreaks = 0;
        for (const StyledText& run : kept.rest)
            newBreaks += size_t(std::ranges::count(run.text, '\n'));
        if (newBreaks == breakStarts.size())
            placement.breakStarts = std::move(breakStarts);
    }
    if (!isUpright) {
        const Matrix& m = first.matrix;
        const double xLength = std::max(std::hypot(m.a, m.b), 0.0001);
        const double yLength = std::max(std::hypot(m.c, m.d), 0.0001);
        placement.unitX = {m.a / xLength, m.b / xLength};
        placement.unitY = {m.c / yLength, m.d / yLength};
        placement.anchor = first.origin();
    }
    return placement;
}

// The text objects of the placed lines, made by the edit and not yet on the page, and their frame.
struct WrittenLines {
    std::vector<FPDF_PAGEOBJECT> objects;
    Rect frame = Rect::null();
};

// Sets the characters of a new object of `text` (a run's text without its trailing spaces) where
// the run's kerning puts them: each after the one before it, its width and kerning further on. An
// object whose characters do not match the text one to one keeps its plain widths.
void setKerning(FPDF_PAGEOBJECT object, FPDF_FONT font, double size, std::string_view text,
                const std::vector<double>& kerns)
{
    const std::u32string scalars = utf32FromUtf8(text);
    if (scalars.size() < 2 || kerns.size() < scalars.size() - 1 ||
        std::all_of(kerns.begin(), kerns.begin() + std::ptrdiff_t(scalars.size() - 1), [](double k) { return k == 0; }))
        return;
    std::vector<float> positions;
    positions.reserve(scalars.size() - 1);
    double x = 0;
    for (size_t k = 0; k + 1 < scalars.size(); ++k) {
        float width = 0;
        FPDFFont_GetGlyphWidth(font, scalars[k], float(size), &width);
        x += double(width) + kerns[k];
        positions.push_back(float(x));
    }
    FPDFText_SetPositions(object, positions.data(), positions.size());
}

WrittenLines writeLines(PageTransaction& edit, const std::vector<std::vector<LineLayout::PlacedRun>>& placed,
                        const NewStyles& styles)
{
    WrittenLines out;
    for (const auto& line : placed) {
        for (const LineLayout::PlacedRun& run : line) {
            if (Unicode::trimmingSpacesAndTabs(run.text).empty())
                continue;
            const TextStyle& style = styles.styles[static_cast<size_t>(run.style)];
            const auto font = styles.fonts.find(run.style);
            FPDF_PAGEOBJECT object = font != styles.fonts.end() && font->second
                                         ? edit.objects().createText(edit.document().handle(), font->second, style.size)
                                         : nullptr;
            if (!object)
                throw EngineError::editFailed("Couldn't create text.");
            std::string text = run.text;
            while (!text.empty() && text.back() == ' ')
                text.pop_back();
            if (!PageEdit::setText(object, text))
                throw EngineError::editFailed("Couldn't set text.");
            setKerning(object, font->second, style.size, text, run.kerns);
            Matrix matrix = run.matrix;
            if (style.rise != 0) {
                // Raised along the line's up direction.
                const double up = std::hypot(matrix.c, matrix.d);
                if (up > 0) {
                    matrix.e += style.rise * matrix.c / up;
                    matrix.f += style.rise * matrix.d / up;
                }
            }
            PageEdit::setLook(object, style.color, style.renderMode, matrix);
            out.frame = out.frame.united(PageEdit::bounds(object));
            out.objects.push_back(object);
        }
    }
    return out;
}

// The rules under or through the old words drawn anew under the same words where the lines put
// them (filled rectangles of their thickness and colour, after the new text), one per line the
// words now take; a rule whose words all went is not drawn again.
void writeRules(PageTransaction& edit, const WordRules::Found& rules, const std::vector<LineLayout::LaidLine>& lines,
                const LineLayout::Placement& placement, WrittenLines& written)
{
    if (rules.rules.empty())
        return;
    const std::vector<std::vector<double>> starts = LineLayout::pieceStarts(lines, placement);
    std::vector<WordRules::SetWord> words;
    std::vector<double> baselines;
    for (size_t i = 0; i < lines.size(); ++i) {
        baselines.push_back(placement.firstBaseline - placement.lineAdvance * double(i));
        bool inWord = false;
        for (size_t k = 0; k < lines[i].pieces.size(); ++k) {
            const LineLayout::Piece& piece = lines[i].pieces[k];
            if (piece.isSpace) {
                inWord = false;
                continue;
            }
            // Pieces with nothing between them (a word that changes style) are one word.
            if (!inWord)
                words.push_back({{}, starts[i][k], starts[i][k], i});
            words.back().text += piece.text;
            words.back().right = starts[i][k] + piece.width;
            inWord = true;
        }
    }
    const std::vector<int> match = WordRules::matchWords(rules.words, words);
    for (const WordRules::Rule& rule : rules.rules) {
        for (const Rect& r : WordRules::placed(rule, words, match, baselines)) {
            FPDF_PAGEOBJECT path = FPDFPageObj_CreateNewRect(static_cast<float>(r.minX()), static_cast<float>(r.minY()),
                                                             static_cast<float>(r.width()), static_cast<float>(r.height()));
            if (!path)
                throw EngineError::editFailed("Couldn't draw an underline.");
            edit.objects().adopt(path);
            FPDFPageObj_SetFillColor(path, rule.color.r, rule.color.g, rule.color.b, rule.color.a);
            FPDFPath_SetDrawMode(path, FPDF_FILLMODE_WINDING, false);
            written.objects.push_back(path);
        }
    }
}

// A contents line's dot leader and page number as the page sets them. The dots lie on a grid
// (pdfTeX's leaders) or touch (an office suite's tab leader); the number ends at the right edge.
struct OldLeader {
    std::string dot;           // the leader's character
    double firstDot = 0;       // origin of the first dot
    double end = 0;            // where the last dot's advance ends
    int dots = 0;
    bool touching = false;     // the dots follow one another without spaces
    double titleGap = 0;       // from the title as set to the first dot
    double numberGap = 0;      // from the last dot to the number
    double numberRight = 0;    // where the number as set ends
};

// The leader and page number that end the block's last line: objects of dots alone, then the
// number's objects. None when the line is no contents line or sets them otherwise.
std::optional<OldLeader> oldLeader(const TextBlock& block)
{
    if (block.lines.empty())
        return std::nullopt;
    const TextLine& line = block.lines.back();
    if (!TextBlockAnalyzer::findLeader(TextBlockAnalyzer::lineText(line)))
        return std::nullopt;
    const auto dotsOnly = [](std::string_view text) {
        text = Unicode::trimmingSpacesAndTabs(text);
        if (text.empty())
            return false;
        for (std::string_view c : Unicode::graphemeClusters(text)) {
            if (c != "." && c != "\u2026" && c != " ")
                return false;
        }
        return true;
    };
    const std::vector<TextObject>& objects = line.objects;
    size_t first = objects.size();
    size_t last = objects.size();
    for (size_t k = objects.size(); k-- > 0;) {
        if (dotsOnly(objects[k].text)) {
            last = last == objects.size() ? k : last;
            first = k;
        } else if (last != objects.size()) {
            break;
        }
    }
    if (last == objects.size() || last + 1 == objects.size())
        return std::nullopt;
    OldLeader leader;
    // Where the first dot starts is known only when the leader's text starts with it.
    if (objects[first].text.empty() || objects[first].text.front() == ' ')
        return std::nullopt;
    leader.dot = std::string(Unicode::firstGrapheme(objects[first].text));
    for (size_t k = first; k <= last; ++k) {
        for (std::string_view c : Unicode::graphemeClusters(objects[k].text))
            leader.dots += c == " " ? 0 : 1;
    }
    leader.touching = first == last && Unicode::trimmingSpacesAndTabs(objects[first].text).find(' ') == std::string_view::npos;
    leader.firstDot = objects[first].matrix.e;
    leader.end = objects[last].setRight();
    leader.titleGap = first > 0 ? std::max(0.0, leader.firstDot - objects[first - 1].setRight()) : 0;
    leader.numberGap = std::max(0.0, objects[last + 1].matrix.e - leader.end);
    leader.numberRight = objects.back().setRight();
    return leader;
}

// The runs' text from byte `begin` to byte `end` of their concatenation.
std::vector<StyledText> slice(const std::vector<StyledText>& runs, size_t begin, size_t end)
{
    std::vector<StyledText> out;
    size_t at = 0;
    for (const StyledText& run : runs) {
        const size_t from = std::max(begin, at);
        const size_t to = std::min(end, at + run.text.size());
        if (from < to)
            appendText(out, std::string_view(run.text).substr(from - at, to - from), run.style);
        at += run.text.size();
    }
    return out;
}

// The style of the character at byte `offset` of the runs' concatenation.
int styleAt(const std::vector<StyledText>& runs, size_t offset)
{
    size_t at = 0;
    for (const StyledText& run : runs) {
        if (offset < at + run.text.size())
            return run.style;
        at += run.text.size();
    }
    return runs.empty() ? 0 : runs.back().style;
}

// A contents line laid out as it was set: the title from where it started, wrapping before the
// leader's end; the page number ending where it ended; as many of the leader's dots between them
// as fit, on the old dots' grid. The lines laid for the title, and the runs of every line.
struct LeaderLayout {
    std::vector<LineLayout::LaidLine> lines;
    std::vector<std::vector<LineLayout::PlacedRun>> placed;
    LineLayout::Placement placement;
    size_t titleRuns = 0;  // the runs of the last line before its leader and number
};

std::optional<LeaderLayout> layOutLeader(const TextBlock& block, const FontedText& text,
                                         const LineLayout::Placement& placement)
{
    if (!placement.isUpright)
        return std::nullopt;
    const std::optional<OldLeader> old = oldLeader(block);
    std::string all;
    for (const StyledText& run : text.runs)
        all += run.text;
    const std::optional<TextBlockAnalyzer::Leader> found = TextBlockAnalyzer::findLeader(all);
    if (!old || !found || all.find('\n', found->begin) != std::string::npos)
        return std::nullopt;
    const NewStyles& styles = text.styles;
    const auto width = [&](std::string_view t, int style) {
        const auto font = styles.fonts.find(style);
        return font != styles.fonts.end() && font->second
                   ? LineLayout::pieceWidth(t, font->second, styles.styles[static_cast<size_t>(style)].size)
                   : 0.0;
    };
    const int dotStyle = styleAt(text.runs, found->begin);
    const double dotWidth = width(old->dot, dotStyle);
    if (!(dotWidth > 0))
        return std::nullopt;
    const double lastDot = old->end - dotWidth;
    const double pitch = old->dots > 1 ? (lastDot - old->firstDot) / double(old->dots - 1) : dotWidth;
    if (!(pitch >= dotWidth - 0.01))
        return std::nullopt;

    LeaderLayout out;
    out.placement = placement;
    out.placement.alignment = TextAlignment::left;
    out.placement.right = std::min(placement.right, old->end);
    const std::vector<StyledText> title = slice(text.runs, 0, found->begin);
    out.lines = LineLayout::layOutLines(title, styles.styles, styles.fonts, styles.spaceless,
                                        out.placement.right - out.placement.x0, out.placement.right - out.placement.x1);
    out.placed = LineLayout::placeLines(out.lines, out.placement, styles.spaceless);
    out.titleRuns = out.placed.back().size();

    // Where the title's last line ends as set.
    const size_t last = out.lines.size() - 1;
    const std::vector<std::vector<double>> starts = LineLayout::pieceStarts(out.lines, out.placement);
    double titleEnd = last == 0 ? out.placement.x0 : out.placement.x1;
    for (size_t k = 0; k < out.lines[last].pieces.size(); ++k) {
        if (!out.lines[last].pieces[k].isSpace)
            titleEnd = starts[last][k] + out.lines[last].pieces[k].width;
    }
    const double baseline = out.placement.firstBaseline - out.placement.lineAdvance * double(last);
    const auto at = [&](double x) { return Matrix{1, 0, 0, 1, x, baseline}; };

    // The number, flush with the old one's right edge.
    std::vector<StyledText> number = slice(text.runs, found->numberBegin, found->numberEnd);
    double numberWidth = 0;
    for (const StyledText& run : number)
        numberWidth += width(run.text, run.style);
    const double numberLeft = old->numberRight - numberWidth;
    // The dots on the old grid, clear of the title and of the number.
    const double from = titleEnd + old->titleGap - 0.01;
    const double to = std::min(old->end, numberLeft - old->numberGap) + 0.01;
    std::vector<double> dots;
    for (double x = lastDot; x >= from; x -= pitch) {
        if (x + dotWidth <= to)
            dots.push_back(x);
    }
    std::ranges::reverse(dots);
    std::vector<LineLayout::PlacedRun>& line = out.placed[last];
    if (old->touching || pitch - dotWidth < 0.01) {
        // Dots that touch are one run, ending where they ended.
        const double stop = std::min(old->end, numberLeft - old->numberGap);
        const int count = int(std::floor((stop + 0.01 - from) / dotWidth));
        std::string leader;
        for (int k = 0; k < count; ++k)
            leader += old->dot;
        if (count > 0)
            line.push_back({leader, dotStyle, at(stop - double(count) * dotWidth)});
    } else {
        for (double x : dots)
            line.push_back({old->dot, dotStyle, at(x)});
    }
    double x = numberLeft;
    for (const StyledText& run : number) {
        line.push_back({run.text, run.style, at(x)});
        x += width(run.text, run.style);
    }
    return out;
}

// A label that shared its object with the text after it, set where it stood on the first line.
void placeLabel(const TextBlock& block, const std::vector<StyledText>& label, const NewStyles& styles,
                const LineLayout::Placement& placement, std::vector<LineLayout::PlacedRun>& line)
{
    double x = block.lines.front().objects.front().matrix.e;
    std::vector<LineLayout::PlacedRun> runs;
    for (const StyledText& run : label) {
        runs.push_back({run.text, run.style, Matrix{1, 0, 0, 1, x, placement.firstBaseline}});
        const auto font = styles.fonts.find(run.style);
        if (font != styles.fonts.end() && font->second)
            x += LineLayout::pieceWidth(run.text, font->second, styles.styles[static_cast<size_t>(run.style)].size);
    }
    line.insert(line.begin(), runs.begin(), runs.end());
}

// The new objects go right after the last old one in the drawing order, then the old objects go;
// those of kept lines stay. Whatever was painted between the old objects (an office suite's
// highlight behind a marked word) stays under the text rather than covering the words that move
// onto it.
void putInPlace(PageTransaction& edit, const std::vector<FPDF_PAGEOBJECT>& created,
                const std::vector<TextObject>& objects, const std::vector<FPDF_PAGEOBJECT>& located,
                const std::set<int>& rewritten)
{
    const int insertAt = *rewritten.rbegin() + 1;
    for (size_t k = 0; k < created.size(); ++k) {
        if (!edit.objects().insert(created[k], insertAt + static_cast<int>(k)))
            throw EngineError::editFailed("Couldn't place the new text.");
    }
    for (size_t k = 0; k < located.size(); ++k) {
        if (rewritten.contains(objects[k].objectIndex))
            edit.objects().remove(located[k], objects[k].objectIndex);
    }
}

// How the text after the kept lines is set: its fonts, where its lines go and what they hold.
struct ParagraphPlan {
    FontedText text;
    LineLayout::Placement placement;
    std::vector<LineLayout::LaidLine> lines;
    std::vector<std::vector<LineLayout::PlacedRun>> placed;
    // The dot leader and page number a contents line ends with, set on its last line.
    std::vector<LineLayout::PlacedRun> leader;
};

// Placements already worked out for a paragraph, by what they depend on besides the block and the
// page: the kept lines, a kept label and the number of line breaks in the new text.
using PlacementCache = std::map<std::tuple<size_t, bool, size_t>, LineLayout::Placement>;

ParagraphPlan planParagraph(EngineDocument& document, const EnginePage& page, const TextBlock& block,
                            const KeptLines& kept, const std::vector<TextObject>& objects,
                            const std::vector<FPDF_PAGEOBJECT>& located, std::optional<double> width,
                            const CharactersByFont& fontCharacters, PlacementCache* cache)
{
    ParagraphPlan plan;
    // A label written anew at its place takes its fonts as the rest does.
    std::vector<StyledText> toWrite = kept.label;
    toWrite.insert(toWrite.end(), kept.rest.begin(), kept.rest.end());
    plan.text = chooseFonts(document, block, toWrite, objects, located, fontCharacters);
    std::vector<StyledText> label;
    if (!kept.label.empty()) {
        size_t labelLength = 0;
        for (const StyledText& run : kept.label)
            labelLength += run.text.size();
        label = slice(plan.text.runs, 0, labelLength);
        plan.text.runs = slice(plan.text.runs, labelLength, std::string::npos);
    }
    size_t newBreaks = 0;
    for (const StyledText& run : kept.rest)
        newBreaks += size_t(std::ranges::count(run.text, '\n'));
    const auto key = std::make_tuple(kept.count, kept.keepsLabel, newBreaks);
    if (const auto found = cache ? cache->find(key) : PlacementCache::iterator(); cache && found != cache->end()) {
        plan.placement = found->second;
    } else {
        plan.placement = placementFor(page, block, objects, kept, width);
        if (cache)
            cache->emplace(key, plan.placement);
    }
    // A contents line keeps its leader and its number where they were.
    if (std::optional<LeaderLayout> leader = width ? std::nullopt : layOutLeader(block, plan.text, plan.placement)) {
        plan.lines = std::move(leader->lines);
        plan.placed = std::move(leader->placed);
        plan.placement = leader->placement;
        plan.leader.assign(plan.placed.back().begin() + std::ptrdiff_t(leader->titleRuns), plan.placed.back().end());
    } else {
        plan.lines = LineLayout::layOutLines(plan.text.runs, plan.text.styles.styles, plan.text.styles.fonts,
                                             plan.text.styles.spaceless, plan.placement.right - plan.placement.x0,
                                             plan.placement.right - plan.placement.x1);
        plan.placed = LineLayout::placeLines(plan.lines, plan.placement, plan.text.styles.spaceless);
    }
    if (!label.empty() && !plan.placed.empty())
        placeLabel(block, label, plan.text.styles, plan.placement, plan.placed.front());
    return plan;
}

}  // namespace

const std::set<std::string, std::less<>>& ParagraphEdits::standardFontNames()
{
    static const std::set<std::string, std::less<>> names = {
        "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique", "Times-Roman",
        "Times-Bold",  "Times-Italic",   "Times-BoldItalic",  "Courier",               "Courier-Bold",
        "Courier-Oblique", "Courier-BoldOblique", "Symbol",   "ZapfDingbats",
    };
    return names;
}

bool ParagraphEdits::canKeep(std::string_view character, FPDF_FONT paragraphFont, bool isEmbedded,
                             const std::set<char32_t>& coverage, bool isStandard)
{
    if (!paragraphFont)
        return false;
    if (isFreeWhitespace(character))
        return true;
    const std::u32string scalars = utf32FromUtf8(character);
    if (scalars.empty())
        return false;
    const auto all = [&](auto&& test) { return std::ranges::all_of(scalars, test); };
    bool isAllowed = false;
    if (isEmbedded)
        isAllowed = all([&](char32_t c) { return coverage.contains(c); });
    else if (isStandard)
        isAllowed = all([](char32_t c) { return c <= 0xFF; });
    else
        isAllowed = all([](char32_t c) { return c < 0x80; });
    // The font's encoding must also have the character: written in a font that lacks it, it would
    // come out as some other glyph (Latin-1 in a standard font with the standard Latin encoding,
    // any letter in Symbol or ZapfDingbats).
    EngineLock lock;
    return isAllowed && all([&](char32_t c) { return FPDFTolva_FontCanEncode(paragraphFont, c) != 0; });
}

EditOutcome replaceParagraph(EngineDocument& document, const TextBlock& block, int pageIndex,
                             const std::vector<StyledText>& runs, std::optional<double> width,
                             const CharactersByFont& fontCharacters, const OriginSnapshot* knownOrigins)
{
    if (width && !(std::isfinite(*width) && *width > 0))
        throw EngineError::editFailed(ParagraphEdits::kNotANumber);
    const KeptLines kept = keptLines(block, WrittenText::normalized(runs));
    // A text that comes back unchanged only checks the page: nothing to keep in place.
    PageTransaction edit(document, pageIndex,
                         kept.isUnchanged ? PageTransaction::Repair::none : PageTransaction::Repair::keepsOtherText,
                         knownOrigins);
    const std::vector<TextObject> objects = block.objects();
    const std::vector<FPDF_PAGEOBJECT> located = ParagraphEdits::locateObjects(edit.page(), objects);
    if (objects.empty())
        throw EngineError::editFailed("Nothing to edit.");
    if (!hasFiniteGeometry(block))
        throw EngineError::editFailed(ParagraphEdits::kNotANumber);
    if (kept.isUnchanged) {
        EditOutcome unchanged;
        unchanged.lineCount = static_cast<int>(block.lines.size());
        unchanged.frame = block.frame;
        return unchanged;
    }

    const ParagraphPlan plan =
        planParagraph(document, edit.page(), block, kept, objects, located, width, fontCharacters, nullptr);
    const FontedText& text = plan.text;
    const LineLayout::Placement& placement = plan.placement;
    const std::vector<LineLayout::LaidLine>& lines = plan.lines;
    const std::vector<std::vector<LineLayout::PlacedRun>>& placed = plan.placed;
    // The underlines and strike-throughs of the rewritten lines, found before anything changes.
    const WordRules::Found rules = WordRules::find(edit.page(), block, kept.count);
    WrittenLines written = writeLines(edit, placed, text.styles);
    writeRules(edit, rules, lines, placement, written);
    // The kept lines are repaired like every other text the edit did not write.
    const std::set<int> rewritten = rewrittenObjectIndexes(block, kept);
    putInPlace(edit, written.objects, objects, located, rewritten);
    for (const WordRules::Rule& rule : rules.rules)
        edit.objects().remove(rule.object, rule.objectIndex);
    edit.commit(rewritten);

    // A text cut back to its kept lines adds no empty line of its own.
    const bool restIsBlank = std::ranges::all_of(
        kept.rest, [](const StyledText& run) { return Unicode::trimmingWhitespacesAndNewlines(run.text).empty(); });
    for (size_t line = 0; line < kept.count; ++line)
        written.frame = written.frame.united(block.lines[line].frame);
    if (kept.keepsLabel)
        written.frame = written.frame.united(block.lines.front().objects.front().bounds);

    EditOutcome outcome;
    outcome.lineCount = static_cast<int>(kept.count) + (kept.count > 0 && restIsBlank ? 0 : static_cast<int>(lines.size()));
    outcome.heightChange = (std::max(outcome.lineCount - 1, 0) - (static_cast<int>(block.lines.size()) - 1)) *
                           block.lineAdvance;
    for (const auto& [name, fonts] : text.standIns) {
        std::string& joined = outcome.substitutions[name];
        for (const std::string& font : fonts)
            joined += (joined.empty() ? "" : ", ") + font;
    }
    outcome.frame = written.frame.isNull() ? Rect() : written.frame;
    return outcome;
}

}  // namespace tolva

namespace tolva {
namespace {

bool isBlank(std::string_view c)
{
    return c == " " || c == "\t" || c == "\n";
}

// A kept line as the page sets it: its objects, each with the part of the line's text (as the block
// holds it, a hyphen that joined a broken word left out) that it draws. One span over the whole line
// when its objects do not spell its text.
std::vector<ParagraphLayout::Span> keptSpans(const TextLine& line, std::string_view text)
{
    std::vector<ParagraphLayout::Span> spans;
    size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && isBlank(text.substr(at, 1)))
            ++at;
    };
    double lineRight = 0;
    for (const TextObject& o : line.objects) {
        lineRight = std::max(lineRight, o.setRight());
        skipBlanks();
        const size_t begin = at;
        size_t end = at;
        for (std::string_view c : Unicode::graphemeClusters(o.text)) {
            if (isBlank(c))
                continue;
            skipBlanks();
            if (text.substr(at, c.size()) != c)
                break;
            at += c.size();
            end = at;
        }
        at = end;
        if (end > begin)
            spans.push_back({std::string(text.substr(begin, end - begin)), o.matrix.e, o.setRight() - o.matrix.e});
    }
    skipBlanks();
    if (at < text.size() && !line.objects.empty()) {
        const double start = line.objects.front().matrix.e;
        return {{std::string(Unicode::trimmingWhitespacesAndNewlines(text)), start, lineRight - start}};
    }
    return spans;
}

}  // namespace

struct ParagraphPreview::State {
    std::shared_ptr<EnginePage> page;
    TextBlock block;
    std::vector<TextObject> objects;
    std::vector<FPDF_PAGEOBJECT> located;
    bool isUpright = false;
    std::string text;
    std::vector<size_t> starts;
    LineLayout::Placement column;
    PlacementCache placements;
};

ParagraphPreview::ParagraphPreview(std::shared_ptr<EnginePage> page, TextBlock block) : state_(std::make_unique<State>())
{
    State& s = *state_;
    s.page = std::move(page);
    s.block = std::move(block);
    s.objects = s.block.objects();
    EngineLock lock;
    s.located = ParagraphEdits::locateObjects(*s.page, s.objects);
    s.isUpright = !s.objects.empty() && hasFiniteGeometry(s.block) &&
                  std::ranges::all_of(s.objects, [](const TextObject& o) { return o.isUpright(); });
    if (!s.isUpright)
        return;
    s.text = s.block.text();
    s.starts = TextBlockAnalyzer::lineStarts(s.block);
    s.column = placementFor(*s.page, s.block, s.objects, KeptLines{}, std::nullopt);
}

ParagraphPreview::~ParagraphPreview() = default;

ParagraphLayout ParagraphPreview::layout(const std::vector<StyledText>& runs, const CharactersByFont& fontCharacters)
{
    State& s = *state_;
    ParagraphLayout out;
    if (!s.isUpright)
        return out;
    EngineLock lock;
    const KeptLines kept = keptLines(s.block, WrittenText::normalized(runs));
    out.left = std::min(s.column.x0, s.column.x1);
    out.right = s.column.right;
    const size_t keptCount = std::min(kept.count, s.block.lines.size());
    for (size_t k = 0; k < keptCount; ++k) {
        ParagraphLayout::Line line;
        const TextLine& old = s.block.lines[k];
        line.baseline = old.baseline;
        line.isKept = true;
        if (s.starts.size() == s.block.lines.size()) {
            const size_t begin = std::min(s.starts[k], s.text.size());
            const size_t end = k + 1 < s.starts.size() ? std::min(s.starts[k + 1], s.text.size()) : s.text.size();
            line.endsHard = end > begin && s.text[end - 1] == '\n';
            line.spans = keptSpans(old, std::string_view(s.text).substr(begin, end - begin));
        } else {
            line.spans = keptSpans(old, s.text);
        }
        if (!old.objects.empty())
            out.left = std::min(out.left, old.objects.front().matrix.e);
        out.lines.push_back(std::move(line));
    }
    if (kept.isUnchanged)
        return out;

    const ParagraphPlan plan = planParagraph(*s.page->document(), *s.page, s.block, kept, s.objects, s.located,
                                             std::nullopt, fontCharacters, &s.placements);
    const std::vector<std::vector<double>> starts = LineLayout::pieceStarts(plan.lines, plan.placement);
    out.left = std::min({out.left, plan.placement.x0, plan.placement.x1});
    out.right = std::max(out.right, plan.placement.right);
    for (size_t i = 0; i < plan.lines.size(); ++i) {
        ParagraphLayout::Line line;
        line.baseline = plan.placement.firstBaseline - plan.placement.lineAdvance * double(i);
        line.endsHard = plan.lines[i].endsHard;
        if (i == 0 && kept.keepsLabel) {
            const TextObject& label = s.block.lines.front().objects.front();
            if (kept.label.empty()) {
                line.spans.push_back({std::string(Unicode::trimmingWhitespacesAndNewlines(label.text)), label.matrix.e,
                                      label.setRight() - label.matrix.e});
            } else if (label.innerTab) {
                // The label that shares its object with the text after it.
                std::string text;
                for (const StyledText& run : kept.label)
                    text += run.text;
                line.spans.push_back({text, label.matrix.e, label.innerTab->labelRight - label.matrix.e});
            }
        }
        for (size_t k = 0; k < plan.lines[i].pieces.size(); ++k) {
            const LineLayout::Piece& piece = plan.lines[i].pieces[k];
            if (!piece.isSpace)
                line.spans.push_back({piece.text, starts[i][k], piece.width});
        }
        out.lines.push_back(std::move(line));
    }
    // A contents line's leader and page number, as set after its title.
    const NewStyles& styles = plan.text.styles;
    for (const LineLayout::PlacedRun& run : plan.leader) {
        const auto font = styles.fonts.find(run.style);
        const double width = font != styles.fonts.end() && font->second
                                 ? LineLayout::pieceWidth(run.text, font->second,
                                                          styles.styles[static_cast<size_t>(run.style)].size)
                                 : 0.0;
        if (!out.lines.empty())
            out.lines.back().spans.push_back({run.text, run.matrix.e, width});
    }
    return out;
}

}  // namespace tolva
