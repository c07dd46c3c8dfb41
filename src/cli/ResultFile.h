#pragma once

// Where a command's result goes and how it gets there. A result is named after its (first) input,
// "Report (Compressed).pdf", and lies beside it, or in the folder that -o names, or is the file that
// -o names. A name that is taken is never written over: the first free one of "Report (Compressed)
// 2.pdf", "... 3.pdf" is used instead, and a file that -o names is replaced only with --force and
// never when it is one of the inputs. The bytes go to a temporary file in the same folder that is
// renamed into place only when complete, so a failure leaves nothing half-written.

#include <stdexcept>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tolva::cli {

// The result's name for an input named `inputName`: the name without its last extension (dots
// before it kept; a name without one stays whole), a blank, the suffix and ".pdf".
QString resultFileName(const QString& inputName, const QString& suffix);

// The n-th choice of a name: the name itself for 1, else "B n.pdf" for "B.pdf".
QString numberedFileName(const QString& fileName, int n);

// A reason not to write that is the caller's to fix (exit status 2).
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// Writing failed, and nothing was written (exit status 1).
class WriteError : public std::runtime_error {
public:
    explicit WriteError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

class ResultTarget {
public:
    // `output`: what -o gave (empty without it); `inputs`: the paths read. Throws UsageError when -o
    // names an input, or a file that exists without `force`, or a folder that is not there.
    ResultTarget(const QString& output, bool force, const QStringList& inputs);

    // Writes the bytes and returns the path written: the -o file, or the first free name from
    // `fileName` in the -o folder or else beside `besideInput`. Throws WriteError or UsageError.
    QString write(const QByteArray& bytes, const QString& fileName, const QString& besideInput) const;

private:
    // The -o file when -o names one; empty otherwise.
    QString file_;
    // The -o folder when -o names one; empty otherwise.
    QString folder_;
    bool force_ = false;
    QStringList inputs_;
};

}  // namespace tolva::cli
