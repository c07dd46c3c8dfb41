/*
 * Covers edits to the text of PDF objects and the writing of an update over a file saved by
 * PDFium. The first two tests work on strings alone. The last goes the whole way round: save a
 * document, read its objects, write an update, open the result, save it again and look for the new
 * stream.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineDocument.h"
#include "engine/SavedFileUpdate.h"
#include "support/PdfBuilder.h"

namespace tolva {
namespace {

TEST(SavedFileUpdate, ReferencesAreTurnedOnlyWhereTheyAreReferences)
{
    // Old object number to new one. 6 is left out, so references to it stay as they are.
    const std::map<unsigned int, unsigned int> to{{5, 2}, {12, 3}};
    struct Case {
        const char* value;
        std::optional<std::string> expected;
    } cases[] = {
        {"<< /A 5 0 R /B [5 0 R 6 0 R 12 0 R] >>", "<< /A 2 0 R /B [2 0 R 6 0 R 3 0 R] >>"},
        {"<</XObject<</Im0 5 0 R>>/Font 6 0 R>>", "<</XObject<</Im0 2 0 R>>/Font 6 0 R>>"},
        {"<< /T (5 0 R \\) 5 0 R) /U <35302052> /V 6 0 R >>", std::nullopt},  // in strings
        {"<< /R 5 /S 15 0 R /N 5 >>", std::nullopt},                           // numbers and names
        {"% 5 0 R\n<< /P 6 0 R >>", std::nullopt},                              // a comment
    };
    // An empty result means that no reference was changed. In 15 0 R the 5 is only the tail of
    // another number and must not match.
    for (const Case& c : cases)
        EXPECT_EQ(withReferencesTurned(c.value, to), c.expected) << c.value;
}

TEST(SavedFileUpdate, DictionaryEntriesAndLength)
{
    const std::string dictionary = "<< /Subtype /Image /Length 12 0 R /SMask 7 0 R /D << /Length 1 >> >>";
    EXPECT_EQ(entryText(dictionary, "Subtype"), "/Image");
    EXPECT_EQ(entryText(dictionary, "SMask"), "7 0 R");
    EXPECT_EQ(entryText(dictionary, "Width"), std::nullopt);
    // The outer /Length 12 0 R is cut out, which leaves two spaces, and the direct number goes in
    // before the closing brackets. The nested /Length belongs to another dictionary and stays.
    EXPECT_EQ(withLength(dictionary, 40), "<< /Subtype /Image  /SMask 7 0 R /D << /Length 1 >>  /Length 40 >>");
    EXPECT_EQ(withLength("[1 2]", 40), std::nullopt);
}

// An update written over a file as PDFium saves it opens, and its objects are the ones read.
TEST(SavedFileUpdate, AnUpdateOverASavedFileReplacesAndAddsObjects)
{
    test::PdfBuilder b;
    // Filtered, so that the save writes it as it is.
    const std::string content = "30203020>";
    const int stream = b.addStream("/Filter /ASCIIHexDecode", content);
    const auto pdf = test::makePdf(b, {{"q /X0 gs Q", 200, 200, "<< /Foo " + test::ref(stream) + " >>", {}}});
    const std::vector<uint8_t> saved = EngineDocument::open(pdf)->data();

    const std::optional<SavedFile> file = SavedFile::read(saved);
    ASSERT_TRUE(file);
    std::optional<unsigned int> streamNumber;
    // The stream is found by its bytes, since the save may number objects differently from the
    // builder.
    for (unsigned int n : file->objectNumbers()) {
        const auto object = file->object(n);
        ASSERT_TRUE(object) << n;
        if (object->stream && *object->stream == content)
            streamNumber = n;
    }
    ASSERT_TRUE(streamNumber);
    const unsigned int added = file->nextNumber();
    // The first entry reuses an existing number and so replaces that object; the second takes a
    // free one. /Length has to match the data: 616263> is 7 bytes.
    const std::vector<uint8_t> updated =
        file->withUpdate({{*streamNumber, streamBody("<< /Filter /ASCIIHexDecode /Length 7 >>", "616263>")}, {added, "(new)"}});
    const std::optional<SavedFile> again = SavedFile::read(updated);
    EXPECT_FALSE(again) << "an update has a /Prev: it is not a file as PDFium saves it whole";
    const auto reopened = EngineDocument::open(updated);
    EXPECT_EQ(reopened->pageCount(), 1);
    // Saving again writes the file whole, so SavedFile can read it and show which stream the
    // engine took.
    const std::vector<uint8_t> resavedBytes = reopened->data();
    const std::optional<SavedFile> resaved = SavedFile::read(resavedBytes);
    ASSERT_TRUE(resaved);
    bool found = false;
    for (unsigned int n : resaved->objectNumbers()) {
        const auto object = resaved->object(n);
        found = found || (object && object->stream && *object->stream == "616263>");
    }
    EXPECT_TRUE(found);
    const std::vector<uint8_t> header{'%', 'P', 'D', 'F'};
    EXPECT_FALSE(SavedFile::read(header));
}

}  // namespace
}  // namespace tolva
