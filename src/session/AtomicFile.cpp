#include "session/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include <QFileInfo>
#include <QRandomGenerator>

namespace tolva {
namespace {

// Closes the descriptor and removes the temporary file unless it was renamed into place.
class TemporaryFile {
public:
    ~TemporaryFile()
    {
        if (fd >= 0)
            ::close(fd);
        if (!path.isEmpty() && !isRenamed)
            ::unlink(path.constData());
    }
    int fd = -1;
    QByteArray path;
    bool isRenamed = false;
};

int writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(std::min<qsizetype>(left, 1 << 20)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
    }
    return 0;
}

// The file a path names, following symbolic links to the end; the path itself when it names
// nothing yet.
QByteArray resolvedTarget(const QString& path)
{
    const QByteArray local = QFile::encodeName(path);
    char resolved[PATH_MAX];
    if (::realpath(local.constData(), resolved))
        return QByteArray(resolved);
    return local;
}

constexpr char temporaryMark[] = ".tolva-";
// A temporary file left behind this long ago is one whose write ended without its process.
constexpr time_t staleAfterSeconds = 24 * 60 * 60;

// ".NAME.tolva-XXXX", as writeTemporary names its files (XXXX: a 64-bit number in base 36).
bool isTemporaryName(const QByteArray& name)
{
    const qsizetype mark = name.lastIndexOf(temporaryMark);
    if (!name.startsWith('.') || mark < 2)
        return false;
    const QByteArray tail = name.mid(mark + qsizetype(sizeof temporaryMark) - 1);
    if (tail.isEmpty() || tail.size() > 13)
        return false;
    for (const char c : tail) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

// Removes the temporary files of this user in the folder that a write left behind when its process
// ended before it (killed, or stopped by a file-size limit): older than a day and not held by a
// write under way (a write keeps its temporary file locked while it is open).
void removeStaleTemporaries(const QByteArray& folder)
{
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return;
    const int folderFd = ::dirfd(listing);
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (!isTemporaryName(name))
            continue;
        struct stat found {};
        if (::fstatat(folderFd, entry->d_name, &found, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(found.st_mode) ||
            found.st_uid != ::geteuid() || now - found.st_mtime < staleAfterSeconds)
            continue;
        const int fd = ::openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && opened.st_dev == found.st_dev &&
            opened.st_ino == found.st_ino)
            (void)::unlinkat(folderFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(listing);
}

// Creates a temporary file beside `base` in `folder` and writes the bytes to the disk through it.
// Returns 0 or the errno of the step that failed; the temporary file is removed on failure.
int writeTemporary(TemporaryFile& temporary, const QByteArray& folder, const QByteArray& base,
                   const QByteArray& bytes, mode_t createMode, const struct stat* existing)
{
    removeStaleTemporaries(folder);
    for (int attempt = 0; temporary.fd < 0; ++attempt) {
        temporary.path = folder + "/." + base + temporaryMark +
                         QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        temporary.fd = ::open(temporary.path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (temporary.fd < 0) {
            const int error = errno;
            temporary.path.clear();
            if (error != EEXIST || attempt > 16)
                return error;
        }
    }
    // Held while the file is open: a write in another process never takes it for one left behind.
    (void)::flock(temporary.fd, LOCK_EX | LOCK_NB);
    if (existing) {
        // Best effort: only the owner or root may give the file away.
        (void)::fchown(temporary.fd, existing->st_uid, existing->st_gid);
        if (::fchmod(temporary.fd, existing->st_mode & 07777) != 0)
            return errno;
    }
    if (const int error = writeAll(temporary.fd, bytes))
        return error;
    if (::fsync(temporary.fd) != 0)
        return errno;
    const int fd = temporary.fd;
    temporary.fd = -1;
    if (::close(fd) != 0)
        return errno;
    return 0;
}

// The rename itself reaches the disk with the folder.
void syncFolder(const QByteArray& folder)
{
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        (void)::fsync(folderFd);
        ::close(folderFd);
    }
}

// Moves the temporary file to `target` unless something is there: an atomic rename that refuses to
// replace, or, on file systems without one, a hard link (which refuses too) and the temporary
// name removed.
int moveIntoPlaceUnlessTaken(TemporaryFile& temporary, const QByteArray& target)
{
    if (::renameat2(AT_FDCWD, temporary.path.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) {
        temporary.isRenamed = true;
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    if (::link(temporary.path.constData(), target.constData()) != 0)
        return errno;
    return 0;  // the temporary name goes with the TemporaryFile
}

}  // namespace

int writeFileAtomically(const QString& path, const QByteArray& bytes, std::optional<mode_t> mode)
{
    return writeFileAtomically(path, bytes, WrittenFileCheck(), mode);
}

int writeFileAtomically(const QString& path, const QByteArray& bytes, const WrittenFileCheck& check,
                        std::optional<mode_t> mode)
{
    const QByteArray target = resolvedTarget(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    const QByteArray base = QFile::encodeName(QFileInfo(QFile::decodeName(target)).fileName());

    struct stat existing {};
    const bool replaces = ::stat(target.constData(), &existing) == 0;

    TemporaryFile temporary;
    if (const int error = writeTemporary(temporary, folder, base, bytes, replaces ? 0600 : mode.value_or(0666),
                                         replaces ? &existing : nullptr))
        return error;
    if (check && !check(QFile::decodeName(temporary.path)))
        return ECANCELED;
    if (::rename(temporary.path.constData(), target.constData()) != 0)
        return errno;
    temporary.isRenamed = true;
    syncFolder(folder);
    return 0;
}

int writeNewFileAtomically(const QString& path, const QByteArray& bytes, std::optional<mode_t> mode)
{
    const QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const QByteArray base = QFile::encodeName(QFileInfo(path).fileName());

    // Refused at once when it is plainly taken, so that a large file is not written for nothing.
    struct stat existing {};
    if (::lstat(target.constData(), &existing) == 0)
        return EEXIST;

    TemporaryFile temporary;
    if (const int error = writeTemporary(temporary, folder, base, bytes, mode.value_or(0666), nullptr))
        return error;
    if (const int error = moveIntoPlaceUnlessTaken(temporary, target))
        return error;
    syncFolder(folder);
    return 0;
}

}  // namespace tolva
