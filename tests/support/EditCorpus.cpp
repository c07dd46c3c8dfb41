#include "support/EditCorpus.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <unistd.h>

#include <fpdf_edit.h>
#include <fpdf_text.h>

#include "engine/EngineDocument.h"
#include "engine/EngineError.h"
#include "engine/EnginePage.h"
#include "engine/ParagraphEdits.h"
#include "engine/TextBlockAnalyzer.h"
#include "engine/Utf.h"
#include "pdfium/EngineLock.h"
#include "support/TestFiles.h"

namespace tolva::test {
namespace {

const std::string kSentence = "Tolvaquix wrote this sentence.";

// How far anything outside the edited paragraph may move.
constexpr double kKeptInPlace = 0.02;
// How far a glyph's ink may reach past its column (an italic's overhang): this share of its
// paragraph's size, at least a point.
constexpr double kColumnSlackShare = 0.15;

// PDFium's CHECK raises SIGTRAP; the others are the usual crashes.
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP};

// What the crash handler reports: the file and page being edited.
char crashContext[1024] = "";

void reportCrash(int signal)
{
    const char prefix[] = "\nEdit corpus: crashed while editing ";
    [[maybe_unused]] auto a = write(STDERR_FILENO, prefix, sizeof prefix - 1);
    [[maybe_unused]] auto b = write(STDERR_FILENO, crashContext, strnlen(crashContext, sizeof crashContext));
    [[maybe_unused]] auto c = write(STDERR_FILENO, "\n", 1);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// One drawn character of a page.
struct Glyph {
    char32_t unicode = 0;
    Point origin;
    Rect box;               // its ink
    std::string font;
    int objectIndex = -1;   // its text object among the page's objects; -1 inside a form
};

// One object of a page that is not text: a path, a picture, a form or a shading.
struct Drawn {
    int type = 0;
    Rect bounds;
};

// What the checks read of a page.
struct PageState {
    std::vector<Glyph> glyphs;
    std::vector<Drawn> drawn;
    Rect visibleBox;
};

PageState stateOf(EnginePage& page)
{
    EngineLock lock;
    PageState state;
    state.visibleBox = page.visibleBox();
    std::map<FPDF_PAGEOBJECT, int> indexOf;
    const int count = FPDFPage_CountObjects(page.handle());
    for (int i = 0; i < count; ++i) {
        FPDF_PAGEOBJECT object = FPDFPage_GetObject(page.handle(), i);
        if (!object)
            continue;
        const int type = FPDFPageObj_GetType(object);
        if (type == FPDF_PAGEOBJ_TEXT) {
            indexOf.emplace(object, i);
            continue;
        }
        float left = 0, bottom = 0, right = 0, top = 0;
        if (FPDFPageObj_GetBounds(object, &left, &bottom, &right, &top))
            state.drawn.push_back({type, Rect(left, bottom, right - left, top - bottom)});
    }
    FPDF_TEXTPAGE textPage = FPDFText_LoadPage(page.handle());
    if (!textPage)
        return state;
    std::map<FPDF_PAGEOBJECT, std::string> fontOf;
    const int chars = FPDFText_CountChars(textPage);
    for (int c = 0; c < chars; ++c) {
        const char32_t u = FPDFText_GetUnicode(textPage, c);
        FPDF_PAGEOBJECT object = FPDFText_GetTextObject(textPage, c);
        if (FPDFText_IsGenerated(textPage, c) != 0 || !object || u == U' ' || u == 0xA0)
            continue;
        auto font = fontOf.find(object);
        if (font == fontOf.end())
            font = fontOf.emplace(object, EnginePage::fontBaseName(FPDFTextObj_GetFont(object))).first;
        Glyph g;
        // The text page marks a hyphen it takes as ending a line with U+0002; what it takes so
        // depends on the text around it, not on the glyph.
        g.unicode = u == 0x02 ? U'-' : u;
        FPDFText_GetCharOrigin(textPage, c, &g.origin.x, &g.origin.y);
        double left = 0, right = 0, bottom = 0, top = 0;
        if (FPDFText_GetCharBox(textPage, c, &left, &right, &bottom, &top))
            g.box = Rect(left, bottom, right - left, top - bottom);
        g.font = TextObject::removingSubsetPrefix(font->second);
        if (const auto it = indexOf.find(object); it != indexOf.end())
            g.objectIndex = it->second;
        state.glyphs.push_back(std::move(g));
    }
    FPDFText_ClosePage(textPage);
    return state;
}

std::string described(const Glyph& g)
{
    std::string character;
    if (g.unicode < 0x20) {
        char code[8];
        std::snprintf(code, sizeof code, "U+%04X", unsigned(g.unicode));
        character = code;
    } else {
        appendUtf8(character, g.unicode);
    }
    return "'" + character + "' at (" + std::to_string(g.origin.x) + ", " + std::to_string(g.origin.y) + ") in " +
           g.font;
}

// Matches each glyph of `before` to a glyph of `after` of the same character and font within
// `tolerance`, each glyph of `after` used once. The glyphs of `before` without a match; `used`
// marks the glyphs of `after` that were matched.
std::vector<const Glyph*> unmatchedGlyphs(const std::vector<const Glyph*>& before, const std::vector<Glyph>& after,
                                          double tolerance, std::vector<bool>& used)
{
    used.assign(after.size(), false);
    std::vector<const Glyph*> missing;
    for (const Glyph* g : before) {
        size_t best = after.size();
        double bestDistance = tolerance;
        for (size_t i = 0; i < after.size(); ++i) {
            if (used[i] || after[i].unicode != g->unicode || after[i].font != g->font)
                continue;
            const double d = std::hypot(after[i].origin.x - g->origin.x, after[i].origin.y - g->origin.y);
            if (d <= bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        if (best < after.size())
            used[best] = true;
        else
            missing.push_back(g);
    }
    return missing;
}

std::string firstFew(const std::vector<const Glyph*>& glyphs)
{
    std::string out;
    for (size_t i = 0; i < std::min<size_t>(glyphs.size(), 3); ++i)
        out += (i ? "; " : "") + described(*glyphs[i]);
    return out;
}

// The text page keeps one of two like glyphs drawn over each other (as it takes them for a fake
// bold): where a paragraph that grows over the text under it (as it may) draws a glyph over a like
// one, the text page no longer reads the one under it, though it is drawn where it was. Such a
// glyph has a like glyph of the edit within this distance.
constexpr double kDrawnOver = 1.0;

// Whether the glyph at `origin` of `before` (the glyphs outside the paragraph) has a like glyph of
// `after` over it that no glyph of `before` kept its place as.
bool drawnOver(Point origin, const std::vector<Glyph>& before, const std::vector<Glyph>& after,
               const std::vector<bool>& kept)
{
    const auto g = std::ranges::find_if(before, [&](const Glyph& b) {
        return std::hypot(b.origin.x - origin.x, b.origin.y - origin.y) <= kKeptInPlace;
    });
    if (g == before.end())
        return false;
    for (size_t i = 0; i < after.size(); ++i) {
        if (!kept[i] && after[i].unicode == g->unicode && after[i].font == g->font &&
            std::hypot(after[i].origin.x - origin.x, after[i].origin.y - origin.y) <= kDrawnOver)
            return true;
    }
    return false;
}

// The objects of `before` (the paragraph's left out) whose characters are not all within 0.02
// points of an object of `after` with as many characters, but for characters that `hidden` says a
// like glyph was drawn over.
int objectsMoved(const OriginSnapshot& before, const std::set<int>& leftOut, const OriginSnapshot& after,
                 const std::function<bool(Point)>& hidden = {})
{
    int moved = 0;
    for (const ObjectOrigins& b : before) {
        if (leftOut.contains(b.objectIndex) || b.origins.empty())
            continue;
        const bool found = std::ranges::any_of(after, [&](const ObjectOrigins& a) {
            if (a.origins.size() > b.origins.size() || (a.origins.size() < b.origins.size() && !hidden))
                return false;
            size_t k = 0;
            for (const Point& o : b.origins) {
                if (k < a.origins.size() && std::hypot(a.origins[k].x - o.x, a.origins[k].y - o.y) <= kKeptInPlace)
                    ++k;
                else if (!hidden || !hidden(o))
                    return false;
            }
            return k == a.origins.size();
        });
        moved += found ? 0 : 1;
    }
    return moved;
}

// Whether a path is a rule drawn under, through or over the words of one of the paragraph's lines
// (an underline, a strike-through): thin, within the line's width, between its descent and its
// cap height. Such rules may move and go with the words.
bool isRuleOfParagraph(const Drawn& d, const TextBlock& block)
{
    if (d.type != FPDF_PAGEOBJ_PATH)
        return false;
    return std::ranges::any_of(block.lines, [&](const TextLine& line) {
        const double size = std::max(line.size, 1.0);
        return d.bounds.height() <= std::max(2.0, 0.2 * size) && d.bounds.minX() >= line.frame.minX() - 1 &&
               d.bounds.maxX() <= line.frame.maxX() + 1 && d.bounds.minY() >= line.baseline - 0.5 * size &&
               d.bounds.maxY() <= line.baseline + 0.8 * size;
    });
}

// The drawn objects of `before` (the paragraph's rules left out) without an object of the same kind
// within 0.02 points in `after`.
int drawnMoved(const std::vector<Drawn>& before, const std::vector<Drawn>& after, const TextBlock& block)
{
    std::vector<bool> used(after.size(), false);
    int moved = 0;
    for (const Drawn& b : before) {
        if (isRuleOfParagraph(b, block))
            continue;
        bool found = false;
        for (size_t i = 0; i < after.size() && !found; ++i) {
            const Rect& a = after[i].bounds;
            if (used[i] || after[i].type != b.type)
                continue;
            if (std::abs(a.minX() - b.bounds.minX()) <= kKeptInPlace && std::abs(a.maxX() - b.bounds.maxX()) <= kKeptInPlace &&
                std::abs(a.minY() - b.bounds.minY()) <= kKeptInPlace && std::abs(a.maxY() - b.bounds.maxY()) <= kKeptInPlace) {
                used[i] = true;
                found = true;
            }
        }
        moved += found ? 0 : 1;
    }
    return moved;
}

bool isHyphen(char32_t u)
{
    return u == U'-' || u == 0xAD || u == 0x2010 || u == 0x2011;
}

int hyphens(const std::vector<Glyph>& glyphs)
{
    return int(std::ranges::count_if(glyphs, [](const Glyph& g) { return isHyphen(g.unicode); }));
}

// Words broken by a hyphen followed by a space in the middle of a text ("distri- bution").
std::multiset<std::string> hyphenSpaceRemnants(const std::string& text)
{
    static const std::regex broken(R"(([A-Za-z\xC0-\xFF]{2,})[-\xAD] ([a-z]{2,}))");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), broken); it != std::sregex_iterator(); ++it)
        found.insert((*it)[0]);
    return found;
}

// The column a paragraph's glyphs must stay in, left and right. A paragraph of several lines keeps
// to its widest line; a single line may grow up to the nearest glyph or drawn object beside it
// (a table's next cell or rule), else to the page's edge.
std::pair<double, double> columnOf(const TextBlock& block, const PageState& page)
{
    double left = page.visibleBox.minX();
    double right = page.visibleBox.maxX();
    const Rect& frame = block.frame;
    const auto consider = [&](const Rect& r) {
        const double overlap = std::min(r.maxY(), frame.maxY()) - std::max(r.minY(), frame.minY());
        if (overlap <= 0.5)
            return;
        if (r.minX() >= frame.maxX() - 0.5)
            right = std::min(right, r.minX());
        else if (r.maxX() <= frame.minX() + 0.5)
            left = std::max(left, r.maxX());
    };
    const std::set<int> own = block.objectIndexes();
    for (const Glyph& g : page.glyphs) {
        if (!own.contains(g.objectIndex))
            consider(g.box);
    }
    for (const Drawn& d : page.drawn) {
        if (!isRuleOfParagraph(d, block))
            consider(d.bounds);
    }
    if (block.lines.size() >= 2) {
        // Where its lines start as set (a glyph's side bearing lies inside) and where they end.
        double widest = frame.maxX();
        double start = frame.minX();
        for (const TextObject& o : block.objects()) {
            widest = std::max(widest, o.setRight());
            start = std::min(start, o.matrix.e);
        }
        right = std::min(right, widest);
        left = std::max(left, start);
    }
    // What the paragraph covered already is its own.
    return {std::min(left, frame.minX()), std::max(right, frame.maxX())};
}

// Whether the block is drawn upright and its glyphs advance to the right: a turned paragraph, one
// in vertical writing or one mirrored by a negative font size has no column to check.
bool isUprightLeftToRight(const TextBlock& block, const std::vector<Glyph>& glyphs)
{
    if (!std::ranges::all_of(block.objects(), [](const TextObject& o) { return o.isUpright(); }))
        return false;
    const std::set<int> own = block.objectIndexes();
    const Glyph* previous = nullptr;
    for (const Glyph& g : glyphs) {
        if (!own.contains(g.objectIndex))
            continue;
        if (previous && previous->objectIndex == g.objectIndex &&
            (std::abs(previous->origin.y - g.origin.y) >= 0.01 || g.origin.x <= previous->origin.x))
            return false;
        previous = &g;
    }
    return true;
}

// Whether qpdf --check passes a file (warnings it could work around, which many real files give,
// included); true when there is no qpdf. A file that fails before an edit is no edit's fault.
bool passesQpdf(const std::vector<uint8_t>& pdf)
{
    if (!haveTool("qpdf"))
        return true;
    static std::map<size_t, bool> originals;  // by the bytes' hash: each original is checked once
    const size_t key = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(pdf.data()), pdf.size()));
    if (const auto it = originals.find(key); it != originals.end())
        return it->second;
    TempDir folder;
    writeFile(folder / "checked.pdf", pdf);
    const auto check = runProcess({"qpdf", "--check", (folder / "checked.pdf").string()});
    const bool passes = check.exitCode == 0 || check.exitCode == 3;
    if (originals.size() < 4096)
        originals.emplace(key, passes);
    return passes;
}

