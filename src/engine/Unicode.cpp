#include "engine/Unicode.h"

#include <algorithm>
#include <climits>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "engine/Utf.h"

namespace tolva::Unicode {
namespace {

bool isAscii(std::string_view text)
{
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// One character iterator per thread: creating one is costly, and an iterator is not thread-safe.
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

// Leaves the iterator on an empty text so that it keeps no reference into a caller's text.
void detach(icu::BreakIterator* iterator)
{
    UErrorCode status = U_ZERO_ERROR;
    UText empty = UTEXT_INITIALIZER;
    utext_openUTF8(&empty, "", 0, &status);
    iterator->setText(&empty, status);
    utext_close(&empty);
}

// Calls visit(start, end) for each grapheme cluster of text, in byte offsets; stops when visit
// returns false. ASCII text breaks between every two bytes except inside CR LF, which needs no ICU.
template <class Visit>
void forEachCluster(std::string_view text, Visit visit)
{
    if (text.empty())
        return;
    if (isAscii(text)) {
        for (size_t i = 0; i < text.size();) {
            const size_t n = (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            if (!visit(i, i + n))
                return;
            i += n;
        }
        return;
    }
    icu::BreakIterator* iterator = characterIterator();
    UErrorCode status = U_ZERO_ERROR;
    UText ut = UTEXT_INITIALIZER;
    utext_openUTF8(&ut, text.data(), static_cast<int64_t>(text.size()), &status);
    if (iterator)
        iterator->setText(&ut, status);
    if (!iterator || U_FAILURE(status)) {
        // Without ICU's break data, fall back to one cluster per scalar.
        utext_close(&ut);
        const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
        for (int32_t i = 0; i < length;) {
            const int32_t start = i;
            UChar32 c;
            U8_NEXT_OR_FFFD(text.data(), i, length, c);
            (void)c;
            if (!visit(size_t(start), size_t(i)))
                return;
        }
        return;
    }
    int32_t start = iterator->first();
    for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE; end = iterator->next()) {
        if (!visit(size_t(start), size_t(end)))
            break;
        start = end;
    }
    utext_close(&ut);
    detach(iterator);
}

bool isWhitespaceOrNewline(char32_t c)
{
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85)
        return true;
    const int8_t type = u_charType(static_cast<UChar32>(c));
    return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

bool isSpaceOrTab(char32_t c)
{
    return c == 0x09 || u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR;
}

template <class InSet>
std::string_view trimming(std::string_view text, InSet inSet)
{
    const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
    const char* s = text.data();
    int32_t begin = 0;
    while (begin < length) {
        int32_t next = begin;
        UChar32 c;
        U8_NEXT_OR_FFFD(s, next, length, c);
        if (!inSet(static_cast<char32_t>(c)))
            break;
        begin = next;
    }
    int32_t end = length;
    while (end > begin) {
        int32_t previous = end;
        UChar32 c;
        U8_PREV_OR_FFFD(s, begin, previous, c);
        if (!inSet(static_cast<char32_t>(c)))
            break;
        end = previous;
    }
    return text.substr(size_t(begin), size_t(end - begin));
}

std::u16string caseMapped(const std::u16string& source, bool upper)
{
    std::u16string out(source.size() * 3 + 4, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const auto src = reinterpret_cast<const UChar*>(source.data());
    const auto length = static_cast<int32_t>(source.size());
    auto dst = reinterpret_cast<UChar*>(out.data());
    const auto capacity = static_cast<int32_t>(out.size());
    const int32_t n = upper ? u_strToUpper(dst, capacity, src, length, "", &status)
                            : u_strToLower(dst, capacity, src, length, "", &status);
    if (U_FAILURE(status))
        return source;
    out.resize(size_t(n));
    return out;
}

}  // namespace

std::vector<std::string_view> graphemeClusters(std::string_view text)
{
    std::vector<std::string_view> clusters;
    forEachCluster(text, [&](size_t start, size_t end) {
        clusters.push_back(text.substr(start, end - start));
        return true;
    });
    return clusters;
}

std::vector<size_t> graphemeBoundaries(std::u16string_view text)
{
    std::vector<size_t> result{0};
    if (text.empty())
        return result;
    const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
    icu::BreakIterator* iterator = characterIterator();
    UErrorCode status = U_ZERO_ERROR;
    UText ut = UTEXT_INITIALIZER;
    utext_openUChars(&ut, text.data(), length, &status);
    if (iterator)
        iterator->setText(&ut, status);
    if (!iterator || U_FAILURE(status)) {
        // Without ICU's break data, one cluster per code point.
        utext_close(&ut);
        for (int32_t i = 0; i < length;) {
            U16_FWD_1(text.data(), i, length);
            result.push_back(size_t(i));
        }
        return result;
    }
    iterator->first();
    for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE; end = iterator->next())
        result.push_back(size_t(end));
    utext_close(&ut);
    detach(iterator);
    return result;
}

size_t graphemeCount(std::string_view text)
{
    size_t count = 0;
    forEachCluster(text, [&](size_t, size_t) {
        ++count;
        return true;
    });
    return count;
}

std::string_view firstGrapheme(std::string_view text)
{
    // Two ASCII bytes other than CR LF always have a boundary between them; no need to read further.
    if (text.size() == 1 && static_cast<unsigned char>(text[0]) < 0x80)
        return text;
    if (text.size() >= 2 && static_cast<unsigned char>(text[0]) < 0x80 && static_cast<unsigned char>(text[1]) < 0x80)
        return text.substr(0, (text[0] == '\r' && text[1] == '\n') ? 2 : 1);
    std::string_view first;
    forEachCluster(text, [&](size_t start, size_t end) {
        first = text.substr(start, end - start);
        return false;
    });
    return first;
}

std::string_view lastGrapheme(std::string_view text)
{
    if (text.empty())
        return {};
    // Ending in two ASCII bytes, the last is a cluster of its own (or CR LF is): nothing before an
    // ASCII character can join it except a prepended mark, which is not ASCII.
    const size_t n = text.size();
    const auto ascii = [&](size_t i) { return static_cast<unsigned char>(text[i]) < 0x80; };
    if (ascii(n - 1) && (n == 1 || ascii(n - 2))) {
        if (n >= 2 && text[n - 2] == '\r' && text[n - 1] == '\n') {
            if (n == 2 || ascii(n - 3))
                return text.substr(n - 2);
        } else {
            return text.substr(n - 1);
        }
    }
    icu::BreakIterator* iterator = characterIterator();
    UErrorCode status = U_ZERO_ERROR;
    UText ut = UTEXT_INITIALIZER;
    utext_openUTF8(&ut, text.data(), static_cast<int64_t>(n), &status);
    if (iterator)
        iterator->setText(&ut, status);
    std::string_view last;
    if (iterator && U_SUCCESS(status)) {
        const int32_t end = iterator->last();
        const int32_t start = iterator->previous();
        if (start != icu::BreakIterator::DONE && end > start)
            last = text.substr(size_t(start), size_t(end - start));
    }
    utext_close(&ut);
    if (iterator)
        detach(iterator);
    if (last.empty()) {
        // Without ICU's break data, the last scalar.
        const auto length = static_cast<int32_t>(std::min<size_t>(n, INT32_MAX));
        int32_t i = length;
        UChar32 c;
        U8_PREV_OR_FFFD(text.data(), 0, i, c);
        (void)c;
        last = text.substr(size_t(i));
    }
    return last;
}

char32_t firstScalar(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
    int32_t i = 0;
    UChar32 c;
    U8_NEXT_OR_FFFD(text.data(), i, length, c);
    return static_cast<char32_t>(c);
}

char32_t lastScalar(std::string_view text)
{
    if (text.empty())
        return 0;
    // Only the last few bytes matter; keep the offsets within ICU's 32-bit range for any length.
    const std::string_view tail = text.substr(text.size() - std::min<size_t>(text.size(), 8));
    auto i = static_cast<int32_t>(tail.size());
    UChar32 c;
    U8_PREV_OR_FFFD(tail.data(), 0, i, c);
    return static_cast<char32_t>(c);
}

bool isWhiteSpace(char32_t scalar)
{
    return u_hasBinaryProperty(static_cast<UChar32>(scalar), UCHAR_WHITE_SPACE);
}

bool isWhiteSpace(std::string_view character)
{
    return !character.empty() && isWhiteSpace(firstScalar(character));
}

bool isLowercase(char32_t scalar)
{
    return u_hasBinaryProperty(static_cast<UChar32>(scalar), UCHAR_LOWERCASE);
}

bool isLowercase(std::string_view character)
{
    if (character.empty())
        return false;
    const std::u32string scalars = utf32FromUtf8(character);
    if (scalars.size() == 1)
        return isLowercase(scalars.front());
    const std::u16string units = utf16FromUtf8(character);
    return caseMapped(units, false) == units && caseMapped(units, true) != units;
}

std::string_view trimmingWhitespacesAndNewlines(std::string_view text)
{
    return trimming(text, isWhitespaceOrNewline);
}

std::string_view trimmingSpacesAndTabs(std::string_view text)
{
    return trimming(text, isSpaceOrTab);
}

bool containsAsciiCaseInsensitive(std::string_view haystack, std::string_view needle)
{
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (needle.size() > haystack.size())
        return false;
    for (size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
        size_t k = 0;
        while (k < needle.size() && lower(haystack[i + k]) == lower(needle[k]))
            ++k;
        if (k == needle.size())
            return true;
    }
    return false;
}

}  // namespace tolva::Unicode
