/*
 * Breaks styled text into lines and works out where each part goes on the page. The runs are cut
 * into words, spaces and breaks, measured through the Measure callbacks and filled greedily into
 * lines; the overload that takes PDFium fonts only builds those callbacks and hands over to the
 * other. The laid lines then go to placeLines for runs with matrices, or to pieceStarts for bare
 * positions, and both take their starts and stretch from lineSettings, so they agree. Placement
 * needs the same spaceless set as layout, because the width given to a space and the choice not to
 * write it both rest on it.
 */
#include "engine/LineLayout.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>

#include <fpdf_edit.h>

#include "engine/FontShaping.h"
#include "engine/Unicode.h"
#include "engine/Utf.h"

namespace tolva::LineLayout {
namespace {

// A space of a proportional font without a space glyph, as a share of the size.
constexpr double kSpacelessShare = 0.28;

// The unit of line breaking, in a single style. Only words carry kerns, and their sum is already
// part of width.
struct Token {
    enum Kind { word, space, hardBreak } kind = word;
    std::string text;
    int style = 0;
    double width = 0;
    std::vector<double> kerns = {};
};

// Characters that end a line. CR LF is one character (one grapheme cluster), so one break.
bool isLineBreak(std::string_view c)
{
    return c == "\n" || c == "\r" || c == "\r\n" || c == "\u2028" || c == "\u2029" || c == "\v" || c == "\f" ||
           c == "\u0085";
}

// Cuts the runs into tokens in reading order. A run whose style is out of range or has no font is
// dropped with its text. Words are flushed at the end of each run, so a word that changes style
// midway becomes two word tokens side by side, which layOutLines keeps together.
std::vector<Token> tokens(const std::vector<StyledText>& runs, const std::vector<TextStyle>& styles,
                          const Measure& measure, const std::set<int>& spaceless)
{
    std::vector<Token> out;
    bool lastWasCarriageReturn = false;
    for (const StyledText& run : runs) {
        if (run.style < 0 || static_cast<size_t>(run.style) >= styles.size() || !measure.hasFont(run.style))
            continue;
        const int style = run.style;
        const double size = styles[static_cast<size_t>(style)].size;
        std::string word;
        std::string spaces;
        const auto emitWord = [&] {
            if (word.empty())
                return;
            // Kerning counts towards the width, so that breaking and alignment see the word as it
            // is drawn: 20 with kerns of -0.5 and -0.3 becomes 19.2.
            double w = measure.width(word, style);
            std::vector<double> kerns = measure.kerning ? measure.kerning(word, style) : std::vector<double>{};
            for (double k : kerns)
                w += k;
            out.push_back({Token::word, std::move(word), style, w, std::move(kerns)});
            word.clear();
        };
        const auto emitSpaces = [&] {
            if (spaces.empty())
                return;
            // A style with a space glyph is measured; a spaceless one takes the callback's width
            // for each space, or without a callback a share of the size, so two spaces at size 10
            // take 5.6.
            const double w = !spaceless.contains(style) ? measure.width(spaces, style)
                             : measure.spacelessWidth   ? double(spaces.size()) * measure.spacelessWidth(style)
                                                        : double(spaces.size()) * size * kSpacelessShare;
            out.push_back({Token::space, std::move(spaces), style, w});
            spaces.clear();
        };
        for (std::string_view c : Unicode::graphemeClusters(run.text)) {
            // A CR that ended one run and the LF that starts the next are still one break.
            const bool joinsBreak = lastWasCarriageReturn && c == "\n" && word.empty() && spaces.empty();
            // Updated only after joinsBreak has read the old value, and before the skip. The flag
            // is declared outside the run loop, which lets a CR at the end of one run be
            // remembered in the next.
            lastWasCarriageReturn = c == "\r";
            if (joinsBreak)
                continue;
            if (isLineBreak(c)) {
                emitWord();
                emitSpaces();
                out.push_back({Token::hardBreak, {}, style, 0});
            } else if (c == " " || c == "\t") {
                emitWord();
                // A tab counts as one plain space from here on. Because the other buffer is
                // flushed before either one grows, only one of them holds text at a time and the
                // tokens keep their order.
                spaces += ' ';
            } else {
                emitSpaces();
                word += c;
            }
        }
        emitWord();
        emitSpaces();
    }
    return out;
}

double sumOfWidths(const std::vector<Piece>& pieces)
{
    double sum = 0;
    for (const Piece& p : pieces)
        sum += p.width;
    return sum;
}

void dropTrailingSpaces(std::vector<Piece>& pieces)
{
    while (!pieces.empty() && pieces.back().isSpace)
        pieces.pop_back();
}

}  // namespace

// The sum of the glyph widths, without kerning, which the tokens add themselves. A character whose
// width PDFium cannot give adds nothing.
double pieceWidth(std::string_view text, FPDF_FONT font, double size)
{
    double width = 0;
    for (char32_t scalar : utf32FromUtf8(text)) {
        float w = 0;
        if (FPDFFont_GetGlyphWidth(font, scalar, static_cast<float>(size), &w))
            width += w;
    }
    return width;
}

double spacelessWidth(FPDF_FONT font, double size, std::u32string_view characters)
{
    // Monospaced when the characters it is known to draw (a subset holds no others, and PDFium gives
    // a default width to those it lacks) all advance alike.
    std::optional<float> first;
    int measured = 0;
    for (char32_t c : characters) {
        float w = 0;
        if (c == U' ' || !FPDFFont_GetGlyphWidth(font, c, static_cast<float>(size), &w) || w <= 0)
            continue;
        // Widths may differ by 1% of the first one: after 6.00, a width of 6.05 passes, while 6.10
        // marks the font as proportional and ends the search.
        if (first && std::abs(w - *first) > 0.01f * *first)
            return kSpacelessShare * size;
        first = first.value_or(w);
        ++measured;
    }
    // A single measured character says nothing about equal advances, so two are needed before its
    // width is used for the space. From two on, `first` is sure to hold a value.
    return measured >= 2 ? *first : kSpacelessShare * size;
}

// Trailing spaces are left out, so a right-aligned or centred line is set by its last word. Lines
// that end at a hard break or at the end of the text can still carry such spaces.
double lineWidth(const std::vector<Piece>& pieces)
{
    size_t end = pieces.size();
    while (end > 0 && pieces[end - 1].isSpace)
        --end;
    double sum = 0;
    for (size_t i = 0; i < end; ++i)
        sum += pieces[i].width;
    return sum;
}

std::vector<LaidLine> layOutLines(const std::vector<StyledText>& runs, const std::vector<TextStyle>& styles,
                                  const Measure& measure, const std::set<int>& spaceless, double firstWidth,
                                  double otherWidth)
{
    const std::vector<Token> all = tokens(runs, styles, measure, spaceless);
    std::vector<LaidLine> lines(1);
    for (size_t i = 0; i < all.size();) {
        const Token& t = all[i];
        if (t.kind == Token::space) {
            // No line begins with spaces.
            if (!lines.back().pieces.empty())
                lines.back().pieces.push_back({t.text, t.style, t.width, true});
            ++i;
            continue;
        }
        if (t.kind == Token::hardBreak) {
            // The mark goes on the line that ends here. lineSettings reads it to choose where the
            // next line starts and to leave this one unstretched.
            lines.back().endsHard = true;
            lines.emplace_back();
            ++i;
            continue;
        }
        // A cluster of words with nothing between them (a word that changes style midway) moves as one.
        size_t end = i;
        double clusterWidth = 0;
        while (end < all.size() && all[end].kind == Token::word) {
            clusterWidth += all[end].width;
            ++end;
        }
        const double available = lines.size() == 1 ? firstWidth : otherWidth;
        LaidLine& last = lines.back();
        // Half a unit of overrun is allowed: with 100 available and 63 taken, spaces included, a
        // cluster of 37.4 stays and one of 37.6 wraps. An empty line takes a cluster of any width,
        // so a word too long for the line runs over its end and is not split.
        if (!last.pieces.empty() && sumOfWidths(last.pieces) + clusterWidth > available + 0.5) {
            dropTrailingSpaces(last.pieces);
            lines.emplace_back();
        }
        // Goes through lines.back() again, since `last` may dangle once emplace_back has grown the
        // vector.
        for (; i < end; ++i)
            lines.back().pieces.push_back({all[i].text, all[i].style, all[i].width, false, all[i].kerns});
    }
    // Empty lines left at the end by wrapping go; one after a hard break stays.
    while (lines.size() > 1 && lines.back().pieces.empty() && !lines[lines.size() - 2].endsHard)
        lines.pop_back();
    return lines;
}

std::vector<LaidLine> layOutLines(const std::vector<StyledText>& runs, const std::vector<TextStyle>& styles,
                                  const std::map<int, FPDF_FONT>& fonts, const std::set<int>& spaceless,
                                  double firstWidth, double otherWidth)
{
    Measure measure;
    // A null font counts as no font. Styles refused here never become tokens, so fonts.at in the
    // width and kerning callbacks finds its entry and does not throw.
    measure.hasFont = [&](int style) {
        auto it = fonts.find(style);
        return it != fonts.end() && it->second;
    };
    measure.width = [&](std::string_view text, int style) {
        return pieceWidth(text, fonts.at(style), styles[static_cast<size_t>(style)].size);
    };
    std::map<int, double> spacelessWidths;
    for (int style : spaceless) {
        const auto it = fonts.find(style);
        // A negative style becomes a huge index in the cast and is passed over by the same bound
        // check.
        if (it == fonts.end() || !it->second || static_cast<size_t>(style) >= styles.size())
            continue;
        // A set holds each character once, so the two that spacelessWidth asks for are two
        // different ones, not one letter repeated.
        std::set<char32_t> drawn;
        for (const StyledText& run : runs) {
            if (run.style == style) {
                for (char32_t c : utf32FromUtf8(run.text))
                    drawn.insert(c);
            }
        }
        const std::u32string characters(drawn.begin(), drawn.end());
        spacelessWidths[style] = spacelessWidth(it->second, styles[static_cast<size_t>(style)].size, characters);
    }
    // Styles passed over above have no entry and fall back to the proportional share.
    measure.spacelessWidth = [&](int style) {
        const auto it = spacelessWidths.find(style);
        return it != spacelessWidths.end() ? it->second : kSpacelessShare * styles[static_cast<size_t>(style)].size;
    };
    // Each font's program is looked up once for the whole text.
    std::map<FPDF_FONT, std::shared_ptr<const FontShaping::Face>> faces;
    for (const auto& [style, font] : fonts) {
        if (font && !faces.contains(font))
            faces.emplace(font, FontShaping::faceOf(font));
    }
    // A word that comes again in a style is kerned as it was the first time.
    std::map<int, std::unordered_map<std::string, std::vector<double>>> kerned;
    measure.kerning = [&](std::string_view word, int style) {
        FPDF_FONT font = fonts.at(style);
        const auto face = faces.find(font);
        if (face == faces.end() || !face->second)
            return std::vector<double>{};
        // Kept by style and not by font, because the kerning is worked out for the style's size
        // and two styles may share a font.
        auto& known = kerned[style];
        const auto [it, isNew] = known.try_emplace(std::string(word));
        if (isNew)
            it->second = FontShaping::kerning(*face->second, font, utf32FromUtf8(word),
                                              styles[static_cast<size_t>(style)].size);
        return it->second;
    };
    // The callbacks hold references to the locals above, so `measure` must not outlive this call.
    return layOutLines(runs, styles, measure, spaceless, firstWidth, otherWidth);
}

namespace {

// Where a laid line's text starts along it, and how far each of its spaces stretches.
struct LineSetting {
    double cursor = 0;
    double extra = 0;
};

// Gives each line its start and the stretch of its spaces. First every line gets its left start,
// then the right edge is settled, and only then can the alignment shift or stretch the line.
std::vector<LineSetting> lineSettings(const std::vector<LaidLine>& lines, const Placement& placement)
{
    // Lines after a line break start where the placement says; wrapped ones at x1.
    std::vector<double> starts(lines.size(), placement.x1);
    if (!starts.empty())
        starts[0] = placement.x0;
    size_t breaks = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i - 1].endsHard && breaks < placement.breakStarts.size())
            starts[i] = placement.breakStarts[breaks];
        breaks += lines[i - 1].endsHard ? 1 : 0;
    }
    double right = placement.right;
    if (!placement.isUpright && placement.alignment != TextAlignment::left) {
        // The paragraph's own right edge lies a million points out: align to its widest new line.
        std::optional<double> widest;
        for (size_t i = 0; i < lines.size(); ++i) {
            const double end = starts[i] + lineWidth(lines[i].pieces);
            widest = widest ? std::max(*widest, end) : end;
        }
        right = widest.value_or(placement.x0);
    }
    std::vector<LineSetting> settings;
    settings.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const LaidLine& line = lines[i];
        const double x = starts[i];
        const double available = right - x;
        const double w = lineWidth(line.pieces);
        LineSetting setting{x, 0};
        switch (placement.alignment) {
        case TextAlignment::left:
            break;
        case TextAlignment::right:
            setting.cursor = right - w;
            break;
        case TextAlignment::center:
            setting.cursor = x + (available - w) * 0.5;
            break;
        case TextAlignment::justified: {
            const auto spaces = std::count_if(line.pieces.begin(), line.pieces.end(),
                                              [](const Piece& p) { return p.isSpace; });
            // The last line and lines before a hard break keep their natural spacing. Wrapping has
            // removed the trailing spaces of the others, so each space counted lies before a word:
            // 200 available, a width of 188 and 4 spaces give 3 more for each.
            if (i + 1 != lines.size() && !line.endsHard && spaces > 0)
                setting.extra = (available - w) / double(spaces);
            break;
        }
        }
        settings.push_back(setting);
    }
    return settings;
}

