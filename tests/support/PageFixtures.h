#pragma once

// Pages for pointer work on text, links and form fields (the framework's text layout and links, and
// the page view): text in Courier, whose every character is 0.6 em wide, so that a test can name the
// point of any character; links to a page and to the web; a text field.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace tolva::test {

// Courier 20 from x 100: each character is 12 points wide, so character i of a line spans
// 100 + 12 i ... 100 + 12 (i + 1). Line 1 sits on the baseline 600, line 2 on 570.
inline constexpr double kCourierLeft = 100;
inline constexpr double kCourierAdvance = 12;
inline constexpr double kCourierFirstBaseline = 600;
inline constexpr double kCourierSecondBaseline = 570;
inline constexpr const char* kCourierFirstLine = "Hello brave new world";
inline constexpr const char* kCourierSecondLine = "second line here";
// The x of the middle of character i of a Courier line.
inline constexpr double courierMiddle(int character)
{
    return kCourierLeft + kCourierAdvance * (character + 0.5);
}
// The content of a page with the two lines; `extra` is drawn after them.
std::string courierContent(const std::string& extra = {});
// `pageCount` such pages, 612 x 792, each with the two lines and "Page N" at (100, 100), turned by
// `rotation` degrees.
std::vector<uint8_t> courierPdf(int pageCount = 1, int rotation = 0);

// Four pages (612 x 792) whose first holds two links: (100, 300)-(300, 330) leads to the third page
// at the top y 500, and (100, 200)-(300, 230) to https://example.org/tolva. Its third link,
// (100, 100)-(300, 130), launches "calc"; its fourth, (400, 100)-(500, 130), opens file:///etc/passwd.
std::vector<uint8_t> linkPdf();

// One page with one text field "name" at (100, 600)-(400, 630).
std::vector<uint8_t> textFieldPdf();

// `pageCount` pages (612 x 792) that all use one embedded font (Liberation Sans), as an office suite
// or TeX writes them; page N reads "<prefix> N". The font is most of the file.
std::vector<uint8_t> sharedFontPdf(int pageCount, const std::string& prefix = "Shared page");

// Two pages (612 x 792) that one form field "shared" (text, value "Ada") spans with a widget on
// each, (72, 500)-(300, 530), for edits of one page that must leave the other's fields whole. The
// first page is turned a quarter (/Rotate 90) and reads "The secret plan" in Helvetica 12 from
// (72, 700), "secret" covered by a note (kSharedFieldNote) whose pop-up says "Hidden remark"; the
// second reads "Second page" and holds a square that says "Keep me".
inline const Rect kSharedFieldNote(96, 696, 40, 16);
std::vector<uint8_t> sharedFieldPdf();

}  // namespace tolva::test
