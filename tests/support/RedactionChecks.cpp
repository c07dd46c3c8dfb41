/*
 * Measures what a redaction should remove and what it should leave. wordMarks() and
 * everyWordMark() turn text into rectangles to redact; pageGlyphs(), withoutWords() and
 * largestGlyphDrift() compare the remaining characters and their positions before and after;
 * traceOf() searches a file for a text through several independent readings. The functions that
 * use PDFium's text page open the document and page first, then take the engine lock, then load
 * the text page, so the text page is closed while the lock is held and the page still exists.
 */
#include "support/RedactionChecks.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>

#include <fpdf_edit.h>
#include <fpdf_text.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/Unicode.h"
#include "engine/Utf.h"
#include "pdfium/EngineLock.h"
#include "pdfium/PDFiumText.h"
#include "support/TestFiles.h"

namespace tolva::test {
namespace {

// Owns a PDFium text page for one scope. The FPDF_PAGE it was loaded from has to outlive it.
struct TextPage {
    explicit TextPage(FPDF_PAGE page) : handle(FPDFText_LoadPage(page)) {}
    ~TextPage()
    {
        if (handle)
            FPDFText_ClosePage(handle);
    }
    FPDF_TEXTPAGE handle;
};

std::string hex(const std::string& text, bool upper)
{
    static const char* digits[] = {"0123456789abcdef", "0123456789ABCDEF"};
    std::string out;
    // The unsigned type matters: a byte above 127 in a signed char would give a negative index.
    // "J" (0x4A) gives "4a" or "4A".
    for (unsigned char c : text) {
        out += digits[upper][c >> 4];
        out += digits[upper][c & 15];
    }
    return out;
}

// The bytes of a file as qpdf reads them back out: every stream decoded, no object streams. Empty
// when qpdf is not at hand or cannot read the file.
std::string qpdfReading(const std::vector<uint8_t>& pdf)
{
    if (!haveTool("qpdf"))
        return {};
    TempDir dir;
    writeFile(dir / "in.pdf", pdf);
    // --qdf writes the streams uncompressed, and disabling object streams puts every object in
    // plain view, so a simple byte search can reach them.
    const ProcessResult result =
        runProcess({"qpdf", "--qdf", "--object-streams=disable", (dir / "in.pdf").string(), (dir / "out.pdf").string()});
    // 3: warnings qpdf worked around; the file it wrote is read all the same.
    if ((result.exitCode != 0 && result.exitCode != 3) || !std::filesystem::exists(dir / "out.pdf"))
        return {};
    const std::vector<uint8_t> out = readFile(dir / "out.pdf");
    return std::string(out.begin(), out.end());
}

// The strings of every text block (BT ... ET) of decoded content, literal and hex, each block's
// strings joined: a word kerned apart in a TJ array reads whole again.
std::string textBlockStrings(const std::string& content)
{
    // "[(se) -20 (cret)] TJ" yields "secret": the kerning number lies outside the parentheses and
    // is passed over.
    std::string joined;
    size_t pos = 0;
    while ((pos = content.find("BT", pos)) != std::string::npos) {
        const size_t end = content.find("ET", pos + 2);
        if (end == std::string::npos)
            break;
        for (size_t k = pos + 2; k < end; ++k) {
            if (content[k] == '(') {
                // Balanced parentheses may stand unescaped inside a literal string, so only the
                // one that brings the depth to 0 ends it: "(a(b)c)" gives "a(b)c".
                int depth = 1;
                for (++k; k < end && depth > 0; ++k) {
                    const char c = content[k];
                    if (c == '\\' && k + 1 < end) {
                        const char e = content[++k];
                        // An octal escape has one to three digits: "\101" is 1 * 64 + 0 * 8 + 1 =
                        // 65, "A".
                        if (e >= '0' && e <= '7') {
                            int value = e - '0';
                            for (int d = 0; d < 2 && k + 1 < end && content[k + 1] >= '0' && content[k + 1] <= '7'; ++d)
                                value = value * 8 + (content[++k] - '0');
                            joined += char(value);
                        } else {
                            joined += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
                        }
                        // Skips the depth count, so an escaped parenthesis neither opens nor
                        // closes anything.
                        continue;
                    }
                    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
                    if (depth > 0)
                        joined += c;
                }
                // The inner loop stopped one past the closing parenthesis; stepping back lets the
                // outer loop's ++k land on that character instead of skipping it.
                --k;
            } else if (content[k] == '<' && k + 1 < end && content[k + 1] != '<') {
                std::string digits;
                for (++k; k < end && content[k] != '>'; ++k) {
                    if (std::isxdigit(static_cast<unsigned char>(content[k])))
                        digits += content[k];
                }
                // PDF reads a missing last digit as 0, so "<4A4>" is the bytes 4A 40.
                if (digits.size() % 2)
                    digits += '0';
                for (size_t d = 0; d < digits.size(); d += 2)
                    joined += char(std::stoi(digits.substr(d, 2), nullptr, 16));
            } else if (content[k] == '<') {
                // Steps over the second "<", which would otherwise be taken for the start of a hex
                // string.
                ++k;  // a dictionary of marked-content properties
            }
        }
        // The line break keeps the end of one block and the start of the next from forming a match
        // together.
        joined += '\n';
        pos = end + 2;
    }
    return joined;
}

}  // namespace

// Finds every exact, case-sensitive occurrence, also inside longer words, and gives one rectangle
// for each; none when the word is absent. `word` must not be empty, because the search advances by
// its length. `pdf` has to open and hold the page.
std::vector<Rect> wordMarks(const std::vector<uint8_t>& pdf, const std::string& word, int pageIndex)
{
    const auto document = EngineDocument::open(pdf);
    const auto page = document->page(pageIndex);
    EngineLock lock;
    TextPage textPage(page->handle());
    // The page's characters as scalars, each with the boxes of the text page's characters it was
    // read from (two for a character the text page gives as UTF-16 halves).
    std::u32string text;
    // Runs parallel to `text`: a match at index i covers the boxes from i on.
    std::vector<Rect> boxes;
    const int count = FPDFText_CountChars(textPage.handle);
    for (int c = 0; c < count; ++c) {
        char32_t u = FPDFText_GetUnicode(textPage.handle, c);
        double left = 0, right = 0, bottom = 0, top = 0;
        FPDFText_GetCharBox(textPage.handle, c, &left, &right, &bottom, &top);
        Rect box = Rect::fromEdges(left, bottom, right, top);
        if (u >= 0xD800 && u <= 0xDBFF && c + 1 < count) {
            const char32_t low = FPDFText_GetUnicode(textPage.handle, c + 1);
            FPDFText_GetCharBox(textPage.handle, c + 1, &left, &right, &bottom, &top);
            box = box.united(Rect::fromEdges(left, bottom, right, top));
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra ++c then passes
            // over the low half, already used.
            u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
            ++c;
        }
        text.push_back(u);
        boxes.push_back(box);
    }
    std::vector<Rect> marks;
    const std::u32string needle = utf32FromUtf8(word);
    for (size_t at = text.find(needle); at != std::u32string::npos; at = text.find(needle, at + needle.size())) {
        Rect box = Rect::null();
        for (size_t c = at; c < at + needle.size(); ++c)
            box = box.united(boxes[c]);
        // Negative insets widen the box, by 0.5 at the sides and 1 above and below, so that the
        // mark reaches past the characters' own edges.
        marks.push_back(box.insetBy(-0.5, -1));
    }
    return marks;
}

std::vector<Rect> everyWordMark(const std::vector<uint8_t>& pdf, int pageIndex)
{
    const auto document = EngineDocument::open(pdf);
    const auto page = document->page(pageIndex);
    EngineLock lock;
    TextPage textPage(page->handle());
    std::vector<Rect> marks;
    Rect word = Rect::null();
    const int count = FPDFText_CountChars(textPage.handle);
    // Runs one step past the last character and treats that step as a space, so a word that ends
    // the page is still closed and marked.
    for (int c = 0; c <= count; ++c) {
        const char32_t u = c < count ? char32_t(FPDFText_GetUnicode(textPage.handle, c)) : U' ';
        // A line-end hyphen separates like white space, so a word broken across lines gives one
        // mark per line, not a box spanning both.
        if (Unicode::isWhiteSpace(u) || u == char32_t(PDFiumText::kLineEndHyphen)) {
            // Stays null through a run of separators, so several spaces in a row add no empty
            // marks.
            if (!word.isNull())
                marks.push_back(word.insetBy(-0.5, -1));
            word = Rect::null();
            continue;
        }
        double left = 0, right = 0, bottom = 0, top = 0;
        FPDFText_GetCharBox(textPage.handle, c, &left, &right, &bottom, &top);
        word = word.united(Rect::fromEdges(left, bottom, right, top));
    }
    return marks;
}

std::vector<PageGlyph> pageGlyphs(const std::vector<uint8_t>& pdf, int pageIndex)
{
    const auto document = EngineDocument::open(pdf);
    const auto page = document->page(pageIndex);
    EngineLock lock;
    TextPage textPage(page->handle());
    std::vector<PageGlyph> glyphs;
    const int count = FPDFText_CountChars(textPage.handle);
    for (int c = 0; c < count; ++c) {
        // Generated characters are spaces and line breaks PDFium infers from the layout. The page
        // does not draw them, and they could come and go when neighbouring text is removed.
        if (FPDFText_IsGenerated(textPage.handle, c) != 0)
            continue;
        double x = 0, y = 0;
        FPDFText_GetCharOrigin(textPage.handle, c, &x, &y);
        glyphs.push_back({char32_t(FPDFText_GetUnicode(textPage.handle, c)), {x, y}});
    }
    return glyphs;
}

std::vector<PageGlyph> withoutWords(const std::vector<PageGlyph>& glyphs, const std::vector<std::string>& words)
{
    // Each entry of `words` takes out only its first occurrence in what the earlier entries left,
    // so a word to be removed twice has to be listed twice. A word that is not found changes
    // nothing.
    std::vector<PageGlyph> out = glyphs;
    for (const std::string& word : words) {
        const std::u32string needle = utf32FromUtf8(word);
        // Written as a sum because out.size() - needle.size() would wrap around for a needle
        // longer than the list.
        for (size_t at = 0; at + needle.size() <= out.size(); ++at) {
            bool isMatch = true;
            for (size_t k = 0; k < needle.size() && isMatch; ++k)
                isMatch = out[at + k].character == needle[k];
            if (isMatch) {
                out.erase(out.begin() + long(at), out.begin() + long(at + needle.size()));
                break;
            }
        }
    }
    return out;
}

double largestGlyphDrift(const std::vector<PageGlyph>& allBefore, const std::vector<PageGlyph>& allAfter)
{
    // White space is dropped on both sides, so a space gained or lost does not shift the pairing
    // below.
    const auto visible = [](const std::vector<PageGlyph>& glyphs) {
        std::vector<PageGlyph> out;
        for (const PageGlyph& g : glyphs) {
            if (!Unicode::isWhiteSpace(g.character))
                out.push_back(g);
        }
        return out;
    };
    const std::vector<PageGlyph> before = visible(allBefore), after = visible(allAfter);
    // Glyphs are paired by position in the list. A different count or character means the text
    // itself changed, which infinity reports as beyond any tolerance.
    if (before.size() != after.size())
        return std::numeric_limits<double>::infinity();
    double worst = 0;
    for (size_t k = 0; k < before.size(); ++k) {
        if (before[k].character != after[k].character)
            return std::numeric_limits<double>::infinity();
        // The distance between the origins: a glyph moved by 3 across and 4 up has drifted 5. Two
        // lists without visible glyphs give 0.
        worst = std::max(worst, std::hypot(before[k].origin.x - after[k].origin.x, before[k].origin.y - after[k].origin.y));
    }
    return worst;
}

// Names the first place where `text` is found, or returns an empty string when no reading shows
// it. `text` must not be empty, since an empty string is found everywhere.
std::string traceOf(const std::vector<uint8_t>& pdf, const std::string& text)
{
    const std::string inflated = inflatedPdfText(pdf);
    if (inflated.find(text) != std::string::npos)
        return "the bytes hold it";
    // A string in a PDF may be written as hex digits of either case, so both spellings are
    // searched.
    if (inflated.find(hex(text, false)) != std::string::npos || inflated.find(hex(text, true)) != std::string::npos)
        return "the bytes hold it as hex";
    // An independent reader of the file: qpdf decodes every stream with every filter it knows.
    const std::string decoded = qpdfReading(pdf);
    if (decoded.find(text) != std::string::npos)
        return "qpdf's reading holds it";
    if (decoded.find(hex(text, false)) != std::string::npos || decoded.find(hex(text, true)) != std::string::npos)
        return "qpdf's reading holds it as hex";
    // Catches a word split by kerning, which the plain searches above miss because its pieces are
    // not adjacent in the bytes.
    if (textBlockStrings(decoded).find(text) != std::string::npos)
        return "the strings of a text block hold it";
    {
        const auto document = EngineDocument::open(pdf);
        for (int p = 0; p < document->pageCount(); ++p) {
            for (const TextObject& object : document->page(p)->textObjects()) {
                // Asks the engine's own text objects, page by page; the message counts pages from
                // 1.
                if (object.text.find(text) != std::string::npos)
                    return "a text object on page " + std::to_string(p + 1) + " holds it";
            }
        }
    }
    if (pdftotextOf(pdf).find(text) != std::string::npos)
        return "pdftotext reads it";
    return {};
}

std::string pdftotextOf(const std::vector<uint8_t>& pdf)
{
    TempDir dir;
    writeFile(dir / "file.pdf", pdf);
    // -layout keeps words that share a line on the page together on one line, and "-" sends the
    // text to standard output instead of a file.
    return runProcess({"pdftotext", "-layout", (dir / "file.pdf").string(), "-"}).output;
}

}  // namespace tolva::test
