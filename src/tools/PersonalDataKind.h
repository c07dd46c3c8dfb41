#pragma once

// The kinds of personal data people pick to redact, stored and exchanged by their text values
// "email", "phone", "card", "ssn" and "date", the same as those of the redaction patterns, so that
// a kind finds exactly what the pattern of equal text value finds in a window's Find & Mark.

#include <optional>
#include <set>

#include "preferences/TextEnum.h"
#include "redaction/RedactionPattern.h"

namespace tolva {

enum class PersonalDataKind { email, phone, card, ssn, date };

template <>
struct TextEnumTraits<PersonalDataKind> {
    static constexpr const char* context = "PersonalDataKind";
    static constexpr std::array<TextEnumCase<PersonalDataKind>, 5> cases{{
        {PersonalDataKind::email, "email", QT_TRANSLATE_NOOP("PersonalDataKind", "Email Addresses")},
        {PersonalDataKind::phone, "phone", QT_TRANSLATE_NOOP("PersonalDataKind", "Phone Numbers")},
        {PersonalDataKind::card, "card", QT_TRANSLATE_NOOP("PersonalDataKind", "Card Numbers")},
        {PersonalDataKind::ssn, "ssn", QT_TRANSLATE_NOOP("PersonalDataKind", "Social Security Numbers")},
        {PersonalDataKind::date, "date", QT_TRANSLATE_NOOP("PersonalDataKind", "Dates")},
    }};
};

// The redaction pattern of equal text value.
inline RedactionPattern redactionPattern(PersonalDataKind kind)
{
    return *fromRawValue<RedactionPattern>(rawValue(kind));
}

// The patterns of the kinds; a kind given twice counts once.
template <class Kinds>
std::set<RedactionPattern> redactionPatterns(const Kinds& kinds)
{
    std::set<RedactionPattern> patterns;
    for (const PersonalDataKind kind : kinds)
        patterns.insert(redactionPattern(kind));
    return patterns;
}

}  // namespace tolva
