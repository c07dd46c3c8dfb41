#pragma once

#include "preferences/TextEnum.h"

namespace tolva {

// The markup tool of markup mode. The first three mark selected text; the others draw on the page.
enum class MarkupTool { highlight, underline, strikeOut, ink, note, text, rectangle, oval, line };

template <>
struct TextEnumTraits<MarkupTool> {
    static constexpr const char* context = "MarkupTool";
    static constexpr std::array<TextEnumCase<MarkupTool>, 9> cases{{
        {MarkupTool::highlight, "highlight", QT_TRANSLATE_NOOP("MarkupTool", "Highlight")},
        {MarkupTool::underline, "underline", QT_TRANSLATE_NOOP("MarkupTool", "Underline")},
        {MarkupTool::strikeOut, "strikeOut", QT_TRANSLATE_NOOP("MarkupTool", "Strikethrough")},
        {MarkupTool::ink, "ink", QT_TRANSLATE_NOOP("MarkupTool", "Draw")},
        {MarkupTool::note, "note", QT_TRANSLATE_NOOP("MarkupTool", "Note")},
        {MarkupTool::text, "text", QT_TRANSLATE_NOOP("MarkupTool", "Text Box")},
        {MarkupTool::rectangle, "rectangle", QT_TRANSLATE_NOOP("MarkupTool", "Rectangle")},
        {MarkupTool::oval, "oval", QT_TRANSLATE_NOOP("MarkupTool", "Oval")},
        {MarkupTool::line, "line", QT_TRANSLATE_NOOP("MarkupTool", "Line")},
    }};
};

// Whether the tool acts on a text selection.
constexpr bool isTextMarkup(MarkupTool tool)
{
    return tool == MarkupTool::highlight || tool == MarkupTool::underline || tool == MarkupTool::strikeOut;
}

}  // namespace tolva
