#pragma once

#include <exception>
#include <string>

#include <QString>

namespace tolva {

// Why a document file could not be read or written, with the sentence the user sees.
class DocumentFileError : public std::exception {
public:
    enum class Kind {
        // Reading
        noSuchFile,
        readPermission,
        notPDF,  // also a folder or anything else that is no regular file
        damaged,
        locked,
        tooSlow,    // reading it took the open probe too long: it may hang the parser
        unchecked,  // the open probe could not run: the file was not opened unchecked
        // Writing
        unserializable,
        writePermission,
        readOnlyVolume,
        noSpace,
        noSuchFolder,
        writeFailed,
        // A save of a document that content was taken out of for good (redaction)
        notClean,    // it could not be written without earlier versions of its objects
        stillHolds,  // the bytes still hold some of what was taken out; `detail` says what
    };

    // `fileName` is the file's name as shown (no folder); `folderName` that of its folder.
    DocumentFileError(Kind kind, QString fileName, QString folderName = {}, QString detail = {});

    Kind kind() const { return kind_; }
    // A whole sentence in the user's language, the file's name in typographic quotes.
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    Kind kind_;
    QString message_;
    std::string utf8_;
};

}  // namespace tolva
