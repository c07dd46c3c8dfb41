/*
 * Ties each sidebar pane to a fixed word and a title marked for translation.
 */
#pragma once

#include "preferences/TextEnum.h"

namespace tolva {

// The pane shown in a window's sidebar.
enum class SidebarPane { thumbnails, outline, annotations };

template <>
struct TextEnumTraits<SidebarPane> {
    // Must match the context in the QT_TRANSLATE_NOOP entries below, or title lookups miss their
    // translations.
    static constexpr const char* context = "SidebarPane";
    static constexpr std::array<TextEnumCase<SidebarPane>, 3> cases{{
        {SidebarPane::thumbnails, "thumbnails", QT_TRANSLATE_NOOP("SidebarPane", "Pages")},
        {SidebarPane::outline, "outline", QT_TRANSLATE_NOOP("SidebarPane", "Contents")},
        {SidebarPane::annotations, "annotations", QT_TRANSLATE_NOOP("SidebarPane", "Annotations")},
    }};
};

}  // namespace tolva
