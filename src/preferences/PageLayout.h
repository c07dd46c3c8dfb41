#pragma once

#include "preferences/TextEnum.h"

namespace tolva {

// How a document's pages are laid out when its window opens; stored under "pageLayout".
enum class PageLayout { continuous, twoUp, single };

template <>
struct TextEnumTraits<PageLayout> {
    static constexpr const char* context = "PageLayout";
    static constexpr std::array<TextEnumCase<PageLayout>, 3> cases{{
        {PageLayout::continuous, "continuous", QT_TRANSLATE_NOOP("PageLayout", "Continuous scroll")},
        {PageLayout::twoUp, "twoUp", QT_TRANSLATE_NOOP("PageLayout", "Two pages side by side")},
        {PageLayout::single, "single", QT_TRANSLATE_NOOP("PageLayout", "One page at a time")},
    }};
};

}  // namespace tolva