// Adds a piece to a run, its kerning after the run's (none for the run's own text when it had none).
void appendPiece(PlacedRun& run, const Piece& piece)
{
    if (!piece.kerns.empty() || !run.kerns.empty()) {
        // Must happen before the text is joined, as the length of the run's old text decides the
        // padding. A run "ab" without kerns that takes a piece with kerns -0.2 and 0 ends up with
        // 0, 0, -0.2, 0.
        run.kerns.resize(utf32FromUtf8(run.text).size(), 0.0);
        if (piece.kerns.empty())
            run.kerns.resize(run.kerns.size() + utf32FromUtf8(piece.text).size(), 0.0);
        else
            run.kerns.insert(run.kerns.end(), piece.kerns.begin(), piece.kerns.end());
    }
    run.text += piece.text;
}

}  // namespace

// One position for each piece, spaces included, so the inner lists share their indexes with the
// lines' pieces. The cursor advances just as in placeLines.
std::vector<std::vector<double>> pieceStarts(const std::vector<LaidLine>& lines, const Placement& placement)
{
    const std::vector<LineSetting> settings = lineSettings(lines, placement);
    std::vector<std::vector<double>> out(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        double cursor = settings[i].cursor;
        for (const Piece& piece : lines[i].pieces) {
            out[i].push_back(cursor);
            cursor += piece.width + (piece.isSpace ? settings[i].extra : 0);
        }
    }
    return out;
}

