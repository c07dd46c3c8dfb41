/*
 * Checks the engine's Unicode helpers against tables of literal text and expected results:
 * grapheme segmentation in UTF-8 and UTF-16, first and last scalars, white space, lowercase,
 * trimming and an ASCII search that ignores case. Bytes outside ASCII in the UTF-8 cases are
 * written as hex escapes, so the input does not depend on the encoding of the source. The tests
 * are independent of one another; the last one changes the locale of the whole process and has to
 * put it back.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "engine/Unicode.h"

namespace tolva {
namespace {

TEST(Unicode, GraphemeClustersCountWhatAReaderCounts)
{
    // A hex escape takes in as many hex digits as follow it, so a literal is split where the next
    // character is one: "a\xFF" "b" keeps the b out of the escape.
    const struct {
        const char* text;
        // The views point into string literals, which outlive the table.
        std::vector<std::string_view> clusters;
    } cases[] = {
        {"", {}},
        {"abc", {"a", "b", "c"}},
        {"a\r\nb", {"a", "\r\n", "b"}},
        {"\n\r", {"\n", "\r"}},
        {"e\xCC\x81x", {"e\xCC\x81", "x"}},                                      // e + combining acute
        {"\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA!", {"\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", "!"}},  // flag
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"}},          // thumb + skin tone
        {"\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB", {"\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB"}},  // Hangul jamo
        {"a\xFF" "b", {"a", "\xFF", "b"}},                                        // ill-formed byte
        {"ab\xD8\x80" "12", {"a", "b", "\xD8\x80" "1", "2"}},                      // prepended mark
        {"\xD8\x80" "1", {"\xD8\x80" "1"}},
        {"\xC3\xA9\r\n", {"\xC3\xA9", "\r\n"}},
        {"x\xCC\x81yz", {"x\xCC\x81", "y", "z"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Unicode::graphemeClusters(c.text), c.clusters);
        // The count is compared on its own, so it can't drift from the list of clusters.
        EXPECT_EQ(Unicode::graphemeCount(c.text), c.clusters.size());
        // Empty text has no cluster, and both ends then give empty text.
        EXPECT_EQ(Unicode::firstGrapheme(c.text), c.clusters.empty() ? "" : c.clusters.front());
        EXPECT_EQ(Unicode::lastGrapheme(c.text), c.clusters.empty() ? "" : c.clusters.back());
    }
}

TEST(Unicode, GraphemeBoundariesOfUtf16Text)
{
    const struct {
        std::u16string text;
        // Offsets in UTF-16 code units, with 0 and the length included, so n clusters give n + 1
        // entries. The flag takes two surrogate pairs, hence 0, 4 and then 5 after the exclamation
        // mark.
        std::vector<size_t> boundaries;
    } cases[] = {
        {u"", {0}},
        {u"ab", {0, 1, 2}},
        {u"a\r\nb", {0, 1, 3, 4}},
        {u"e\u0301x", {0, 2, 3}},
        {u"\U0001F1E9\U0001F1EA!", {0, 4, 5}},  // a flag of two regional indicators
        {u"\U0001F44D\U0001F3FD", {0, 4}},       // thumb + skin tone
        {std::u16string(u"a") + char16_t(0xD800) + u"b", {0, 1, 2, 3}},  // a lone surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(Unicode::graphemeBoundaries(c.text), c.boundaries);
}

TEST(Unicode, FirstAndLastScalars)
{
    // Empty text gives 0, whereas ill-formed bytes give U+FFFD, as the last cases show.
    EXPECT_EQ(Unicode::firstScalar(""), 0u);
    EXPECT_EQ(Unicode::lastScalar(""), 0u);
    // C3 A9 decodes as (3 << 6) | 0x29 = 0xE9.
    EXPECT_EQ(Unicode::firstScalar("\xC3\xA9t\xC3\xA9"), 0xE9u);
    EXPECT_EQ(Unicode::lastScalar("Pre\xC2\xAD"), 0xADu);          // soft hyphen
    EXPECT_EQ(Unicode::lastScalar("e\xCC\x81"), 0x301u);           // a scalar, not the cluster
    // E2 announces three bytes and two are there: the broken tail counts as the last scalar, not
    // the b before it.
    EXPECT_EQ(Unicode::lastScalar("ab\xE2\x82"), 0xFFFDu);         // truncated sequence
    EXPECT_EQ(Unicode::firstScalar("\x80x"), 0xFFFDu);
}

TEST(Unicode, WhiteSpaceProperty)
{
    for (char32_t c : {U' ', U'\t', U'\n', U'\r', U'\v', U'\f', U'\u0085', U'\u00A0', U'\u2003', U'\u2028', U'\u3000'})
        EXPECT_TRUE(Unicode::isWhiteSpace(c)) << std::hex << uint32_t(c);
    // U+200B and U+FEFF are invisible but lack the White_Space property.
    for (char32_t c : {U'a', U'\u200B', U'\uFEFF', U'\0', U'-'})
        EXPECT_FALSE(Unicode::isWhiteSpace(c)) << std::hex << uint32_t(c);
    EXPECT_TRUE(Unicode::isWhiteSpace(std::string_view("\r\n")));
    // The last byte, A0, is a continuation byte, so the end has to be decoded as a scalar.
    EXPECT_TRUE(Unicode::endsWithWhiteSpace("word\xC2\xA0"));
    EXPECT_FALSE(Unicode::endsWithWhiteSpace("word"));
    EXPECT_FALSE(Unicode::startsWithWhiteSpace(""));
    EXPECT_TRUE(Unicode::startsWithWhiteSpace("\tx"));
}

// A character is judged as a whole cluster: the accent makes neither E nor 1 lowercase.
TEST(Unicode, LowercaseCharacters)
{
    const struct {
        const char* character;
        bool lowercase;
    } cases[] = {
        {"a", true},         {"z", true},          {"A", false},       {"1", false},         {"", false},
        {"\xC3\x9F", true},  // sharp s
        {"\xC2\xAA", true},  // feminine ordinal: Lowercase without being a letter that changes
        {"\xC3\x89", false}, // E acute
        {"e\xCC\x81", true}, // e + combining acute: unchanged by lowercasing, changed by uppercasing
        {"E\xCC\x81", false},
        {"1\xCC\x81", false},
        {"-", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Unicode::isLowercase(std::string_view(c.character)), c.lowercase) << c.character;
}

TEST(Unicode, TrimSets)
{
    const struct {
        const char* text;
        const char* newlinesTrimmed;
        // Trimming stops at the first character outside the set. In the third case the leading
        // space and tab go and the newline stays; at the end the paragraph separator shields the
        // no-break space before it.
        const char* tabsTrimmed;
    } cases[] = {
        {"", "", ""},
        {"  ", "", ""},
        {" \t\n a b \r\xC2\xA0\xE2\x80\xA9", "a b", "\n a b \r\xC2\xA0\xE2\x80\xA9"},
        {"\xE3\x80\x80x\t", "x", "x"},                        // ideographic space is a space separator
        {"\xE2\x80\x8Bx\xE2\x80\x8B", "\xE2\x80\x8Bx\xE2\x80\x8B", "\xE2\x80\x8Bx\xE2\x80\x8B"},  // ZWSP stays
        {"\xE2\x80\xA8x", "x", "\xE2\x80\xA8x"},              // line separator is a newline only
        {"\xC2\x85x\x0B", "x", "\xC2\x85x\x0B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Unicode::trimmingWhitespacesAndNewlines(c.text), c.newlinesTrimmed);
        EXPECT_EQ(Unicode::trimmingSpacesAndTabs(c.text), c.tabsTrimmed);
    }
}

TEST(Unicode, AsciiCaseInsensitiveSearchIgnoresTheLocale)
{
    // A Turkish locale maps I to dotless i; the search must not follow it.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The old name was copied into a string first, since a later setlocale may overwrite the
    // buffer it returned. Where this locale is not installed the call changes nothing, and the
    // cases hold all the same.
    std::setlocale(LC_ALL, "tr_TR.UTF-8");
    const struct {
        const char* haystack;
        const char* needle;
        bool found;
    } cases[] = {
        {"Helvetica-BOLD", "bold", true}, {"ArialBoldMT", "bold", true}, {"BOLDI", "bold", true},
        {"MINION-BOLDIT", "boldit", true}, {"Arial", "bold", false},     {"bol", "bold", false},
        {"\xEF\xBC\xA2OLD", "bold", false},  // fullwidth B is not an ASCII letter
        {"\xC4\xB0", "i", false},            // dotted capital I is not i
        {"anything", "", true},
    };
    // EXPECT rather than ASSERT: a failed case must not leave the function before the locale is
    // restored.
    for (const auto& c : cases)
        EXPECT_EQ(Unicode::containsAsciiCaseInsensitive(c.haystack, c.needle), c.found) << c.haystack;
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace tolva
