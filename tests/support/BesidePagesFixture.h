#pragma once

// A one-page note that names a secret on its page and, as asked, in the places a document keeps
// texts beside its pages, one way each: for the cleaning of those places after a redaction.

#include <cstdint>
#include <set>
#include <vector>

namespace tolva::test {

// The secret: on the page as "The Nightingale file is closed." and in every place asked for.
inline constexpr const char* kBesideSecret = "Nightingale";

enum class SecretPlace {
    bookmark,           // the outline entry "Letters to Nightingale", leading to the page
    comment,            // a note "Call Nightingale at noon" by "Clerk"
    commentAlone,       // a note that says only "Nightingale"
    fieldValue,         // the text field "contact" holds it, and its appearance shows it
    fieldName,          // a text field is named after it (its value is "yes")
    alternateText,      // a figure's /Alt "Photo of Nightingale"
    replacementText,    // a span's /ActualText "Nightingale"
    destinationName,    // the named destination "Nightingale notes", which a link on the page uses
    attachmentContent,  // the attached file "contacts.csv" lists it
    attachmentName,     // the attached file "Nightingale.txt"
    details,            // the author in the information entries and in the XMP metadata
    linkTarget,         // a link to "https://example.com/nightingale"
    fileAnnotation,     // a file attachment annotation whose file "notes.txt" names it
    xfaForm,            // the form's XFA packets (a compressed template, plain data) name it, beside
                        // the text field "reply" that holds "yes"
};

// Without `onPage`, the page says "The file is closed." and the secret stands only in the places.
std::vector<uint8_t> secretBesidePage(const std::set<SecretPlace>& places, bool onPage = true);

}  // namespace tolva::test
