// The sheets of the redaction bar: asking before applying (with the stored choice about the
// document details), the report of what went and what was still found, and the redacted copy that
// is written afresh, read back and checked before it takes its place, end to end on generated
// documents full of personal data.

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "redaction/RedactionRun.h"
#include "redaction/view/ApplyRedactionsSheet.h"
#include "redaction/view/FindAndMark.h"
#include "redaction/view/RedactFixture.h"
#include "redaction/view/RedactionReportSheet.h"
#include "redaction/view/RedactionViewStyle.h"
#include "support/PersonalDataFixture.h"
#include "support/RedactionChecks.h"

namespace tolva {
namespace {

using test::RedactFixture;

// Occurs once in the letter below, on its second page. That is why marking it gives a count of 1
// and why a leftover is named "on page 2".
constexpr const char* kSecret = "Nightingale";

// Two pages of two lines each, with the phrase only on the second. The first page carries no mark,
// so a copy that lost it or kept only the marked page would be noticed.
std::shared_ptr<PDFDocument> secretLetter()
{
    return test::textDocument({{"Quarterly report", "All figures are final."},
                               {"The Nightingale budget is approved.", "It covers the second half."}});
}

// Marks every occurrence of the phrase and of the kinds through the bar's popover, as a person does.
int findAndMark(RedactFixture& f, const QString& phrase, const std::set<RedactionPattern>& kinds = {})
{
    QTest::mouseClick(f.bar->findButton(), Qt::LeftButton);
    FindAndMark& form = *f.bar->findAndMark();
    form.field()->setText(phrase);
    // A click flips the kind's button rather than setting it, so the form has to start with these
    // kinds off.
    for (const RedactionPattern kind : kinds)
        form.toggle(kind)->click();
    QTest::mouseClick(form.markAllButton(), Qt::LeftButton);
    // With no result at all this gives -1, which keeps "no search ran" apart from "nothing found".
    // Callers compare the number with the count they expect, so both cases fail there.
    const int found = form.result().value_or(-1);
    f.bar->setShowsFind(false);
    // Test code does not return to the event loop between two gestures, so the undo group is
    // closed by hand. Otherwise the marking could share one undo step with whatever the test does
    // next.
    f.undo.closeEventGroup();
    return found;
}

// "Apply Redactions" on the bar, then Return in the sheet: the report sheet shows.
RedactionReportSheet& applyWithReturn(RedactFixture& f)
{
    QTest::mouseClick(f.bar->applyButton(), Qt::LeftButton);
    EXPECT_TRUE(f.bar->showsConfirm());
    // The key goes to the sheet itself and not to a button, so this also checks that Return means
    // Apply there.
    QTest::keyClick(f.bar->applySheet(), Qt::Key_Return);
    EXPECT_FALSE(f.bar->showsConfirm());
    EXPECT_TRUE(f.bar->reportSheet());
    // The reference is good only while the bar shows this sheet. After Done or a successful save,
    // ask the bar again instead of using it.
    return *f.bar->reportSheet();
}

// A span has no equality operator, so the bytes are copied into a vector that can be compared with
// what `readFile` returns.
std::vector<uint8_t> vectorOf(std::span<const uint8_t> bytes)
{
    return {bytes.begin(), bytes.end()};
}

std::vector<uint8_t> fileBytes(const QString& path)
{
    return test::readFile(path.toStdString());
}

// Lists hidden names too, so a temporary file left beside a copy shows up in the comparison. The
// names are sorted because a directory iterator gives them in no particular order.
std::vector<std::string> entries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs `body` as an ordinary user when the tests run as root, for whom no folder is read-only.
template <class Body>
void asOrdinaryUser(Body body)
{
    // Root passes the permission checks on folders, so a test of a read-only folder would see the
    // write succeed. Any other user runs the body directly.
    if (::geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t nobody = 65534;
    // The group is changed first: once the effective user is no longer root, the process may not
    // change its group.
    ASSERT_EQ(::setegid(nobody), 0);
    ASSERT_EQ(::seteuid(nobody), 0);
    body();
    // The way back runs in the opposite order. Only the effective ids were changed, so the real
    // user is still root and may take its rights back; the group can follow only after that.
    ASSERT_EQ(::seteuid(0), 0);
    ASSERT_EQ(::setegid(0), 0);
}

TEST(ApplyRedactionsSheet, EscapeCancelsReturnAppliesAndTheDetailsChoiceIsStored)
{
    // One pass removes the details and one keeps them. The fixture is built inside the loop, so
    // both passes begin with nothing stored and see the toggle on.
    for (const bool clearDetails : {true, false}) {
        SCOPED_TRACE(clearDetails ? "details removed" : "details kept");
        RedactFixture f(test::openDocument(test::personalDataLetter()));
        ASSERT_EQ(findAndMark(f, QString::fromLatin1(test::kLetterName)), 2);

        QTest::mouseClick(f.bar->applyButton(), Qt::LeftButton);
        ApplyRedactionsSheet* sheet = f.bar->applySheet();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->titleText(), "Apply 2 redactions?");
        EXPECT_TRUE(sheet->detailsToggle()->isChecked()) << "on while nothing is stored";
        QTest::keyClick(sheet, Qt::Key_Escape);
        EXPECT_FALSE(f.bar->showsConfirm());
        EXPECT_EQ(f.model().markCount(), 2) << "Escape applies nothing";
        EXPECT_FALSE(f.bar->report());

        // The sheet is opened a second time and its pointer fetched again, because the earlier one
        // belonged to the sheet that Escape closed.
        QTest::mouseClick(f.bar->applyButton(), Qt::LeftButton);
        sheet = f.bar->applySheet();
        // In the first pass the box is already checked, so this changes nothing and the setting is
        // still read as on. The second pass is the one that switches it off.
        sheet->detailsToggle()->setChecked(clearDetails);
        // Read before the sheet is closed: the choice counts from the moment the box changes, not
        // from Apply. Cancelling below therefore does not take it back.
        EXPECT_EQ(ApplyRedactionsSheet::clearsMetadata(*f.settings), clearDetails);
        QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
        QTest::mouseClick(f.bar->applyButton(), Qt::LeftButton);
        EXPECT_EQ(f.bar->applySheet()->detailsToggle()->isChecked(), clearDetails) << "the next sheet remembers";

        QTest::keyClick(f.bar->applySheet(), Qt::Key_Return);
        EXPECT_EQ(f.model().markCount(), 0);
        EXPECT_EQ(f.bar->countLabel()->text(), "No marks");
        EXPECT_FALSE(f.bar->clearButton()->isVisibleTo(f.bar));
        EXPECT_FALSE(f.bar->applyButton()->isEnabled());
        ASSERT_TRUE(f.bar->reportSheet());
        EXPECT_GT(f.bar->report()->charactersRemoved, 0);
        // The title stands for the document details: it is gone if they were to be removed and
        // still there if they were kept.
        EXPECT_EQ(f.session().pdf().attributes().contains(PDFDocument::titleAttribute), !clearDetails);

        QTest::mouseClick(f.bar->reportSheet()->doneButton(), Qt::LeftButton);
        EXPECT_FALSE(f.bar->reportSheet());
        EXPECT_FALSE(f.bar->report());
        // The fixture notes each path proposed when a save is asked for, so an empty list means
        // the question was never put.
        EXPECT_TRUE(f.suggestedPaths.isEmpty()) << "Done saves nothing";
    }
}

TEST(RedactionReportSheet, ShowsTheCountsThatHappenedAndTheFirstThreeLeftovers)
{
    RedactionReport imagesOnly;
    imagesOnly.imagesCleared = 2;
    // Rebuilt text objects get no row of their own: the expected rows for this report hold only
    // characters and images. The characters row is there even at 0, while the other counts appear
    // only when above 0.
    imagesOnly.textObjectsRebuilt = 5;
    // The values go by field order: characters, text rebuilt, text kept as images, images, words
    // dropped, shapes, comments and links. The 4 for rebuilt text is in no expected row, so a row
    // that showed it would stand out.
    RedactionReport everything{120, 4, 1, 2, 3, 6, 7, {}};
    RedactionReport leftoversOnly;
    // Five leftovers are one case past the limit of three names: "one, two, three" are listed and
    // 5 - 3 = 2 become "and 2 more".
    leftoversOnly.leftovers = {"one", "two", "three", "four", "five"};
    leftoversOnly.cleaned = {"Removed from the bookmark “Letters to”"};
    using Rows = std::vector<std::pair<QString, int>>;
    const struct {
        const char* what;
        RedactionReport report;
        Rows rows;
        QString leftovers;
        QString title;
    } cases[] = {
        {"a clean report with images only", imagesOnly, Rows{{"Characters removed", 0}, {"Images cleared", 2}}, "",
         "Redactions applied and verified"},
        {"every count", everything,
         Rows{{"Characters removed", 120},
              {"Images cleared", 2},
              {"Shapes removed", 6},
              {"Comments and links removed", 7},
              {"Neighboring text kept as images", 1},
              {"Neighboring words that couldn't be kept", 3}},
         "", "Redactions applied and verified"},
        {"five leftovers and no counts", leftoversOnly, Rows{{"Characters removed", 0}},
         "Still found: one, two, three and 2 more", "Some text may remain"},
    };
    // One bar serves all cases, and it keeps its sheet when two reports have the same identity.
    // These differ (0-2-0-0-0, 120-2-6-7-0 and 0-0-0-0-5), so each case gets a sheet of its own. A
    // new case needs different figures from the one before it.
    RedactFixture f(secretLetter());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RedactionReportSheet::rows(c.report), c.rows);
        EXPECT_EQ(RedactionReportSheet::leftoversText(c.report), c.leftovers);
        EXPECT_EQ(RedactionReportSheet::cleanedText(c.report),
                  c.report.cleaned.empty() ? QString() : QString::fromStdString(c.report.cleaned.front()));
        f.bar->setReport(c.report);
        RedactionReportSheet& sheet = *f.bar->reportSheet();
        EXPECT_EQ(sheet.titleText(), c.title);
        const bool clean = c.report.isClean();
        EXPECT_EQ(sheet.symbol()->symbol(),
                  clean ? RedactionSymbol::checkmarkSealFill : RedactionSymbol::exclamationTriangleFill);
        EXPECT_EQ(sheet.explanationText(),
                  clean ? "Tolva re-read every redacted page and found no text left under the marks."
                        : "Tolva re-read the pages and still found text under some marks. Review them before sharing.");
        QStringList labels;
        // Searches all levels below the sheet, so the test does not depend on how the labels are
        // nested.
        for (const QLabel* label : sheet.findChildren<QLabel*>())
            labels << label->text();
        EXPECT_TRUE(labels.contains("Earlier versions of this file can still hold the original. Share a fresh copy."));
        if (!c.leftovers.isEmpty())
            EXPECT_TRUE(labels.contains(c.leftovers));
        // Checks both directions: the line is there when something was left and missing when
        // nothing was.
        EXPECT_EQ(labels.filter(QStringLiteral("Still found")).isEmpty(), c.leftovers.isEmpty());
        EXPECT_EQ(labels.filter(QStringLiteral("Removed from")).isEmpty(), c.report.cleaned.empty());
    }
}

