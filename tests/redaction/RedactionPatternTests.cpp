/*
 * Builds small PDFs from lines of text, opens them and checks what a redaction search returns for
 * a typed phrase and for the built-in patterns. The search tests share one path: linesDocument
 * turns strings into pages, RedactionPattern::find yields selections, and strings reduces those to
 * their text so that expectations can be plain lists. The remaining tests cover the card checksum,
 * the rectangles made from selections and the text values of the patterns. Each test makes its own
 * documents, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "redaction/RedactionPattern.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"

namespace tolva {
namespace {

// One page per entry, each line of it set in Helvetica one under the other.
std::shared_ptr<PDFDocument> linesDocument(const std::vector<std::vector<std::string>>& pages)
{
    std::vector<test::PageSpec> specs;
    for (const auto& lines : pages) {
        // Td puts the first baseline at y 700 and TL sets the leading to 16, so each T* after a
        // line moves down by that much: the second line stands at 684, the third at 668.
        std::string content = "BT /F1 12 Tf 16 TL 72 700 Td\n";
        for (const std::string& line : lines)
            content += test::pdfLiteral(line) + " Tj T*\n";
        specs.push_back({content + "ET"});
    }
    auto document = test::openDocument(test::makePdf(specs));
    // ASSERT_TRUE cannot be used here: it returns without a value, and this function returns a
    // pointer.
    EXPECT_TRUE(document);
    return document;
}

std::vector<QString> strings(const std::vector<PDFSelection>& selections)
{
    std::vector<QString> out;
    for (const PDFSelection& s : selections)
        out.push_back(s.string());
    return out;
}

// The phrase is left empty, so whatever is found comes from the one pattern.
std::vector<QString> matches(RedactionPattern pattern, const std::string& line)
{
    const auto document = linesDocument({{line}});
    return strings(RedactionPattern::find({}, {pattern}, *document));
}

// An empty found list means that the line must give no match at all.
struct PatternCase {
    RedactionPattern pattern;
    const char* line;
    std::vector<QString> found;
};

TEST(RedactionPattern, FindsWhatEachKindNamesAndNothingElse)
{
    // Many rows are near misses of one another. 3.4.24 is a date while 1.2.3 is not, and
    // 123-45-6789 is found until one more digit stands directly before it. Found texts keep the
    // case and punctuation of the page.
    const PatternCase cases[] = {
        {RedactionPattern::email, "Write to John.Doe@Example.COM today", {"John.Doe@Example.COM"}},
        {RedactionPattern::email, "ALL CAPS: JANE@HOST.ORG", {"JANE@HOST.ORG"}},
        {RedactionPattern::email, "no address @ here", {}},
        {RedactionPattern::phone, "Call (555) 123-4567 now", {"(555) 123-4567"}},
        {RedactionPattern::phone, "Call +1 555 010 2030 now", {"+1 555 010 2030"}},
        {RedactionPattern::phone, "Call 5551234567 now", {"5551234567"}},
        {RedactionPattern::phone, "Call 555-1234 now", {}},
        {RedactionPattern::phone, "Call 123-4567 now", {}},
        {RedactionPattern::ssn, "SSN 123-45-6789.", {"123-45-6789"}},
        {RedactionPattern::ssn, "SSN 123 45 6789", {}},
        {RedactionPattern::ssn, "SSN 1123-45-6789", {}},
        {RedactionPattern::date, "due 12/31/2024 at noon", {"12/31/2024"}},
        {RedactionPattern::date, "on 3.4.24 we met", {"3.4.24"}},
        {RedactionPattern::date, "since March 5, 2024", {"March 5, 2024"}},
        {RedactionPattern::date, "since MARCH 5 2024", {"MARCH 5 2024"}},
        {RedactionPattern::date, "since Sept. 9 2021", {"Sept. 9 2021"}},
        {RedactionPattern::date, "since 5 March 2024", {}},
        {RedactionPattern::date, "since 2024-12-31", {}},
        {RedactionPattern::date, "version 1.2.3", {}},
        // Sixteen zeros pass the Luhn check (their sum is 0) with or without spaces; a last 1 fails it.
        {RedactionPattern::card, "card 0000000000000000", {"0000000000000000"}},
        {RedactionPattern::card, "card 0000 0000 0000 0001", {}},
        // The match takes the space after the last group with it.
        {RedactionPattern::card, "card 0000 0000 0000 0000 and", {"0000 0000 0000 0000 "}},
        {RedactionPattern::card, "visa 4111-1111-1111-1111.", {"4111-1111-1111-1111"}},
        // Twenty digits in a row are no card: a match may neither follow nor precede a digit.
        {RedactionPattern::card, "id 00000000000000000000", {}},
    };
    // The pattern and the line are added to the failure message because the compared lists alone
    // don't tell which row failed.
    for (const PatternCase& c : cases)
        EXPECT_EQ(matches(c.pattern, c.line), c.found) << rawValue(c.pattern).toStdString() << ": " << c.line;
}

TEST(RedactionPattern, PhoneAndCardBothFindSpacedCardNumbers)
{
    const auto spaced = linesDocument({{"0000 0000 0000 0000"}});
    auto found = strings(RedactionPattern::find({}, {RedactionPattern::phone, RedactionPattern::card}, *spaced));
    // Sorting keeps the test independent of which pattern reports first. The shorter text is a
    // prefix of the longer one, so it sorts to the front. The two hits overlap and both are kept:
    // the phone pattern takes twelve of the digits, the card pattern all sixteen.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<QString>{"0000 0000 0000", "0000 0000 0000 0000"}));

    // Without spaces a single hit is expected, so no phone number may be cut out of the longer run
    // of digits.
    const auto solid = linesDocument({{"0000000000000000"}});
    EXPECT_EQ(strings(RedactionPattern::find({}, {RedactionPattern::phone, RedactionPattern::card}, *solid)),
              (std::vector<QString>{"0000000000000000"}));
}

TEST(RedactionPattern, ThePhraseIsTrimmedFoundIgnoringCaseAndComesFirst)
{
    // The standard fonts read WinAnsi, where é is 0xE9.
    const auto document = linesDocument({{"Invoice 12/31/2024", "an INVOICE"}, {"invoice, not a r\xE9sum\xE9"}});
    const auto found = RedactionPattern::find("  invoice  \n", {RedactionPattern::date}, *document);
    // The phrase's hits from both pages come before the date, although the date stands on the very
    // first line.
    EXPECT_EQ(strings(found), (std::vector<QString>{"Invoice", "INVOICE", "invoice", "12/31/2024"}));
    // Pages count from 0, so this is the second page. The selection must refer to the document's
    // own page object.
    EXPECT_EQ(found[2].pages().front(), document->page(1));

    // Accents are not folded.
    EXPECT_TRUE(RedactionPattern::find("resume", {}, *document).empty());
    // Case is ignored for accented letters too: É finds é, while the plain e above does not.
    EXPECT_EQ(strings(RedactionPattern::find(QString::fromUtf8("RÉSUMÉ"), {}, *document)),
              (std::vector<QString>{QString::fromUtf8("résumé")}));
}

TEST(RedactionPattern, ABlankPhraseSearchesOnlyThePatterns)
{
    // The line of spaces gives a blank phrase something to hit if it were searched for untrimmed.
    const auto document = linesDocument({{"   ", "mail a@b.cd"}});
    EXPECT_TRUE(RedactionPattern::find({}, {}, *document).empty());
    EXPECT_TRUE(RedactionPattern::find(" \n\t ", {}, *document).empty());
    EXPECT_EQ(strings(RedactionPattern::find("  ", {RedactionPattern::email}, *document)),
              (std::vector<QString>{"a@b.cd"}));
}

TEST(RedactionPattern, LuhnCheck)
{
    // From the right, every second digit is doubled, less 9 if that exceeds 9, and the sum must
    // divide by 10. 4111 1111 1111 1111 gives 22 from the doubled digits and 8 from the others, 30
    // in all; a last 2 makes it 31. In 5500 0000 0000 0004 the first 5 becomes 10 and counts as 1,
    // so 1 + 5 + 4 = 10.
    const std::pair<const char*, bool> cases[] = {
        {"4111 1111 1111 1111", true}, {"4111-1111-1111-1112", false},
        {"00 79927398713", true},  // 13 digits, leading zeros count for nothing
        {"000000000000", false},   // 12 digits are never enough
        {"0000000000000", true},       {"5500 0000 0000 0004", true},
        {"no digits at all", false},
    };
    for (const auto& [text, passes] : cases)
        EXPECT_EQ(RedactionPattern::passesLuhnCheck(QString::fromUtf8(text)), passes) << text;
    // Any decimal digit counts, as ICU's \d lets them into a match: Arabic-Indic 4111 1111 1111 1111.
    QString arabic;
    // The ten Arabic-Indic digits follow one another from U+0660, so '4' becomes U+0664.
    for (const char c : std::string("4111111111111111"))
        arabic.append(QChar(0x0660 + (c - '0')));
    EXPECT_TRUE(RedactionPattern::passesLuhnCheck(arabic));
}

TEST(RedactionPattern, RectanglesPerPageGrowEachLineAndSkipForeignPages)
{
    const auto document = linesDocument({{"first line"}, {"alpha beta", "gamma delta"}});
    const auto page1 = document->page(1);
    // "beta" to "gamma": one selection over two lines of the second page.
    const QString text = page1->string();
    const int from = int(text.indexOf("beta"));
    // Adding the five letters of "gamma" makes this the end of the range, so to - from also covers
    // the line break.
    const int to = int(text.indexOf("gamma")) + 5;
    const auto across = page1->selection(from, to - from);
    ASSERT_TRUE(across);
    // This page has the same text as the first page of the document under test, so only its
    // identity can tell that it is foreign.
    const auto other = linesDocument({{"first line"}});
    const auto foreign = other->page(0)->selection(0, 5);
    ASSERT_TRUE(foreign);

    const auto rects = RedactionPattern::rectsByPage({*across, *foreign}, *document);
    // The foreign selection would have added an entry for page 0. The sizes are asserted because
    // the loop below indexes into both lists.
    ASSERT_EQ(rects.size(), 1u);
    ASSERT_EQ(rects.count(1), 1u);
    const auto lines = across->selectionsByLine();
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(rects.at(1).size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const Rect bounds = lines[i].bounds(*page1);
        const Rect r = rects.at(1)[i];
        EXPECT_DOUBLE_EQ(r.minX(), bounds.minX() - 0.5);
        EXPECT_DOUBLE_EQ(r.maxX(), bounds.maxX() + 0.5);
        EXPECT_DOUBLE_EQ(r.minY(), bounds.minY() - 1);
        EXPECT_DOUBLE_EQ(r.maxY(), bounds.maxY() + 1);
    }
    // Equal selections are not merged.
    EXPECT_EQ(RedactionPattern::rectsByPage({*foreign, *foreign}, *other).at(0).size(), 2u);
}

TEST(RedactionPattern, TextValuesNameTheCases)
{
    // The order matters as well as the set, since callers that loop over allCases get the patterns
    // in this sequence.
    EXPECT_EQ(allCases<RedactionPattern>(),
              (std::vector<RedactionPattern>{RedactionPattern::email, RedactionPattern::phone, RedactionPattern::card,
                                             RedactionPattern::ssn, RedactionPattern::date}));
    // Text values are matched with their case: "ssn" converts, "SSN" gives no value.
    EXPECT_EQ(fromRawValue<RedactionPattern>(u"ssn"), RedactionPattern::ssn);
    EXPECT_FALSE(fromRawValue<RedactionPattern>(u"SSN"));
    EXPECT_EQ(rawValue(RedactionPattern(RedactionPattern::card)), "card");
}

}  // namespace
}  // namespace tolva
