/*
 * Builds a font file from separate tables: a 12-byte header, a directory with 16 bytes for each
 * table, then the tables padded to 4 bytes. The length is worked out first, so that sizes and
 * offsets are known to fit their 32-bit fields before anything is written. The checksum in the
 * "head" table covers the whole file, so it is zeroed at the start and filled in last.
 */
#include "engine/SfntTable.h"

#include <algorithm>
#include <limits>

namespace tolva {
namespace {

void put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

void write32At(std::vector<uint8_t>& out, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// Rounds up to a multiple of 4: 5 gives 8, and 8 stays 8.
size_t padded(size_t length) { return (length + 3) & ~size_t(3); }

}  // namespace

uint32_t sfntChecksum(std::span<const uint8_t> bytes)
{
    uint32_t sum = 0;
    size_t i = 0;
    for (; i + 4 <= bytes.size(); i += 4)
        sum += (uint32_t(bytes[i]) << 24) | (uint32_t(bytes[i + 1]) << 16) | (uint32_t(bytes[i + 2]) << 8) |
               uint32_t(bytes[i + 3]);
    // The one to three bytes left over become the high bytes of a last word: 01 02 counts as
    // 0x01020000.
    if (i < bytes.size()) {
        uint32_t last = 0;
        for (size_t k = 0; k < 4; ++k)
            last = (last << 8) | (i + k < bytes.size() ? bytes[i + k] : 0);
        sum += last;
    }
    return sum;
}

std::optional<uint32_t> sfntFileLength(std::span<const size_t> tableLengths)
{
    // Every offset and the whole file must fit the format's 32-bit fields: a wrapped offset would
    // point into the wrong table, so such a font is refused rather than written broken.
    constexpr uint64_t limit = std::numeric_limits<uint32_t>::max();
    // With 4096 tables the header's 16 * power would be 65536, too much for its 16-bit field.
    if (tableLengths.size() > 4095)
        return std::nullopt;
    uint64_t total = 12 + 16 * uint64_t(tableLengths.size());
    for (size_t length : tableLengths) {
        // Tested before padding, so that rounding up cannot wrap. Lengths 5 and 8 give 12 + 32 + 8
        // + 8 = 60.
        if (length > limit)
            return std::nullopt;
        total += padded(length);
        if (total > limit)
            return std::nullopt;
    }
    return static_cast<uint32_t>(total);
}

std::optional<std::vector<uint8_t>> assembleSfnt(std::vector<SfntTable> tables)
{
    constexpr uint32_t glyf = sfntTag("glyf");
    constexpr uint32_t cff = sfntTag("CFF ");
    constexpr uint32_t head = sfntTag("head");

    // Ascending tags; tables of one tag keep their order.
    {
        std::vector<size_t> order(tables.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // std::sort does not keep equal elements in order, so the index decides between equal
        // tags. Sorting indexes also means that each table is moved just once.
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return tables[a].tag != tables[b].tag ? tables[a].tag < tables[b].tag : a < b;
        });
        std::vector<SfntTable> sorted;
        sorted.reserve(tables.size());
        for (size_t i : order)
            sorted.push_back(std::move(tables[i]));
        tables = std::move(sorted);
    }
    const auto hasTag = [&](uint32_t tag) {
        return std::any_of(tables.begin(), tables.end(), [tag](const SfntTable& t) { return t.tag == tag; });
    };
    const bool hasGlyf = hasTag(glyf);
    if (tables.empty() || (!hasGlyf && !hasTag(cff)))
        return std::nullopt;
    const size_t count = tables.size();

    std::vector<size_t> lengths;
    lengths.reserve(count);
    for (const SfntTable& t : tables)
        lengths.push_back(t.data.size());
    const std::optional<uint32_t> total = sfntFileLength(lengths);
    if (!total)
        return std::nullopt;

    // The checksum adjustment of "head" is zero while checksums are taken.
    for (SfntTable& t : tables) {
        if (t.tag == head && t.data.size() >= 12)
            std::fill(t.data.begin() + 8, t.data.begin() + 12, 0);
    }

    std::vector<uint8_t> file;
    file.reserve(*total);
    uint16_t power = 1;
    uint16_t selector = 0;
    // Finds the largest power of two not above the count, for the directory's binary search
    // fields: 10 tables give power 8, selector 3, then 16 * 8 = 128 and 160 - 128 = 32.
    while (power * 2 <= count) {
        power *= 2;
        ++selector;
    }
    // A font with both kinds of outlines gets the TrueType version, as "glyf" decides.
    put32(file, hasGlyf ? 0x00010000u : sfntTag("OTTO"));
    put16(file, static_cast<uint16_t>(count));
    put16(file, static_cast<uint16_t>(16 * power));
    put16(file, selector);
    put16(file, static_cast<uint16_t>(16 * count - 16 * power));

    // Offsets advance by padded lengths and must match the padding in the loop that writes the
    // data; the directory records the unpadded length.
    size_t offset = 12 + 16 * count;
    for (const SfntTable& t : tables) {
        put32(file, t.tag);
        put32(file, sfntChecksum(t.data));
        put32(file, static_cast<uint32_t>(offset));
        put32(file, static_cast<uint32_t>(t.data.size()));
        offset += padded(t.data.size());
    }

    std::optional<size_t> headAt;
    for (const SfntTable& t : tables) {
        if (t.tag == head && t.data.size() >= 12 && !headAt)
            headAt = file.size();
        file.insert(file.end(), t.data.begin(), t.data.end());
        // The header and directory are a multiple of 4 long, so padding the file's size aligns the
        // next table.
        file.resize(padded(file.size()), 0);
    }
    // The field is still zero and lies on a 4-byte boundary, so writing the constant minus the sum
    // brings the whole file's sum to that constant.
    if (headAt)
        write32At(file, *headAt + 8, 0xB1B0AFBAu - sfntChecksum(file));
    return file;
}

}  // namespace tolva