TEST(RedactionReportSheet, AReportOfTheSameFiveFiguresIsTheSameReportToTheBar)
{
    RedactionReport first{120, 0, 0, 2, 0, 0, 1, {}, {}};
    // The identity joins characters, images, shapes, comments with links, and the number of
    // leftovers. Here that is 120, 2, 0, 1 and 0.
    EXPECT_EQ(first.identityString(), "120-2-0-1-0");
    RedactionReport wordedOtherwise = first;
    wordedOtherwise.textObjectsRebuilt = 9;
    wordedOtherwise.textObjectsRasterized = 3;
    wordedOtherwise.keptTextDropped = 4;
    wordedOtherwise.cleaned = {"Removed from an annotation"};
    // Text rebuilt, text kept as images, words dropped and the places cleaned are not part of the
    // identity, so changing all four leaves it alone.
    EXPECT_EQ(wordedOtherwise.identityString(), first.identityString());
    RedactionReport oneLeftover = first;
    oneLeftover.leftovers = {"“Jane” on page 1"};
    // Only the number of leftovers counts, not their wording: one entry turns the last figure from
    // 0 to 1.
    EXPECT_EQ(oneLeftover.identityString(), "120-2-0-1-1");
    EXPECT_EQ((RedactionReport{-1, 0, 0, 0, 0, 0, 0, {}, {}}).identityString(), "-1-0-0-0-0");

    RedactFixture f(secretLetter());
    f.bar->setReport(first);
    RedactionReportSheet* shown = f.bar->reportSheet();
    f.bar->setReport(wordedOtherwise);
    // The same pointer means the sheet on screen was kept, not rebuilt with equal contents. The
    // bar therefore does not show the changes in `wordedOtherwise`.
    EXPECT_EQ(f.bar->reportSheet(), shown);
    f.bar->setReport(oneLeftover);
    EXPECT_NE(f.bar->reportSheet(), shown);
    EXPECT_EQ(f.bar->reportSheet()->titleText(), "Some text may remain");
    f.bar->setReport(std::nullopt);
    EXPECT_FALSE(f.bar->reportSheet());
}

