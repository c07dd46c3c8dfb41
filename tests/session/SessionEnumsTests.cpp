/*
 * Pins down the session's enums: the text each value is stored and parsed as, the title shown for
 * it, which markup tools work on text, and the exact colour of each ink. The expected tables are
 * written out by hand, so a renamed value or a shifted colour fails here. Loops over values add
 * the raw text to the trace, which tells which value a failure belongs to.
 */
#include <gtest/gtest.h>

#include "session/InkColor.h"
#include "session/InspectorTab.h"
#include "session/MarkupTool.h"
#include "session/SidebarPane.h"
#include "session/WorkMode.h"
#include "support/TextEnumChecks.h"

namespace tolva {
namespace {

TEST(SessionEnums, TextValuesTitlesAndStrictParsing)
{
    // Each row gives a value, its raw text and its title. The last two are independent: `sign` is
    // titled "Fill & Sign", and the pane `thumbnails` is titled "Pages".
    test::expectTextEnum<WorkMode>({{WorkMode::read, "read", "Read"},
                                    {WorkMode::markup, "markup", "Markup"},
                                    {WorkMode::edit, "edit", "Edit"},
                                    {WorkMode::sign, "sign", "Fill & Sign"},
                                    {WorkMode::pages, "pages", "Pages"},
                                    {WorkMode::redact, "redact", "Redact"}});
    test::expectTextEnum<MarkupTool>({{MarkupTool::highlight, "highlight", "Highlight"},
                                      {MarkupTool::underline, "underline", "Underline"},
                                      {MarkupTool::strikeOut, "strikeOut", "Strikethrough"},
                                      {MarkupTool::ink, "ink", "Draw"},
                                      {MarkupTool::note, "note", "Note"},
                                      {MarkupTool::text, "text", "Text Box"},
                                      {MarkupTool::rectangle, "rectangle", "Rectangle"},
                                      {MarkupTool::oval, "oval", "Oval"},
                                      {MarkupTool::line, "line", "Line"}});
    test::expectTextEnum<InkColor>({{InkColor::yellow, "yellow", "Yellow"},
                                    {InkColor::green, "green", "Green"},
                                    {InkColor::blue, "blue", "Blue"},
                                    {InkColor::pink, "pink", "Pink"},
                                    {InkColor::purple, "purple", "Purple"},
                                    {InkColor::red, "red", "Red"},
                                    {InkColor::black, "black", "Black"}});
    test::expectTextEnum<SidebarPane>({{SidebarPane::thumbnails, "thumbnails", "Pages"},
                                       {SidebarPane::outline, "outline", "Contents"},
                                       {SidebarPane::annotations, "annotations", "Annotations"}});
    test::expectTextEnum<InspectorTab>({{InspectorTab::info, "info", "Info"}, {InspectorTab::ask, "ask", "Ask"}});
    // Differs from "strikeOut" in one capital only: parsing is case-sensitive and yields nothing
    // for a near miss.
    EXPECT_EQ(fromRawValue<MarkupTool>(u"strikeout"), std::nullopt);
}

TEST(SessionEnums, OnlyTheFirstThreeToolsMarkText)
{
    // Walks all listed cases, so a further tool that counts as text markup fails until it is named
    // in the condition below.
    for (const auto tool : allCases<MarkupTool>()) {
        SCOPED_TRACE(rawValue(tool).toStdString());
        EXPECT_EQ(isTextMarkup(tool),
                  tool == MarkupTool::highlight || tool == MarkupTool::underline || tool == MarkupTool::strikeOut);
    }
}

TEST(SessionEnums, InkColoursAreOpaqueSRGB)
{
    const struct {
        InkColor ink;
        double red, green, blue;
    } cases[] = {
        {InkColor::yellow, 1.0, 0.85, 0.2}, {InkColor::green, 0.42, 0.82, 0.45}, {InkColor::blue, 0.35, 0.62, 1.0},
        {InkColor::pink, 1.0, 0.48, 0.68},  {InkColor::purple, 0.66, 0.5, 0.98}, {InkColor::red, 0.9, 0.22, 0.2},
        {InkColor::black, 0.12, 0.12, 0.14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.ink).toStdString());
        const QColor ink = color(c.ink);
        // The spec is checked first because redF() and its siblings would convert a colour held in
        // another model, such as HSV, and hide the difference.
        EXPECT_EQ(ink.spec(), QColor::Rgb);
        // The tolerance is finer than 8-bit colour: 0.85 stored as 217/255 is 0.85098, off by
        // about 0.001, and would fail.
        EXPECT_NEAR(ink.redF(), c.red, 1e-4);
        EXPECT_NEAR(ink.greenF(), c.green, 1e-4);
        EXPECT_NEAR(ink.blueF(), c.blue, 1e-4);
        EXPECT_EQ(ink.alphaF(), 1.0);
    }
}

}  // namespace
}  // namespace tolva
