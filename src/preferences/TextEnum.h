#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QLatin1String>
#include <QString>
#include <QStringView>

namespace tolva {

// An enumeration that is stored and exchanged as text: a case's text value is its name, spelled as
// in code ("strikeOut", "twoUp"), and that text is also its identity in lists and pickers. Parsing
// accepts exactly a case name, same letters and same case, and nothing else, so that a stored value
// a later version does not know falls back to the reader's default instead of to a near miss.
//
// An enumeration takes part by specialising TextEnumTraits with its cases in declaration order:
//
//   template <> struct TextEnumTraits<PageLayout> {
//       static constexpr const char* context = "PageLayout";
//       static constexpr std::array<TextEnumCase<PageLayout>, 3> cases{{
//           {PageLayout::continuous, "continuous", QT_TRANSLATE_NOOP("PageLayout", "Continuous scroll")}, ...
//
// Titles are the English source texts, translated in `context` when they are shown.
template <class E>
struct TextEnumCase {
    E value;
    const char* rawValue;
    const char* title;
};

template <class E>
struct TextEnumTraits;

// Every case in declaration order.
template <class E>
std::vector<E> allCases()
{
    std::vector<E> values;
    for (const auto& c : TextEnumTraits<E>::cases)
        values.push_back(c.value);
    return values;
}

template <class E>
QString rawValue(E value)
{
    for (const auto& c : TextEnumTraits<E>::cases)
        if (c.value == value)
            return QString::fromLatin1(c.rawValue);
    return {};
}

// The case whose text value is exactly `text`; none for anything else.
template <class E>
std::optional<E> fromRawValue(QStringView text)
{
    for (const auto& c : TextEnumTraits<E>::cases)
        if (text == QLatin1String(c.rawValue))
            return c.value;
    return std::nullopt;
}

// The display title in the user's language.
template <class E>
QString title(E value)
{
    for (const auto& c : TextEnumTraits<E>::cases)
        if (c.value == value)
            return QCoreApplication::translate(TextEnumTraits<E>::context, c.title);
    return {};
}

}  // namespace tolva
