/*
 * Checks that streams cut at arbitrary places decode to the same pieces, and that a model's
 * reasoning stays out of the shown answer. The two stream tests go through decodeInPieces, which
 * feeds a new decoder slice by slice and then calls finish, so their expected lists hold for the
 * whole stream. The reasoning cases call withoutReasoning directly, with the raw text so far and
 * whether it is complete.
 */
#include <gtest/gtest.h>

#include "assistant/ReasoningFilter.h"
#include "assistant/StreamDecoders.h"

namespace tolva {
namespace {

// Feeds the bytes in pieces of `size` and collects what comes out, the end included.
template <class Decoder>
std::vector<QByteArray> decodeInPieces(const QByteArray& bytes, int size)
{
    Decoder decoder;
    std::vector<QByteArray> out;
    // The size must be above zero or the loop would not advance; mid() shortens the last slice.
    for (qsizetype i = 0; i < bytes.size(); i += size) {
        for (QByteArray& piece : decoder.feed(bytes.mid(i, size)))
            out.push_back(std::move(piece));
    }
    for (QByteArray& piece : decoder.finish())
        out.push_back(std::move(piece));
    return out;
}

TEST(StreamDecoders, ServerSentEventsSurviveAnySplitAcrossReads)
{
    // The é takes two bytes, so pieces of one byte cut it apart. The event with just an id yields
    // nothing, two data lines join with a line feed, and [DONE] comes out like other data.
    const QByteArray stream = ": keep-alive comment\r\n\r\n"
                              "data: {\"a\":\"caf\xC3\xA9\"}\r\n\r\n"
                              "event: message\n"
                              "data: first\n"
                              "data:second\n\n"
                              "id: 7\n\n"
                              "data: last\rdata: [DONE]\r\r";
    const std::vector<QByteArray> expected{"{\"a\":\"caf\xC3\xA9\"}", "first\nsecond", "last\n[DONE]"};
    for (const int size : {1, 2, 3, 5, 7, 64, 1000}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(decodeInPieces<ServerSentEvents>(stream, size), expected);
    }
    // An event without the blank line after it still counts when the stream ends.
    EXPECT_EQ(decodeInPieces<ServerSentEvents>("data: tail", 3), std::vector<QByteArray>{"tail"});
}

TEST(StreamDecoders, JsonLinesSurviveAnySplitAcrossReads)
{
    const QByteArray stream = "{\"m\":\"\xE6\x97\xA5\"}\n\n{\"m\":2}\r\n{\"done\":true}";
    const std::vector<QByteArray> expected{"{\"m\":\"\xE6\x97\xA5\"}", "{\"m\":2}", "{\"done\":true}"};
    for (const int size : {1, 2, 4, 100}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(decodeInPieces<JsonLines>(stream, size), expected);
    }
}

TEST(ReasoningFilter, HidesThinkingWhileAndAfterItIsWritten)
{
    // An unfinished "<thi" is held back while more text may complete the tag, and shown once the
    // answer is complete.
    struct Case {
        QString raw;
        bool isComplete;
        QString shown;
    } cases[] = {
        {"<think>", false, ""},
        {"<think>Let me see", false, ""},
        {"<think>Let me see</think>\n\nThe fee", false, "The fee"},
        {"<think>a</think>One<think>b</think> two", true, "One two"},
        {"Reasoning first.</think>\nAnswer", true, "Answer"},
        {"Answer <thi", false, "Answer "},
        {"Answer <thi", true, "Answer <thi"},
        {"a < b and x<", false, "a < b and x"},
        {"Plain answer.", true, "Plain answer."},
        {"<think>\nnever closed", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw.toStdString());
        EXPECT_EQ(withoutReasoning(c.raw, c.isComplete), c.shown);
    }
}

}  // namespace
}  // namespace tolva
