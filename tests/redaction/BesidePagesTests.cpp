#include <gtest/gtest.h>

#include "redaction/BesidePages.h"
#include "support/GuiApplication.h"

namespace tolva {
namespace {

TEST(BesidePages, WithoutWordsCutsEveryOccurrenceAsTheVerificationFindsIt)
{
    test::guiApplication();
    const struct {
        const char* text;
        QStringList words;
        bool tidy;
        const char* expected;
    } cases[] = {
        {"Letters to Jane Doe", {"Jane Doe"}, true, "Letters to"},
        {"Call JANE   doe at noon", {"jane doe"}, true, "Call at noon"},
        {"Jane\nDoe, Esq.", {"Jane Doe"}, true, ", Esq."},
        {"Jane Doe and Jane Doe", {"Jane Doe"}, true, "and"},
        // Overlapping words go together.
        {"to Jane Doe Smith", {"Jane Doe", "Doe Smith"}, true, "to"},
        // Words shorter than three letters are not looked for, as the verification does not.
        {"to Jo and Al", {"Jo", "Al"}, true, "to Jo and Al"},
        // Accents count, however they are composed.
        {"R\u00E9sum\u00E9 of Ren\u00E9e", {"Rene\u0301e"}, true, "R\u00E9sum\u00E9 of"},
        {"Renee stays", {"Ren\u00E9e"}, true, "Renee stays"},
        // Untidy: nothing but the words changes (XML, addresses).
        {"<dc:creator>Jane Doe</dc:creator>", {"Jane Doe"}, false, "<dc:creator></dc:creator>"},
        {"mailto: jane@example.com ", {"jane@example.com"}, false, "mailto:  "},
        {"", {"Jane Doe"}, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BesidePages::withoutWords(QString::fromUtf8(c.text), c.words, c.tidy), QString::fromUtf8(c.expected))
            << c.text;
}

}  // namespace
}  // namespace tolva