// Joins neighbouring pieces of one style into runs, and starts a new run with its own matrix
// wherever the text alone would not carry the pen to the right place.
std::vector<std::vector<PlacedRun>> placeLines(const std::vector<LaidLine>& lines, const Placement& placement,
                                               const std::set<int>& spaceless)
{
    const std::vector<LineSetting> settings = lineSettings(lines, placement);
    std::vector<std::vector<PlacedRun>> out;
    out.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const LaidLine& line = lines[i];
        double cursor = settings[i].cursor;
        const double extra = settings[i].extra;

        // Later lines lie lower on the page: from a first baseline of 700 with an advance of 14,
        // the third line sits at 672.
        const double lineOffset = placement.lineAdvance * double(i);
        const auto matrixAt = [&](double g) {
            if (placement.isUpright)
                return Matrix{1, 0, 0, 1, g, placement.firstBaseline - lineOffset};
            // For turned text, g is measured from x0 and carried along unitX, while the line
            // offset runs against unitY. Position x0 on the first line therefore lands exactly on
            // the anchor.
            const Point& ux = placement.unitX;
            const Point& uy = placement.unitY;
            return Matrix{ux.x,
                          ux.y,
                          uy.x,
                          uy.y,
                          placement.anchor.x + (g - placement.x0) * ux.x - lineOffset * uy.x,
                          placement.anchor.y + (g - placement.x0) * ux.y - lineOffset * uy.y};
        };

        std::vector<PlacedRun> placed;
        bool previousWasSpace = true;
        for (const Piece& piece : line.pieces) {
            enum { skip, append, start } action;
            const auto appendOrStart = [&] {
                return !placed.empty() && placed.back().style == piece.style ? append : start;
            };
            // Spaces that are not written: the word after them must start where the spaces end.
            const auto afterUnwrittenSpaces = [&] {
                if (piece.isSpace)
                    return skip;
                return previousWasSpace ? start : appendOrStart();
            };
            // Stretched lines come first: a written space would advance by its own width and not
            // by the stretch, so their spaces are skipped whatever the style. The test for an
            // empty `placed` has to precede the one that reads its last run. A space in an
            // ordinary style is also skipped when it follows a run of a spaceless style.
            if (extra > 0)
                action = afterUnwrittenSpaces();
            else if (spaceless.empty())
                action = appendOrStart();
            else if (spaceless.contains(piece.style))
                action = afterUnwrittenSpaces();
            else if (placed.empty())
                action = start;
            else if (spaceless.contains(placed.back().style))
                action = afterUnwrittenSpaces();
            else
                action = appendOrStart();

            if (action == append)
                appendPiece(placed.back(), piece);
            else if (action == start)
                placed.push_back({piece.text, piece.style, matrixAt(cursor), piece.kerns});
            // Skipped spaces move the cursor too, which is what puts the next run after the gap.
            cursor += piece.width + (piece.isSpace ? extra : 0);
            previousWasSpace = piece.isSpace;
        }
        // A line without pieces adds an empty list, so the outer index stays the line's number.
        out.push_back(std::move(placed));
    }
    return out;
}

}  // namespace tolva::LineLayout
