#include <gtest/gtest.h>

#include "assistant/Characters.h"
#include "assistant/PassageIndex.h"

namespace tolva {
namespace {

QString repeated(const QString& piece, int times)
{
    return piece.repeated(times);
}

std::vector<int> lengthsOf(const PassageIndex& index)
{
    std::vector<int> lengths;
    for (const Passage& passage : index.passages())
        lengths.push_back(characters::count(passage.text));
    return lengths;
}

TEST(PassageIndex, CutsPagesAtSentenceEndsWithinTwelveHundredCharacters)
{
    const QString e = QStringLiteral("e\u0301");  // one character of two units
    struct Case {
        const char* name;
        QString page;
        std::vector<int> lengths;
    } cases[] = {
        {"exactly 1200", repeated("x", 1200), {1200}},
        {"1201 without sentence end", repeated("x", 1201), {1200, 1}},
        {"3000 without sentence end", repeated("x", 3000), {1200, 1200, 600}},
        {"sentence end at the window's start", "." + repeated("x", 1300), {1, 1200, 100}},
        {"last sentence end in the window", repeated("x", 999) + ". " + repeated("y", 400), {1000, 400}},
        {"1200 characters of two units each", repeated(e, 1200), {1200}},
        {"question and exclamation marks",
         repeated("x", 700) + "?" + repeated("y", 300) + "!" + repeated("z", 300),
         {1002, 300}},
        {"a semicolon is no sentence end", repeated("x", 700) + ";" + repeated("y", 600), {1200, 101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lengthsOf(PassageIndex({c.page})), c.lengths);
    }

    // The window holds ". " at its end: the cut falls after the full stop, the rest starts with the
    // space, which the next passage loses to trimming.
    const PassageIndex split({repeated("x", 1199) + ". tail"});
    ASSERT_EQ(split.passages().size(), 2u);
    EXPECT_EQ(split.passages()[1].text, "tail");
    // A character after the 1200th is never split from its combining mark.
    const PassageIndex combining({repeated("x", 1199) + e + "y"});
    ASSERT_EQ(combining.passages().size(), 2u);
    EXPECT_TRUE(combining.passages()[0].text.endsWith(e));
}

TEST(PassageIndex, JoinsLinesWithOneSpaceAndDropsBlankPages)
{
    struct Case {
        QString page;
        std::vector<QString> passages;
    } cases[] = {
        {"First line\n\n\nsecond line", {"First line second line"}},
        {"a\r\nb", {"a b"}},
        {"a\u2028b\u2029c\u0085d\x0b"
         "e\x0c"
         "f\rg",
         {"a b c d e f g"}},
        {"  lead\n  indented  ", {"lead   indented"}},
        {"hy\x02phen", {"hyphen"}},
        {" \t\n \r\n\t", {}},
        {"\x02\n\x02", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page.toStdString());
        std::vector<QString> texts;
        const PassageIndex index({c.page});
        for (const Passage& passage : index.passages())
            texts.push_back(passage.text);
        EXPECT_EQ(texts, c.passages);
    }

    const PassageIndex index({"", " \t ", "Text on the third page."});
    ASSERT_EQ(index.passages().size(), 1u);
    EXPECT_EQ(index.passages()[0], (Passage{2, "Text on the third page."}));
}

TEST(PassageIndex, TermsAreLowerCasedRunsOfLettersAndNumbersWithoutStopWords)
{
    struct Case {
        QString text;
        QStringList terms;
    } cases[] = {
        {"Page 4 of the 2023 Report (e-mail)", {"page", "2023", "report", "mail"}},
        {"The A I", {}},
        {"Tax 2024 tax", {"tax", "2024", "tax"}},
        {"What is THIS about? Those were there.", {}},
        {"Übergröße ÉTÉ naïve", {"übergröße", "été", "naïve"}},
        {"½½ x½", {"½½", "x½"}},
        {"ΑΘΗΝΑ", {"αθηνα"}},
        {"e\u0301e\u0301 ab\u0301", {"e\u0301e\u0301", "ab\u0301"}},
        {"a1 b-2 c_3", {"a1"}},
        {"日本語のテキスト", {"日本語のテキスト"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(PassageIndex::terms(c.text), c.terms);
    }
    EXPECT_EQ(PassageIndex::stopWords().size(), 44);
}

TEST(PassageIndex, CountsTermsPerPassageAndDocumentFrequency)
{
    const PassageIndex index({"Tax tax return.", "Return of the tax.", "The."});
    ASSERT_EQ(index.passages().size(), 3u);
    EXPECT_EQ(index.terms()[0], (QHash<QString, int>{{"tax", 2}, {"return", 1}}));
    EXPECT_EQ(index.terms()[1], (QHash<QString, int>{{"tax", 1}, {"return", 1}}));
    EXPECT_TRUE(index.terms()[2].isEmpty());
    EXPECT_EQ(index.docFreq(), (QHash<QString, int>{{"tax", 2}, {"return", 2}}));
    EXPECT_DOUBLE_EQ(index.avgLength(), 5.0 / 3.0);

    EXPECT_DOUBLE_EQ(PassageIndex({"The. A. I."}).avgLength(), 1.0);
    const PassageIndex empty({"", " "});
    EXPECT_TRUE(empty.passages().empty());
    EXPECT_TRUE(empty.docFreq().isEmpty());
    EXPECT_DOUBLE_EQ(empty.avgLength(), 1.0);
    EXPECT_TRUE(empty.topPassages("tax", 6500).empty());
    EXPECT_TRUE(empty.topPassages("the", 6500).empty());
}

// A passage of exactly `length` characters holding `hits` times the word "zeta" among filler words.
QString passageText(int hits, int length)
{
    QString text = repeated("zeta ", hits);
    while (text.size() + 7 <= length)
        text += "lorem ";
    return text + repeated("q", length - int(text.size()));
}

TEST(PassageIndex, RanksByBm25AndFillsTheBudgetSkippingWhatDoesNotFit)
{
    // One passage per page, ranked by the number of hits.
    const std::vector<std::pair<int, int>> pages = {{10, 1200}, {9, 1200}, {8, 1200}, {7, 1200},
                                                    {6, 1200},  {3, 1000}, {1, 400}};
    QStringList texts;
    for (const auto& [hits, length] : pages)
        texts.append(passageText(hits, length));
    const PassageIndex index(texts);
    ASSERT_EQ(lengthsOf(index), (std::vector<int>{1200, 1200, 1200, 1200, 1200, 1000, 400}));

    std::vector<int> ranked;
    for (const Passage& passage : index.topPassages("zeta", 100000))
        ranked.push_back(passage.page);
    ASSERT_EQ(ranked, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    std::vector<int> chosen;
    for (const Passage& passage : index.topPassages("zeta", 6500))
        chosen.push_back(passage.page);
    EXPECT_EQ(chosen, (std::vector<int>{0, 1, 2, 3, 4, 6}));  // the 1000 would make 7000; the 400 fits (6400)
}

TEST(PassageIndex, ScoresAsBm25WithEqualScoresInDocumentOrder)
{
    const PassageIndex index({"alpha beta", "gamma delta gamma", "alpha beta", "epsilon"});
    const std::vector<Passage> result = index.topPassages("alpha", 6500);
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0].page, 0);  // equal scores: document order
    EXPECT_EQ(result[1].page, 2);
    // Repeating a word in the question changes nothing.
    EXPECT_EQ(index.topPassages("alpha alpha ALPHA", 6500), result);
    // A word that occurs more often in a passage ranks it first.
    EXPECT_EQ(index.topPassages("gamma alpha", 6500).front().page, 1);

    // Length normalisation: the same single hit counts for more in a shorter passage, and a rare
    // term for more than a common one.
    const PassageIndex lengths({"omega " + repeated("filler ", 40), "omega filler", "rare common", "common common"});
    EXPECT_EQ(lengths.topPassages("omega", 6500).front().page, 1);
    EXPECT_EQ(lengths.topPassages("rare common", 6500).front().page, 2);
}

TEST(PassageIndex, QuestionsWithoutMatchingTermsGetTheLeadingPassages)
{
    QStringList pages;
    for (int i = 0; i < 8; ++i)
        pages.append(repeated("word ", 200).trimmed());  // 999 characters each
    const PassageIndex index(pages);
    for (const QString& question :
         {QStringLiteral("what is this about?"), QStringLiteral("a b c"), QStringLiteral("zebra"), QString()}) {
        SCOPED_TRACE(question.toStdString());
        const std::vector<Passage> result = index.topPassages(question, 6500);
        ASSERT_EQ(result.size(), 6u);  // 6 × 999 fit, a seventh would not
        for (size_t i = 0; i < result.size(); ++i)
            EXPECT_EQ(result[i].page, int(i));
    }
    // The first passage that does not fit ends the list.
    const PassageIndex uneven({repeated("x", 500), repeated("y", 1200), repeated("z", 10)});
    EXPECT_EQ(uneven.topPassages("none", 1000).size(), 1u);
    EXPECT_TRUE(uneven.topPassages("none", 100).empty());
}

}  // namespace
}  // namespace tolva
