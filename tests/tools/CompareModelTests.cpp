#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <QStringList>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "session/SessionFixture.h"
#include "tools/CompareModel.h"
#include "tools/EditScript.h"

namespace tolva {
namespace {

using Kind = CompareModel::Change::Kind;
using Word = CompareModel::Word;
using test::textDocument;

// Words on page 0, one after the other with one space between.
std::vector<Word> wordsOf(const QString& text)
{
    std::vector<Word> words;
    CompareModel::appendWords(text, 0, words);
    return words;
}

QStringList textsOf(const std::vector<Word>& words)
{
    QStringList texts;
    for (const auto& word : words)
        texts.append(word.text);
    return texts;
}

// A change as "kind:old words|new words".
std::string describe(const CompareModel::Change& change)
{
    const char* kind = change.kind == Kind::changed ? "changed" : change.kind == Kind::added ? "added" : "removed";
    return std::string(kind) + ":" + change.oldText().toStdString() + "|" + change.newText().toStdString();
}

std::vector<std::string> describe(const std::vector<CompareModel::Change>& changes)
{
    std::vector<std::string> descriptions;
    for (const auto& change : changes)
        descriptions.push_back(describe(change));
    return descriptions;
}

std::vector<CompareModel::Change> diffOf(const QString& oldText, const QString& newText)
{
    const auto changes = CompareModel::diff(wordsOf(oldText), wordsOf(newText));
    EXPECT_TRUE(changes.has_value());
    return changes.value_or(std::vector<CompareModel::Change>{});
}

TEST(CompareModelDiff, FormsTheRunsOfTheShortestEditScript)
{
    struct Case {
        const char* oldText;
        const char* newText;
        std::vector<std::string> changes;
    };
    const Case cases[] = {
        {"a b c", "a b c", {}},
        {"", "", {}},
        {"a b c", "a x c", {"changed:b|x"}},
        {"a b", "c a b", {"added:|c"}},
        {"p q r", "q s", {"removed:p|", "changed:r|s"}},
        // The tie goes to the deletion: the first word goes, then comes back at the end.
        {"a b", "b a", {"removed:a|", "added:|a"}},
        {"a b", "a b c d", {"added:|c d"}},
        {"a b c d", "a b", {"removed:c d|"}},
        {"", "new words", {"added:|new words"}},
        {"old words", "", {"removed:old words|"}},
        {"one two three four", "one 2 3 four", {"changed:two three|2 3"}},
        {"the cat sat", "the dog sat on", {"changed:cat|dog", "added:|on"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.oldText) + " -> " + c.newText);
        EXPECT_EQ(describe(diffOf(QString::fromUtf8(c.oldText), QString::fromUtf8(c.newText))), c.changes);
    }
}

TEST(CompareModelDiff, RunsKeepTheirWordsWithPagesAndRangesAndFreshIdentifiers)
{
    std::vector<Word> oldWords;
    CompareModel::appendWords(QStringLiteral("alpha beta"), 0, oldWords);
    CompareModel::appendWords(QStringLiteral("gamma"), 1, oldWords);
    std::vector<Word> newWords;
    CompareModel::appendWords(QStringLiteral("alpha  delta"), 0, newWords);
    CompareModel::appendWords(QStringLiteral("gamma"), 1, newWords);

    const auto first = CompareModel::diff(oldWords, newWords).value();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].kind, Kind::changed);
    EXPECT_EQ(first[0].oldWords, (std::vector<Word>{{"beta", 0, 6, 4}}));
    EXPECT_EQ(first[0].newWords, (std::vector<Word>{{"delta", 0, 7, 5}}));
    EXPECT_FALSE(first[0].id.isNull());

    // The same comparison once more gives new runs.
    const auto second = CompareModel::diff(oldWords, newWords).value();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(first[0].id, second[0].id);
}