TEST(RedactionReportSheet, NamesTheFirstPlacesCleanedAndHowManyMore)
{
    RedactionReport report;
    for (const char* place :
         {"Removed from the bookmark “Letters”", "Removed from an annotation", "Removed from a form field",
          "Removed the attached file “a.csv”", "Removed from the document details"})
        report.cleaned.push_back(place);
    // Five places were added: three are named, one to a line, and 5 - 3 = 2 are counted on the
    // last line.
    EXPECT_EQ(RedactionReportSheet::cleanedText(report),
              "Removed from the bookmark “Letters”\nRemoved from an annotation\nRemoved from a form field\n"
              "and 2 more places");
}

TEST(RedactionReportSheet, SavesTheRedactedCopyBesideTheFileAndReplacesAnOldCopyOnlyWhole)
{
    RedactFixture f(secretLetter());
    test::TempDir dir;
    const QString original = QString::fromStdString((dir / "Report.pdf").string());
    // The session is told this path but no file is written there. The folder listing at the end
    // can then show that saving a copy does not save the document.
    f.session().setFileURL(original);
    const QString copy = QString::fromStdString((dir / "Report (Redacted).pdf").string());
    test::writeFile(dir / "Report (Redacted).pdf", test::bytesOf(std::string("an older copy")));
    ASSERT_EQ(findAndMark(f, kSecret), 1);
    RedactionReportSheet& sheet = applyWithReturn(f);

    // Cancelled: nothing written, the sheet stays.
    QTest::keyClick(&sheet, Qt::Key_Return);
    // `savePath` is still empty, which stands for a cancelled question. The proposed name puts "
    // (Redacted)" before the extension, in the folder of the document.
    EXPECT_EQ(f.suggestedPaths, QStringList{copy});
    EXPECT_EQ(f.bar->reportSheet(), &sheet);
    EXPECT_EQ(fileBytes(copy), test::readFile(dir / "Report (Redacted).pdf"));

    // From here on the fixture answers the save question with this path, which already holds the
    // older copy.
    f.savePath = copy;
    QTest::mouseClick(sheet.saveButton(), Qt::LeftButton);
    EXPECT_FALSE(f.bar->reportSheet()) << "a saved copy closes the sheet";
    EXPECT_FALSE(f.bar->report());
    EXPECT_TRUE(f.session().toast().isEmpty());
    const std::vector<uint8_t> written = fileBytes(copy);
    // The whole document as it stands now: both pages, the words around the mark still there.
    EXPECT_EQ(test::openDocument(written)->pageCount(), 2);
    const std::string text = test::pdftotextOf(written);
    // One phrase comes from the unmarked page and one from the marked line, so the copy cannot
    // pass by having lost its text.
    for (const char* kept : {"Quarterly report", "budget is approved."})
        EXPECT_NE(text.find(kept), std::string::npos) << kept;
    // An empty string from `traceOf` means that the phrase was not found.
    EXPECT_EQ(test::traceOf(written, kSecret), "");
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Report (Redacted).pdf"}))
        << "the document itself is not saved";
}

