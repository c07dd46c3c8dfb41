// An answer's text as the Ask panel shows it: its lines and list items, and each line read into
// runs in which page citations are links and the rest is inline Markdown, never markup.

#include <gtest/gtest.h>

#include "AssistantTestSupport.h"
#include "assistant/AnswerText.h"
#include "assistant/InlineMarkdown.h"

namespace tolva {
namespace markdown {

// Found by the tests' messages next to the type.
void PrintTo(const Run& run, std::ostream* out)
{
    *out << "{\"" << run.text.toStdString() << "\"" << (run.isStrong ? " strong" : "") << (run.isEmphasis ? " em" : "")
         << (run.isStrikethrough ? " strike" : "") << (run.isCode ? " code" : "")
         << (run.link.isEmpty() ? "" : " -> " + run.link.toStdString()) << "}";
}

}  // namespace markdown

namespace {

using Span = markdown::Run;

// Expected run with nothing set but its text. The helpers below start from the same value and set
// one field each.
Span text(const QString& t)
{
    return Span{t};
}

Span link(const QString& t, const QString& to)
{
    Span run{t};
    run.link = to;
    return run;
}

Span strong(const QString& t)
{
    Span run{t};
    run.isStrong = true;
    return run;
}

Span emphasis(const QString& t)
{
    Span run{t};
    run.isEmphasis = true;
    return run;
}

Span code(const QString& t)
{
    Span run{t};
    run.isCode = true;
    return run;
}

// Each expected pair says whether the line was a list item and what text is left without its
// marker. A marker counts only with white space after it: "3) item" gives {true, "item"}, while
// "3.item" and a lone "1." come back whole as ordinary lines. Blank lines are dropped, so an empty
// line between \r and \n would leave no trace in the result.
TEST(AnswerText, LinesAndListItems)
{
    using L = answerText::Line;
    const struct {
        const char* name;
        QString text;
        std::vector<L> lines;
    } cases[] = {
        {"markers",
         "- item\n* item\n• item\n3. item\n3) item",
         {{true, "item"}, {true, "item"}, {true, "item"}, {true, "item"}, {true, "item"}}},
        {"no space after the marker", "-item\n3.item\n1.", {{false, "-item"}, {false, "3.item"}, {false, "1."}}},
        {"blank lines and lines of spaces dropped", "First\n\n   \n\t\nSecond", {{false, "First"}, {false, "Second"}}},
        {"every kind of line break",
         QString::fromUtf16(u"a\rb\r\nc\vd\fe\u0085f\u2028g\u2029h"),
         {{false, "a"},
          {false, "b"},
          {false, "c"},
          {false, "d"},
          {false, "e"},
          {false, "f"},
          {false, "g"},
          {false, "h"}}},
        {"trimmed of spaces and tabs", QString::fromUtf16(u"  \u00a0 - indented\t "), {{true, "indented"}}},
        {"a bare reference stays a line", "[2]", {{false, "[2]"}}},
        {"a number in another script", QString::fromUtf16(u"\u0663. item"), {{true, "item"}}},
        {"the marker's white space is all taken", "-   spaced", {{true, "spaced"}}},
    };
    // The trace puts the row's name into a failure message, and EXPECT rather than ASSERT lets the
    // remaining rows run after one fails.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(answerText::lines(c.text), c.lines);
    }
}

// A removed reference takes the space before it along: "As noted [2], the term ends." must become
// "As noted, the term ends.", with no gap before the comma. The opposite holds for "Due[p. 4]",
// where the text run before the link gains a space.
TEST(AnswerText, CitationsBecomePageLinksAndBareReferencesGo)
{
    const struct {
        const char* name;
        QString line;
        std::vector<Span> runs;
    } cases[] = {
        {"a citation",
         "The fee is due in May [p. 4].",
         {text("The fee is due in May "), link("p. 4", "tolva-page://4"), text(".")}},
        {"pp. becomes p.; the link goes to the first page",
         "Both agree [pp. 7-9].",
         {text("Both agree "), link("p. 7-9", "tolva-page://7"), text(".")}},
        {"a bare reference and its space", "As noted [2], the term ends.", {text("As noted, the term ends.")}},
        {"bare reference lists and ranges",
         QString::fromUtf16(u"One [2, 5] two [4\u20136] three"),
         {text("One two three")}},
        {"a line of a bare reference is empty", "[2]", {}},
        {"a capital P is no citation", "See [P. 4].", {text("See [P. 4].")}},
        {"a list of pages links to the first",
         "See [p. 2, 5, 9]",
         {text("See "), link("p. 2, 5, 9", "tolva-page://2")}},
        {"a page the document lacks stays text", "See [p. 40].", {text("See [p. 40].")}},
        {"no space before: one is put in", "Due[p. 4]", {text("Due "), link("p. 4", "tolva-page://4")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The 12 is the document's page count, which is why [p. 40] stays text while [pp. 7-9]
        // becomes a link. Comparing whole vectors also checks where runs are split: text on both
        // sides of a removed reference has to come back as one run, not two.
        EXPECT_EQ(answerText::styledLine(c.line, 12), c.runs);
    }
}

TEST(AnswerText, InlineMarkdownIsReadAndEverythingElseStaysText)
{
    const struct {
        const char* name;
        QString line;
        std::vector<Span> runs;
    } cases[] = {
        {"strong and emphasis",
         "**Due** on *Monday* and __now__ _then_",
         {strong("Due"), text(" on "), emphasis("Monday"), text(" and "), strong("now"), text(" "), emphasis("then")}},
        {"code keeps its stars", "Span `a*b*c` now", {text("Span "), code("a*b*c"), text(" now")}},
        {"a web link",
         "See [the site](https://example.com/a?b=1).",
         {text("See "), link("the site", "https://example.com/a?b=1"), text(".")}},
        {"an autolink",
         "Mail <someone@example.com>",
         {text("Mail "), link("someone@example.com", "mailto:someone@example.com")}},
        {"intraword underscores stay", "snake_case_name", {text("snake_case_name")}},
        {"unmatched stars stay", "2 * 3 = 6 and *open", {text("2 * 3 = 6 and *open")}},
        {"escapes", "\\*not emphasis\\*", {text("*not emphasis*")}},
        {"block syntax stays as typed", "# Heading and > quote", {text("# Heading and > quote")}},
        {"HTML stays text",
         "<b>bold</b> <img src=x onerror=alert(1)>",
         {text("<b>bold</b> <img src=x onerror=alert(1)>")}},
        {"white space kept", "two  spaces\tand a tab", {text("two  spaces\tand a tab")}},
        {"a citation inside emphasis",
         "*Due [p. 3]*",
         {emphasis("Due "),
          [] {
              // No helper sets two fields, so this run is built in place: a citation inside
              // emphasis must keep its link and still be marked as emphasised.
              Span r = link("p. 3", "tolva-page://3");
              r.isEmphasis = true;
              return r;
          }()}},
        {"an unreadable link makes the line plain text",
         "Due [p. 4] and [x](http://%zz)",
         {text("Due [p. 4](tolva-page://4) and [x](http://%zz)")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(answerText::styledLine(c.line, 12), c.runs);
    }
}

}  // namespace
}  // namespace tolva
