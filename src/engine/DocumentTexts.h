#pragma once

// The texts a document keeps beside what its pages draw: outline titles, the texts of annotations,
// form field values, information entries, the XMP metadata, the names of attached files and the
// alternate and replacement texts of the structure tree. Words
// removed from the pages can still be found in these, so a redaction is checked against them too.

#include <string>
#include <vector>

#include "engine/EngineDocument.h"

namespace tolva {

struct DocumentText {
    enum class Place { outline, annotation, formField, information, metadata, attachment, structure };
    Place place;
    std::string text;  // UTF-8
    friend bool operator==(const DocumentText&, const DocumentText&) = default;
};

// Every such text that is not empty, in the order of the places above (pages in order, their
// annotations in order). Pages that do not load are skipped. Holds the engine lock throughout.
std::vector<DocumentText> textsBesidePages(EngineDocument& document);

}  // namespace tolva
