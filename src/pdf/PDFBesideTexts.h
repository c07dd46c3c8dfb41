#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tolva {

class PDFDocument;

// Texts a document keeps beside its pages that have no framework object of their own: the alternate
// and replacement texts of the structure tree, the names of named destinations, the attached files,
// the XMP metadata, the XFA version of a form, single information entries and the targets of
// actions (addresses, scripts, files to open). Each is read and written in place in the document,
// so that a word taken off the pages can be taken out of them too; every write has a counterpart
// that puts the old state back. Outline titles, annotation texts and field values are written
// through PDFOutline, PDFAnnotation and PDFForm.
//
// A view over a document, made where it is needed. Every PDFium call is made under the engine lock.
class PDFBesideTexts {
public:
    explicit PDFBesideTexts(PDFDocument& document) : document_(document) {}

    // -- Structure tree
    struct StructureText {
        uint32_t element = 0;  // the structure element's object number
        QByteArray key;        // "Alt", "ActualText", "E" or "T"
        QString text;
    };
    // The non-empty texts of every structure element of the whole tree (not only of those that own
    // content on a page), parents first.
    std::vector<StructureText> structureTexts() const;
    // Writes the text; a null text removes the entry.
    bool setStructureText(uint32_t element, const QByteArray& key, const QString& text);

    // -- Named destinations
    // Their names, in the document's order.
    QStringList destinationNames() const;
    // Renames the destination `from` to `to`, and the links, bookmarks and actions that lead to it
    // by name with it, so that they still lead where they did. False when there is no destination
    // `from` or `to` is taken.
    bool renameDestination(const QString& from, const QString& to);

    // -- Attached files
    struct Attachment {
        QString key;          // its name in the document's list of attached files
        QString name;         // the file's name
        QString description;  // /Desc
        QByteArray content;   // the file's bytes, filters undone
    };
    std::vector<Attachment> attachments() const;
    // Takes the attachment listed under `key` out of the list; a save no longer holds it. The number
    // to put it back by (putAttachment), 0 when there is none.
    uint32_t takeAttachment(const QString& key);
    bool putAttachment(const QString& key, uint32_t fileSpecification);

    // -- XMP metadata
    // The bytes of the catalog's metadata stream; empty without one.
    QByteArray metadata() const;
    // Makes a new stream of these bytes the metadata (PDFDocument::restoreDetails puts back the old).
    bool setMetadata(const QByteArray& xmp);

    // -- XFA form
    // Takes the form's XFA version (its packets of XML beside the fields) out of the document; a
    // save no longer holds it, and readers show the form its fields describe. The number to put it
    // back by (putXfa), 0 when there is none.
    uint32_t takeXfa();
    bool putXfa(uint32_t object);

    // -- Information entries
    // Writes an entry as a text string.
    bool setInformationText(const QByteArray& key, const QString& text);

    // -- Targets of actions
    // The addresses, scripts and file names that the document's actions carry, in a fixed order.
    QStringList actionTexts() const;
    // Rewrites the text at an index of actionTexts(); false outside the list.
    bool setActionText(int index, const QString& text);

private:
    PDFDocument& document_;
};

}  // namespace tolva
