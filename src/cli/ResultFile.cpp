/*
 * Names a command's result and puts it on disk without writing over an input. The ResultTarget
 * constructor sorts what -o gave into a file, a folder or neither and throws UsageError early,
 * before any bytes need to exist. write then either fills that one file or tries numbered names in
 * a folder until one is free. What can change between the two steps is tested again at the time of
 * writing.
 */
#include "cli/ResultFile.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "session/AtomicFile.h"

namespace tolva::cli {
namespace {

// Enough for any folder a person keeps; past it, something else is wrong.
constexpr int kMaxNumberedNames = 10'000;

QString quoted(const QString& path)
{
    return QStringLiteral("\u201C%1\u201D").arg(path);
}

// Whether two paths name the very same file (following links), as far as both exist.
bool isSameFile(const QString& a, const QString& b)
{
    // Device and inode together identify a file, so hard links and other spellings of a path match
    // too. If either stat fails the answer is false: an output that doesn't exist yet is no input.
    struct stat sa{}, sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Whether anything is at the path, a link that leads nowhere included.
bool isTaken(const QString& path)
{
    struct stat s{};
    return ::lstat(QFile::encodeName(path).constData(), &s) == 0;
}

// An empty folder or "." adds no prefix, so an input given as "Report.pdf" yields a bare name to
// print, not "./Report.pdf".
QString inFolder(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || folder == QLatin1String("."))
        return name;
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

QString writeFailure(const QString& path, int error)
{
    return QCoreApplication::translate("tolva-cli", "%1 couldn't be written: %2")
        .arg(quoted(path), QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace

QString resultFileName(const QString& inputName, const QString& suffix)
{
    const qsizetype dot = inputName.lastIndexOf(u'.');
    // A dot at position 0 starts a hidden name, not an extension: ".pdf" stays whole and becomes
    // ".pdf (Redacted).pdf".
    const QString base = dot > 0 ? inputName.left(dot) : inputName;
    return base + u' ' + suffix + QStringLiteral(".pdf");
}

QString numberedFileName(const QString& fileName, int n)
{
    if (n <= 1)
        return fileName;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    // Keeps its dot, and is empty without one: "notes" with 3 gives "notes 3".
    const QString extension = dot > 0 ? fileName.mid(dot) : QString();
    return base + u' ' + QString::number(n) + extension;
}

// At most one of file_ and folder_ is set afterwards; both stay empty without -o, which sends
// write to the input's folder.
ResultTarget::ResultTarget(const QString& output, bool force, const QStringList& inputs)
    : force_(force),
      inputs_(inputs)
{
    if (output.isEmpty())
        return;
    const QFileInfo info(output);
    if (info.isDir()) {
        folder_ = output;
        return;
    }
    if (output.endsWith(u'/'))
        throw UsageError(QCoreApplication::translate("tolva-cli", "The folder %1 doesn't exist.").arg(quoted(output)));
    // Made absolute so that a bare "out.pdf" is tested against the current folder.
    if (!info.absoluteDir().exists())
        throw UsageError(
            QCoreApplication::translate("tolva-cli", "The folder of %1 doesn't exist.").arg(quoted(output)));
    // Comes before the test of force_, so --force can't lift it.
    for (const QString& input : inputs_) {
        if (isSameFile(input, output))
            throw UsageError(QCoreApplication::translate(
                                 "tolva-cli", "%1 is one of the files to read; Tolva never writes over them.")
                                 .arg(quoted(output)));
    }
    if (isTaken(output) && !force_)
        throw UsageError(QCoreApplication::translate("tolva-cli", "%1 exists already; add --force to replace it.")
                             .arg(quoted(output)));
    file_ = output;
}

QString ResultTarget::write(const QByteArray& bytes, const QString& fileName, const QString& besideInput) const
{
    if (!file_.isEmpty()) {
        // Asked again: the file may have changed since the arguments were read.
        for (const QString& input : inputs_) {
            if (isSameFile(input, file_))
                throw UsageError(QCoreApplication::translate(
                                     "tolva-cli", "%1 is one of the files to read; Tolva never writes over them.")
                                     .arg(quoted(file_)));
        }
        const int error = force_ ? writeFileAtomically(file_, bytes) : writeNewFileAtomically(file_, bytes);
        // The constructor found the name free, so something has appeared there since; it gets the
        // same advice as then.
        if (error == EEXIST && !force_)
            throw WriteError(QCoreApplication::translate("tolva-cli", "%1 exists already; add --force to replace it.")
                                 .arg(quoted(file_)));
        if (error != 0)
            throw WriteError(writeFailure(file_, error));
        return file_;
    }
    const QString folder = folder_.isEmpty() ? QFileInfo(besideInput).path() : folder_;
    // The write itself tells whether a name is free, with no look beforehand that could be out of
    // date. Only EEXIST moves on to the next number; any other error ends the search.
    for (int n = 1; n <= kMaxNumberedNames; ++n) {
        const QString path = inFolder(folder, numberedFileName(fileName, n));
        const int error = writeNewFileAtomically(path, bytes);
        if (error == 0)
            return path;
        if (error != EEXIST)
            throw WriteError(writeFailure(path, error));
    }
    // Every number was taken; the message names the unnumbered file.
    throw WriteError(writeFailure(inFolder(folder, fileName), EEXIST));
}

}  // namespace tolva::cli
