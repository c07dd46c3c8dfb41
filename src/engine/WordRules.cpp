#include "engine/WordRules.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fpdf_edit.h>
#include <fpdf_text.h>

#include "engine/PageEdit.h"
#include "engine/Utf.h"

namespace tolva::WordRules {
namespace {

// A rule is at most this share of its line's size thick (and never less than kMinThickness may be).
constexpr double kThicknessShare = 0.2;
constexpr double kMinThickness = 2.0;

bool isWordBreak(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == 0xA0 || c == 0;
}

// The line of `lines` (from `firstLine` on) whose band holds a point's height, if any.
std::optional<size_t> lineAt(const TextBlock& block, size_t firstLine, double y)
{
    for (size_t i = firstLine; i < block.lines.size(); ++i) {
        const TextLine& line = block.lines[i];
        const double size = std::max(line.size, 1.0);
        if (y >= line.baseline - 0.5 * size && y <= line.baseline + 0.8 * size)
            return i;
    }
    return std::nullopt;
}

}  // namespace

Found find(const EnginePage& page, const TextBlock& block, size_t firstLine)
{
    Found found;
    const auto isUpright = [](const TextObject& o) { return o.isUpright(); };
    if (firstLine >= block.lines.size() || !std::ranges::all_of(block.objects(), isUpright))
        return found;
    std::map<FPDF_PAGEOBJECT, int> indexOf;
    const std::set<int> own = block.objectIndexes();
    std::vector<std::pair<FPDF_PAGEOBJECT, int>> paths;
    const int count = FPDFPage_CountObjects(page.handle());
    for (int i = 0; i < count; ++i) {
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(page.handle(), i);
        if (!object)
            continue;
        if (own.contains(i))
            indexOf.emplace(object, i);
        else if (FPDFPageObj_GetType(object) == FPDF_PAGEOBJ_PATH)
            paths.emplace_back(object, i);
    }
    if (paths.empty())
        return found;

    // The words of the searched lines, character by character as the text page reads them.
    std::set<int> searched;
    for (size_t i = firstLine; i < block.lines.size(); ++i) {
        for (const TextObject& o : block.lines[i].objects)
            searched.insert(o.objectIndex);
    }
    FPDF_TEXTPAGE textPage = FPDFText_LoadPage(page.handle());
    if (!textPage)
        return found;
    std::optional<SetWord> word;
    const auto endWord = [&] {
        if (word && !word->text.empty())
            found.words.push_back(std::move(*word));
        word.reset();
    };
    const int chars = FPDFText_CountChars(textPage);
    for (int c = 0; c < chars; ++c) {
        const char32_t u = FPDFText_GetUnicode(textPage, c);
        const auto it = indexOf.find(FPDFText_GetTextObject(textPage, c));
        double left = 0, right = 0, bottom = 0, top = 0;
        if (FPDFText_IsGenerated(textPage, c) != 0 || it == indexOf.end() || !searched.contains(it->second) ||
            isWordBreak(u) || !FPDFText_GetCharBox(textPage, c, &left, &right, &bottom, &top)) {
            endWord();
            continue;
        }
        double x = 0, y = 0;
        FPDFText_GetCharOrigin(textPage, c, &x, &y);
        const std::optional<size_t> line = lineAt(block, firstLine, y);
        if (!line) {
            endWord();
            continue;
        }
        if (word && word->line != *line)
            endWord();
        if (!word)
            word = SetWord{{}, left, right, *line};
        // The text page marks a hyphen it takes as ending a line.
        appendUtf8(word->text, u == 0x02 ? U'-' : u);
        word->left = std::min(word->left, left);
        word->right = std::max(word->right, right);
    }
    endWord();
    FPDFText_ClosePage(textPage);

    for (const auto& [object, index] : paths) {
        const Rect b = PageEdit::bounds(object);
        if (b.isNull() || !b.isFinite())
            continue;
        const std::optional<size_t> lineIndex = lineAt(block, firstLine, b.minY());
        if (!lineIndex || !lineAt(block, firstLine, b.maxY()))
            continue;
        const TextLine& line = block.lines[*lineIndex];
        if (b.height() > std::max(kMinThickness, kThicknessShare * line.size) || b.width() < 2 * b.height() ||
            b.minX() < line.frame.minX() - 1 || b.maxX() > line.frame.maxX() + 1)
            continue;
        Rule rule;
        for (size_t w = 0; w < found.words.size(); ++w) {
            const SetWord& word = found.words[w];
            const double middle = 0.5 * (word.left + word.right);
            if (word.line == *lineIndex && middle >= b.minX() && middle <= b.maxX())
                rule.words.insert(w);
        }
        if (rule.words.empty())
            continue;
        rule.object = object;
        rule.objectIndex = index;
        rule.offset = b.minY() - line.baseline;
        rule.thickness = b.height();
        // A filled rule has its colour as fill, a stroked one as stroke.
        int fillMode = 0;
        FPDF_BOOL stroke = false;
        FPDFPath_GetDrawMode(object, &fillMode, &stroke);
        unsigned int r = 0, g = 0, bl = 0, a = 255;
        const bool hasColor = fillMode != FPDF_FILLMODE_NONE ? FPDFPageObj_GetFillColor(object, &r, &g, &bl, &a)
                                                             : FPDFPageObj_GetStrokeColor(object, &r, &g, &bl, &a);
        if (hasColor)
            rule.color = RGBA{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(bl),
                              static_cast<uint8_t>(a)};
        found.rules.push_back(std::move(rule));
    }
    return found;
}

std::vector<int> matchWords(const std::vector<SetWord>& before, const std::vector<SetWord>& after)
{
    std::vector<int> match(after.size(), -1);
    const size_t n = before.size();
    const size_t m = after.size();
    // A paragraph has at most a few hundred words; past this the rules are simply left out.
    if (n == 0 || m == 0 || n * m > 4'000'000)
        return match;
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = n; i-- > 0;) {
        for (size_t j = m; j-- > 0;) {
            common[i][j] = before[i].text == after[j].text ? common[i + 1][j + 1] + 1
                                                           : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    for (size_t i = 0, j = 0; i < n && j < m;) {
        if (before[i].text == after[j].text) {
            match[j] = static_cast<int>(i);
            ++i;
            ++j;
        } else if (common[i + 1][j] >= common[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return match;
}

std::vector<Rect> placed(const Rule& rule, const std::vector<SetWord>& after, const std::vector<int>& match,
                         const std::vector<double>& baselines)
{
    std::map<size_t, std::pair<double, double>> spans;  // line -> from, to
    for (size_t j = 0; j < after.size() && j < match.size(); ++j) {
        if (match[j] < 0 || !rule.words.contains(static_cast<size_t>(match[j])))
            continue;
        const SetWord& w = after[j];
        auto [it, isNew] = spans.try_emplace(w.line, w.left, w.right);
        if (!isNew) {
            it->second.first = std::min(it->second.first, w.left);
            it->second.second = std::max(it->second.second, w.right);
        }
    }
    std::vector<Rect> rects;
    for (const auto& [line, span] : spans) {
        if (line < baselines.size())
            rects.emplace_back(span.first, baselines[line] + rule.offset, span.second - span.first, rule.thickness);
    }
    return rects;
}

}  // namespace tolva::WordRules
