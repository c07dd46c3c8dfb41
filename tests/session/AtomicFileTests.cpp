/*
 * Tests the two functions that write a file whole or not at all, on real files in temporary
 * folders. Both return 0 or an errno value; `writeNewFileAtomically` refuses a name that is taken,
 * while `writeFileAtomically` replaces the file and can ask a callback first. Besides the result
 * and the bytes, the tests compare the listing of the folder, where a leftover temporary file
 * would show.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>

#include "session/AtomicFile.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

// Hidden files are listed too, which matters here because the temporary files have names that
// start with a dot.
std::vector<std::string> entries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Decodes the name the way Qt encodes file names, so both sides mean the same file.
QString qpath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

TEST(WriteNewFileAtomically, WritesANewFileAndNothingElse)
{
    test::TempDir dir;
    ASSERT_EQ(writeNewFileAtomically(qpath(dir / "new.pdf"), "bytes", 0640), 0);
    EXPECT_EQ(test::readFile(dir / "new.pdf"), (std::vector<uint8_t>{'b', 'y', 't', 'e', 's'}));
    // The mask keeps the nine read, write and execute bits and drops special ones, such as
    // set-group-ID.
    EXPECT_EQ(std::filesystem::status(dir / "new.pdf").permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0640));
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"new.pdf"}));
}

TEST(WriteNewFileAtomically, NeverWritesOverWhatIsThere)
{
    test::TempDir dir;
    test::writeFile(dir / "taken.pdf", test::bytesOf("old"));
    std::filesystem::create_directory(dir / "folder");
    // A link whose target does not exist. A test that follows links would call the name free, yet
    // the write must refuse it, and it must not create the target through the link either.
    std::filesystem::create_symlink(dir / "nowhere", dir / "dangling");
    for (const char* name : {"taken.pdf", "folder", "dangling"})
        EXPECT_EQ(writeNewFileAtomically(qpath(dir / name), "new"), EEXIST) << name;
    EXPECT_EQ(test::readFile(dir / "taken.pdf"), (std::vector<uint8_t>{'o', 'l', 'd'}));
    EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"dangling", "folder", "taken.pdf"}));
}

TEST(WriteNewFileAtomically, AFolderThatIsNotThereFailsWithoutTrace)
{
    test::TempDir dir;
    EXPECT_EQ(writeNewFileAtomically(qpath(dir / "missing" / "new.pdf"), "new"), ENOENT);
    EXPECT_TRUE(entries(dir.path()).empty());
}

TEST(WriteFileAtomically, TheCheckSeesTheCompleteFileBeforeItReplacesAnything)
{
    test::TempDir dir;
    test::writeFile(dir / "copy.pdf", test::bytesOf("old"));
    // The refused pass comes first, while the old bytes are still there to be kept. The accepted
    // pass then replaces them.
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        QByteArray seen;
        std::vector<std::string> beside;
        const int result = writeFileAtomically(qpath(dir / "copy.pdf"), "new bytes", [&](const QString& written) {
            QFile file(written);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            seen = file.readAll();
            beside = entries(dir.path());
            return accepted;
        });
        EXPECT_EQ(seen, "new bytes");
        EXPECT_EQ(beside.size(), 2u) << "the new file is written beside the old one";
        // A refusal by the callback has its own result, ECANCELED, so a caller can tell it from a
        // failed write.
        EXPECT_EQ(result, accepted ? 0 : ECANCELED);
        const std::string expected = accepted ? "new bytes" : "old";
        EXPECT_EQ(test::readFile(dir / "copy.pdf"), std::vector<uint8_t>(expected.begin(), expected.end()));
        EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"copy.pdf"}));
    }
}

// A write cut short by kill -9 or a file-size limit leaves its hidden temporary file beside the
// target. The next write in that folder removes those older than a day that no write holds open,
// and nothing else.
TEST(WriteFileAtomically, TheNextWriteRemovesTemporaryFilesLeftBehind)
{
    test::TempDir dir;
    // One minute past the limit of a day, so the files count as old however long the test takes.
    const auto dayAndAMinuteAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24) -
                                  std::chrono::minutes(1);
    // The time is set after the write, since writing would make the file new again.
    const auto leave = [&](const std::string& name, bool old) {
        test::writeFile(dir / name, test::bytesOf("partial"));
        if (old)
            std::filesystem::last_write_time(dir / name, dayAndAMinuteAgo);
    };
    leave(".Report.pdf.tolva-3k9x0a1b2c3d4", true);  // left behind: goes
    leave(".Other name.pdf.tolva-z", true);          // of another target in the folder: goes too
    leave(".Report.pdf.tolva-5fq2", false);          // an hour's work of a write under way: stays
    leave(".Held.pdf.tolva-77", true);               // held open by a write: stays
    leave(".notes.tolva-ABC", true);                 // not a name a write gives: stays
    leave("Report.pdf.tolva-1", true);               // not hidden: stays
    // Its name and age fit but it is a folder, so it must stay.
    std::filesystem::create_directory(dir / ".Folder.pdf.tolva-9");
    std::filesystem::last_write_time(dir / ".Folder.pdf.tolva-9", dayAndAMinuteAgo);
    const int held = ::open((dir / ".Held.pdf.tolva-77").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // The lock belongs to this open descriptor, so another open of the file conflicts with it even
    // within one process. That is how the clean-up can tell that the file is in use. LOCK_NB makes
    // a taken lock fail at once instead of waiting.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    ASSERT_EQ(writeFileAtomically(qpath(dir / "Report.pdf"), "whole"), 0);
    ::close(held);
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{".Folder.pdf.tolva-9", ".Held.pdf.tolva-77",
                                                             ".Report.pdf.tolva-5fq2", ".notes.tolva-ABC",
                                                             "Report.pdf", "Report.pdf.tolva-1"}));
    // A new file's write clears up in the same way.
    ::close(::open((dir / ".Held.pdf.tolva-77").c_str(), O_RDONLY | O_CLOEXEC));
    // The lock went with the closed descriptor, so the file is now merely old, and this write
    // removes it.
    ASSERT_EQ(writeNewFileAtomically(qpath(dir / "New.pdf"), "new"), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / ".Held.pdf.tolva-77"));
}

}  // namespace
}  // namespace tolva