TEST(RedactionReportSheet, ANewDocumentsCopyIsNamedDocument)
{
    RedactFixture f(secretLetter());
    ASSERT_EQ(findAndMark(f, kSecret), 1);
    RedactionReportSheet& sheet = applyWithReturn(f);
    // No file path was set on the session, so there is no name to build on and "Document" takes
    // its place.
    EXPECT_EQ(QFileInfo(sheet.suggestedPath()).fileName(), "Document (Redacted).pdf");
}

TEST(RedactionReportSheet, AFolderItCannotWriteKeepsTheSheetAndSaysWhy)
{
    RedactFixture f(secretLetter());
    test::TempDir dir;
    const auto folder = dir / "Shared";
    std::filesystem::create_directory(folder);
    // The outer folder has to let other users through, or the save would fail there and not at
    // "Shared". Mode 0555 then lets "Shared" be read and entered but not written.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    ASSERT_EQ(findAndMark(f, kSecret), 1);
    RedactionReportSheet& sheet = applyWithReturn(f);

    f.savePath = QString::fromStdString((folder / "Report (Redacted).pdf").string());
    // Only the click runs with the lower rights. The marking before it and the checks after it
    // keep those of the test.
    asOrdinaryUser([&] { QTest::mouseClick(sheet.saveButton(), Qt::LeftButton); });
    ::chmod(folder.c_str(), 0755);

    const QString why = "You don’t have permission to save the file “Report (Redacted).pdf” in the folder “Shared”.";
    EXPECT_EQ(f.session().toast(), why);
    EXPECT_EQ(f.bar->reportSheet(), &sheet);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.errorText(), why);
    // The failed save leaves no partial or temporary file either.
    EXPECT_TRUE(entries(folder).empty());
}

