#pragma once

// A letter full of personal data, for the whole-file redaction: a name, an e-mail address, a phone
// number, a card number, a Social Security number and dates on two pages, with document details,
// XMP metadata and, when asked, a bookmark whose title holds the name too.

#include <cstdint>
#include <string>
#include <vector>

namespace tolva::test {

struct PersonalDataLetter {
    std::string bookmarkTitle;  // none when empty
    bool hasDetails = true;     // /Title and /Author in the information dictionary, and XMP
};

// The words of the letter that are personal data, as they stand on its pages.
inline constexpr const char* kLetterName = "Jane Doe";
inline constexpr const char* kLetterEmail = "jane.doe@example.com";
inline constexpr const char* kLetterPhone = "(555) 123-4567";
inline constexpr const char* kLetterCard = "4111 1111 1111 1111";
inline constexpr const char* kLetterSsn = "123-45-6789";
inline constexpr const char* kLetterDate = "12/31/2024";
// Words that stay.
inline constexpr const char* kLetterKeptWords[] = {"Dear", "committee", "Kind", "regards"};
// The title and author in the document details and the XMP.
inline constexpr const char* kLetterTitle = "Confidential letter";

std::vector<uint8_t> personalDataLetter(const PersonalDataLetter& options = {});

}  // namespace tolva::test
