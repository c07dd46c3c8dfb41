/*
 * Turns the reason for a failed read or save into the one sentence the user sees. The constructor
 * has messageFor build that sentence from the kind and the names, then keeps it twice, as a
 * QString for message() and as UTF-8 for what(). Both accessors therefore give the same text, and
 * the language is settled at the moment the error is created.
 */
#include "session/DocumentFileError.h"

#include <QCoreApplication>

namespace tolva {
namespace {

// The kind decides which arguments are used: `folder` and `detail` are ignored by the sentences
// that have no place for them. The English text is also the lookup key within its context, so
// rewording a sentence here loses its translation until the catalogues follow.
QString messageFor(DocumentFileError::Kind kind, const QString& file, const QString& folder, const QString& detail)
{
    using Kind = DocumentFileError::Kind;
    switch (kind) {
    case Kind::noSuchFile:
        return QCoreApplication::translate("DocumentFileError", "The file “%1” couldn’t be opened because there is no such file.").arg(file);
    case Kind::readPermission:
        return QCoreApplication::translate("DocumentFileError", "The file “%1” couldn’t be opened because you don’t have permission to view it.").arg(file);
    case Kind::notPDF:
        return QCoreApplication::translate("DocumentFileError", "The file “%1” couldn’t be opened because it isn’t in the correct format.").arg(file);
    case Kind::damaged:
        return QCoreApplication::translate("DocumentFileError", "The file “%1” couldn’t be opened because it is damaged.").arg(file);
    case Kind::locked:
        return QCoreApplication::translate("DocumentFileError", "The file “%1” couldn’t be opened because it is locked with a password.").arg(file);
    case Kind::tooSlow:
        return QCoreApplication::translate("DocumentFileError", "The file “%1” couldn’t be opened because reading it takes too long.").arg(file);
    case Kind::unchecked:
        return QCoreApplication::translate("DocumentFileError", "The file “%1” couldn’t be opened because Tolva couldn’t check it safely.").arg(file);
    case Kind::unserializable:
        // A document may have no file name yet; without its own sentence the message would show an
        // empty pair of quotes.
        return file.isEmpty() ? QCoreApplication::translate("DocumentFileError", "The document couldn’t be saved because it couldn’t be written as a PDF.")
                              : QCoreApplication::translate("DocumentFileError", "The document “%1” couldn’t be saved because it couldn’t be written as a PDF.")
                                    .arg(file);
    case Kind::writePermission:
        // Both names go into one arg() call, which fills the places in a single pass. With chained
        // calls a file named “a%2.pdf” would have the folder's name put inside its own.
        return QCoreApplication::translate("DocumentFileError", "You don’t have permission to save the file “%1” in the folder “%2”.").arg(file, folder);
    case Kind::readOnlyVolume:
        return QCoreApplication::translate("DocumentFileError", "The file “%1” couldn’t be saved because the volume is read only.").arg(file);
    case Kind::noSpace:
        return QCoreApplication::translate("DocumentFileError", "The file “%1” couldn’t be saved because there isn’t enough space.").arg(file);
    case Kind::noSuchFolder:
        return QCoreApplication::translate("DocumentFileError", "The file “%1” couldn’t be saved because the folder “%2” doesn’t exist.").arg(file, folder);
    case Kind::notClean:
        return QCoreApplication::translate("DocumentFileError", "The document “%1” wasn’t saved: it couldn’t be written without earlier versions of what was "
                  "redacted.")
            .arg(file);
    case Kind::stillHolds:
        // `detail` ends the sentence, so it must be a phrase that reads on after “found”.
        return QCoreApplication::translate("DocumentFileError", "The document “%1” wasn’t saved because Tolva still found %2.").arg(file, detail);
    case Kind::writeFailed:
        // The parentheses appear only when there is something to put in them.
        return detail.isEmpty() ? QCoreApplication::translate("DocumentFileError", "The file “%1” couldn’t be saved.").arg(file)
                                : QCoreApplication::translate("DocumentFileError", "The file “%1” couldn’t be saved (%2).").arg(file, detail);
    }
    // Every case above returns, so only a value that is no enumerator gets here, and its message
    // is empty.
    return {};
}

}  // namespace

// Members are initialised in the order the class declares them, not in the order written here:
// utf8_ reads message_, so message_ must stay declared before it.
DocumentFileError::DocumentFileError(Kind kind, QString fileName, QString folderName, QString detail)
    : kind_(kind), message_(messageFor(kind, fileName, folderName, detail)), utf8_(message_.toStdString())
{
}

}  // namespace tolva
