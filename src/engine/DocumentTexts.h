#pragma once

// The texts a document keeps beside what its pages draw: outline titles, the texts of annotations,
// form field values, information entries, the XMP metadata, the names, descriptions and contents of
// attached files, the alternate and replacement texts of the structure tree, the names of named
// destinations, the targets of links and other actions, and the packets of a form's XFA version.
// Words removed from the pages can still be found in these, so a redaction is checked against them
// too.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineDocument.h"

namespace tolva {

struct DocumentText {
    enum class Place {
        outline,
        annotation,
        formField,
        fieldName,  // the name of a form field (its full name, parents' names first)
        information,
        metadata,
        attachment,
        structure,
        destination,  // the name of a named destination
        action,       // the address, script or file of a link or another action
        xfa,          // a packet of the XFA version of a form (XML)
    };
    Place place;
    std::string text;  // UTF-8
    // For an attached file, the file's name; else empty.
    std::string owner;
    friend bool operator==(const DocumentText&, const DocumentText&) = default;
};

// Every such text that is not empty, in the order of the places above (pages in order, their
// annotations in order); of an attached file its name, description and, when it reads as text
// (attachmentText), its content; the content of each XFA packet, filters undone. Pages that do not
// load are skipped. Holds the engine lock throughout.
std::vector<DocumentText> textsBesidePages(EngineDocument& document);

// The content of an attached file as UTF-8 text, when it is text (plain text, CSV, XML and the
// like): UTF-16 with a byte order mark, UTF-8, or else Latin-1. None for anything with a NUL or
// other control characters (besides tab, line and page breaks), which is no text.
std::optional<std::string> attachmentText(std::string_view bytes);

}  // namespace tolva
