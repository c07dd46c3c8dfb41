#pragma once

#include "preferences/TextEnum.h"

namespace tolva {

// The work mode of a document window; the declaration order is also the order of the mode
// shortcuts.
enum class WorkMode { read, markup, edit, sign, pages, redact };

template <>
struct TextEnumTraits<WorkMode> {
    static constexpr const char* context = "WorkMode";
    static constexpr std::array<TextEnumCase<WorkMode>, 6> cases{{
        {WorkMode::read, "read", QT_TRANSLATE_NOOP("WorkMode", "Read")},
        {WorkMode::markup, "markup", QT_TRANSLATE_NOOP("WorkMode", "Markup")},
        {WorkMode::edit, "edit", QT_TRANSLATE_NOOP("WorkMode", "Edit")},
        {WorkMode::sign, "sign", QT_TRANSLATE_NOOP("WorkMode", "Fill & Sign")},
        {WorkMode::pages, "pages", QT_TRANSLATE_NOOP("WorkMode", "Pages")},
        {WorkMode::redact, "redact", QT_TRANSLATE_NOOP("WorkMode", "Redact")},
    }};
};

}  // namespace tolva
