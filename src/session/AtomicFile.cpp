#include "session/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace

int writeFileAtomically(const QString& path, const QByteArray& bytes, std::optional<mode_t> mode)
{
    const QByteArray target = resolvedTarget(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    const QByteArray base = QFile::encodeName(QFileInfo(QFile::decodeName(target)).fileName());

    struct stat existing {};
    const bool replaces = ::stat(target.constData(), &existing) == 0;

    TemporaryFile temporary;
    for (int attempt = 0; temporary.fd < 0; ++attempt) {
        temporary.path = folder + "/." + base + ".tolva-" +
                         QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const mode_t createMode = replaces ? 0600 : mode.value_or(0666);
        temporary.fd = ::open(temporary.path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (temporary.fd < 0) {
            const int error = errno;
            temporary.path.clear();
            if (error != EEXIST || attempt > 16)
                return error;
        }
    }
    if (replaces) {
        // Best effort: only the owner or root may give the file away.
        (void)::fchown(temporary.fd, existing.st_uid, existing.st_gid);
        if (::fchmod(temporary.fd, existing.st_mode & 07777) != 0)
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
    if (::rename(temporary.path.constData(), target.constData()) != 0)
        return errno;
    temporary.isRenamed = true;
    // The rename itself reaches the disk with the folder.
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        (void)::fsync(folderFd);
        ::close(folderFd);
    }
    return 0;
}

}  // namespace tolva
