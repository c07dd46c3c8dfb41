#pragma once

#include <functional>
#include <set>
#include <vector>

#include <QString>
#include <QStringList>

#include "engine/DocumentTexts.h"
#include "redaction/RedactionPattern.h"

namespace tolva {

class PDFDocument;

// The words a redaction took off the pages, taken out of the texts the document keeps beside them
// too, wherever RedactionTraces would find them:
//  - a bookmark's title loses those words, the rest of it stays;
//  - an annotation's contents, rich text, subject and author lose them (its appearance is drawn
//    anew); a note or text box left without any text goes, with its pop-up;
//  - a form field's value loses them, its widgets drawn anew;
//  - the alternate, replacement and expansion texts and titles of the structure tree lose them;
//  - the information entries and the XMP metadata lose them;
//  - a named destination whose name holds one is renamed "Destination 1" (the next free number),
//    and the links, bookmarks and actions that lead to it by name follow it;
//  - an attached file whose name, description or content (read as text) holds one goes, also one
//    attached to a page by an annotation (with the annotation);
//  - the address, script or file of a link or another action loses them;
//  - the XFA version of a form (XML packets beside its fields) goes whole, whatever it holds.
// Each place cleaned is told in a sentence for the report ("Removed from the bookmark “Letters
// to”", "Removed the attached file “contacts.csv”"); what could not be cleaned is left for the
// verification to find.
//
// Main thread when the document is a window's; any thread for a document of one's own.
namespace BesidePages {

// What one cleaning did, and how to take it back: `undo` puts every text back as it was (in the
// reverse order), `redo` cleans again. Both are empty functions when nothing was cleaned.
struct Cleaning {
    QStringList cleaned;
    std::function<void()> undo;
    std::function<void()> redo;
    bool isEmpty() const { return cleaned.isEmpty(); }
};

// Cleans `document` of `words` (case ignored, a run of white space matching any run; words shorter
// than RedactionTraces::kMinWordLength are left alone, as the verification leaves them). Called once
// a redaction removed something: the XFA version of a form goes even when `words` is empty.
Cleaning clean(PDFDocument& document, const QStringList& words);

// `text` with every occurrence of the words cut out. With `tidy`, the white space either side of a
// cut closes up to one space and the ends are trimmed (titles, values); without, nothing else is
// touched (XML, addresses). The very text when no word occurs in it.
QString withoutWords(const QString& text, const QStringList& words, bool tidy = true);

// What the phrase and the patterns match in texts beside the pages (RedactionPattern::findInText),
// each match once: the words to clean there that no page may have shown.
QStringList matchesIn(const std::vector<DocumentText>& texts, const QString& phrase,
                      const std::set<RedactionPattern>& patterns);

}  // namespace BesidePages
}  // namespace tolva
