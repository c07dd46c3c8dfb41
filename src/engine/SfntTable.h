#pragma once

// The sfnt (TrueType/OpenType) font file format, for embedding an installed font: a file is
// assembled from the font's tables, as the font service reads them, and handed to PDFium.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tolva {

// One table of a font: its four-letter tag as a big-endian number and its bytes.
struct SfntTable {
    uint32_t tag = 0;
    std::vector<uint8_t> data;
    friend bool operator==(const SfntTable&, const SfntTable&) = default;
};

// The tag of a four-letter name ("glyf", "CFF ").
constexpr uint32_t sfntTag(std::string_view name)
{
    uint32_t tag = 0;
    for (size_t i = 0; i < 4; ++i)
        tag = (tag << 8) | static_cast<uint8_t>(i < name.size() ? name[i] : ' ');
    return tag;
}

// The wrapping sum of the big-endian 32-bit words of `bytes`, a final partial word padded with zeros.
uint32_t sfntChecksum(std::span<const uint8_t> bytes);

// The length of the file made of tables of these lengths; none beyond 4095 tables or when an offset
// or the whole file would not fit in 32 bits.
std::optional<uint32_t> sfntFileLength(std::span<const size_t> tableLengths);

// The font file of a list of tables: tables sorted by tag, each at a 4-byte boundary, the head
// table's checksum adjustment set so that the whole file sums to 0xB1B0AFBA. Nothing when the list is
// empty, has neither "glyf" nor "CFF " outlines, has more than 4095 tables, or would not fit the
// format's 32-bit offsets.
std::optional<std::vector<uint8_t>> assembleSfnt(std::vector<SfntTable> tables);

}  // namespace tolva
