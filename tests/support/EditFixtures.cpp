/*
 * Builds the PDF bytes that edit tests and benchmarks work on, by two routes. Content streams
 * spelled out by hand go through the PDF builder, which leaves the operators as written here;
 * lines that need a font embedded by PDFium are added to such a base page by withWrittenLines,
 * which opens, edits and saves it again. Filler text comes from a fixed word list by arithmetic,
 * with no random source, so a given call yields the same words on each run. writeGeneratedCorpus
 * calls the page makers and adds odd and broken cases, one file per case.
 */
#include "support/EditFixtures.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fpdf_edit.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "engine/FontService.h"
#include "engine/PageEdit.h"
#include "pdfium/EngineLock.h"
#include "support/PdfBuilder.h"
#include "support/TestFiles.h"

namespace tolva::test {
namespace {

// Words for generated paragraphs.
const char* const kWords[] = {
    "engine", "paragraph", "layout", "the", "of", "and", "text", "page", "a", "font", "line", "with",
    "report", "quarterly", "results", "show", "growth", "in", "every", "region", "while", "costs", "fell",
    "slightly", "over", "period", "we", "expect", "further", "improvement", "next", "year", "because",
    "demand", "remains", "strong", "across", "markets", "customers", "value", "service", "quality",
};

// Lines of about `width` characters from the word list, starting at word `seed`.
std::vector<std::string> wrappedWords(size_t seed, size_t lineCount, size_t width)
{
    std::vector<std::string> lines;
    std::string line;
    size_t i = seed;
    while (lines.size() < lineCount) {
        // The step of 5 shares no factor with the 42 words, so every word comes up once before one
        // repeats. Seed 0 gives indexes 3, 8, 13, 18: "the a quarterly every".
        const std::string word = kWords[(i * 5 + 3) % std::size(kWords)];
        ++i;
        // The 1 counts the joining space. A word that does not fit starts the next line; once
        // lineCount lines are full, the word carried over is dropped. A word longer than width
        // still gets a line of its own.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    // Added after wrapping, so the last line can reach width + 1 characters. With lineCount 0
    // there is no line to end.
    if (!lines.empty())
        lines.back() += ".";
    return lines;
}

// Standard-font lines of text in a column: "BT ... ET" per line.
std::string columnContent(const std::string& font, double size, double x, double top, double advance,
                          const std::vector<std::string>& lines, const std::string& spacing = {})
{
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        out += "BT " + font + " " + pdfNumber(size) + " Tf " + spacing + " " + pdfNumber(x) + " " +
               pdfNumber(top - advance * double(i)) + " Td " + pdfLiteral(lines[i]) + " Tj ET\n";
    }
    return out;
}

}  // namespace

std::vector<uint8_t> withWrittenLines(const std::vector<uint8_t>& pdf, const std::vector<WrittenLine>& lines,
                                      int pageIndex)
{
    auto document = EngineDocument::open(pdf);
    {
        // Declared before the page, so the local page handle goes first and the lock is held until
        // then. Both are gone before data() saves the document.
        EngineLock lock;
        auto page = document->page(pageIndex);
        for (const WrittenLine& line : lines) {
            const auto font = FontService::shared().font(line.postScriptName, line.size);
            if (!font)
                throw std::runtime_error("font not installed: " + line.postScriptName);
            FPDF_FONT handle = document->loadFont(*font);
            if (!handle)
                throw std::runtime_error("font not loaded: " + line.postScriptName);
            FPDF_PAGEOBJECT object = FPDFPageObj_CreateTextObj(document->handle(), handle, float(line.size));
            PageEdit::setText(object, line.text);
            PageEdit::setLook(object, line.color, 0, line.matrix);
            // From here the page owns the object, so it is not destroyed here.
            FPDFPage_InsertObject(page->handle(), object);
        }
        // Inserted objects live only in the loaded page until this writes them into its content
        // stream; without it the saved file would lack the new lines.
        if (!FPDFPage_GenerateContent(page->handle()))
            throw std::runtime_error("content not written");
    }
    return document->data();
}

std::vector<uint8_t> paragraphPage()
{
    PdfBuilder b;
    const std::string embedded = addEmbeddedTrueTypeFont(b, "Liberation Sans:style=Regular", "ABCDEF+LiberationSans");
    const std::string resources = "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica"
                                  " /Encoding /WinAnsiEncoding >> /F2 << /Type /Font /Subtype /Type1"
                                  " /BaseFont /Times-Roman /Encoding /WinAnsiEncoding >> /F4 " +
                                  embedded + " >> >>";
    // ET leaves Tw and Tc as they are, so the heading's spacing holds until the footer sets its
    // own. In the TJ array a number is taken off the position in thousandths of the size: at 11
    // points, -250 widens a gap by 2.75 and 120 narrows it by 1.32. The second g turns the fill
    // black again after the grey rule.
    const std::string content =
        "BT /F1 16 Tf 1.5 Tw 0.4 Tc 72 740 Td (A heading with spacing) Tj ET\n"
        "BT /F4 12 Tf 72 700 Td (The quick brown fox jumps over) Tj 0 -14 Td (the lazy dog by the river.) Tj ET\n"
        "BT /F2 11 Tf 72 640 Td [(Kerned) -250 (line) 120 (of) -300 (Times text)] TJ ET\n"
        "0.5 g 72 620 468 1 re f\n"
        "0 g BT /F2 9 Tf 2.2 Tw 0.1 Tc 72 60 Td (Page footer with wide word spacing) Tj ET\n";
    return makePdf(b, {{content, 612, 792, resources, {}, true}});
}

std::vector<uint8_t> subsetParagraphPage()
{
    const auto base = makeOnePagePdf("BT /F1 14 Tf 72 640 Td (Heading in Helvetica) Tj ET\n");
    // The lines keep WrittenLine's default size and font. Their last two matrix numbers are the
    // position, 14 points apart like the lines of paragraphPage.
    return withWrittenLines(base, {{"Subset fonts hold only", {1, 0, 0, 1, 72, 600}},
                                   {"the glyphs they show.", {1, 0, 0, 1, 72, 586}}});
}

std::vector<uint8_t> typicalPage()
{
    const auto base = makeOnePagePdf("0.6 g 72 690 468 0.8 re f\n");
    std::vector<WrittenLine> lines;
    lines.push_back({"Quarterly report of the engine", {1, 0, 0, 1, 72, 710}, 18, "LiberationSerif-Bold"});
    double baseline = 670;
    // The paragraphs get 5, 6, 7, 5 and 6 lines, 29 in all. With 13.5 per line and 12 more between
    // paragraphs the last baseline is 670 - 28 * 13.5 - 4 * 12 = 244, well clear of the footer at
    // 40. The seeds lie 11 apart, so each paragraph starts at another word.
    for (size_t p = 0; p < 5; ++p) {
        for (const std::string& text : wrappedWords(p * 11, 5 + p % 3, 88)) {
            lines.push_back({text, {1, 0, 0, 1, 72, baseline}, 11, "LiberationSerif"});
            baseline -= 13.5;
        }
        baseline -= 12;
    }
    lines.push_back({"Page 1 of 1", {1, 0, 0, 1, 290, 40}, 9, "LiberationSans"});
    return withWrittenLines(base, lines);
}

void writeGeneratedCorpus(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    writeFile(folder / "paragraph.pdf", paragraphPage());
    writeFile(folder / "subset.pdf", subsetParagraphPage());
    writeFile(folder / "typical.pdf", typicalPage());

    // Rotated and upright text side by side.
    writeFile(folder / "rotated.pdf",
              makeOnePagePdf("BT /F1 12 Tf 0 1 -1 0 300 200 Tm (Rotated text going up) Tj ET\n"
                             "BT /F2 12 Tf 0.7071 0.7071 -0.7071 0.7071 100 300 Tm (Tilted by 45 degrees) Tj ET\n"
                             "BT /F2 12 Tf 72 700 Td (Upright text beside them) Tj ET\n"));

    // Three pages: two columns, a referenced font that is neither embedded nor standard, a crop
    // box away from the origin and a page turned by /Rotate, then a page without text.
    const std::string arial = "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica"
                              " /Encoding /WinAnsiEncoding >> /F2 << /Type /Font /Subtype /Type1 /BaseFont"
                              " /Times-Roman /Encoding /WinAnsiEncoding >> /F5 << /Type /Font /Subtype"
                              " /TrueType /BaseFont /ArialMT /Encoding /WinAnsiEncoding >> >> >>";
    // The column with 0.5 Tw comes last, because the spacing would otherwise carry over into the
    // other one. Both run from 720 down to 636.
    const std::string columns = columnContent("/F1", 10, 72, 720, 12, wrappedWords(1, 8, 40)) +
                                columnContent("/F2", 10, 320, 720, 12, wrappedWords(5, 8, 40), "0.5 Tw");
    writeFile(folder / "columns.pdf",
              makePdf({{columns, 612, 792, {}, {}},
                       {"0 0 0.6 rg " + columnContent("/F5", 11, 90, 700, 13, wrappedWords(9, 4, 60)), 612, 792,
                        arial, "/CropBox [36 36 576 756]"},
                       {columnContent("/F2", 12, 72, 500, 15, wrappedWords(3, 3, 50)), 612, 792, {}, "/Rotate 90"},
                       {"0.2 0.4 0.8 rg 100 100 200 200 re f\n", 612, 792, {}, {}}}));

    // Text that is hard to edit: a Type 3 font, a singular text matrix, a zero size, a huge size,
    // horizontal scaling and rise, mirrored text, clipping text, and a page of many short lines.
    std::string manyLines;
    // The last baseline is 760 - 11.5 * 59 = 81.5, so all 60 lines stay on the page.
    for (int i = 0; i < 60; ++i)
        manyLines += "BT /F1 9 Tf 72 " + pdfNumber(760 - 11.5 * i) + " Td (Line " + std::to_string(i) + " of many) Tj ET\n";
    PdfBuilder hard;
    // A Type 3 glyph is itself a content stream; d1 gives its advance and box before anything is
    // painted. The stream belongs to this builder, so makePdf below must get the same one for the
    // object number to resolve.
    const int square = hard.addStream("", "750 0 0 0 750 750 d1 0 0 750 750 re f");
    // Code 97, the letter a, maps to the square. FontMatrix scales by 0.001, so at 24 points the
    // square is 18 wide and the advance of 800 is 19.2, which leaves gaps of 1.2.
    const std::string type3 =
        "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
        " /T3 << /Type /Font /Subtype /Type3 /FontBBox [0 0 750 750] /FontMatrix [0.001 0 0 0.001 0 0]"
        " /CharProcs << /square " + std::to_string(square) + " 0 R >> /Encoding << /Type /Encoding"
        " /Differences [97 /square] >> /FirstChar 97 /LastChar 97 /Widths [800] >> >> >>";
    // One entry per page. An all-zero matrix has no inverse, so positions cannot be mapped back
    // through it. Tz and Ts outlast ET, so the mirrored line is condensed and raised too. Mode 7
    // adds the glyphs to the clipping path, and the blue rectangle painted after them shows only
    // inside their shapes.
    const std::string pageTexts[] = {
        "BT /T3 24 Tf 72 700 Td (aaa) Tj ET BT /F1 12 Tf 72 650 Td (Beside a Type 3 font) Tj ET",
        "BT /F1 12 Tf 0 0 0 0 72 700 Tm (Singular) Tj ET BT /F1 0 Tf 72 650 Td (Zero size) Tj ET"
        " BT /F1 12 Tf 72 600 Td (Ordinary) Tj ET",
        "BT /F1 900 Tf 10 100 Td (Huge) Tj ET",
        "BT /F1 12 Tf 50 Tz 3 Ts 72 700 Td (Condensed and raised) Tj ET BT /F1 12 Tf -1 0 0 1 400 600 Tm"
        " (Mirrored) Tj ET BT /F1 14 Tf 7 Tr 72 500 Td (Clipping text) Tj ET 0 0 1 rg 72 480 200 40 re f",
        manyLines,
    };
    std::vector<PageSpec> hardPages;
    // All five pages share these resources, which hold just /F1 and /T3; a page text using another
    // font name would find none.
    for (const std::string& text : pageTexts)
        hardPages.push_back({text, 612, 792, type3, {}});
    writeFile(folder / "hard.pdf", makePdf(hard, hardPages));

    // What the engine rightly refuses.
    writeFile(folder / "not-a-pdf.pdf", bytesOf("This is not a PDF file at all.\n"));
    if (haveTool("qpdf")) {
        const auto plain = folder / "plain.tmp";
        // qpdf reads its input from a file, so the plain copy exists only for the length of the
        // call. Without qpdf the folder simply has no locked.pdf.
        writeFile(plain, paragraphPage());
        runProcess({"qpdf", "--encrypt", "letmein", "owner", "256", "--", plain.string(),
                    (folder / "locked.pdf").string()});
        std::filesystem::remove(plain);
    }
}

std::vector<uint8_t> densePage(int objectCount)
{
    // Three columns of justified-looking lines, one object per word as office suites write them.
    constexpr int kColumns = 3;
    constexpr int kWordsPerLine = 9;
    // Rounds up to whole lines of 27 words across the three columns: 100 objects need 4 lines. The
    // floor of 1 keeps the division below from meeting zero when objectCount is 0.
    const int lines = std::max(1, (objectCount + kColumns * kWordsPerLine - 1) / (kColumns * kWordsPerLine));
    // Lines close up once 60 no longer fit in 720 points: 5400 objects make 200 lines, 3.6 apart,
    // in size 2.88.
    const double advance = std::min(12.0, 720.0 / double(lines));
    const double size = 0.8 * advance;
    std::string content;
    int written = 0;
    // Columns fill one after another and every loop stops at objectCount, so the count is exact
    // and the shortfall lands at the end: 100 objects split into 36, 36 and 28.
    for (int column = 0; column < kColumns && written < objectCount; ++column) {
        const double left = 40 + 180 * column;
        for (int line = 0; line < lines && written < objectCount; ++line) {
            double x = left;
            for (int w = 0; w < kWordsPerLine && written < objectCount; ++w, ++written) {
                // 7 divides the 42 words, so written * 7 alone would reach only six of them;
                // adding the line number shifts the choice from line to line.
                const std::string word = kWords[size_t(written * 7 + line) % std::size(kWords)];
                content += "BT /F2 " + pdfNumber(size) + " Tf " + pdfNumber(x) + " " +
                           pdfNumber(760 - advance * line) + " Td " + pdfLiteral(word) + " Tj ET\n";
                // An estimate of 0.45 of the size per character, space included, not a measured
                // width. At size 9.6 a five-letter word moves x by 25.92.
                x += 0.45 * size * double(word.size() + 1);
            }
        }
    }
    return makePdf({{content, 612, 792, {}, {}, true}});
}

std::vector<uint8_t> longDocument(int pageCount)
{
    // One font object for all pages, its file compressed, as real documents have it.
    PdfBuilder b;
    const int helvetica = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const std::string serif = addEmbeddedTrueTypeFont(b, "Liberation Serif:style=Regular", "LiberationSerif", true);
    const std::string resources = "<< /Font << /F1 " + ref(helvetica) + " /F2 " + serif + " >> >>";
    std::vector<PageSpec> pages;
    // pageCount must not be negative, as the cast would turn it into a huge size.
    pages.reserve(size_t(pageCount));
    for (int p = 0; p < pageCount; ++p) {
        std::string content = "BT /F1 16 Tf 72 740 Td (Chapter " + std::to_string(p + 1) + ") Tj ET\n";
        // The seed moves on by 7 a page and the list has 42 words, so the body text repeats every
        // six pages: page 7 reads like page 1 apart from its chapter number. The 48 baselines run
        // from 710 down to 75.5.
        std::vector<std::string> lines = wrappedWords(size_t(p) * 7, 48, 90);
        for (size_t i = 0; i < lines.size(); i += 6)
            lines[i][0] = char(std::toupper(static_cast<unsigned char>(lines[i][0])));  // a sentence starts
        content += columnContent("/F2", 11, 72, 710, 13.5, lines);
        pages.push_back({content, 612, 792, resources, {}, true});
    }
    return makePdf(b, pages);
}

}  // namespace tolva::test