TEST(RedactionReportSheet, ACopyThatStillHoldsTheTextIsLeftNowhereAndTheSheetSaysWhy)
{
    RedactFixture f(secretLetter());
    // An engine that leaves the page as it was: the copy must not pass for redacted.
    f.model().setPageRedactor([](std::span<const uint8_t> page, const std::vector<Rect>&) {
        // Hands the page back unchanged but names the phrase as marked, so the re-reading after
        // the apply finds it and the report is not clean. It must be installed before the apply.
        RedactedPage same;
        same.bytes.assign(page.begin(), page.end());
        same.markedText = {kSecret};
        return same;
    });
    test::TempDir dir;
    test::writeFile(dir / "Report (Redacted).pdf", test::bytesOf(std::string("an older copy")));
    ASSERT_EQ(findAndMark(f, kSecret), 1);
    RedactionReportSheet& sheet = applyWithReturn(f);
    EXPECT_EQ(sheet.titleText(), "Some text may remain");

    f.savePath = QString::fromStdString((dir / "Report (Redacted).pdf").string());
    QTest::mouseClick(sheet.saveButton(), Qt::LeftButton);
    // The save makes its own check of the written copy, apart from the report, and names the
    // phrase with its page. The sheet and the toast say the same.
    const std::string why = "The redacted copy wasn’t saved because Tolva still found “Nightingale” on page 2.";
    EXPECT_EQ(sheet.errorText().toStdString(), why);
    EXPECT_EQ(f.session().toast().toStdString(), why);
    EXPECT_EQ(f.bar->reportSheet(), &sheet);
    // The refused copy was not allowed to replace the older one, and the listing below shows that
    // it was removed.
    EXPECT_EQ(test::readFile(dir / "Report (Redacted).pdf"), vectorOf(test::bytesOf(std::string("an older copy"))));
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Report (Redacted).pdf"}));
}

