/*
 * Measures, cuts and trims UTF-16 text without splitting what a reader sees as one character.
 * Counting and cutting both rest on the grapheme boundaries, a list of offsets that ends with the
 * text's length. Trimming works on code points instead, stepping inwards from both ends while a
 * predicate accepts what it finds. The functions keep no state.
 */
#include "assistant/Characters.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "engine/Unicode.h"

namespace tolva::characters {
namespace {

const char16_t* unitsOf(QStringView text)
{
    return reinterpret_cast<const char16_t*>(text.utf16());
}

// Whole code points are read from either end, so a surrogate pair is never cut in half. When
// everything is trimmed, start reaches the end and the result is empty.
template <class Keep>
QString trimmed(const QString& text, Keep isTrimmed)
{
    const char16_t* units = unitsOf(text);
    const int length = int(text.size());
    int start = 0;
    while (start < length) {
        int next = start;
        UChar32 c;
        U16_NEXT(units, next, length, c);
        if (!isTrimmed(char32_t(c)))
            break;
        start = next;
    }
    int end = length;
    while (end > start) {
        int previous = end;
        UChar32 c;
        U16_PREV(units, start, previous, c);
        if (!isTrimmed(char32_t(c)))
            break;
        end = previous;
    }
    return (start == 0 && end == length) ? text : text.mid(start, end - start);
}

}  // namespace

std::vector<int> boundaries(QStringView text)
{
    const std::vector<size_t> starts = Unicode::graphemeBoundaries(
        std::u16string_view(unitsOf(text), size_t(text.size())));
    return {starts.begin(), starts.end()};
}

int count(QStringView text)
{
    // The list has one entry more than there are characters, the closing offset, so empty text
    // with {0} counts 0.
    return int(boundaries(text).size()) - 1;
}

QString prefix(const QString& text, int n)
{
    if (n <= 0)
        return {};
    // A character is at least one unit, so a text of at most n units has at most n characters.
    if (text.size() <= n)
        return text;
    const std::vector<int> starts = boundaries(text);
    if (int(starts.size()) - 1 <= n)
        return text;
    // Entry n is where the first character left out begins. For "e", a combining acute and "x"
    // with n = 1, the offsets are {0, 2, 3} and the cut falls at 2, keeping the accent.
    return text.left(starts[size_t(n)]);
}

char32_t firstCodePoint(QStringView text)
{
    if (text.isEmpty())
        return 0;
    const char16_t* units = unitsOf(text);
    int i = 0;
    UChar32 c;
    U16_NEXT_OR_FFFD(units, i, int(text.size()), c);
    return char32_t(c);
}

bool isSpace(char32_t c)
{
    return c == U'\t' || u_charType(UChar32(c)) == U_SPACE_SEPARATOR;
}

bool isNewline(char32_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

QString trimmedSpaces(const QString& text)
{
    return trimmed(text, [](char32_t c) { return isSpace(c); });
}

QString trimmedSpacesAndNewlines(const QString& text)
{
    return trimmed(text, [](char32_t c) { return isSpace(c) || isNewline(c); });
}

}  // namespace tolva::characters
