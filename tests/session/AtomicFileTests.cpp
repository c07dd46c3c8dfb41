#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include <QFile>

#include "session/AtomicFile.h"
#include "support/TestFiles.h"

namespace tolva {
namespace {

std::vector<std::string> entries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

QString qpath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

TEST(WriteNewFileAtomically, WritesANewFileAndNothingElse)
{
    test::TempDir dir;
    ASSERT_EQ(writeNewFileAtomically(qpath(dir / "new.pdf"), "bytes", 0640), 0);
    EXPECT_EQ(test::readFile(dir / "new.pdf"), (std::vector<uint8_t>{'b', 'y', 't', 'e', 's'}));
    EXPECT_EQ(std::filesystem::status(dir / "new.pdf").permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0640));
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"new.pdf"}));
}

TEST(WriteNewFileAtomically, NeverWritesOverWhatIsThere)
{
    test::TempDir dir;
    test::writeFile(dir / "taken.pdf", test::bytesOf("old"));
    std::filesystem::create_directory(dir / "folder");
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
        EXPECT_EQ(result, accepted ? 0 : ECANCELED);
        const std::string expected = accepted ? "new bytes" : "old";
        EXPECT_EQ(test::readFile(dir / "copy.pdf"), std::vector<uint8_t>(expected.begin(), expected.end()));
        EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"copy.pdf"}));
    }
}

}  // namespace
}  // namespace tolva
