/*
 * Runs the PDFium wrapper against the real library. Documents are opened from bytes, examined
 * through their raw handle and saved, while the save flags and the write callback are checked
 * without a document. The tests that call FPDF_ functions themselves hold an EngineLock as they do
 * so.
 */
#include <gtest/gtest.h>

#include <string>

#include <fpdf_save.h>

#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumDocument.h"
#include "support/PdfBuilder.h"

namespace tolva {
namespace {

TEST(PDFiumDocument, OpeningRepairsAPageTreeThatMiscounts)
{
    const auto opened = PDFiumDocument::open(test::misCountedPageTree());
    ASSERT_TRUE(opened.document);
    // Held to the end of the test, so save() below runs while this thread already has the lock.
    EngineLock lock;
    FPDF_DOCUMENT doc = opened.document->handle();
    ASSERT_EQ(FPDF_GetPageCount(doc), 3);
    for (int i = 0; i < 3; ++i) {
        FPDF_PAGE page = FPDF_LoadPage(doc, i);
        EXPECT_TRUE(page) << i;
        if (page)
            FPDF_ClosePage(page);
    }
    // What is saved is the repaired tree.
    const auto saved = opened.document->save({});
    ASSERT_TRUE(saved);
    // PDFium reads from the caller's buffer and takes no copy, so the saved bytes must outlive the
    // reread document, which is closed before they go.
    FPDF_DOCUMENT reread = FPDF_LoadMemDocument64(saved->data(), saved->size(), nullptr);
    ASSERT_TRUE(reread);
    EXPECT_EQ(FPDF_GetPageCount(reread), 3);
    FPDF_CloseDocument(reread);
}

TEST(PDFiumDocument, OpenFailuresAreNamed)
{
    using Kind = PDFiumDocument::OpenFailure::Kind;
    const std::string garbage = "no PDF here";
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        PDFiumDocument::OpenFailure expected;
    } cases[] = {
        {"empty bytes", {}, {Kind::cannotOpen, FPDF_ERR_FORMAT}},
        {"garbage", {garbage.begin(), garbage.end()}, {Kind::cannotOpen, FPDF_ERR_FORMAT}},
    };
    for (const auto& c : cases) {
        const auto opened = PDFiumDocument::open(c.bytes);
        EXPECT_FALSE(opened.document) << c.name;
        EXPECT_EQ(opened.failure, c.expected) << c.name;
    }
}

TEST(PDFiumDocument, KeepsItsOwnCopyOfTheBytes)
{
    std::vector<uint8_t> bytes = test::misCountedPageTree();
    const auto opened = PDFiumDocument::open(std::span<const uint8_t>(bytes));
    ASSERT_TRUE(opened.document);
    // PDFium parses objects when they are asked for, so a document still reading this buffer would
    // find zeros when page 2 is loaded.
    std::fill(bytes.begin(), bytes.end(), uint8_t(0));
    EngineLock lock;
    FPDF_PAGE page = FPDF_LoadPage(opened.document->handle(), 2);
    EXPECT_TRUE(page);
    if (page)
        FPDF_ClosePage(page);
}

TEST(SaveFlags, SpellPdfiumsBits)
{
    using Kind = SaveFlags::Kind;
    // The second member adds 8 to the bit of the kind: 2 + 8 = 10 for a full save, 1 + 8 = 9 for
    // an incremental one.
    const struct {
        SaveFlags flags;
        int bits;
    } cases[] = {
        {{Kind::full, false}, FPDF_NO_INCREMENTAL},
        {{Kind::incremental, false}, FPDF_INCREMENTAL},
        {{Kind::full, true}, 10},
        {{Kind::incremental, true}, 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.flags.bits(), c.bits);
}

TEST(DataWriter, CallbackContract)
{
    // PDFium hands the callback a pointer to the FPDF_FILEWRITE alone. With that struct as the
    // first member, the same address is that of the whole record, and the callback reaches the
    // writer behind it.
    struct {
        FPDF_FILEWRITE base;
        DataWriter* writer;
    } record{{1, &DataWriter::writeBlock}, nullptr};
    DataWriter writer;
    record.writer = &writer;
    auto* raw = reinterpret_cast<FPDF_FILEWRITE*>(&record);

    // A block of length 0 succeeds even with a null pointer; a longer one with no data or no
    // record returns 0, which PDFium takes as failure, and appends nothing.
    EXPECT_EQ(DataWriter::writeBlock(raw, nullptr, 0), 1);
    EXPECT_EQ(DataWriter::writeBlock(raw, nullptr, 5), 0);
    EXPECT_EQ(DataWriter::writeBlock(nullptr, "abc", 0), 1);
    EXPECT_EQ(DataWriter::writeBlock(nullptr, "abc", 3), 0);
    EXPECT_TRUE(writer.data.empty());
    EXPECT_EQ(DataWriter::writeBlock(raw, "abc", 3), 1);
    EXPECT_EQ(DataWriter::writeBlock(raw, "de", 2), 1);
    EXPECT_EQ(std::string(writer.data.begin(), writer.data.end()), "abcde");
}

}  // namespace
}  // namespace tolva
