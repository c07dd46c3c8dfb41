/*
 * Checks how font tables are assembled into one sfnt file and when assembly is refused. The bytes
 * are read back with read32 and read16 at fixed places: a 12-byte offset table, then 16 bytes per
 * record, then the table data. Tests that expect a file include a glyf or CFF table, as there is
 * none without outlines.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/SfntTable.h"

namespace tolva {
namespace {

// There is no bounds check, so at + 4 must not pass the end. Bytes are widened first because 0x80
// or more shifted by 24 does not fit in an int.
uint32_t read32(const std::vector<uint8_t>& b, size_t at)
{
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3];
}
uint16_t read16(const std::vector<uint8_t>& b, size_t at) { return uint16_t((b[at] << 8) | b[at + 1]); }

SfntTable table(const char* tag, std::vector<uint8_t> data) { return {sfntTag(tag), std::move(data)}; }

// A head table of 54 bytes with a non-zero checksum adjustment that assembling must replace.
std::vector<uint8_t> headData()
{
    std::vector<uint8_t> head(54);
    for (size_t i = 0; i < head.size(); ++i)
        head[i] = static_cast<uint8_t>(i * 7 + 1);
    return head;
}

TEST(Sfnt, ChecksumSumsBigEndianWordsAndPadsTheLastOne)
{
    EXPECT_EQ(sfntChecksum(std::vector<uint8_t>{}), 0u);
    EXPECT_EQ(sfntChecksum(std::vector<uint8_t>{0, 0, 1, 0}), 0x100u);
    EXPECT_EQ(sfntChecksum(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 2}), 1u);  // wraps
    // The lone last byte is the high byte of a zero-padded word: 1 + 0xAB000000.
    EXPECT_EQ(sfntChecksum(std::vector<uint8_t>{0, 0, 0, 1, 0xAB}), 0xAB000001u);
}

TEST(Sfnt, NoFileWithoutOutlines)
{
    EXPECT_FALSE(assembleSfnt({}));
    EXPECT_FALSE(assembleSfnt({table("head", headData()), table("cmap", {1, 2, 3, 4})}));
    // The tag must match exactly: "CFF2" and "cff " are not CFF outlines.
    EXPECT_FALSE(assembleSfnt({table("CFF2", {1}), table("cff ", {1})}));
}

TEST(Sfnt, VersionFollowsTheOutlines)
{
    // With both kinds of outlines present, glyf decides the version.
    const struct {
        const char* name;
        std::vector<SfntTable> tables;
        uint32_t version;
    } cases[] = {
        {"glyf only", {table("glyf", {1, 2})}, 0x00010000u},
        {"glyf and CFF", {table("CFF ", {1}), table("glyf", {2})}, 0x00010000u},
        {"CFF only", {table("CFF ", {1, 2, 3})}, sfntTag("OTTO")},
    };
    for (const auto& c : cases) {
        const auto file = assembleSfnt(c.tables);
        ASSERT_TRUE(file) << c.name;
        EXPECT_EQ(read32(*file, 0), c.version) << c.name;
    }
}

TEST(Sfnt, OffsetTableForCounts)
{
    // Table count -> search range, entry selector, range shift.
    const struct {
        size_t count;
        // The range is 16 times the largest power of two not above the count, the selector is its
        // exponent, and the shift is the rest of 16 * count. For 5 tables: 16 * 4 = 64, 2, and 80
        // - 64 = 16.
        uint16_t searchRange, entrySelector, rangeShift;
    } cases[] = {{1, 16, 0, 0}, {2, 32, 1, 0}, {3, 32, 1, 16}, {5, 64, 2, 16}, {16, 256, 4, 0}, {17, 256, 4, 16}};
    for (const auto& c : cases) {
        std::vector<SfntTable> tables{table("glyf", {9})};
        for (size_t i = 1; i < c.count; ++i)
            tables.push_back({sfntTag("aaaa") + uint32_t(i), {uint8_t(i)}});
        const auto file = assembleSfnt(tables);
        ASSERT_TRUE(file) << c.count;
        EXPECT_EQ(read16(*file, 4), c.count);
        EXPECT_EQ(read16(*file, 6), c.searchRange) << c.count;
        EXPECT_EQ(read16(*file, 8), c.entrySelector) << c.count;
        EXPECT_EQ(read16(*file, 10), c.rangeShift) << c.count;
    }
}

TEST(Sfnt, RecordsAreSortedPaddedAndChecksummed)
{
    const std::vector<uint8_t> head = headData();
    // Unsorted input; lengths 5, 54 and 4 so that padding shows.
    const auto file = assembleSfnt({table("loca", {1, 2, 3, 4, 5}), table("head", head), table("glyf", {9, 8, 7, 6})});
    ASSERT_TRUE(file);
    const uint32_t tags[] = {sfntTag("glyf"), sfntTag("head"), sfntTag("loca")};
    const uint32_t lengths[] = {4, 54, 5};
    // Data follows the header and three records, at 60. Tables are padded to multiples of four, so
    // the 54 bytes of head take 56, giving 60, 64 and 120.
    const uint32_t offsets[] = {12 + 48, 12 + 48 + 4, 12 + 48 + 4 + 56};
    for (size_t i = 0; i < 3; ++i) {
        const size_t record = 12 + 16 * i;
        EXPECT_EQ(read32(*file, record), tags[i]);
        EXPECT_EQ(read32(*file, record + 8), offsets[i]);
        EXPECT_EQ(read32(*file, record + 12), lengths[i]);
    }
    EXPECT_EQ(file->size(), offsets[2] + 8u);  // the last table is padded too
    EXPECT_EQ(read32(*file, offsets[2]), 0x01020304u);
    EXPECT_EQ(read32(*file, offsets[2] + 4), 0x05000000u);

    // head: its record's checksum is over the table with a zero adjustment, and the adjustment in
    // the file makes the whole file sum to the magic number.
    std::vector<uint8_t> zeroed = head;
    std::fill(zeroed.begin() + 8, zeroed.begin() + 12, 0);
    EXPECT_EQ(read32(*file, 12 + 16 + 4), sfntChecksum(zeroed));
    EXPECT_EQ(read32(*file, 12 + 4), sfntChecksum(std::vector<uint8_t>{9, 8, 7, 6}));
    EXPECT_EQ(sfntChecksum(*file), 0xB1B0AFBAu);
    EXPECT_NE(read32(*file, offsets[1] + 8), read32(head, 8));
}

TEST(Sfnt, ShortHeadIsCopiedUnchanged)
{
    // The adjustment fills bytes 8 to 11, and 11 bytes end before its last one, so it cannot be
    // written.
    const std::vector<uint8_t> shortHead{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const auto file = assembleSfnt({table("glyf", {1}), table("head", shortHead)});
    ASSERT_TRUE(file);
    const uint32_t offset = read32(*file, 12 + 16 + 8);
    EXPECT_TRUE(std::equal(shortHead.begin(), shortHead.end(), file->begin() + offset));
    EXPECT_EQ(read32(*file, 12 + 16 + 4), sfntChecksum(shortHead));
}

TEST(Sfnt, RefusesWhatTheFormatCannotAddress)
{
    // For 4096 tables the search range would be 16 * 4096 = 65536, one more than 16 bits hold; for
    // 4095 it is 16 * 2048 = 32768.
    std::vector<SfntTable> many{table("glyf", {1})};
    for (uint32_t i = 1; i < 4096; ++i)
        many.push_back({sfntTag("aaaa") + i, {}});
    EXPECT_FALSE(assembleSfnt(many));  // 4096 tables
    many.pop_back();
    EXPECT_TRUE(assembleSfnt(many));  // 4095 fit

    // Offsets past 4 GiB would wrap: no file rather than a broken one.
    constexpr size_t max32 = std::numeric_limits<uint32_t>::max();
    // The header and two records take 12 + 32 bytes. Neither length needs padding, so the total is
    // max32 - 3, the last multiple of four below 2^32.
    const std::vector<size_t> fits{1000, max32 - 12 - 32 - 1000 - 3};
    ASSERT_TRUE(sfntFileLength(fits));
    EXPECT_EQ(*sfntFileLength(fits), max32 - 3);
    // Three bytes more, and padding brings the total to exactly 2^32.
    EXPECT_FALSE(sfntFileLength(std::vector<size_t>{1000, max32 - 12 - 32 - 1000}));
    // Each length is 2^31, so a 32-bit sum would wrap round to 0.
    EXPECT_FALSE(sfntFileLength(std::vector<size_t>{max32 / 2 + 1, max32 / 2 + 1}));
    EXPECT_FALSE(sfntFileLength(std::vector<size_t>{size_t(max32) + 1}));
}

}  // namespace
}  // namespace tolva