// What the checks compare against: the page before any edit.
struct Before {
    PageState state;
    OriginSnapshot origins;
    std::string text;
    CharactersByFont coverage;
    size_t objectCount = 0;
};

void checkParagraph(const std::vector<uint8_t>& bytes, int pageIndex, const TextBlock& block,
                    const std::string& where, const Before& before, EditCorpusReport& report)
{
    const std::string what = where + " paragraph \"" + block.text().substr(0, 60) + "\"";
    bool failed = false;
    const auto fail = [&](const std::string& message) {
        report.failures.push_back(what + ": " + message);
        failed = true;
    };
    const auto counted = [&](auto&& edit) {
        failed = false;
        edit();
        ++report.edits;
        report.failedEdits += failed ? 1 : 0;
    };
    const std::set<int> own = block.objectIndexes();

    // Its own runs: nothing visible changes.
    counted([&] {
        try {
            auto doc = EngineDocument::open(bytes);
            const EditOutcome outcome =
                replaceParagraph(*doc, block, pageIndex, block.runs, std::nullopt, before.coverage);
            if (outcome.lineCount != int(block.lines.size()))
                fail("its own text came back in " + std::to_string(outcome.lineCount) + " lines, not " +
                     std::to_string(block.lines.size()));
            auto reopened = EngineDocument::open(doc->data());
            const PageState after = stateOf(*reopened->page(pageIndex));
            std::vector<const Glyph*> all;
            for (const Glyph& g : before.state.glyphs)
                all.push_back(&g);
            std::vector<bool> used;
            const auto missing = unmatchedGlyphs(all, after.glyphs, 0.5, used);
            if (!missing.empty() || after.glyphs.size() != before.state.glyphs.size())
                fail("its own text moved glyphs: " + firstFew(missing) + " (" +
                     std::to_string(before.state.glyphs.size()) + " glyphs before, " +
                     std::to_string(after.glyphs.size()) + " after)");
        } catch (const EngineError& e) {
            fail("replacing with its own text failed: " + e.errorDescription());
        }
    });

    // A sentence more: nothing else moves, no word breaks open, the paragraph keeps to its column,
    // the file stays valid.
    counted([&] {
        try {
            auto doc = EngineDocument::open(bytes);
            std::vector<StyledText> runs = block.runs;
            if (runs.empty())
                runs.push_back({"", 0});
            runs.back().text += " " + kSentence;
            replaceParagraph(*doc, block, pageIndex, runs, std::nullopt, before.coverage);
            const std::vector<uint8_t> saved = doc->data();
            auto reopened = EngineDocument::open(saved);
            const auto page = reopened->page(pageIndex);
            const PageState after = stateOf(*page);

            std::vector<const Glyph*> outside;
            std::vector<Glyph> outsideGlyphs;
            for (const Glyph& g : before.state.glyphs) {
                if (!own.contains(g.objectIndex)) {
                    outside.push_back(&g);
                    outsideGlyphs.push_back(g);
                }
            }
            std::vector<bool> kept;
            std::vector<const Glyph*> displaced = unmatchedGlyphs(outside, after.glyphs, kKeptInPlace, kept);
            const auto hidden = [&](Point origin) { return drawnOver(origin, outsideGlyphs, after.glyphs, kept); };
            std::erase_if(displaced, [&](const Glyph* g) { return hidden(g->origin); });
            const int moved = objectsMoved(before.origins, own, page->characterOrigins(), hidden);
            if (moved > 0)
                fail(std::to_string(moved) + " objects outside the paragraph moved after adding a sentence");
            if (!displaced.empty())
                fail(std::to_string(displaced.size()) + " glyphs outside the paragraph moved or went: " +
                     firstFew(displaced));
            if (const int n = drawnMoved(before.state.drawn, after.drawn, block); n > 0)
                fail(std::to_string(n) + " paths, pictures or forms outside the paragraph moved or went");

            if (hyphens(after.glyphs) > hyphens(before.state.glyphs))
                fail("a hyphen that was not in the text appeared after adding a sentence");
            const std::string text = page->text();
            std::multiset<std::string> remnants = hyphenSpaceRemnants(text);
            for (const std::string& old : hyphenSpaceRemnants(before.text)) {
                if (const auto it = remnants.find(old); it != remnants.end())
                    remnants.erase(it);
            }
            if (!remnants.empty())
                fail("words broken open after adding a sentence: " + *remnants.begin());

            const auto [left, right] = columnOf(block, before.state);
            double largest = 0;
            for (const TextLine& line : block.lines)
                largest = std::max(largest, line.size);
            const double slack = std::max(1.0, kColumnSlackShare * largest);
            // A column narrower than a long word of the sentence cannot hold it: the word stands out.
            if (isUprightLeftToRight(block, before.state.glyphs) && right - std::max(left, block.frame.minX()) >= 5 * largest) {
                std::vector<const Glyph*> astray;
                for (size_t i = 0; i < after.glyphs.size(); ++i) {
                    const Rect& box = after.glyphs[i].box;
                    if (!kept[i] && box.width() > 0 &&
                        (box.minX() < left - slack || box.maxX() > right + slack))
                        astray.push_back(&after.glyphs[i]);
                }
                if (!astray.empty())
                    fail(std::to_string(astray.size()) + " glyphs outside the paragraph's column (" +
                         std::to_string(left) + " to " + std::to_string(right) + "): " + firstFew(astray));
            }
            if (passesQpdf(bytes) && !passesQpdf(saved))
                fail("qpdf --check fails after adding a sentence");
        } catch (const EngineError& e) {
            fail("adding a sentence failed: " + e.errorDescription());
        }
    });

    // Deleting: exactly the paragraph's objects go.
    counted([&] {
        try {
            auto doc = EngineDocument::open(bytes);
            deleteParagraph(*doc, block, pageIndex);
            const auto after = EngineDocument::open(doc->data())->page(pageIndex)->textObjects();
            if (after.size() + block.objects().size() != before.objectCount)
                fail("deleting left " + std::to_string(after.size()) + " of " + std::to_string(before.objectCount) +
                     " text objects");
        } catch (const EngineError& e) {
            fail("deleting failed: " + e.errorDescription());
        }
    });
}

