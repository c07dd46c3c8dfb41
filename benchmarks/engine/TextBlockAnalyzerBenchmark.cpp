// Paragraph analysis of a dense generated page: about 2,000 text objects in two columns of
// word-per-object lines with headings, bullets and a few rotated labels. It should stay well under
// 20 ms; it runs each time the user enters edit mode on a page.

#include <benchmark/benchmark.h>

#include "engine/TextBlockAnalyzer.h"

namespace {

// Places a word with its baseline at y: the box starts 0.2 of the size below it and is half the
// size wide per byte, so "plan," at size 7 is 17.5 wide. The bullet is three bytes in UTF-8 and
// counts as three characters.
tolva::TextObject word(const std::string& text, double x, double y, double size, int index)
{
    tolva::TextObject o;
    o.objectIndex = index;
    o.text = text;
    o.fontSize = size;
    o.matrix = tolva::Matrix::translation(x, y);
    o.bounds = tolva::Rect(x, y - 0.2 * size, 0.5 * size * double(text.size()), size);
    o.fontName = "ABCDEF+Minion-Regular";
    o.familyName = "Minion";
    return o;
}

std::vector<tolva::TextObject> densePage()
{
    static const char* const words[] = {"the", "quarterly", "results", "of", "each", "region", "were", "above",
                                        "plan,", "and", "costs", "fell.", "hyphen-", "ated", "\xE2\x80\xA2"};
    std::vector<tolva::TextObject> objects;
    int index = 0;
    // The fixed seed gives the same page on every run, so timings stay comparable; the unsigned
    // arithmetic wraps by definition.
    unsigned state = 7;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 0x7fff;
    };
    for (double columnLeft : {56.0, 316.0}) {
        double y = 760;
        while (y > 40) {
            const bool heading = next() % 17 == 0;
            const double size = heading ? 11 : 7;
            double x = columnLeft + (next() % 9 == 0 ? 12 : 0);
            // About one line in four ends up to 119 short of the column's 240. Only a word's start
            // is tested against this edge, so the last word may run past it.
            const double right = columnLeft + 240 - double(next() % 4 == 0 ? next() % 120 : 0);
            while (x < right) {
                const std::string text = words[next() % std::size(words)];
                // Baselines within a line differ by up to 0.012, so the words of a line do not
                // share one exact y.
                tolva::TextObject o = word(text, x, y + (next() % 5) * 0.003, size, index++);
                x = o.bounds.maxX() + 0.3 * size;
                objects.push_back(o);
            }
            y -= heading ? 17 : 8.5;
        }
    }
    for (int i = 0; i < 8; ++i) {
        tolva::TextObject label = word("Figure", 590, 100 + 80 * i, 8, index++);
        // A quarter turn makes the text run upwards, so the upright box from word() is replaced by
        // one 8 wide and 24 high (six letters of 4).
        label.matrix = {0, 1, -1, 0, 590, 100.0 + 80 * i};
        label.bounds = tolva::Rect(582, 100 + 80 * i, 8, 24);
        objects.push_back(label);
    }
    return objects;
}

void BM_Blocks(benchmark::State& state)
{
    // Built outside the loop, so only the analysis is timed.
    const std::vector<tolva::TextObject> objects = densePage();
    size_t blockCount = 0;
    for (auto _ : state) {
        auto blocks = tolva::TextBlockAnalyzer::blocks(objects);
        blockCount = blocks.size();
        benchmark::DoNotOptimize(blocks);
    }
    state.counters["objects"] = double(objects.size());
    state.counters["blocks"] = double(blockCount);
}
BENCHMARK(BM_Blocks)->Unit(benchmark::kMillisecond);

}  // namespace
