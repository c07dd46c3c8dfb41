#pragma once

// The text of every text object of a page, read in one pass over the page's characters. PDFium's
// own per-object reader (FPDFTextObj_GetText) walks every character of the page for each object,
// which makes reading a dense page quadratic in its size; this gives the same texts in linear time,
// except that a run of spaces in monospaced text keeps its length where PDFium's keeps one space.

#include <optional>
#include <string>
#include <unordered_map>

#include <fpdf_text.h>
#include <fpdfview.h>

#include "engine/TextObject.h"

namespace tolva {

// What the text page tells of one text object.
struct ObjectText {
    std::string text;  // UTF-8; the line-end hyphen PDFium reports as U+0002 reads as the "-" it is
    // The largest right edge of the object's characters' advance boxes (the loose boxes, as wide as
    // each glyph's advance), in page space; none when no character has one.
    std::optional<double> advanceEnd;
    // A short label at the start of the object set apart from its text by a gap wider than
    // kInnerTabShare of the font size (a section number and its title in one object).
    std::optional<InnerTab> innerTab;
};

inline constexpr double kInnerTabShare = 0.6;
// A label has at most this many characters.
inline constexpr int kMaxInnerLabel = 8;

// Text object -> what the text page tells of it, for every object that has characters on the text
// page. Lock held by the caller.
std::unordered_map<FPDF_PAGEOBJECT, ObjectText> objectTexts(FPDF_TEXTPAGE textPage);

}  // namespace tolva
