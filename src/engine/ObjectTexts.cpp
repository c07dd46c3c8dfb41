#include "engine/ObjectTexts.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <fpdf_edit.h>

#include "engine/EnginePage.h"
#include "engine/Utf.h"
#include "pdfium/PDFiumText.h"

namespace tolva {
namespace {

// What PDFium's per-object reader keeps while it walks the page for one object; here one per object,
// all advanced together.
struct Reading {
    std::u32string text;
    float lineY = 0;           // the y at which the reader last started a new line
    int lastChar = -1;         // the object's previous character, -1 before its first
    bool followsOwnChar = false;
    bool wantsLineFeed = false;
    std::optional<double> advanceEnd;
    // Where the object's previous character with ink began and how wide its advance was (page space).
    std::optional<std::pair<FS_POINTF, double>> lastInk;
    std::optional<bool> isMonospaced;  // found out when first needed
    // Looking for a label before a wide gap: the right edge and baseline of the last character with
    // ink, how many characters with ink came so far, and whether the search is over.
    std::optional<std::pair<double, double>> lastInkRight;
    int inkCount = 0;
    bool tabSought = false;
    std::optional<InnerTab> innerTab;
};

// Whether an object's font sets every character in one width: flagged fixed-pitch, or with narrow
// and wide letters equally wide. Lock held by the caller.
bool isMonospaced(FPDF_PAGEOBJECT object)
{
    FPDF_FONT font = FPDFTextObj_GetFont(object);
    if (!font)
        return false;
    const int flags = FPDFFont_GetFlags(font);
    if (flags != -1 && (flags & 1) != 0)
        return true;
    float narrow = 0, wide = 0, digit = 0;
    return FPDFFont_GetGlyphWidth(font, 'i', 10, &narrow) && FPDFFont_GetGlyphWidth(font, 'W', 10, &wide) &&
           FPDFFont_GetGlyphWidth(font, '0', 10, &digit) && narrow > 0 && std::abs(narrow - wide) < 0.01 &&
           std::abs(narrow - digit) < 0.01;
}

// The text page keeps one space of a run of spaces (real or made from a gap). In monospaced text
// (a code listing, a table set in Courier) the run's length is part of the layout: the spaces the
// gap between two characters of an object holds, counted in the font's one advance; none when the
// gap is no whole number of advances (word spacing, a kerned TJ).
int spacesInGap(const std::pair<FS_POINTF, double>& before, double x, double y)
{
    const auto& [origin, pitch] = before;
    if (!(pitch > 0) || std::abs(double(origin.y) - y) > 0.01 * pitch)
        return 0;
    const double advances = (x - double(origin.x)) / pitch;
    const double whole = std::round(advances);
    if (std::abs(advances - whole) > 0.25 || whole < 2)
        return 0;
    return int(std::min(whole, 256.0)) - 1;
}

}  // namespace

std::unordered_map<FPDF_PAGEOBJECT, ObjectText> objectTexts(FPDF_TEXTPAGE textPage)
{
    std::unordered_map<FPDF_PAGEOBJECT, ObjectText> result;
    const int count = textPage ? FPDFText_CountChars(textPage) : 0;
    if (count <= 0)
        return result;

    std::vector<FPDF_PAGEOBJECT> objectOf(static_cast<size_t>(count));
    std::vector<char32_t> unicodeOf(static_cast<size_t>(count));
    // nonSpacesBefore[i]: how many of the characters before i are not a space.
    std::vector<int> nonSpacesBefore(static_cast<size_t>(count) + 1, 0);
    for (int c = 0; c < count; ++c) {
        objectOf[size_t(c)] = FPDFText_GetTextObject(textPage, c);
        unicodeOf[size_t(c)] = FPDFText_GetUnicode(textPage, c);
        nonSpacesBefore[size_t(c) + 1] = nonSpacesBefore[size_t(c)] + (unicodeOf[size_t(c)] != U' ' ? 1 : 0);
    }
    const auto nonSpacesIn = [&](int from, int to) { return nonSpacesBefore[size_t(to)] - nonSpacesBefore[size_t(from)]; };

    // PDFium's reader, for one object, goes through all characters of the page: a character of the
    // object is appended (after "\r\n" when the reader saw other text since its last character and
    // the line moved); of the characters of other objects, a space right after one of the object's
    // own adds one space, and any other character asks for a line feed. Only the stretch between
    // two characters of an object matters for it, so each stretch is summed up when the object's
    // next character comes, from the counts of non-spaces above.
    const auto passOthers = [&](Reading& r, int from, int to) {
        if (to <= from)
            return;
        if (r.followsOwnChar && unicodeOf[size_t(from)] == U' ') {
            r.text += U' ';
            r.followsOwnChar = false;
            r.wantsLineFeed = nonSpacesIn(from + 1, to) > 0;
            return;
        }
        r.followsOwnChar = false;
        if (nonSpacesIn(from, to) > 0)
            r.wantsLineFeed = true;
    };

    std::unordered_map<FPDF_PAGEOBJECT, Reading> readings;
    for (int c = 0; c < count; ++c) {
        FPDF_PAGEOBJECT object = objectOf[size_t(c)];
        if (!object)
            continue;
        Reading& r = readings[object];
        passOthers(r, r.lastChar + 1, c);
        double x = 0, y = 0;
        FPDFText_GetCharOrigin(textPage, c, &x, &y);
        const float charY = static_cast<float>(y);
        if (std::fabs(r.lineY - charY) > 0 && !r.followsOwnChar && r.wantsLineFeed) {
            r.lineY = charY;
            if (!r.text.empty())
                r.text += U"\r\n";
        }
        r.followsOwnChar = true;
        r.wantsLineFeed = false;
        const char32_t u = unicodeOf[size_t(c)];
        if (u != U' ' && u != 0 && r.lastInk && !r.text.empty() && r.text.back() == U' ') {
            const size_t have = r.text.size() - r.text.find_last_not_of(U' ') - 1;
            const int spaces = spacesInGap(*r.lastInk, x, y);
            if (size_t(std::max(spaces, 0)) > have) {
                if (!r.isMonospaced)
                    r.isMonospaced = isMonospaced(object);
                if (*r.isMonospaced)
                    r.text.append(size_t(spaces) - have, U' ');
            }
        }
        // A short label, then a gap far wider than a word space: the object sets a tab of its own.
        FS_RECTF box{};
        const bool hasBox = FPDFText_GetLooseCharBox(textPage, c, &box) && box.right > box.left;
        if (hasBox && u != U' ' && u != 0 && !r.tabSought) {
            if (r.lastInkRight && std::abs(r.lastInkRight->second - y) < 0.01) {
                const double size = FPDFText_GetFontSize(textPage, c);
                if (size > 0 && double(box.left) - r.lastInkRight->first > kInnerTabShare * size &&
                    r.text.find(U'\n') == std::u32string::npos) {
                    const size_t labelEnd = r.text.find_last_not_of(U' ') + 1;
                    r.innerTab = InnerTab{utf8FromUtf32(r.text.substr(0, labelEnd)).size(), r.lastInkRight->first, x};
                    r.tabSought = true;
                }
            }
            r.tabSought = r.tabSought || ++r.inkCount > kMaxInnerLabel;
            r.lastInkRight = std::pair(double(box.right), y);
        }
        if (u)
            r.text += PDFiumText::fileCharacter(u);
        r.lastChar = c;
        // A space has no box of its own: only characters with ink tell where the text ends.
        if (hasBox) {
            r.advanceEnd = std::max(r.advanceEnd.value_or(box.right), double(box.right));
            if (u != U' ')
                r.lastInk = std::pair(FS_POINTF{float(x), float(y)}, double(box.right - box.left));
        }
    }
    for (auto& [object, r] : readings) {
        passOthers(r, r.lastChar + 1, count);
        result.emplace(object, ObjectText{utf8FromUtf32(r.text), r.advanceEnd, r.innerTab});
    }
    return result;
}

}  // namespace tolva