TEST(CompareModelDiff, CanonicallyEquivalentWordsAreEqual)
{
    // "café" precomposed against "cafe" with a combining acute accent; "Å" as the letter and as the
    // Angstrom sign, which is canonically the letter.
    EXPECT_TRUE(diffOf(QString::fromUtf8("un caf\u00e9 noir"), QString::fromUtf8("un cafe\u0301 noir")).empty());
    EXPECT_TRUE(diffOf(QString::fromUtf8("\u00c5ngstr\u00f6m"), QString::fromUtf8("\u212bngstro\u0308m")).empty());
    // Compatibility forms are not canonical equivalents: the ligature "ﬁ" is not "fi".
    EXPECT_EQ(describe(diffOf(QString::fromUtf8("\ufb01ne"), QStringLiteral("fine"))),
              (std::vector<std::string>{"changed:\xef\xac\x81ne|fine"}));
    // Case counts.
    EXPECT_EQ(describe(diffOf(QStringLiteral("Word"), QStringLiteral("word"))),
              (std::vector<std::string>{"changed:Word|word"}));
}

TEST(CompareModelWords, SplitsAtWhiteSpaceAndAroundCharactersOutsideTheBasicPlane)
{
    struct Case {
        QString text;
        QStringList words;
        std::vector<std::pair<int, int>> ranges;
    };
    const Case cases[] = {
        {QStringLiteral("  one two\tthree\r\nfour  "),
         {"one", "two", "three", "four"},
         {{2, 3}, {6, 3}, {10, 5}, {17, 4}}},
        // An emoji between two letters: two words, its two surrogate units in no word but counted.
        {QString::fromUtf8("a\U0001F600b"), {"a", "b"}, {{0, 1}, {3, 1}}},
        {QString::fromUtf8("\U0001F600\U0001F600 x"), {"x"}, {{5, 1}}},
        // A hyphen at a line end stays with the part before the break; the rest is a word of its own.
        {QStringLiteral("an exam-\r\nple here"), {"an", "exam-", "ple", "here"}, {{0, 2}, {3, 5}, {10, 3}, {14, 4}}},
        // No-break space, line and paragraph separators, next line, ideographic space all separate.
        {QString::fromUtf8("a\u00a0b\u2028c\u2029d\u0085e\u3000f"),
         {"a", "b", "c", "d", "e", "f"},
         {{0, 1}, {2, 1}, {4, 1}, {6, 1}, {8, 1}, {10, 1}}},
        // A zero-width space is no white space: it stays inside the word.
        {QString::fromUtf8("a\u200bb"), {QString::fromUtf8("a\u200bb")}, {{0, 3}}},
        // Lone surrogates split words as pairs do.
        {QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y"), {"x", "y"}, {{0, 1}, {2, 1}}},
        {QString(), {}, {}},
        {QStringLiteral(" \n "), {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto words = wordsOf(c.text);
        EXPECT_EQ(textsOf(words), c.words);
        std::vector<std::pair<int, int>> ranges;
        for (const auto& word : words)
            ranges.emplace_back(word.location, word.length);
        EXPECT_EQ(ranges, c.ranges);
    }
}

TEST(CompareModelWords, TakesEveryPageInOrderWithPageTextRanges)
{
    // Two lines, the first ending in a hyphen as a word broken over the line end. The framework's page
    // text keeps that hyphen and puts no line break after it (the two parts are one word there), so
    // the word is the whole of it, its range running over the line end.
    const auto document = textDocument({{"First page"}, {}, {"Third page exam-", "ple words"}});
    const auto words = CompareModel::words(*document);
    EXPECT_EQ(textsOf(words), (QStringList{"First", "page", "Third", "page", "exam-ple", "words"}));
    ASSERT_EQ(words.size(), 6u);
    EXPECT_EQ(words[0].page, 0);
    EXPECT_EQ(words[2].page, 2);
    const QString third = document->page(2)->string();
    for (size_t i = 2; i < words.size(); ++i)
        EXPECT_EQ(third.mid(words[i].location, words[i].length), words[i].text);

    // Whole on the other side, it is the same word.
    const auto whole = textDocument({{"First page"}, {}, {"Third page example words"}});
    EXPECT_TRUE(CompareModel(document, whole, QStringLiteral("other.pdf")).changes().empty());

    // Changed on the other side, it is highlighted on both lines, over its two parts only: "exam-"
    // at the end of the first line, "ple" at the start of the second.
    const auto other = textDocument({{"First page"}, {}, {"Third page sample words"}});
    CompareModel model(document, other, QStringLiteral("other.pdf"));
    ASSERT_EQ(describe(model.changes()), (std::vector<std::string>{"changed:exam-ple|sample"}));
    const auto red = model.highlights(true);
    ASSERT_EQ(red.size(), 1u);
    const auto range = red[0].ranges().front();
    const auto bands = document->page(2)->textLayout()->rects({range.firstCharacter, range.characterCount});
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_GT(bands[0].minX(), 120);  // after "Third page "
    EXPECT_LT(bands[1].maxX(), 95);
    EXPECT_LT(bands[0].height() + bands[1].height(), 30);
}

// A word broken by a hyphen at a line end in one document is the same word as in the other when
// the other has it whole, with the hyphen or without it, or broken elsewhere; where the other has
// another word, the change lists it without spaces around the hyphen.
TEST(CompareModelWords, AWordBrokenAtALineEndIsTheWordTheOtherDocumentHas)
{
    const auto broken = textDocument({{"The method of compari-", "son works re -", "liably for a well-",
                                       "known sort of docu-", "ment."}});
    const struct {
        const char* name;
        std::vector<std::string> other;
        std::vector<std::string> changes;
    } cases[] = {
        {"whole", {"The method of comparison works reliably for a well-known sort of document."}, {}},
        {"broken elsewhere", {"The method of com-", "parison works reliably for a well-known sort of", "document."}, {}},
        {"another word", {"The method of contrast works reliably for a well-known sort of document."},
         {"changed:compari-son|contrast"}},
        {"another word after a lone hyphen",
         {"The method of comparison works poorly for a well-known sort of document."}, {"changed:re-liably|poorly"}},
        {"a compound without its hyphen", {"The method of comparison works reliably for a wellknown sort of document."},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CompareModel model(broken, textDocument({c.other}), QStringLiteral("other.pdf"));
        EXPECT_EQ(describe(model.changes()), c.changes);
    }
}

// The edit script is a shortest one: what is left of both sequences is the same, and its length is
// n + m - 2 LCS; checked on many small random sequences against a plain dynamic programme.
TEST(CompareModelEditScript, IsAShortestScriptOnRandomSequences)
{
    std::mt19937 random(20261217);
    for (int round = 0; round < 600; ++round) {
        std::uniform_int_distribution<int> length(0, 24);
        std::uniform_int_distribution<int> symbol(0, round % 3 == 0 ? 1 : 4);
        std::vector<int> a(size_t(length(random)));
        std::vector<int> b(size_t(length(random)));
        for (auto& x : a)
            x = symbol(random);
        for (auto& x : b)
            x = symbol(random);

        std::vector<std::vector<int>> lcs(a.size() + 1, std::vector<int>(b.size() + 1, 0));
        for (size_t i = a.size(); i-- > 0;) {
            for (size_t j = b.size(); j-- > 0;)
                lcs[i][j] = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
        }

        const auto script = shortestEditScript(a, b);
        ASSERT_TRUE(script);
        std::vector<int> keptA;
        std::vector<int> keptB;
        int edits = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            script->removed[i] ? ++edits : (keptA.push_back(a[i]), 0);
        }
        for (size_t j = 0; j < b.size(); ++j) {
            script->inserted[j] ? ++edits : (keptB.push_back(b[j]), 0);
        }
        ASSERT_EQ(keptA, keptB) << "round " << round;
        ASSERT_EQ(edits, int(a.size() + b.size()) - 2 * lcs[0][0]) << "round " << round;
        ASSERT_EQ(script->length, edits);
    }
}

TEST(CompareModelEditScript, GivesUpPastItsLimitsOrWhenCancelled)
{
    std::vector<int> a(400);
    std::vector<int> b(400);
    for (int i = 0; i < 400; ++i) {
        a[size_t(i)] = i;
        b[size_t(i)] = 1000 + i;
    }
    EXPECT_TRUE(shortestEditScript(a, b));
    EXPECT_FALSE(shortestEditScript(a, b, {.maxEditDistance = 799}));
    EXPECT_TRUE(shortestEditScript(a, b, {.maxEditDistance = 800}));
    // The trace of 800 steps takes 801 * 802 / 2 entries of 4 bytes.
    EXPECT_FALSE(shortestEditScript(a, b, {.maxTraceBytes = 801 * 802 / 2 * 4 - 1}));
    EXPECT_TRUE(shortestEditScript(a, b, {.maxTraceBytes = 801 * 802 / 2 * 4}));
    // A difference in length alone that passes the limit is refused before any search.
    EXPECT_FALSE(shortestEditScript(std::vector<int>(10), std::vector<int>(1000), {.maxEditDistance = 500}));

    std::atomic<bool> cancel{true};
    EXPECT_FALSE(shortestEditScript(a, b, {}, &cancel));
}

// Two long texts without a word in common pass the default limits: the search stops there and says
// so instead of running for minutes and taking gigabytes.
TEST(CompareModelEditScript, TwoLongUnrelatedTextsAreTooDifferent)
{
    std::vector<Word> oldWords;
    std::vector<Word> newWords;
    for (int i = 0; i < 30000; ++i) {
        oldWords.push_back({QStringLiteral("o%1").arg(i), i / 300, 0, 1});
        newWords.push_back({QStringLiteral("n%1").arg(i), i / 300, 0, 1});
    }
    EXPECT_FALSE(CompareModel::diff(oldWords, newWords));
}

// Pages 1 to 3 say: "alpha beta", "gamma delta", "epsilon zeta"; the other document lost "delta
// epsilon" over the page break and has "eta" instead of "alpha".
struct PageBreakFixture {
    PageBreakFixture()
    {
        test::guiApplication();
        original = textDocument({{"alpha beta"}, {"gamma delta"}, {"epsilon zeta"}});
        other = textDocument({{"eta beta"}, {"gamma"}, {"zeta"}});
        model = std::make_unique<CompareModel>(original, other, QStringLiteral("Other.pdf"));
    }
    std::shared_ptr<PDFDocument> original;
    std::shared_ptr<PDFDocument> other;
    std::unique_ptr<CompareModel> model;
};

TEST(CompareModelHighlights, GiveOneSelectionPerRunAndPageInTheSideColour)
{
    PageBreakFixture f;
    ASSERT_EQ(describe(f.model->changes()), (std::vector<std::string>{"changed:alpha|eta", "removed:delta epsilon|"}));
    EXPECT_EQ(f.model->otherName(), QStringLiteral("Other.pdf"));
    EXPECT_EQ(f.model->original(), f.original);

    const auto red = f.model->highlights(true);
    ASSERT_EQ(red.size(), 3u);
    EXPECT_EQ(red[0].string(), QStringLiteral("alpha"));
    EXPECT_EQ(red[1].string(), QStringLiteral("delta"));
    EXPECT_EQ(red[1].pages(), (std::vector{f.original->page(1)}));
    EXPECT_EQ(red[2].string(), QStringLiteral("epsilon"));
    EXPECT_EQ(red[2].pages(), (std::vector{f.original->page(2)}));
    for (const auto& selection : red)
        EXPECT_EQ(selection.color(), CompareModel::originalHighlightColor());

    const auto green = f.model->highlights(false);
    ASSERT_EQ(green.size(), 1u);
    EXPECT_EQ(green[0].string(), QStringLiteral("eta"));
    EXPECT_EQ(green[0].color(), CompareModel::otherHighlightColor());
    EXPECT_NEAR(CompareModel::originalHighlightColor().alphaF(), 0.3, 0.001);
    EXPECT_NEAR(CompareModel::otherHighlightColor().alphaF(), 0.32, 0.001);

    // The run over the page break reveals its words on its first page only; it has none on the
    // other side.
    const auto& overBreak = f.model->changes()[1];
    const auto reveal = f.model->revealSelection(overBreak, true);
    ASSERT_TRUE(reveal);
    EXPECT_EQ(reveal->string(), QStringLiteral("delta"));
    EXPECT_EQ(reveal->pages(), (std::vector{f.original->page(1)}));
    EXPECT_FALSE(f.model->revealSelection(overBreak, false));
    EXPECT_EQ(f.model->revealSelection(f.model->changes()[0], false)->string(), QStringLiteral("eta"));
}

TEST(CompareModelHighlights, OneSelectionCoversTheWordsOfARunOnAPageWithTheTextBetween)
{
    test::guiApplication();
    const auto original = textDocument({{"one two three", "four five"}});
    const auto other = textDocument({{"one 2 3", "4 five"}});
    CompareModel model(original, other, QStringLiteral("b.pdf"));
    ASSERT_EQ(describe(model.changes()), (std::vector<std::string>{"changed:two three four|2 3 4"}));
    const auto red = model.highlights(true);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].string().simplified(), QStringLiteral("two three four"));
    EXPECT_EQ(model.revealSelection(model.changes()[0], true)->string().simplified(), QStringLiteral("two three four"));
}

// Words taken before the window's document changed are never shown on other words: a page whose
// text is not the one they came from gives no highlight and no reveal, until it is back.
TEST(CompareModelHighlights, PagesChangedSinceTheComparisonGiveNone)
{
    PageBreakFixture f;
    const auto& overBreak = f.model->changes()[1];
    const auto first = f.original->removePage(0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(f.model->highlights(true).empty());
    EXPECT_FALSE(f.model->revealSelection(overBreak, true));
    // The other side is untouched.
    EXPECT_EQ(f.model->highlights(false).size(), 1u);

    ASSERT_TRUE(f.original->insertPage(first, 0));
    EXPECT_EQ(f.model->highlights(true).size(), 3u);
    EXPECT_EQ(f.model->revealSelection(overBreak, true)->string(), QStringLiteral("delta"));
}

TEST(CompareModel, IdenticalDocumentsAndDocumentsWithoutTextHaveNoChanges)
{
    test::guiApplication();
    const auto a = textDocument({{"same words"}, {"on two pages"}});
    const auto b = textDocument({{"same words"}, {"on two pages"}});
    EXPECT_TRUE(CompareModel(a, b, QStringLiteral("b.pdf")).changes().empty());
    EXPECT_TRUE(CompareModel(a, a, QStringLiteral("a.pdf")).changes().empty());
    const auto blank = textDocument({{}, {}});
    EXPECT_TRUE(CompareModel(blank, textDocument({{}}), QStringLiteral("blank.pdf")).changes().empty());
    const auto added = CompareModel(blank, a, QStringLiteral("a.pdf")).changes();
    EXPECT_EQ(describe(added), (std::vector<std::string>{"added:|same words on two pages"}));
}

TEST(CompareModel, SelectedNotifiesOnlyAChangeAndNamesItsRun)
{
    PageBreakFixture f;
    int notified = 0;
    QObject::connect(f.model.get(), &CompareModel::selectedChanged, [&] { ++notified; });
    EXPECT_FALSE(f.model->selected());
    EXPECT_EQ(f.model->selectedChange(), nullptr);
    const QUuid id = f.model->changes()[1].id;
    f.model->setSelected(id);
    f.model->setSelected(id);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(f.model->selectedChange(), &f.model->changes()[1]);
    f.model->setSelected(QUuid::createUuid());
    EXPECT_EQ(f.model->selectedChange(), nullptr);
    f.model->setSelected(std::nullopt);
    EXPECT_EQ(notified, 3);
}

TEST(CompareModel, ComputeReportsProgressAndStopsWhenCancelled)
{
    test::guiApplication();
    const auto a = textDocument({{"a"}, {"b"}, {"c"}});
    const auto b = textDocument({{"a"}, {"x"}});
    std::vector<std::pair<int, int>> steps;
    auto result = CompareModel::compute(*a, *b, {}, nullptr,
                                        [&](int done, int total) { steps.emplace_back(done, total); });
    ASSERT_TRUE(std::holds_alternative<CompareModel::Result>(result));
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
    const auto& computed = std::get<CompareModel::Result>(result);
    EXPECT_EQ(computed.originalTexts.size(), 3u);
    EXPECT_EQ(computed.otherTexts.size(), 2u);

    std::atomic<bool> cancel{true};
    EXPECT_EQ(std::get<CompareModel::Failure>(CompareModel::compute(*a, *b, {}, &cancel)),
              CompareModel::Failure::cancelled);
    EXPECT_EQ(std::get<CompareModel::Failure>(CompareModel::compute(*a, *b, {.maxEditDistance = 2})),
              CompareModel::Failure::tooDifferent);
}

}  // namespace
}  // namespace tolva
