#pragma once

// Unicode text questions the engine asks of UTF-8 text, answered by ICU. A "character" is a grapheme
// cluster, as a reader counts characters. Ill-formed UTF-8 is read as U+FFFD and never crashes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tolva::Unicode {

// The grapheme clusters of `text`, in order, as views into it.
std::vector<std::string_view> graphemeClusters(std::string_view text);
// The number of grapheme clusters of `text`.
size_t graphemeCount(std::string_view text);
// For UTF-16 text (page text): the offsets, in units, where its grapheme clusters begin, followed by
// its length; {0} for empty text. A lone surrogate is a cluster of its own.
std::vector<size_t> graphemeBoundaries(std::u16string_view text);
// The first grapheme cluster of `text`; empty for empty text.
std::string_view firstGrapheme(std::string_view text);
// The last grapheme cluster of `text`; empty for empty text.
std::string_view lastGrapheme(std::string_view text);

// The first Unicode scalar of `text` (U+FFFD for an ill-formed start); 0 for empty text.
char32_t firstScalar(std::string_view text);
// The last Unicode scalar of `text` (U+FFFD for an ill-formed end); 0 for empty text.
char32_t lastScalar(std::string_view text);

// Whether the scalar has the White_Space property.
bool isWhiteSpace(char32_t scalar);
// Whether a character (grapheme cluster) is whitespace: its first scalar has White_Space; false when empty.
bool isWhiteSpace(std::string_view character);
// Whether the first character of `text` is whitespace.
inline bool startsWithWhiteSpace(std::string_view text) { return isWhiteSpace(firstGrapheme(text)); }
// Whether the last character of `text` is whitespace.
inline bool endsWithWhiteSpace(std::string_view text) { return isWhiteSpace(lastGrapheme(text)); }

// Whether the scalar has the Lowercase property.
bool isLowercase(char32_t scalar);
// Whether a character is lowercase: a single scalar with Lowercase, or a longer character that
// lowercasing leaves unchanged and uppercasing changes (root locale); false when empty.
bool isLowercase(std::string_view character);

// `text` without the scalars of general category Z*, U+0009 to U+000D and U+0085 at both ends.
std::string_view trimmingWhitespacesAndNewlines(std::string_view text);
// `text` without the space separators (general category Zs) and U+0009 at both ends.
std::string_view trimmingSpacesAndTabs(std::string_view text);

// Whether `needle` occurs in `haystack`, comparing A-Z and a-z alike and every other byte exactly
// (independent of the process locale); an empty needle always occurs.
bool containsAsciiCaseInsensitive(std::string_view haystack, std::string_view needle);

}  // namespace tolva::Unicode
