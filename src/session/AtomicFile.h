#pragma once

#include <functional>
#include <optional>

#include <sys/types.h>

#include <QByteArray>
#include <QString>

namespace tolva {

// Writes `bytes` to `path` so that the file is either the old one or the complete new one, never
// half of each: the bytes go to a temporary file in the same folder, are flushed to the disk, and
// the temporary file is renamed over the target only then. A failure leaves the old file as it was
// and no temporary file behind. A process that ends during a write (killed, or stopped by a file-size
// limit) can leave its temporary file ".NAME.tolva-XXXX": the next write in that folder removes such
// files of this user that are older than a day and that no write holds open.
//
// The new file keeps the permissions (and, where allowed, the owner) of the file it replaces; a
// new file gets `mode` when given, else the usual permissions under the process's umask. A path
// that is a symbolic link writes the file that the link points to.
//
// Returns 0, or the errno of the step that failed.
int writeFileAtomically(const QString& path, const QByteArray& bytes, std::optional<mode_t> mode = std::nullopt);

// Whether a complete file, written at the path it is given (a temporary one), may take its place.
using WrittenFileCheck = std::function<bool(const QString& writtenPath)>;

// The same, with `check` run on the complete temporary file before it replaces anything: when the
// check refuses it, the old file stays as it was, the temporary file goes and ECANCELED comes back.
int writeFileAtomically(const QString& path, const QByteArray& bytes, const WrittenFileCheck& check,
                        std::optional<mode_t> mode = std::nullopt);

// Writes `bytes` as a new file at `path` in the same way, but never over anything: when `path`
// names a file, a folder or a link already (also one that appears while the bytes are written),
// nothing is written and EEXIST comes back. The new file gets `mode` when given, else the usual
// permissions under the process's umask.
//
// Returns 0, or the errno of the step that failed.
int writeNewFileAtomically(const QString& path, const QByteArray& bytes, std::optional<mode_t> mode = std::nullopt);

}  // namespace tolva
