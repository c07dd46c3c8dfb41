/*
 * Runs the signature store against real folders in a temporary directory and checks both what it
 * reports and what is on disk. Files go in through the store's add or are written straight into
 * the folder, as another process would do it, and then show up when a store is built or reloaded.
 * The tests pin down which files are listed and in what order, the permissions, the kinds of
 * error, and when the change signal is sent. List comparisons go by signature id alone, as the
 * last test shows, so paths and pages are checked separately where they matter.
 */
#include <filesystem>
#include <thread>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "SignatureFixtures.h"
#include "signatures/SignatureStore.h"
#include "support/GuiApplication.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

using test::TempDir;

QString qpath(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// Writes a file behind the store's back; the folder must exist already. A failed ASSERT leaves
// only this function, not the calling test. The data is flushed when the QFile closes at the end.
void put(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(QDir(folder).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Reads the mode from the system and masks off the file type, so that the result compares directly
// with values such as 0700. The struct starts zeroed, so a failed stat gives 0 besides its own
// failure.
mode_t permissions(const QString& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

// Whether the file's creation time has moved on, so that the next file is plainly newer.
void waitForNewerFiles()
{
    // Two files written back to back could carry the same time, as file systems may record it in
    // steps of some milliseconds. The order by age would then be undecided.
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
}

class SignatureStoreTest : public ::testing::Test {
protected:
    void SetUp() override { test::guiApplication(); }
    TempDir temp;
    // Built from temp, so it has to be declared after it. The "support" folder doesn't exist
    // either, so a store has to make the parents too.
    QString folder = qpath(temp / "support" / "Signatures");
};

// A missing folder is no error: the list is empty, and the folder is there afterwards with access
// for its owner only.
TEST_F(SignatureStoreTest, MissingFolderIsMadePrivateAndAnEmptyFolderListsNothing)
{
    SignatureStore store(folder);
    EXPECT_TRUE(store.list().empty());
    ASSERT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(permissions(folder), 0700u);
}

// The files are in place before the store is built, so this tests the first scan. A file needs
// both a name of the exact form and content that opens as a PDF; failing either leaves it unlisted
// but untouched.
TEST_F(SignatureStoreTest, ListsOnlyUuidNamedPdfFilesWithAFirstPageAndDeletesNothing)
{
    QDir().mkpath(folder);
    const QByteArray pdf = test::onePagePdf({120, 40});
    const QString upper = test::uuidName();
    const QString lower = test::uuidName().toLower();
    const QString threePages = test::uuidName();
    struct Case {
        QString name;
        QByteArray bytes;
        bool listed;
    };
    // The rejected rows each break one rule. The name in braces is there because QUuid itself
    // reads that form, so parsing the name is not check enough. The garbage row starts like a PDF,
    // so looking at the header is not enough either.
    const std::vector<Case> cases = {
        {upper, pdf, true},
        {lower, pdf, true},  // either letter case of the hexadecimal digits
        {threePages, test::blankPagesPdf(3, {300, 100}), true},
        {QStringLiteral("notes.pdf"), pdf, false},
        {QStringLiteral("ABC.pdf"), pdf, false},
        {test::uuidName(".PDF"), pdf, false},  // the extension is exactly "pdf"
        {test::uuidName(".Pdf"), pdf, false},
        {test::uuidName(""), pdf, false},
        {test::uuidName(".pdf.bak"), pdf, false},
        {QStringLiteral("{") + upper.chopped(4) + QStringLiteral("}.pdf"), pdf, false},
        {test::uuidName(), QByteArray("%PDF-1.7 garbage, not a document"), false},
        {test::uuidName(), QByteArray(), false},
        {QStringLiteral(".") + test::uuidName(), pdf, false},
    };
    for (const Case& c : cases)
        put(folder, c.name, c.bytes);

    SignatureStore store(folder);
    QStringList listed;
    for (const Signature& s : store.list())
        listed << QFileInfo(s.filePath).fileName();
    for (const Case& c : cases)
        EXPECT_EQ(listed.contains(c.name), c.listed) << c.name.toStdString();
    // The checks by name can't notice a file listed twice or a stray entry; the count does.
    EXPECT_EQ(listed.size(), 3);
    for (const Case& c : cases)
        EXPECT_TRUE(QFile::exists(QDir(folder).filePath(c.name))) << c.name.toStdString();

    // The id comes from the name; only the first page of a longer file is used.
    for (const Signature& s : store.list()) {
        // Compared without letter case because one listed file has a lower-case name, while
        // fileName() writes the digits in upper case.
        EXPECT_EQ(SignatureStore::fileName(s.id).toLower(), QFileInfo(s.filePath).fileName().toLower());
        ASSERT_TRUE(s.page);
        if (QFileInfo(s.filePath).fileName() == threePages) {
            EXPECT_EQ(s.page->bounds(PDFPage::Box::media).width(), 300);
            EXPECT_EQ(s.page->bounds(PDFPage::Box::media).height(), 100);
        }
    }
}

// The whole path of a good add: a signature comes back, the signal is sent once for each, and the
// new entry goes to the end of the list.
TEST_F(SignatureStoreTest, AddWritesAPrivateFileAtomicallyAndListsItNewestLast)
{
    SignatureStore store(folder);
    QSignalSpy changes(&store, &SignatureStore::signaturesChanged);
    const auto first = store.add(test::onePagePdf({100, 30}));
    ASSERT_TRUE(first.signature) << (first.error ? first.error->message().toStdString() : "");
    // Gives the second file a later time, so that the store built afresh at the end, which has
    // only the files to go by, finds the same order.
    waitForNewerFiles();
    const auto second = store.add(test::onePagePdf({80, 20}));
    ASSERT_TRUE(second.signature);
    EXPECT_EQ(changes.count(), 2);

    ASSERT_EQ(store.list().size(), 2u);
    EXPECT_EQ(store.list()[0], *first.signature);
    EXPECT_EQ(store.list()[1], *second.signature);
    EXPECT_EQ(QFileInfo(second.signature->filePath).fileName(), SignatureStore::fileName(second.signature->id));
    EXPECT_TRUE(QFileInfo(second.signature->filePath).fileName().contains(QRegularExpression(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.pdf$"))));
    EXPECT_EQ(permissions(folder), 0700u);
    EXPECT_EQ(permissions(first.signature->filePath), 0600u);
    EXPECT_EQ(permissions(second.signature->filePath), 0600u);
    // Nothing but the two files: no temporary file is left behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // A second store over the folder reads the same list in the same order.
    SignatureStore again(folder);
    // Equality of the lists means the same ids in the same order.
    EXPECT_EQ(again.list(), store.list());
}

// The folder exists beforehand with read access for everyone, so creating it with the right mode
// isn't enough: the store must also tighten one it finds.
TEST_F(SignatureStoreTest, AFolderOpenToOthersIsMadePrivate)
{
    QDir().mkpath(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    SignatureStore store(folder);
    ASSERT_TRUE(store.add(test::onePagePdf()).signature);
    EXPECT_EQ(permissions(folder), 0700u);
}

// An add is only good if its bytes open again as a PDF. For empty data and for plain text the
// error is reported, the file doesn't stay, and the signature added before is unaffected.
TEST_F(SignatureStoreTest, BytesThatDoNotReadBackAreRemovedAndReportedUnreadable)
{
    SignatureStore store(folder);
    ASSERT_TRUE(store.add(test::onePagePdf()).signature);
    // The spy starts after the good add, so the 0 below covers just the two failed ones.
    QSignalSpy changes(&store, &SignatureStore::signaturesChanged);
    for (const QByteArray& bytes : {QByteArray(), QByteArray("not a pdf")}) {
        const auto added = store.add(bytes);
        EXPECT_FALSE(added.signature);
        ASSERT_TRUE(added.error);
        EXPECT_EQ(added.error->kind, SignatureStoreError::Kind::unreadable);
        EXPECT_FALSE(added.error->message().isEmpty());
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_EQ(store.list().size(), 1u);
    EXPECT_EQ(changes.count(), 0);
}

// A folder can't be made beneath a regular file, whoever runs the test, so this needs no skip for
// root. Listing stays quiet; the error comes with the add, and its kind names the folder and not
// the write.
TEST_F(SignatureStoreTest, AFolderThatCannotBeMadeFailsTheAddAndListsNothing)
{
    // A file stands where the folder would go.
    const QString blocked = qpath(temp / "file");
    put(qpath(temp.path()), QStringLiteral("file"), "x");
    SignatureStore store(blocked + QStringLiteral("/Signatures"));
    EXPECT_TRUE(store.list().empty());
    const auto added = store.add(test::onePagePdf());
    EXPECT_FALSE(added.signature);
    ASSERT_TRUE(added.error);
    EXPECT_EQ(added.error->kind, SignatureStoreError::Kind::folder);
}

// Mode 0500 lets the owner read the folder but create nothing in it. The store mustn't reset such
// a folder to 0700 when adding, or the write would succeed; 0500 is already closed to others.
TEST_F(SignatureStoreTest, AWriteThatFailsLeavesTheListAsItWas)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    SignatureStore store(folder);
    ASSERT_TRUE(store.add(test::onePagePdf()).signature);
    ::chmod(QFile::encodeName(folder).constData(), 0500);
    // The mode is put back right after this call and before the checks, so that an ASSERT that
    // fails can't leave a read-only folder behind for the clean-up.
    const auto added = store.add(test::onePagePdf());
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    EXPECT_FALSE(added.signature);
    ASSERT_TRUE(added.error);
    EXPECT_EQ(added.error->kind, SignatureStoreError::Kind::write);
    EXPECT_EQ(store.list().size(), 1u);
}

// Covers a signature deleted through the store, one whose file vanished first, and one already
// deleted. In each case the entry ends up gone and the remaining one stays.
TEST_F(SignatureStoreTest, DeleteRemovesTheFileAndAFileGoneByHandIsDroppedWithoutError)
{
    SignatureStore store(folder);
    const auto kept = store.add(test::onePagePdf()).signature;
    const auto deleted = store.add(test::onePagePdf()).signature;
    const auto goneByHand = store.add(test::onePagePdf()).signature;
    // All three are dereferenced below, so the test has to stop here if one add failed.
    ASSERT_TRUE(kept && deleted && goneByHand);

    store.deleteSignature(*deleted);
    EXPECT_FALSE(QFile::exists(deleted->filePath));
    // The store isn't told of this removal and still has the entry; deleting it must drop the
    // entry although there is no file left to remove.
    ASSERT_TRUE(QFile::remove(goneByHand->filePath));
    store.deleteSignature(*goneByHand);
    ASSERT_EQ(store.list().size(), 1u);
    EXPECT_EQ(store.list()[0], *kept);
    // Deleting again changes nothing.
    store.deleteSignature(*deleted);
    EXPECT_EQ(store.list().size(), 1u);
}

// The signal means that the list differs, not that the folder was read. Listeners can rely on that
// when reload is called often.
TEST_F(SignatureStoreTest, ARebuildWithoutChangeTellsNobody)
{
    SignatureStore store(folder);
    ASSERT_TRUE(store.add(test::onePagePdf()).signature);
    QSignalSpy changes(&store, &SignatureStore::signaturesChanged);
    store.reload();
    store.reload();
    EXPECT_EQ(changes.count(), 0);
    // Another process's file is seen at the next rebuild.
    put(folder, test::uuidName(), test::onePagePdf());
    store.reload();
    // One signal for the one reload that found something new; the two before it added none.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(store.list().size(), 2u);
}

// Sorting by name would put the file starting with 0 first, so only an order by age passes. The
// comparison is asked both ways round, as one that always said yes would pass the first check.
TEST_F(SignatureStoreTest, OlderFilesComeFirst)
{
    QDir().mkpath(folder);
    // Named so that name order is the opposite of age.
    const QString older = QStringLiteral("FFFFFFFF-0000-0000-0000-000000000000.pdf");
    const QString newer = QStringLiteral("00000000-0000-0000-0000-00000000000A.pdf");
    put(folder, older, test::onePagePdf());
    waitForNewerFiles();
    put(folder, newer, test::onePagePdf());
    EXPECT_TRUE(SignatureStore::isOlder(QDir(folder).filePath(older), QDir(folder).filePath(newer)));
    EXPECT_FALSE(SignatureStore::isOlder(QDir(folder).filePath(newer), QDir(folder).filePath(older)));
    SignatureStore store(folder);
    ASSERT_EQ(store.list().size(), 2u);
    EXPECT_EQ(QFileInfo(store.list()[0].filePath).fileName(), older);
    EXPECT_EQ(QFileInfo(store.list()[1].filePath).fileName(), newer);
}

TEST(SignatureStoreFolder, TheSharedStoreLivesInTheUsersDataFolder)
{
    test::guiApplication();
    // The tests' data folder is one of the run's own (XDG_DATA_HOME), never the real one.
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // With an empty value the prefix tested below would be a bare slash, which any absolute path
    // starts with.
    ASSERT_FALSE(data.isEmpty());
    const QString folder = SignatureStore::defaultFolder();
    // The slash is part of the prefix so that a neighbouring folder whose name merely begins the
    // same doesn't pass.
    EXPECT_TRUE(folder.startsWith(data + u'/')) << folder.toStdString();
    EXPECT_TRUE(folder.endsWith(QStringLiteral("/Signatures"))) << folder.toStdString();
    EXPECT_EQ(SignatureStore::shared().folder(), folder);
    // Each call must hand out the same object, so that its users see one list and one signal.
    EXPECT_EQ(&SignatureStore::shared(), &SignatureStore::shared());
}

// a and b share an id but not a path and are equal; a and c share a path but not an id and differ.
// The pages are null, so equality can't depend on them.
TEST(SignatureEquality, SameIdIsTheSameSignatureWhateverTheFile)
{
    const QUuid id = QUuid::createUuid();
    const Signature a{id, QStringLiteral("/one/a.pdf"), nullptr};
    const Signature b{id, QStringLiteral("/two/b.pdf"), nullptr};
    const Signature c{QUuid::createUuid(), QStringLiteral("/one/a.pdf"), nullptr};
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace
}  // namespace tolva
