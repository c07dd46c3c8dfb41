/*
 * Reads PDFs from disk into documents and saves them back, working with real files in a temporary
 * folder. Files are opened through read(), which passes their bytes to a probe program; the table
 * of failures goes through readFailure(), which turns the thrown error into a value. Results are
 * then checked on disk: the bytes, the permission bits, the number of entries in the folder, and
 * whether a link is still a link. Error messages are compared word for word, so a new wording has
 * to be changed here too.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "pdf/PDFOpenProbe.h"
#include "pdf/PDFPage.h"
#include "session/DocumentFileError.h"
#include "session/PDFFileDocument.h"
#include "support/GuiApplication.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using Kind = DocumentFileError::Kind;

QString qpath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

std::vector<uint8_t> onePage(const std::string& word)
{
    return test::makeOnePagePdf("BT /F1 24 Tf 72 700 Td (" + word + ") Tj ET");
}

// Reads through the probe the application uses; `crashing` through one that crashes on a marker.
std::shared_ptr<PDFFileDocument> read(const QString& path, bool crashing = false)
{
    const PDFOpenProbe probe(crashing ? QStringLiteral(TOLVA_PROBE_WITH_MARKERS) : QStringLiteral(TOLVA_PROBE_PROGRAM));
    // The callback borrows the local probe by reference, so it may run only while this call is in
    // progress.
    return PDFFileDocument::read(path, [&](const QByteArray& bytes) { return probe.open(bytes); });
}

// The failure a read gives, or none.
std::optional<DocumentFileError> readFailure(const QString& path, bool crashing = false)
{
    // Only a DocumentFileError becomes a value. Any other exception leaves this function and fails
    // the test that called it.
    try {
        read(path, crashing);
    } catch (const DocumentFileError& error) {
        return error;
    }
    return std::nullopt;
}

TEST(PDFFileDocument, ReadsAFileIntoADocumentThatOwnsItsBytes)
{
    test::TempDir dir;
    test::writeFile(dir / "Report.pdf", onePage("Hello"));
    const auto file = read(qpath(dir / "Report.pdf"));
    // The file can go away: the document never reads it again.
    std::filesystem::remove(dir / "Report.pdf");
    EXPECT_EQ(file->pdf()->pageCount(), 1);
    EXPECT_EQ(file->pdf()->page(0)->string(), "Hello");
    // The path is still known after the file is gone. Only its end is compared, because the folder
    // in front of it is a temporary one.
    EXPECT_TRUE(file->filePath().endsWith("Report.pdf"));
    EXPECT_EQ(PDFFileDocument::readableContentTypes(), QStringList{"application/pdf"});
}

TEST(PDFFileDocument, FilesThatCannotBeReadSayWhy)
{
    test::TempDir dir;
    test::writeFile(dir / "notes.pdf", test::bytesOf(std::string("Just some text, no PDF at all.\n")));
    test::writeFile(dir / "plain.pdf", onePage("Secret"));
    // qpdf takes the user password, the owner password and the key length, and the bare -- ends
    // these options. The user password is the one that makes the file impossible to open without
    // asking.
    const auto r = test::runProcess({"qpdf", "--encrypt", "letmein", "owner", "256", "--",
                                     (dir / "plain.pdf").string(), (dir / "locked.pdf").string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Cut to 60 bytes, the file loses its end, where a PDF keeps its trailer. It is expected to
    // count as damaged, not as another format like notes.pdf.
    auto truncated = onePage("Cut");
    truncated.resize(60);
    test::writeFile(dir / "truncated.pdf", truncated);
    // The path exists but is a folder, so the expected answer is the wrong format and not a file
    // that isn't there.
    std::filesystem::create_directory(dir / "folder.pdf");
    test::writeFile(dir / "crashes.pdf", test::bytesOf(std::string(TOLVA_PROBE_TEST_MARKERS "crash\n%PDF-1.7\n")));

    const struct {
        const char* name;
        Kind kind;
        QString message;
    } cases[] = {
        {"crashes.pdf", Kind::damaged, "The file “crashes.pdf” couldn’t be opened because it is damaged."},
        {"notes.pdf", Kind::notPDF, "The file “notes.pdf” couldn’t be opened because it isn’t in the correct format."},
        {"locked.pdf", Kind::locked, "The file “locked.pdf” couldn’t be opened because it is locked with a password."},
        {"truncated.pdf", Kind::damaged, "The file “truncated.pdf” couldn’t be opened because it is damaged."},
        {"folder.pdf", Kind::notPDF, "The file “folder.pdf” couldn’t be opened because it isn’t in the correct format."},
        {"missing.pdf", Kind::noSuchFile, "The file “missing.pdf” couldn’t be opened because there is no such file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row uses the probe that obeys markers, so one table can hold the crash next to the
        // ordinary failures.
        const auto failure = readFailure(qpath(dir / c.name), true);
        // ASSERT ends the test here if the read succeeded, because the next two checks dereference
        // the optional.
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind(), c.kind);
        EXPECT_EQ(failure->message(), c.message);
    }
}

TEST(PDFFileDocument, ANewDocumentIsOneLetterPage)
{
    const PDFFileDocument file;
    ASSERT_EQ(file.pdf()->pageCount(), 1);
    // In points, 72 to the inch: 8.5 × 72 = 612 and 11 × 72 = 792.
    EXPECT_EQ(file.pdf()->page(0)->bounds(PDFPage::Box::media), Rect(0, 0, 612, 792));
    EXPECT_TRUE(file.filePath().isEmpty());
}

TEST(PDFFileDocument, SavingWritesExactlyTheSnapshotAndKeepsThePermissions)
{
    test::TempDir dir;
    const auto target = dir / "Report.pdf";
    test::writeFile(target, onePage("Old"));
    // A new file commonly gets 0644, so 0640 shows whether the save carried the old mode over or
    // left the default of a fresh file.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const auto file = read(qpath(target));
    // The turn makes the snapshot differ from the bytes already on disk. The same 90 is looked for
    // at the end, when the snapshot is opened again.
    file->pdf()->page(0)->setRotation(90);

    // The PDF's bytes, whatever type is asked for, written as they are.
    const QByteArray snapshot = file->snapshot("public.plain-text");
    ASSERT_TRUE(snapshot.startsWith("%PDF-"));
    PDFFileDocument::write(snapshot, qpath(target));
    EXPECT_EQ(test::qbytes(test::readFile(target)), snapshot);
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // st_mode also holds the file type; the mask keeps just the permission, setuid, setgid and
    // sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // Nothing left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    EXPECT_EQ(PDFDocument::fromData(snapshot)->page(0)->rotation(), 90);
}

// Runs `body` as an ordinary user when the tests run as root, for whom no folder is read-only.
template <class Body>
void asOrdinaryUser(Body body)
{
    if (::geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t nobody = 65534;
    // The group changes first, while the process still has root's rights to do it; on the way back
    // the user is restored first for the same reason. An exception out of `body` would skip the
    // restoring calls, so `body` has to catch what it expects.
    ASSERT_EQ(::setegid(nobody), 0);
    ASSERT_EQ(::seteuid(nobody), 0);
    body();
    ASSERT_EQ(::seteuid(0), 0);
    ASSERT_EQ(::setegid(0), 0);
}

TEST(PDFFileDocument, ASaveIntoAReadOnlyFolderFailsAndLeavesTheOldFile)
{
    test::TempDir dir;
    const auto folder = dir / "Shared";
    std::filesystem::create_directory(folder);
    const auto target = folder / "Report.pdf";
    test::writeFile(target, onePage("Old"));
    const auto before = test::readFile(target);
    // The ordinary user must be able to pass through the temporary folder to reach the one inside
    // it.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    // Anyone may write the file itself, so a refusal can only come from the folder.
    ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
    // 0555 allows entering and listing the folder but not creating, renaming or removing entries
    // in it.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

    const auto file = read(qpath(target));
    file->pdf()->page(0)->setRotation(180);
    std::optional<DocumentFileError> failure;
    asOrdinaryUser([&] {
        try {
            file->save(qpath(target));
        } catch (const DocumentFileError& error) {
            failure = error;
        }
    });
    ::chmod(folder.c_str(), 0755);

    // The folder is writable again before this first check that can end the test, so a failure
    // here does not leave behind a folder whose contents can't be deleted.
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind(), Kind::writePermission);
    EXPECT_EQ(failure->message(), "You don’t have permission to save the file “Report.pdf” in the folder “Shared”.");
    EXPECT_EQ(test::readFile(target), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST(PDFFileDocument, ASaveIntoAMissingFolderSaysSo)
{
    test::TempDir dir;
    const PDFFileDocument file;
    try {
        // The folder “gone” is never created. The message is expected to name just that last
        // folder, not the whole path.
        file.save(qpath(dir / "gone" / "New.pdf"));
        FAIL() << "saved into a folder that does not exist";
    } catch (const DocumentFileError& error) {
        EXPECT_EQ(error.kind(), Kind::noSuchFolder);
        EXPECT_EQ(error.message(), "The file “New.pdf” couldn’t be saved because the folder “gone” doesn’t exist.");
    }
}

TEST(PDFFileDocument, ASaveThroughALinkReplacesTheLinkedFile)
{
    test::TempDir dir;
    test::writeFile(dir / "real.pdf", onePage("Real"));
    std::filesystem::create_symlink(dir / "real.pdf", dir / "link.pdf");
    const auto file = read(qpath(dir / "link.pdf"));
    file->pdf()->page(0)->setRotation(270);
    file->save(qpath(dir / "link.pdf"));
    // Renaming a new file over the given path would turn the link into a regular file and leave
    // real.pdf as it was. Both halves are checked: the link is still a link, and the turned page
    // arrived in the file behind it.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.pdf"));
    EXPECT_EQ(PDFDocument::fromData(test::qbytes(test::readFile(dir / "real.pdf")))->page(0)->rotation(), 270);
}

}  // namespace
}  // namespace tolva
