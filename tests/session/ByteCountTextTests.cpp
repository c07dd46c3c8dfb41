/*
 * Checks the text made for a byte count, from a single byte up to gigabytes, against a fixed table
 * under a US English default locale.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "session/ByteCountText.h"

namespace tolva {
namespace {

TEST(ByteCountText, SIUnitsWithTheDecimalsOfEachUnit)
{
    // The default locale is global to the process, so it is kept here and put back after the loop
    // for the tests that run later.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct {
        int64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 bytes"},
        {1, "1 byte"},
        {999, "999 bytes"},
        {1000, "1 kB"},
        {150'000, "150 kB"},
        {199'600, "200 kB"},
        // A figure that would round to a thousand takes the next unit.
        {999'600, "1.0 MB"},
        {1'234'567, "1.2 MB"},
        {995'000'000, "995.0 MB"},
        {3'456'789'012, "3.46 GB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(byteCountText(c.bytes), QString::fromUtf8(c.text)) << c.bytes;
    QLocale::setDefault(before);
}

}  // namespace
}  // namespace tolva
