/*
 * Tests text recognition from the rendered page to the finished text layer, first with a
 * recogniser of fixed answers and then with Tesseract itself. The fixed answers make exact checks
 * possible: how observations become lines in page points, which pages count as scans, and how a
 * batch reports progress, stops and fails. The choice of languages and the geometry of Tesseract's
 * lines are tested on plain values. The last two tests read real scans and look for the sentence
 * through the engine, Tolva's own search and pdftotext, and are skipped where Tesseract's language
 * data is not installed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include <QByteArray>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "pdf/PDFDocument.h"
#include "support/PdfBuilder.h"
#include "support/PdfTestHelpers.h"
#include "support/ScanFixtures.h"
#include "support/TestFiles.h"
#include "tools/OCRService.h"
#include "tools/RecognitionLanguages.h"
#include "tools/TesseractRecognizer.h"

namespace tolva {
namespace {

// A recogniser that answers with fixed observations, or fails.
class FakeRecognizer final : public TextRecognizer {
public:
    explicit FakeRecognizer(std::vector<LineObservation> lines = {}, bool fails = false)
        : lines_(std::move(lines)), fails_(fails)
    {
    }
    std::vector<LineObservation> recognize(const PixelImage& gray, double pixelsPerInch) override
    {
        // Counted before the failure is thrown, so a failing call is counted as well.
        ++calls;
        lastPixelsPerInch = pixelsPerInch;
        if (fails_)
            throw RecognitionError("The recogniser gave up.");
        return lines_;
    }
    // One recogniser is shared by all workers of a batch, so what recognize() writes has to be
    // atomic. The lines and the failure flag are set only in the constructor and are just read
    // afterwards.
    std::atomic<int> calls = 0;
    std::atomic<double> lastPixelsPerInch = 0;

private:
    std::vector<LineObservation> lines_;
    bool fails_;
};

std::string pdftotext(std::span<const uint8_t> pdf)
{
    test::TempDir dir;
    test::writeFile(dir / "in.pdf", pdf);
    // The "-" sends the text to standard output. The exit status is not looked at, so a failed run
    // shows only as missing text; callers ask haveTool() first.
    return test::runProcess({"pdftotext", (dir / "in.pdf").string(), "-"}).output;
}

// Turns each run of white space into one space, so that a sentence pdftotext breaks over two lines
// is still found. Leading space is dropped but one trailing space may stay: " a \n\n b\f" becomes
// "a b ".
std::string normalisedSpaces(const std::string& text)
{
    std::string out;
    for (char c : text) {
        const bool isSpace = c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r';
        if (isSpace && (out.empty() || out.back() == ' '))
            continue;
        out += isSpace ? ' ' : c;
    }
    return out;
}

std::vector<uint8_t> bytesOf(const std::string& s)
{
    return {s.begin(), s.end()};
}

TEST(OCRService, ObservationsBecomePageLines)
{
    const auto doc = EngineDocument::open(test::makeOnePagePdf("", 600, 800));
    const auto image = renderForRecognition(*doc->page(0), 300);
    ASSERT_TRUE(image);
    const double half = 0.0087, one = 0.0175;  // half a degree and one degree
    // Each observation gives the text, then the bottom left, bottom right and top left corners as
    // fractions of the page, counted from its lower left. The rise is scaled by 600 / 800 because
    // a fraction of the height is worth more points than the same fraction of the width. Without
    // that the slanted lines would not have the angles meant.
    FakeRecognizer fake({
        {"Level", {0.1, 0.5}, {0.6, 0.5}, {0.1, 0.525}},
        {"Half a degree", {0.1, 0.4}, {0.1 + 0.5 * std::cos(half), 0.4 + 0.5 * std::sin(half) * 600 / 800}, {0.1, 0.42}},
        {"One degree", {0.1, 0.3}, {0.1 + 0.5 * std::cos(one), 0.3 + 0.5 * std::sin(one) * 600 / 800}, {0.1, 0.32}},
        {"", {0.1, 0.2}, {0.6, 0.2}, {0.1, 0.22}},
    });
    const auto lines = OCRService::recognizeText(*image, fake);
    // The resolution handed on need only be close to the 300 asked for.
    EXPECT_NEAR(fake.lastPixelsPerInch, 300, 0.5);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Level");
    // Fractions times the page size of 600 by 800 points: 0.1 * 600 = 60 and 0.5 * 800 = 400 for
    // the corner, 0.5 * 600 = 300 for the width and 0.025 * 800 = 20 for the height.
    EXPECT_NEAR(lines[0].bounds.origin.x, 60, 1e-9);
    EXPECT_NEAR(lines[0].bounds.origin.y, 400, 1e-9);
    EXPECT_NEAR(lines[0].bounds.width(), 300, 1e-9);
    EXPECT_NEAR(lines[0].bounds.height(), 20, 1e-9);
    EXPECT_EQ(lines[0].angle, 0);
    // Half a degree is taken as level and becomes exactly 0, while one degree is kept. The limit
    // lies somewhere between the two.
    EXPECT_EQ(lines[1].angle, 0);
    EXPECT_NEAR(lines[2].angle, one, 1e-6);
}

TEST(OCRService, RecognizePageWritesTheLayerAndPassesFailuresOn)
{
    const auto scan = test::scannedDocument({{{"Anything"}}});
    FakeRecognizer fake({{"Findable words", {0.1, 0.8}, {0.5, 0.8}, {0.1, 0.82}}});
    const RecognizedPage page = OCRService::recognizePage(scan, fake);
    EXPECT_EQ(page.lineCount, 1);
    EXPECT_EQ(OCRService::scannedPages(page.bytes, 1), std::set<int>{0});  // two words are still a scan
    if (test::haveTool("pdftotext"))
        EXPECT_NE(pdftotext(page.bytes).find("Findable words"), std::string::npos);

    FakeRecognizer nothing;
    // Finding no text is a valid result with no lines, not an error.
    EXPECT_EQ(OCRService::recognizePage(scan, nothing).lineCount, 0);

    FakeRecognizer failing({}, true);
    // The two kinds of failure stay apart: the recogniser's own error comes through as it was
    // thrown, and bytes that can't be opened give an EngineError.
    EXPECT_THROW(OCRService::recognizePage(scan, failing), RecognitionError);
    EXPECT_THROW(OCRService::recognizePage(bytesOf("not a pdf"), fake), EngineError);
}

TEST(OCRService, ScannedPages)
{
    const auto scans = test::scannedDocument({{{"One"}}, {{"Two"}}, {{"Three"}}, {{"Four"}}});
    // The second argument limits the search and may be larger than the document: of four scans a
    // limit of 3 gives the first three, a limit of 100 all four.
    EXPECT_EQ(OCRService::scannedPages(scans, 3), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(OCRService::scannedPages(scans, 100), (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(OCRService::scannedPages(test::scannedDocument({{{"One"}}}), 3), std::set<int>{0});
    EXPECT_TRUE(
        OCRService::scannedPages(test::makeOnePagePdf("BT /F1 12 Tf 72 700 Td (A page of real text here) Tj ET"), 3)
            .empty());
    // Unlike recognizePage, this doesn't throw on bytes it can't open; it finds no scans.
    EXPECT_TRUE(OCRService::scannedPages(bytesOf("not a pdf"), 3).empty());
    EXPECT_TRUE(OCRService::scannedPages(std::span<const uint8_t>(), 3).empty());

    const auto document =
        PDFDocument::fromData(QByteArray(reinterpret_cast<const char*>(scans.data()), qsizetype(scans.size())));
    ASSERT_TRUE(document);
    EXPECT_EQ(OCRService::scannedPages(*document, 2), (std::set<int>{0, 1}));
    EXPECT_EQ(OCRService::scannedPages(*document, 4), (std::set<int>{0, 1, 2, 3}));
    // The first pages of a longer document are tested one by one: a page of text among them is none.
    const auto text = test::openDocument(test::makeOnePagePdf("BT /F1 12 Tf 72 700 Td (A page of real text here) Tj ET"));
    ASSERT_TRUE(document->insertPages(*text, {0}, 1));
    // The document is now scan, text, scan, scan, scan. A limit of 3 means the first three pages,
    // not the first three scans, so the result is 0 and 2 without 3.
    EXPECT_EQ(OCRService::scannedPages(*document, 3), (std::set<int>{0, 2}));
}

TEST(OCRService, PagesInParallelStopAtCancellationAndAtTheFirstFailure)
{
    std::vector<std::vector<uint8_t>> pages(6, test::scannedDocument({{{"Page"}}}));
    FakeRecognizer fake({{"Line", {0.1, 0.8}, {0.5, 0.8}, {0.1, 0.82}}});
    std::vector<int> progress;
    std::mutex mutex;
    OCRService::BatchOptions options;
    options.workers = 3;
    options.progress = [&](int done, int total) {
        // The progress callback can be called from several workers, and the vector it fills needs
        // the lock.
        std::lock_guard hold(mutex);
        EXPECT_EQ(total, 6);
        progress.push_back(done);
    };
    const auto all = OCRService::recognizePages(pages, fake, options);
    EXPECT_FALSE(all.failure);
    for (const auto& page : all.pages)
        EXPECT_TRUE(page && page->lineCount == 1);
    // The exact order also requires that counting a page and reporting it belong together. Workers
    // that counted first and reported later could deliver 3 before 2.
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // Cancelled after two pages started: the rest are not started.
    std::atomic<int> asked = 0;
    OCRService::BatchOptions cancelling;
    cancelling.workers = 1;
    // The counter answers no at 0 and 1 and yes from 2 on. One worker asks once before each page,
    // so pages 0 and 1 are read and the third question stops the batch.
    cancelling.isCancelled = [&] { return asked++ >= 2; };
    const auto some = OCRService::recognizePages(pages, fake, cancelling);
    EXPECT_TRUE(some.pages[0] && some.pages[1]);
    for (size_t k = 2; k < some.pages.size(); ++k)
        EXPECT_FALSE(some.pages[k]) << k;

    pages[1] = {1, 2, 3};
    // An empty function means that nobody cancels, so only the broken page can stop this run. The
    // single worker is kept from above, which makes it certain that page 2 had not begun when page
    // 1 failed.
    cancelling.isCancelled = {};
    const auto failed = OCRService::recognizePages(pages, fake, cancelling);
    ASSERT_TRUE(failed.failure);
    // The index counts from 0, so this is the second page.
    EXPECT_EQ(failed.failedPage, 1);
    EXPECT_EQ(*failed.failure, "The file isn't a PDF Tolva can read (error 3).");
    EXPECT_FALSE(failed.pages[2]);
}

TEST(RecognitionLanguages, DefaultsFollowTheUsersLanguagesAndWhatIsInstalled)
{
    const std::vector<std::string> installed{"chi_sim", "deu", "eng", "fra"};
    EXPECT_EQ(RecognitionLanguages::tesseractName("de-DE"), "deu");
    EXPECT_EQ(RecognitionLanguages::tesseractName("zh-TW"), "chi_tra");
    // "de-DE" and "de" both lead to deu, which is listed once, in the order of the user's
    // languages.
    EXPECT_EQ(RecognitionLanguages::defaults(installed, {"de-DE", "de", "en-US"}), "deu+eng");
    // English is added at the end even when the user doesn't list it.
    EXPECT_EQ(RecognitionLanguages::defaults(installed, {"zh-CN", "fr-FR"}), "chi_sim+fra+eng");
    // A language whose data is not installed is left out, which leaves English alone.
    EXPECT_EQ(RecognitionLanguages::defaults(installed, {"pt-BR"}), "eng");
    // The answer is eng even when nothing is installed, so a name in it is no proof that its data
    // is there.
    EXPECT_EQ(RecognitionLanguages::defaults({}, {"de-DE"}), "eng");
    // Of the languages set, the unknown one and the repeated one are dropped. If none is left, as
    // in the next line, the defaults take over.
    EXPECT_EQ(RecognitionLanguages::resolve("fra+xyz+fra", installed, {"de-DE"}), "fra");
    EXPECT_EQ(RecognitionLanguages::resolve("xyz", installed, {"de-DE"}), "deu+eng");
    EXPECT_EQ(RecognitionLanguages::resolve("", installed, {"en-GB"}), "eng");
}

TEST(TesseractRecognizer, LineGeometry)
{
    // A level line 1000 px wide whose baseline is at y 180 of a box from 100 to 200 (image 2000 x 1000).
    TesseractLine level{"Level", 100, 100, 1100, 200, true, 100, 180, 1100, 180};
    // Pixels count down from the top, while the observation counts up from the bottom in fractions
    // of the image: the left edge 100 / 2000 = 0.05.
    const LineObservation o = lineObservation(level, 2000, 1000);
    EXPECT_NEAR(o.bottomLeft.x, 0.05, 1e-9);
    // Box height (900 - 820) / 0.8 = 100 from 800 up: the baseline 0.2 of it above the bottom.
    EXPECT_NEAR(o.bottomLeft.y, 0.8, 1e-9);
    // The top edge at pixel 100 of 1000 lies at 1 - 0.1 = 0.9. The corners thus span the whole box
    // from 0.8 to 0.9, with the baseline at 0.82 inside it.
    EXPECT_NEAR(o.topLeft.y, 0.9, 1e-9);
    EXPECT_NEAR(o.bottomRight.x, 0.55, 1e-9);

    // A line rising 2 degrees keeps its slope and fits its upright box.
    const double a = 2 * M_PI / 180;
    // A rising line has a smaller y at its right end. The rise of 1000 * tan(2 degrees) = 34.9
    // pixels puts the end at 155 after rounding to whole pixels.
    TesseractLine sloped{"Sloped", 100, 100, 1100, 200, true, 100, 190, 1100,
                         int(std::lround(190 - 1000 * std::tan(a)))};
    const LineObservation s = lineObservation(sloped, 2000, 1000);
    // The fractions are scaled back to pixels first. In an image twice as wide as high, the bare
    // fractions would give a different angle.
    const double angle =
        std::atan2((s.bottomRight.y - s.bottomLeft.y) * 1000, (s.bottomRight.x - s.bottomLeft.x) * 2000);
    // The tolerance leaves room for the baseline having been rounded to whole pixels.
    EXPECT_NEAR(angle, a, 1e-3);
    EXPECT_NEAR(s.bottomLeft.y, 0.8, 1e-9);      // its lowest corner on the box's bottom
    EXPECT_NEAR(s.topLeft.x * 2000, 100, 1e-6);  // its leftmost corner on the box's left
}

// The real thing: Tesseract reads a scanned sentence and the page becomes findable.
TEST(TesseractRecognizer, AScannedSentenceBecomesFindable)
{
    if (TesseractRecognizer::installedLanguages().empty())
        GTEST_SKIP() << "no Tesseract language data installed";
    const std::string sentence = "The quick brown fox jumps over the lazy dog";
    struct Case {
        const char* what;
        std::string extraEntries;
    } cases[] = {
        {"a plain page", ""},
        {"a page with a cropped box", "/CropBox [40 60 580 760]"},
    };
    TesseractRecognizer recognizer("eng");
    for (const Case& c : cases) {
        const auto scan =
            test::scannedDocument({{{sentence, "Invoice number 4711 of March"}, 14, 300, c.extraEntries}});
        const RecognizedPage page = OCRService::recognizePage(scan, recognizer);
        // At least two, because Tesseract may split a printed line into more.
        EXPECT_GE(page.lineCount, 2) << c.what;
        // The words lie over the scanned words: the sentence was set at x 72 on the baseline 700.
        const auto doc = EngineDocument::open(page.bytes);
        const auto objects = doc->page(0)->textObjects();
        ASSERT_FALSE(objects.empty()) << c.what;
        EXPECT_EQ(objects[0].text, sentence) << c.what;
        // In the second case the visible area begins at 40, 60. A layer placed without adding that
        // origin back would be off by far more than these tolerances allow.
        EXPECT_NEAR(objects[0].bounds.minX(), 72, 3) << c.what;
        // The f of the text matrix is its vertical offset, the height of the baseline.
        EXPECT_NEAR(objects[0].matrix.f, 700, 2) << c.what;
        if (test::haveTool("pdftotext")) {
            const std::string text = normalisedSpaces(pdftotext(page.bytes));
            EXPECT_NE(text.find(sentence), std::string::npos) << c.what << ": " << text;
        }
        const auto framework = PDFDocument::fromData(
            QByteArray(reinterpret_cast<const char*>(page.bytes.data()), qsizetype(page.bytes.size())));
        ASSERT_TRUE(framework);
        // Exactly one hit also shows that the sentence was not written into the layer twice.
        EXPECT_EQ(framework->find(QString::fromStdString("lazy dog")).size(), 1u) << c.what;
    }
}

// A scan turned to be read (/Rotate 90, 180 or 270): recognised as a reader sees it, its layer runs
// along the lines as shown, so that another reader (poppler's pdftotext) reads the sentence, and a
// hit in Tolva is as long as the phrase, as on an upright page.
TEST(TesseractRecognizer, ATurnedScanReadsAlongItsLinesAsShown)
{
    if (TesseractRecognizer::installedLanguages().empty())
        GTEST_SKIP() << "no Tesseract language data installed";
    if (!test::haveTool("pdftotext"))
        GTEST_SKIP() << "pdftotext is not installed";
    const std::string sentence = "The quick brown fox jumps over the lazy dog";
    TesseractRecognizer recognizer("eng");
    // Set in the first round and compared with in the others, so 0 has to stay the first rotation
    // in the list.
    double uprightHitLength = 0;
    for (const int rotation : {0, 90, 180, 270}) {
        SCOPED_TRACE(rotation);
        const auto scan = test::scannedDocument({{{sentence}, 14, 300, "", false, rotation}});
        const RecognizedPage page = OCRService::recognizePage(scan, recognizer, rotation);
        EXPECT_GE(page.lineCount, 1);
        const std::string text = normalisedSpaces(pdftotext(page.bytes));
        EXPECT_NE(text.find(sentence), std::string::npos) << text;

        const auto framework = PDFDocument::fromData(
            QByteArray(reinterpret_cast<const char*>(page.bytes.data()), qsizetype(page.bytes.size())));
        ASSERT_TRUE(framework);
        const auto hits = framework->find(QStringLiteral("lazy dog"));
        // Stops here when there is no hit, since the next line reads the first one.
        ASSERT_EQ(hits.size(), 1u);
        // The bounds are in the coordinates of the unturned page, so a line that is shown level
        // stands upright in them at 90 and 270.
        const Rect bounds = hits[0].bounds(*framework->page(0));
        // Along the line as shown: across the unturned page for 90 and 270.
        const double length = rotation % 180 == 0 ? bounds.width() : bounds.height();
        const double thickness = rotation % 180 == 0 ? bounds.height() : bounds.width();
        // A layer written across the line instead of along it would make the hit thick, not long.
        EXPECT_LT(thickness, 30);
        // The width read for a phrase varies a little from one scan to the next, so the turned
        // hits need only come within 15 percent of the upright one.
        if (rotation == 0)
            uprightHitLength = length;
        else
            EXPECT_NEAR(length, uprightHitLength, 0.15 * uprightHitLength);
    }
}

}  // namespace
}  // namespace tolva
