#include "assistant/Characters.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>

namespace tolva::characters {
namespace {

// Making a break iterator loads ICU's rules; one per thread is kept and reused.
icu::BreakIterator* characterIterator()
{
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            made.reset();
        return made;
    }();
    return iterator.get();
}

const char16_t* unitsOf(QStringView text)
{
    return reinterpret_cast<const char16_t*>(text.utf16());
}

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
    const int length = int(text.size());
    std::vector<int> result;
    result.reserve(size_t(length) + 1);
    result.push_back(0);
    if (length == 0)
        return result;

    icu::BreakIterator* iterator = characterIterator();
    UErrorCode status = U_ZERO_ERROR;
    UText ut = UTEXT_INITIALIZER;
    utext_openUChars(&ut, unitsOf(text), length, &status);
    if (iterator && U_SUCCESS(status))
        iterator->setText(&ut, status);
    if (!iterator || U_FAILURE(status)) {
        // Without ICU's break data, one character per code point.
        utext_close(&ut);
        const char16_t* units = unitsOf(text);
        for (int i = 0; i < length;) {
            U16_FWD_1(units, i, length);
            result.push_back(i);
        }
        return result;
    }
    iterator->first();
    for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE; end = iterator->next())
        result.push_back(end);
    // Leave the iterator on an empty text so that it keeps no pointer into the caller's string.
    UText empty = UTEXT_INITIALIZER;
    utext_openUChars(&empty, u"", 0, &status);
    iterator->setText(&empty, status);
    utext_close(&empty);
    utext_close(&ut);
    return result;
}

int count(QStringView text)
{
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
