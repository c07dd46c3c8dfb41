#pragma once

// The check every text-valued enumeration gets: its cases in declaration order with their stored
// text and English title, and parsing that takes exactly the stored text and nothing else.

#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "preferences/TextEnum.h"

namespace tolva::test {

template <class E>
void expectTextEnum(const std::vector<std::tuple<E, QString, QString>>& expected, const QStringList& rejected = {})
{
    ASSERT_EQ(allCases<E>().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& [value, raw, englishTitle] = expected[i];
        SCOPED_TRACE(raw.toStdString());
        EXPECT_EQ(allCases<E>()[i], value);
        EXPECT_EQ(rawValue(value), raw);
        EXPECT_EQ(title(value), englishTitle);
        EXPECT_EQ(fromRawValue<E>(raw), value);
        if (englishTitle != raw)
            EXPECT_EQ(fromRawValue<E>(englishTitle), std::nullopt);  // a title is no stored value
        EXPECT_EQ(fromRawValue<E>(raw + u' '), std::nullopt);
        EXPECT_EQ(fromRawValue<E>(raw.toUpper()), std::nullopt);
    }
    EXPECT_EQ(fromRawValue<E>(u""), std::nullopt);
    for (const auto& text : rejected) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(fromRawValue<E>(text), std::nullopt);
    }
}

}  // namespace tolva::test