// End to end: a letter with a name, an e-mail address, a phone number, a card number and dates.
// Find & Mark all of them, Apply, Save Redacted Copy: the copy holds none of them in any byte, read
// as it stands, inflated by qpdf, as text of any page or by pdftotext.
TEST(RedactedCopy, EndToEndNoneOfThePersonalDataIsInAnyByteOfTheCopy)
{
    RedactFixture f(test::openDocument(test::personalDataLetter()));
    const std::set<RedactionPattern> kinds{RedactionPattern::email, RedactionPattern::phone, RedactionPattern::card,
                                           RedactionPattern::date};
    // The name is in the letter twice, and at least one hit for each of the four kinds makes 2 + 4
    // = 6. It is a lower bound, since a kind may match more than once.
    EXPECT_GE(findAndMark(f, QString::fromLatin1(test::kLetterName), kinds), 6);
    RedactionReportSheet& sheet = applyWithReturn(f);
    EXPECT_EQ(sheet.titleText(), "Redactions applied and verified")
        << RedactionReportSheet::leftoversText(sheet.report()).toStdString();

    test::TempDir dir;
    f.savePath = QString::fromStdString((dir / "Letter (Redacted).pdf").string());
    QTest::mouseClick(sheet.saveButton(), Qt::LeftButton);
    // The message is evaluated only if the assertion fails, and then the sheet is still shown, so
    // the reference is used only while it is good.
    ASSERT_FALSE(f.bar->reportSheet()) << sheet.errorText().toStdString();
    const std::vector<uint8_t> copy = test::readFile(dir / "Letter (Redacted).pdf");
    // Only the name was typed as a phrase. The other values had to be found by their kinds.
    for (const char* secret : {test::kLetterName, test::kLetterEmail, test::kLetterPhone, test::kLetterCard,
                               test::kLetterDate, "March 5, 2024"})
        EXPECT_EQ(test::traceOf(copy, secret), "") << secret;
    for (const char* kept : test::kLetterKeptWords)
        EXPECT_NE(test::pdftotextOf(copy).find(kept), std::string::npos) << kept;
}

// The same letter with the name in a bookmark's title too: the apply takes the name out of the
// title and the report lists the bookmark; the copy is written and holds none of the personal data
// in any byte.
TEST(RedactedCopy, EndToEndANameInABookmarkIsTakenOutOfItAndNeverReachesTheCopy)
{
    RedactFixture f(test::openDocument(test::personalDataLetter({"Letters to Jane Doe"})));
    const std::set<RedactionPattern> kinds{RedactionPattern::email, RedactionPattern::phone, RedactionPattern::card,
                                           RedactionPattern::date};
    EXPECT_GE(findAndMark(f, QString::fromLatin1(test::kLetterName), kinds), 6);
    RedactionReportSheet& sheet = applyWithReturn(f);
    // A copy, not a reference, so the report can still be read after the save has closed the
    // sheet.
    const RedactionReport report = sheet.report();
    EXPECT_EQ(sheet.titleText(), "Redactions applied and verified")
        << RedactionReportSheet::leftoversText(report).toStdString();
    // The bookmark is named by its title after the cleaning: "Letters to Jane Doe" has become
    // "Letters to", without the space at the end. The report thus does not repeat the name it took
    // out.
    EXPECT_EQ(RedactionReportSheet::cleanedText(report), "Removed from the bookmark \u201CLetters to\u201D");

    test::TempDir dir;
    f.savePath = QString::fromStdString((dir / "Letter (Redacted).pdf").string());
    QTest::mouseClick(sheet.saveButton(), Qt::LeftButton);
    ASSERT_FALSE(f.bar->reportSheet()) << sheet.errorText().toStdString();
    const std::vector<uint8_t> copy = test::readFile(dir / "Letter (Redacted).pdf");
    for (const char* secret :
         {test::kLetterName, test::kLetterEmail, test::kLetterPhone, test::kLetterCard, test::kLetterDate})
        EXPECT_EQ(test::traceOf(copy, secret), "") << secret;
}

}  // namespace
}  // namespace tolva
