#pragma once

#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "engine/DocumentTexts.h"

namespace tolva {

class EngineDocument;

// Where removed words can still stand after their pages were redacted: the texts a document keeps
// beside its pages (bookmark titles, annotations, form field values, the details, the XMP metadata,
// attached files, the alternate texts of its structure, named destinations, the targets of links).
// Nothing here removes anything (BesidePages does): each hit is told to the user, naming the place,
// so that a redaction never looks complete while a word it covered is still in the file.
namespace RedactionTraces {

// Words shorter than this (in characters, white space collapsed) are not looked for: they stand in
// ordinary text everywhere.
inline constexpr int kMinWordLength = 3;

// One line per word and place, in the order of the places and then of the words: "“Jane Doe” in
// the bookmark “Letters to Jane Doe”" (a bookmark is named by its title, an attached file by its
// name), "“Jane Doe” in an annotation". Case is ignored and runs of white space match any run, as the phrase search
// does.
QStringList find(const std::vector<DocumentText>& texts, const QStringList& words);
// The same over the texts of a document read from its saved bytes. Holds the engine lock meanwhile.
QStringList find(EngineDocument& document, const QStringList& words);

// The leftover that names a word still on a page: "“jane@example.com” on page 2" (`pageIndex` is
// 0-based).
QString onPage(const QString& word, int pageIndex);

// What the engine could not remove from a page (a leftover of applyRedactions: a group of objects
// that draws itself or lies too deep, an image), told naming the page; any other text as it is.
QString engineLeftover(const std::string& leftover, int pageIndex);

}  // namespace RedactionTraces
}  // namespace tolva
