/*
 * Checks the document attributes API against a file built in memory and against a new document.
 * Reading is tested first: each entry type of the information dictionary has to arrive as a
 * suitable QVariant. The other tests change the attributes, save through data(), and parse the
 * bytes again with fromData, so what counts is the written file and not only the object in memory.
 * The XMP stream is followed alongside: an empty attribute set removes it, and only details taken
 * beforehand bring it back.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "pdf/PDFDocument.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using test::ref;

// One page; an information dictionary with standard and custom entries; an XMP stream in the
// catalog that repeats the title.
QByteArray describedDocument()
{
    test::PdfBuilder b;
    // The page names its parent by number and the parent lists the page, so the number is reserved
    // first and the object filled in once the page exists.
    const int pages = b.reserve();
    const int page = b.add("<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 612 792] >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    const int xmp = b.addStream("/Type /Metadata /Subtype /XML",
                                "<x:xmpmeta xmlns:x='adobe:ns:meta/'><dc:title>XmpTitleMarker</dc:title></x:xmpmeta>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + ref(pages) + " /Metadata " + ref(xmp) + " >>");
    // One entry for each kind of value to convert: literal strings, a date with an offset, a date
    // without time or zone, a name (/False) and a number.
    const int info = b.add("<< /Title (Quarterly TitleMarker) /Author (Ann AuthorMarker) /Subject (Sums) "
                           "/CustomKey (CustomMarker) /CreationDate (D:20240102030405+01'00') "
                           "/ModDate (D:20240301) /Trapped /False /Pages 3 >>");
    return test::qbytes(b.build(catalog, "/Info " + ref(info)));
}

TEST(PDFDocumentAttributes, ReadsEveryEntryWithItsType)
{
    const auto doc = PDFDocument::fromData(describedDocument());
    const QVariantMap a = doc->attributes();
    EXPECT_EQ(a.value("Title"), QVariant(QString("Quarterly TitleMarker")));
    EXPECT_EQ(a.value(PDFDocument::authorAttribute), QVariant(QString("Ann AuthorMarker")));
    EXPECT_EQ(a.value("CustomKey"), QVariant(QString("CustomMarker")));
    // /Trapped holds a PDF name, which comes back as a string without its slash, not as a boolean.
    EXPECT_EQ(a.value("Trapped"), QVariant(QString("False")));
    EXPECT_EQ(a.value("Pages"), QVariant(3.0));
    const QDateTime created = a.value(PDFDocument::creationDateAttribute).toDateTime();
    // 03:04:05 at +01'00' is 02:04:05 in UTC.
    EXPECT_EQ(created.toUTC(), QDateTime(QDate(2024, 1, 2), QTime(2, 4, 5), Qt::UTC));
    // The entry stops at the day, so only the date part is compared.
    EXPECT_EQ(a.value("ModDate").toDateTime().date(), QDate(2024, 3, 1));
    EXPECT_TRUE(doc->hasMetadataStream());
    // A new document tells only when it was made.
    const QVariantMap fresh = PDFDocument::create()->attributes();
    EXPECT_EQ(fresh.keys(), QStringList{"CreationDate"});
    // The difference is taken as an absolute value, so the clock may be up to a minute off in
    // either direction.
    EXPECT_LT(std::abs(fresh.value("CreationDate").toDateTime().secsTo(QDateTime::currentDateTime())), 60);
}

TEST(PDFDocumentAttributes, AnEmptySetRemovesEveryEntryAndTheXmpStream)
{
    const auto doc = PDFDocument::fromData(describedDocument());
    const QVariantMap kept = doc->attributes();
    doc->setAttributes({});
    EXPECT_TRUE(doc->attributes().isEmpty());
    EXPECT_FALSE(doc->hasMetadataStream());

    const auto bytes = doc->data();
    ASSERT_TRUE(bytes);
    const auto reread = PDFDocument::fromData(*bytes);
    EXPECT_TRUE(reread->attributes().isEmpty());
    EXPECT_FALSE(reread->hasMetadataStream());
    // Streams are inflated before the search, because a compressed one would hide a marker that is
    // still there.
    const std::string inflated = test::inflatedPdfText(test::bytesOf(*bytes));
    for (const char* marker : {"TitleMarker", "AuthorMarker", "CustomMarker", "XmpTitleMarker", "Quarterly"})
        EXPECT_EQ(inflated.find(marker), std::string::npos) << marker;

    // Setting the kept attributes back (an undo) restores the entries.
    doc->setAttributes(kept);
    // Only entries are checked here: the map holds no XMP stream, which is why an undo that needs
    // it goes through details() instead.
    const auto restored = PDFDocument::fromData(*doc->data())->attributes();
    EXPECT_EQ(restored.value("Title"), kept.value("Title"));
    EXPECT_EQ(restored.value("CustomKey"), kept.value("CustomKey"));
    EXPECT_EQ(restored.value("CreationDate").toDateTime(), kept.value("CreationDate").toDateTime());
    EXPECT_EQ(restored.value("Pages"), kept.value("Pages"));
}

TEST(PDFDocumentAttributes, DetailsTakenBeforeAClearComeBackWithTheVeryXmpStream)
{
    const auto doc = PDFDocument::fromData(describedDocument());
    const PDFDocument::Details kept = doc->details();
    // Zero stands for "no stream", as the last steps of this test use it.
    EXPECT_NE(kept.metadataStream, 0u);
    doc->setAttributes({});
    ASSERT_FALSE(doc->hasMetadataStream());

    doc->restoreDetails(kept);
    EXPECT_TRUE(doc->hasMetadataStream());
    const auto bytes = doc->data();
    ASSERT_TRUE(bytes);
    const auto reread = PDFDocument::fromData(*bytes);
    EXPECT_TRUE(reread->hasMetadataStream());
    EXPECT_EQ(reread->attributes().value("Title"), kept.attributes.value("Title"));
    // This marker occurs in the XMP stream alone, so finding it shows that the stream's content
    // was written again, not just the Title entry.
    EXPECT_NE(test::inflatedPdfText(test::bytesOf(*bytes)).find("XmpTitleMarker"), std::string::npos);

    // Details without a stream take the document's away; a number that names no stream changes nothing.
    doc->restoreDetails({kept.attributes, 0});
    EXPECT_FALSE(doc->hasMetadataStream());
    // The document has no stream at this point, and the number lies far beyond the handful of
    // objects in the fixture, so it can't match one by chance.
    doc->restoreDetails({kept.attributes, kept.metadataStream + 1000});
    EXPECT_FALSE(doc->hasMetadataStream());
}

TEST(PDFDocumentAttributes, SetValuesRoundTripThroughBytes)
{
    const QDateTime when(QDate(2023, 7, 14), QTime(9, 30, 0), Qt::OffsetFromUTC, -5 * 3600);
    // One value of each kind the setter has to write: text beyond ASCII, plain text, a date with a
    // negative offset, a boolean and an integer.
    const QVariantMap wanted{{"Title", QString::fromUtf8("R\xC3\xA9sum\xC3\xA9 \xE2\x80\x94 \xE6\x97\xA5\xE6\x9C\xAC")},
                             {"Author", QString("Bo")},
                             {"CreationDate", when},
                             {"Reviewed", true},
                             {"Revision", 4}};
    // A file without an information dictionary, a new document, and one with entries to replace.
    const std::vector<std::shared_ptr<PDFDocument>> docs = {test::openDocument(test::makeOnePagePdf("")),
                                                            PDFDocument::create(),
                                                            PDFDocument::fromData(describedDocument())};
    for (size_t i = 0; i < docs.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& doc = docs[i];
        ASSERT_TRUE(doc);
        // A new document starts without pages, so it gets one before it is saved.
        if (doc->pageCount() == 0)
            doc->insertPage(PDFPage::blank(Rect(0, 0, 612, 792)), 0);
        doc->setAttributes(wanted);
        const auto bytes = doc->data();
        ASSERT_TRUE(bytes);
        const QVariantMap got = PDFDocument::fromData(*bytes)->attributes();
        // QVariantMap sorts its keys, so the order of insertion doesn't matter. For the third
        // document, equal keys also prove that setting replaces and doesn't merge: Subject,
        // CustomKey and the other old entries must be gone.
        EXPECT_EQ(got.keys(), wanted.keys());
        EXPECT_EQ(got.value("Title").toString(), wanted.value("Title").toString());
        EXPECT_EQ(got.value("CreationDate").toDateTime(), when);
        // QDateTime compares moments in time, so the line above would also accept 14:30 UTC; the
        // offset needs its own check.
        EXPECT_EQ(got.value("CreationDate").toDateTime().offsetFromUtc(), -5 * 3600);
        EXPECT_EQ(got.value("Reviewed"), QVariant(true));
        EXPECT_EQ(got.value("Revision").toInt(), 4);
    }
}

}  // namespace
}  // namespace tolva
