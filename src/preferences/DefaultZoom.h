#pragma once

#include "preferences/TextEnum.h"

namespace tolva {

// The zoom a document opens at; stored under "defaultZoom". The page view reads the setting through
// fromRawValue<DefaultZoom> and treats a text that names no case as comfortable.
enum class DefaultZoom { comfortable, fitWidth, fitPage, actual };

template <>
struct TextEnumTraits<DefaultZoom> {
    static constexpr const char* context = "DefaultZoom";
    static constexpr std::array<TextEnumCase<DefaultZoom>, 4> cases{{
        {DefaultZoom::comfortable, "comfortable", QT_TRANSLATE_NOOP("DefaultZoom", "Fit width, up to 125%")},
        {DefaultZoom::fitWidth, "fitWidth", QT_TRANSLATE_NOOP("DefaultZoom", "Fit width")},
        {DefaultZoom::fitPage, "fitPage", QT_TRANSLATE_NOOP("DefaultZoom", "Whole page")},
        {DefaultZoom::actual, "actual", QT_TRANSLATE_NOOP("DefaultZoom", "Actual size")},
    }};
};

}  // namespace tolva