void checkPage(const std::vector<uint8_t>& bytes, int pageIndex, const std::string& where, EditCorpusReport& report)
{
    std::vector<TextBlock> blocks;
    Before before;
    {
        auto doc = EngineDocument::open(bytes);
        std::shared_ptr<EnginePage> page;
        try {
            page = doc->page(pageIndex);
        } catch (const EngineError& e) {
            report.refused.push_back(where + ": " + e.errorDescription());
            return;
        }
        const auto objects = page->textObjects();
        before.objectCount = objects.size();
        blocks = TextBlockAnalyzer::blocks(objects);
        before.state = stateOf(*page);
        before.origins = page->characterOrigins();
        before.text = page->text();
        before.coverage = doc->charactersByFont();
    }
    ++report.pages;
    if (blocks.empty()) {
        ++report.pagesWithoutText;
        return;
    }
    for (const TextBlock& block : blocks) {
        ++report.paragraphs;
        checkParagraph(bytes, pageIndex, block, where, before, report);
    }
}

}  // namespace

EditCorpusReport runEditCorpus(const std::filesystem::path& folder, int pageLimit, bool leavesOutHostileFiles)
{
    for (int s : kCrashSignals)
        std::signal(s, reportCrash);
    EditCorpusReport report;
    for (const auto& file : pdfFilesIn(folder)) {
        const std::string name = std::filesystem::relative(file, folder).string();
        const std::string fileName = file.filename().string();
        if (leavesOutHostileFiles && (fileName.starts_with("bug_") || fileName.find("fuzz") != std::string::npos))
            continue;
        std::snprintf(crashContext, sizeof crashContext, "%s", name.c_str());
        const auto bytes = readFile(file);
        int pages = 0;
        try {
            pages = EngineDocument::open(bytes)->pageCount();
        } catch (const EngineError& e) {
            report.refused.push_back(name + ": " + e.errorDescription());
            continue;
        }
        for (int i = 0; i < std::min(pages, pageLimit); ++i) {
            const std::string where = name + " page " + std::to_string(i + 1);
            std::snprintf(crashContext, sizeof crashContext, "%s", where.c_str());
            checkPage(bytes, i, where, report);
        }
    }
    for (int s : kCrashSignals)
        std::signal(s, SIG_DFL);
    return report;
}

}  // namespace tolva::test
