/*
 * Checks the search for redacted words that survive outside the page text, such as in bookmarks,
 * annotations or metadata. One test hands RedactionTraces::find a prepared list of places and
 * texts, the other an opened document whose texts it has to gather itself. Either way the result
 * is a list of readable lines, each naming a word and where it still stands.
 */
#include <gtest/gtest.h>

#include "engine/EngineDocument.h"
#include "redaction/RedactionTraces.h"
#include "support/BesidePagesFixture.h"
#include "support/GuiApplication.h"

namespace tolva {
namespace {

using Place = DocumentText::Place;

TEST(RedactionTraces, NamesEachPlaceAWordStillStandsInOnce)
{
    test::guiApplication();
    const std::vector<DocumentText> texts = {
        {Place::outline, "Letters to  JANE doe"},
        {Place::annotation, "call Jane Doe"},
        {Place::annotation, "Jane Doe again"},
        {Place::information, "Jane\nDoe"},
        {Place::metadata, "<dc:creator>Jane Doe</dc:creator>"},
        {Place::structure, "Photo of Jane Doe"},
        {Place::formField, "nothing here"},
        {Place::attachment, "jd.txt"},
    };
    // "jane  doe" equals "Jane Doe" once case and runs of spaces are ignored, so it adds no lines,
    // and the first spelling is the one quoted. Two annotations give one line. The empty word and
    // "Jd" give none.
    EXPECT_EQ(RedactionTraces::find(texts, {"Jane Doe", "jane  doe", "Jd", "", "here"}),
              (QStringList{"\u201CJane Doe\u201D in the bookmark \u201CLetters to JANE doe\u201D",
                           "\u201CJane Doe\u201D in an annotation", "\u201CJane Doe\u201D in the document details",
                           "\u201CJane Doe\u201D in the XMP metadata",
                           "\u201CJane Doe\u201D in the alternate text of the structure tree",
                           "\u201Chere\u201D in a form field"}));
    EXPECT_TRUE(RedactionTraces::find(texts, {}).isEmpty());
    // Accents count, however they are composed.
    EXPECT_EQ(RedactionTraces::find({{Place::annotation, "r\u00E9sum\u00E9"}}, {"re\u0301sume\u0301"}).size(), 1);
    EXPECT_TRUE(RedactionTraces::find({{Place::annotation, "resume"}}, {"r\u00E9sum\u00E9"}).isEmpty());
}

// The packets of a form's XFA version are read with their filters undone: a word in the compressed
// template or in the data is found.
TEST(RedactionTraces, ReadsTheXfaPacketsOfAForm)
{
    test::guiApplication();
    const auto document = EngineDocument::open(test::secretBesidePage({test::SecretPlace::xfaForm}, false));
    // The second word includes a tag, so packets are searched with their markup. "closed" must
    // give no line.
    EXPECT_EQ(RedactionTraces::find(*document, {"Ask Nightingale", "<contact>Nightingale", "closed"}),
              (QStringList{"\u201CAsk Nightingale\u201D in the XFA form",
                           "\u201C<contact>Nightingale\u201D in the XFA form"}));
}

}  // namespace
}  // namespace tolva
