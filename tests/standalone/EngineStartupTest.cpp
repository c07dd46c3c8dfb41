// Runs in a process of its own: the very first engine call, whatever it is, starts PDFium once.

#include <gtest/gtest.h>

#include "engine/EngineDocument.h"
#include "pdfium/EngineLock.h"

namespace tolva {
namespace {

TEST(EngineStartup, FirstCallStartsPdfiumOnce)
{
    EXPECT_EQ(EngineLock::startCount(), 0);
    const std::string garbage = "not a pdf";
    EXPECT_THROW(EngineDocument::open(std::span(reinterpret_cast<const uint8_t*>(garbage.data()), garbage.size())),
                 EngineError);
    EXPECT_EQ(EngineLock::startCount(), 1);
    EXPECT_THROW(EngineDocument::open({}), EngineError);
    EXPECT_EQ(EngineLock::startCount(), 1);
}

}  // namespace
}  // namespace tolva
