/*
 * Names the inspector's tabs and pairs each with a text value and a translatable label, in a table
 * whose written size must grow with the enum.
 */
#pragma once

#include "preferences/TextEnum.h"

namespace tolva {

// The tab shown in a window's inspector.
enum class InspectorTab { info, ask };

template <>
struct TextEnumTraits<InspectorTab> {
    static constexpr const char* context = "InspectorTab";
    static constexpr std::array<TextEnumCase<InspectorTab>, 2> cases{{
        {InspectorTab::info, "info", QT_TRANSLATE_NOOP("InspectorTab", "Info")},
        {InspectorTab::ask, "ask", QT_TRANSLATE_NOOP("InspectorTab", "Ask")},
    }};
};

}  // namespace tolva
