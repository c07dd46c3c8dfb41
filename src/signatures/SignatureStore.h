#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QString>

#include "session/Placement.h"

namespace tolva {

// Why a signature could not be stored, with what to tell the user.
struct SignatureStoreError {
    enum class Kind {
        folder,      // the folder could not be made
        write,       // the file could not be written
        unreadable,  // the bytes written do not read as a PDF with a page (the file is removed again)
    };
    Kind kind = Kind::write;
    int code = 0;  // the errno of the failed step, 0 for unreadable

    // One line for the capture sheet.
    QString message() const;
};

// The user's saved signatures: one PDF file each, named by the signature's UUID (upper case,
// 8-4-4-4-12) with the extension ".pdf", in a private folder ("Signatures" in the application's data
// folder, ~/.local/share/Tolva/Signatures). The folder is made readable by its owner only (0700) and
// every file is written atomically as 0600, so nobody else on the machine can read a signature.
// Nothing else is stored: a file's age is its signature's age.
//
// The list is rebuilt from the folder at creation, after every add and delete (and on reload): every
// file whose name is a UUID with the extension exactly "pdf" and which reads as a PDF with a first
// page, oldest first. Other files are neither listed nor ever touched. Changes made by other
// processes are seen at the next rebuild.
//
// One store serves the whole process (`shared`); tests make their own over a folder of theirs.
// Main thread only; reading and writing files is synchronous.
class SignatureStore : public QObject, public SavedSignatures {
    Q_OBJECT

public:
    // The process-wide store over the default folder, made on first use and never released.
    static SignatureStore& shared();
    // "Signatures" in the application's writable data folder.
    static QString defaultFolder();

    // A store over `folder` (the default folder when none), its list read at once. Never fails: a
    // folder that cannot be read gives an empty list.
    explicit SignatureStore(std::optional<QString> folder = std::nullopt, QObject* parent = nullptr);
    ~SignatureStore() override;

    const QString& folder() const { return folder_; }

    // The signatures, oldest first.
    std::vector<Signature> signatures() const override { return signatures_; }
    const std::vector<Signature>& list() const { return signatures_; }

    // Stores the bytes of a PDF as a new signature file and gives its entry (normally the last of the
    // list, as it is the newest file). Fails, with the list unchanged, when the folder cannot be made
    // or the file cannot be written; a file that does not read back as a PDF with a page is removed
    // again and fails as unreadable.
    struct Added {
        std::optional<Signature> signature;
        std::optional<SignatureStoreError> error;
    };
    Added add(const QByteArray& pdfBytes);

    // Removes the signature's file, then rebuilds the list; a failure to remove (the file is gone
    // already, no permission) is dropped, so a file that stays keeps its entry.
    void deleteSignature(const Signature& signature) override;

    // Rebuilds the list from the folder; tells observers only when the ids or their order changed.
    void reload();

    // Whether the first file is older than the second: its creation date is earlier. A file whose
    // date cannot be read counts as older than any dated file.
    static bool isOlder(const QString& firstPath, const QString& secondPath);

    // The file name of a signature id: its canonical upper-case form and ".pdf".
    static QString fileName(const QUuid& id);

signals:
    void signaturesChanged();

private:
    // Makes the folder (0700) with any missing parents; 0 or the errno.
    int makeFolder() const;

    QString folder_;
    std::vector<Signature> signatures_;
};

}  // namespace tolva
