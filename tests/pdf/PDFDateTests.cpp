/*
 * Pins down how PDF date strings turn into QDateTime and back. One table feeds parse with full,
 * shortened and malformed text; another checks the exact output of format and reads it back
 * through parse. The last test goes through a whole document, to show that the information
 * dictionary and an annotation give the same result for the same string.
 */
#include <gtest/gtest.h>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDate.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"

namespace tolva {
namespace {

using test::ref;

TEST(PDFDate, ParsesEveryFormWritersUse)
{
    const QDate day(2024, 1, 2);
    const QTime time(3, 4, 5);
    // An empty optional marks text that parse has to refuse. Missing parts take their lowest
    // value, so "D:2024" is midnight on 1 January. An offset such as -05'30 is -(5 * 3600 + 30 *
    // 60) = -19800 seconds, with or without the closing apostrophe.
    const struct {
        const char* text;
        std::optional<QDateTime> date;
    } cases[] = {
        {"D:20240102030405+01'00'", QDateTime(day, time, Qt::OffsetFromUTC, 3600)},
        {"D:20240102030405-05'30", QDateTime(day, time, Qt::OffsetFromUTC, -(5 * 3600 + 30 * 60))},
        {"D:20240102030405+0100", QDateTime(day, time, Qt::OffsetFromUTC, 3600)},
        {"D:20240102030405Z", QDateTime(day, time, Qt::UTC)},
        {"20240102030405z", QDateTime(day, time, Qt::UTC)},
        {"D:20240102030405Z00'00'", QDateTime(day, time, Qt::UTC)},
        {"D:20240102030405Z00'", QDateTime(day, time, Qt::UTC)},
        {"D:20240102030405Z'", QDateTime(day, time, Qt::UTC)},  // LibreOffice
        {"D:20240102030405Z01'00'", std::nullopt},  // a UTC date has no offset
        // Without a zone: the writer's local time.
        {"D:20240102030405", QDateTime(day, time, Qt::LocalTime)},
        {" D:2024 ", QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::LocalTime)},
        {"D:202401", QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::LocalTime)},
        {"D:20241302", std::nullopt},    // month 13
        {"D:20240230", std::nullopt},    // 30 February
        {"D:20240102250000", std::nullopt},
        {"D:2024010", std::nullopt},     // half a part
        {"D:\xD9\xA2\xD9\xA0\xD9\xA2\xD9\xA4", std::nullopt},  // Arabic-Indic digits
        {"D:\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x92\xEF\xBC\x94", std::nullopt},  // full-width digits
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = PDFDate::parse(QString::fromUtf8(c.text));
        // This has to be fatal: the lines below dereference both optionals, and the check for a
        // refused date looks at parsed alone.
        ASSERT_EQ(parsed.has_value(), c.date.has_value()) << c.text;
        if (!parsed)
            continue;
        EXPECT_EQ(*parsed, *c.date) << c.text;
        // Equality compares moments only. On a machine whose local zone is UTC, a local time and a
        // UTC time would pass as equal, so the kind of time is checked separately.
        EXPECT_EQ(parsed->timeSpec(), c.date->timeSpec()) << c.text;
    }
}

// The expected text is exact: the sign stands apart from the hours and minutes, so -(9 * 3600 + 30
// * 60) = -34200 seconds gives -09'30', and a zero offset is written as Z.
TEST(PDFDate, FormatsWithTheOffsetAndReadsBack)
{
    const QDate day(2023, 12, 31);
    const QTime time(23, 59, 58);
    const struct {
        QDateTime date;
        const char* text;
    } cases[] = {
        {QDateTime(day, time, Qt::UTC), "D:20231231235958Z"},
        {QDateTime(day, time, Qt::OffsetFromUTC, 2 * 3600), "D:20231231235958+02'00'"},
        {QDateTime(day, time, Qt::OffsetFromUTC, -(9 * 3600 + 30 * 60)), "D:20231231235958-09'30'"},
        {QDateTime(day, time, Qt::OffsetFromUTC, 0), "D:20231231235958Z"},  // Qt makes it UTC
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PDFDate::format(c.date), QString::fromLatin1(c.text));
        EXPECT_EQ(PDFDate::parse(PDFDate::format(c.date)), c.date) << c.text;
    }
    // The offset of a local time depends on the machine running the test, so no fixed text can be
    // expected, only that the moment survives the round trip.
    const QDateTime local(day, time, Qt::LocalTime);
    EXPECT_EQ(PDFDate::parse(PDFDate::format(local)), local);
}

// A date without a zone means the same in the information dictionary and in an annotation.
TEST(PDFDate, AnnotationsAndDocumentsReadADateWithoutZoneAlike)
{
    test::PdfBuilder b;
    const int pages = b.reserve();
    // The note points to its page through /P and the page lists the note in /Annots, so one of the
    // two numbers has to be known beforehand.
    const int page = b.reserve();
    const int note = b.add("<< /Type /Annot /Subtype /Text /Rect [10 10 30 30] /M (D:20240102030405) /P " + ref(page) +
                           " >>");
    b.set(page, "<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 200 200] /Annots [" + ref(note) + "] >>");
    b.set(pages, "<< /Type /Pages /Kids [" + ref(page) + "] /Count 1 >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + ref(pages) + " >>");
    const int info = b.add("<< /CreationDate (D:20240102030405) >>");
    const auto doc = test::openDocument(b.build(catalog, "/Info " + ref(info)));
    ASSERT_TRUE(doc);

    const QDateTime expected(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::LocalTime);
    const QDateTime created = doc->attributes().value(PDFDocument::creationDateAttribute).toDateTime();
    EXPECT_EQ(created, expected);
    EXPECT_EQ(created.timeSpec(), Qt::LocalTime);
    const auto annotations = doc->page(0)->annotations();
    // Fatal, since the next line takes the first element.
    ASSERT_EQ(annotations.size(), 1u);
    const auto modified = annotations[0]->modificationDate();
    ASSERT_TRUE(modified);
    EXPECT_EQ(*modified, expected);
    EXPECT_EQ(modified->timeSpec(), Qt::LocalTime);
}

}  // namespace
}  // namespace tolva
