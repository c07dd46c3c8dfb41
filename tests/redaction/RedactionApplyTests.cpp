/*
 * Drives redaction through a whole editing session: words or areas are marked, apply() rewrites
 * the marked pages and cleans the places beside them, and the report, the undo history and the
 * saved bytes are checked. Whether a word is gone is judged from a saved file as well as from the
 * model, in part with the external qpdf tool. Closing the undo manager's event group ends a step,
 * so the tests do it between actions that must be undone one by one. The last tests replace the
 * page redactor to bring about failures.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/EngineDocument.h"
#include "engine/EngineError.h"
#include "engine/ParagraphEdits.h"
#include "engine/TextStyle.h"
#include "pdf/PDFAnnotation.h"
#include "pdf/PDFBesideTexts.h"
#include "pdf/PDFForm.h"
#include "pdf/PDFOutline.h"
#include "pdf/PDFPage.h"
#include "redaction/RedactionModel.h"
#include "redaction/RedactionRun.h"
#include "session/AnnotationEdits.h"
#include "session/DocumentFileError.h"
#include "session/PageEdits.h"
#include "session/SessionFixture.h"
#include "support/BesidePagesFixture.h"
#include "support/EditChecks.h"
#include "support/PageFixtures.h"
#include "support/QpdfFormFields.h"
#include "support/RedactionChecks.h"

namespace tolva {
namespace {

using test::SessionFixture;
using Leftovers = std::vector<std::string>;

// Its 11 letters are the least number of removed characters the first test accepts.
constexpr const char* kSecret = "Nightingale";
// Stands nowhere else in the fixture, so finding it in a file means that the XMP stream is there.
constexpr const char* kXmpTitle = "Blackbird";

// Three pages of Helvetica text; the second names the secret and is the target of the bookmark
// "Budget". The details hold a title and an author, and an XMP stream its own title.
std::shared_ptr<PDFDocument> secretDocument(const std::string& bookmarkTitle = "Budget",
                                            const std::string& title = "Plans")
{
    test::PdfBuilder b;
    // The pages name their parent before the list of kids is complete, so the number of the page
    // tree is reserved here and its content set after the loop. The outline and its entry refer to
    // each other and are built the same way.
    const int pages = b.reserve();
    const std::vector<std::vector<std::string>> texts = {
        {"Quarterly report", "All figures are final."},
        {"The Nightingale budget is approved.", "It covers the second half."},
        {"Closing remarks"},
    };
    std::string kids;
    std::vector<int> page;
    for (const auto& lines : texts) {
        // Text starts at 72, 720 with a leading of 20, and T* moves down after each line, so the
        // second line of a page lies at height 700.
        std::string content = "BT /F1 12 Tf 72 720 Td 20 TL";
        for (const auto& line : lines)
            content += " " + test::pdfLiteral(line) + " Tj T*";
        content += " ET";
        const int stream = b.addStream("", content);
        page.push_back(b.add("<< /Type /Page /Parent " + test::ref(pages) + " /MediaBox [0 0 612 792] /Resources " +
                             test::standardFontResources() + " /Contents " + test::ref(stream) + " >>"));
        kids += test::ref(page.back()) + " ";
    }
    // The count is written out and has to follow the number of entries in the texts above.
    b.set(pages, "<< /Type /Pages /Kids [" + kids + "] /Count 3 >>");
    const int outlines = b.reserve();
    // The destination refers to the page object itself, not to a page number. A redaction that put
    // a new object in its place would leave the bookmark pointing at the old one.
    const int entry = b.add("<< /Title " + test::pdfLiteral(bookmarkTitle) + " /Parent " + test::ref(outlines) +
                            " /Dest [" + test::ref(page[1]) + " /XYZ 0 792 0] >>");
    b.set(outlines, "<< /Type /Outlines /First " + test::ref(entry) + " /Last " + test::ref(entry) + " /Count 1 >>");
    const int xmp = b.addStream("/Type /Metadata /Subtype /XML",
                                std::string("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><dc:title>") + kXmpTitle +
                                    "</dc:title></x:xmpmeta>");
    const int info = b.add("<< /Title " + test::pdfLiteral(title) + " /Author (Jane Roe) >>");
    const int catalog = b.add("<< /Type /Catalog /Pages " + test::ref(pages) + " /Outlines " + test::ref(outlines) +
                              " /Metadata " + test::ref(xmp) + " >>");
    return test::openDocument(b.build(catalog, "/Info " + test::ref(info)));
}

// The saved file with every stream inflated and no object streams, as qpdf writes it: the
// independent reader that tells whether a word is still anywhere in the bytes.
std::string qdfText(SessionFixture& fixture)
{
    // Takes the document as it would be written now, so the result follows edits, undo and redo.
    // Each call overwrites the two files in the fixture's folder. It needs qpdf, which the calling
    // tests look for first.
    const QByteArray saved = fixture.file->snapshot();
    const auto in = fixture.dir / "saved.pdf";
    const auto out = fixture.dir / "qdf.pdf";
    test::writeFile(in, test::bytesOf(saved));
    const auto result = test::runProcess({"qpdf", "--qdf", "--object-streams=disable", in.string(), out.string()});
    EXPECT_TRUE(result.exitCode == 0 || result.exitCode == 3) << result.output;  // 3: warnings only
    const auto bytes = test::readFile(out);
    return std::string(bytes.begin(), bytes.end());
}

bool contains(const std::string& haystack, const std::string& needle)
{
    return haystack.find(needle) != std::string::npos;
}

// Marks every occurrence of the word.
void markWord(RedactionModel& model, const PDFDocument& pdf, const QString& word)
{
    for (const PDFSelection& hit : pdf.find(word))
        model.mark(hit);
}

// A paragraph edit as the canvas makes one: the page copied alone and upright, the paragraph that
// starts with `start` written anew by the engine, the result put back ("Edit Text").
void editParagraph(DocumentSession& session, int index, const std::string& start, const std::string& text)
{
    // The page may be handed over turned upright, but the result goes back into the session's
    // page. A failed ASSERT ends this helper only, so the test carries on with the page unedited.
    ASSERT_TRUE(PageEdits(session).rewritePage(session.pdf().page(index), [&](std::span<const uint8_t> upright) {
        auto document = EngineDocument::open(upright);
        const TextBlock block = test::blockStartingWith(test::blocksOf(*document), start);
        replaceParagraph(*document, block, 0, {StyledText{text, 0}}, std::nullopt, document->charactersByFont());
        return std::optional(document->data());
    }, "Edit Text"));
}

// The page the bookmark leads to now.
std::shared_ptr<PDFPage> bookmarkTarget(DocumentSession& session)
{
    // Looked up anew on each call, because undo and redo can change what the bookmark leads to.
    // Null means no outline, no entry or no destination, and then the comparison with a page
    // fails.
    const auto root = session.pdf().outlineRoot();
    if (!root || root->numberOfChildren() == 0)
        return nullptr;
    const auto destination = root->childAt(0)->destination();
    return destination ? destination->page() : nullptr;
}

TEST(RedactionApply, TheMarkedWordIsInNoByteOfTheSavedFile)
{
    if (!test::haveTool("qpdf"))
        GTEST_SKIP() << "qpdf is not installed";
    enum class Before { nothing, paragraphEdit, turned };
    // What happens to the page before it is marked, and whether the apply is undone and redone
    // before the file is examined.
    const struct {
        const char* what;
        Before before;
        bool undoThenRedo;
    } cases[] = {
        {"a page a bookmark leads to", Before::nothing, false},
        {"after a paragraph edit of that page", Before::paragraphEdit, false},
        {"a turned page", Before::turned, false},
        {"after undo and redo", Before::nothing, true},
        {"after a paragraph edit, undo and redo", Before::paragraphEdit, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SessionFixture fixture(secretDocument());
        DocumentSession& session = fixture.session();
        RedactionModel& model = session.controller<RedactionModel>();
        // Shows that the search can find the word in this file at all; without it the later check
        // for its absence would prove little.
        ASSERT_TRUE(contains(qdfText(fixture), kSecret));
        // The new paragraph has to keep the secret once and the words "budget is approved", since
        // the checks after the loop's apply are the same for all the cases.
        if (c.before == Before::paragraphEdit)
            editParagraph(session, 1, "The Nightingale", "The revised Nightingale budget is approved at last.");
        if (c.before == Before::turned)
            PageEdits(session).rotatePages({1}, 90);
        // Ends the step of the edit or rotation, so that undoing the apply does not take that back
        // as well.
        fixture.undo.closeEventGroup();
        // Taken after the preparation, so that the difference below counts the changes of the
        // apply alone.
        const int revision = session.revision();

        markWord(model, session.pdf(), kSecret);
        ASSERT_EQ(model.markCount(), 1);
        fixture.undo.closeEventGroup();
        // True asks for the document details and the XMP stream to be cleared too, which is the
        // second of the two revisions expected below.
        const RedactionReport report = model.apply(true);
        EXPECT_TRUE(report.isClean()) << (report.leftovers.empty() ? "" : report.leftovers.front());
        EXPECT_GE(report.charactersRemoved, 11);
        EXPECT_EQ(model.lastReport(), report);
        EXPECT_TRUE(model.marks().empty());
        EXPECT_EQ(session.revision(), revision + 2) << "one replaced page and the details";
        EXPECT_EQ(fixture.undo.undoActionName(), "Apply Redactions");

        if (c.undoThenRedo) {
            fixture.undo.undo();
            EXPECT_TRUE(contains(qdfText(fixture), kSecret)) << "undo brings the page back as it was";
            EXPECT_TRUE(model.marks().empty()) << "and not the marks";
            fixture.undo.redo();
        }
        const std::string saved = qdfText(fixture);
        EXPECT_FALSE(contains(saved, kSecret));
        // The model is asked as well as the file, since the page on the screen must not lag behind
        // what is saved.
        EXPECT_FALSE(session.pdf().page(1)->string().contains(QLatin1String(kSecret)));
        EXPECT_TRUE(session.pdf().page(1)->string().contains(QLatin1String("budget is approved")))
            << "the rest of the line stays";
        EXPECT_TRUE(contains(saved, "Closing remarks")) << "other pages stay";
        EXPECT_EQ(bookmarkTarget(session), session.pdf().page(1)) << "the bookmark leads to the redacted page";
        EXPECT_EQ(session.pdf().page(1)->rotation(), c.before == Before::turned ? 90 : 0);
        EXPECT_FALSE(contains(saved, kXmpTitle));
        EXPECT_FALSE(contains(saved, "Jane Roe"));
    }
}

TEST(RedactionApply, AWordBesideThePagesIsTakenOutThereAndListed)
{
    // Cleaned lists what was taken out beside the pages. With the details cleared as a whole there
    // is no single word to report, so the last row expects an empty list although its title held
    // the secret.
    const struct {
        const char* what;
        std::string bookmark;
        std::string title;
        bool clearMetadata;
        std::vector<std::string> cleaned;
        QString bookmarkAfter;
    } cases[] = {
        {"a bookmark title",
         "Nightingale budget",
         "Plans",
         true,
         {"Removed from the bookmark \u201Cbudget\u201D"},
         "budget"},
        {"the details, kept",
         "Budget",
         "The Nightingale plans",
         false,
         {"Removed from the document details"},
         "Budget"},
        {"the details, cleared", "Budget", "The Nightingale plans", true, {}, "Budget"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SessionFixture fixture(secretDocument(c.bookmark, c.title));
        DocumentSession& session = fixture.session();
        RedactionModel& model = session.controller<RedactionModel>();
        markWord(model, session.pdf(), kSecret);
        const RedactionReport report = model.apply(c.clearMetadata);
        EXPECT_EQ(report.leftovers, Leftovers{});
        EXPECT_EQ(report.cleaned, c.cleaned);
        EXPECT_FALSE(session.pdf().page(1)->string().contains(QLatin1String(kSecret)));
        // The entry is tidied after the cut: "Nightingale budget" loses the space too. The report
        // quotes the title as it reads afterwards, so it does not repeat the secret.
        EXPECT_EQ(session.pdf().outlineRoot()->childAt(0)->label(), c.bookmarkAfter);
        // Only details that were kept can be compared: "The Nightingale plans" loses the word and
        // one of the two spaces around it.
        if (!c.clearMetadata)
            EXPECT_EQ(session.pdf().attributes().value("Title").toString(), "The plans");
    }
}

// Every place beside the page at once: Apply Redactions cleans them all and lists them, in the same
// undo step as the page; undo puts every text back, redo cleans them again, and a save holds none.
TEST(RedactionApply, ThePlacesBesideThePageAreCleanedAndRestoredWithTheApply)
{
    using test::SecretPlace;
    SessionFixture fixture(test::openDocument(test::secretBesidePage(
        {SecretPlace::bookmark, SecretPlace::comment, SecretPlace::commentAlone, SecretPlace::fieldValue,
         SecretPlace::alternateText, SecretPlace::replacementText, SecretPlace::destinationName,
         SecretPlace::attachmentContent, SecretPlace::attachmentName, SecretPlace::details, SecretPlace::linkTarget})));
    DocumentSession& session = fixture.session();
    PDFDocument& pdf = session.pdf();
    RedactionModel& model = session.controller<RedactionModel>();
    markWord(model, pdf, test::kBesideSecret);
    ASSERT_EQ(model.markCount(), 1);
    fixture.undo.closeEventGroup();

    // What the places say, gathered the same way before, after and after undo.
    const auto places = [&] {
        const auto page = pdf.page(0);
        QStringList said;
        said << pdf.outlineRoot()->childAt(0)->label();
        for (const auto& annotation : page->annotations())
            said << annotation->type() + u':' + annotation->contents();
        for (const auto& field : pdf.form()->textFields())
            said << field.name + u'=' + field.value;
        for (const auto& text : PDFBesideTexts(pdf).structureTexts())
            said << QString::fromLatin1(text.key) + u'=' + text.text;
        said << PDFBesideTexts(pdf).destinationNames();
        for (const auto& attachment : PDFBesideTexts(pdf).attachments())
            said << attachment.name;
        said << pdf.attributes().value("Author").toString();
        said << PDFBesideTexts(pdf).actionTexts();
        return said;
    };
    const QStringList before = places();
    // Ten hits for eleven places: attachments are listed by name, so the one that holds the secret
    // in its content alone does not show up here.
    ASSERT_EQ(before.filter(QLatin1String(test::kBesideSecret), Qt::CaseInsensitive).size(), 10)
        << before.join(u'|').toStdString();

    // The details are kept this time, so the word has to be cut out of them and out of the XMP
    // metadata, and both are listed.
    const RedactionReport report = model.apply(false);
    // The message is evaluated only when the comparison fails, and then the list has a first
    // entry, because the expected one is empty.
    EXPECT_EQ(report.leftovers, Leftovers{}) << report.leftovers.front();
    // The order counts. Names are quoted as they read after the cut, so a file named after the
    // secret appears as ".txt". Entries and places do not match one to one: the details give two
    // entries, while the two texts of the structure tree share one.
    EXPECT_EQ(report.cleaned,
              (std::vector<std::string>{
                  "Removed from the bookmark \u201CLetters to\u201D", "Removed from an annotation",
                  "Removed an annotation", "Removed from a form field", "Removed from the document details",
                  "Removed from the XMP metadata", "Removed from the alternate text of the structure tree",
                  "Removed from the name of a destination, now \u201CDestination 1\u201D",
                  "Removed the attached file \u201C.txt\u201D", "Removed the attached file \u201Ccontacts.csv\u201D",
                  "Removed from the target of a link or action"}));
    const QStringList after = places();
    EXPECT_TRUE(after.filter(QLatin1String(test::kBesideSecret), Qt::CaseInsensitive).isEmpty())
        << after.join(u'|').toStdString();
    EXPECT_EQ(fixture.undo.undoActionName(), "Apply Redactions");

    // One undo must restore the page and all the places together, for the whole list is compared
    // with the one taken before.
    fixture.undo.undo();
    EXPECT_EQ(places(), before);
    EXPECT_TRUE(pdf.page(0)->string().contains(QLatin1String(test::kBesideSecret)));
    fixture.undo.redo();
    EXPECT_EQ(places(), after);

    const auto path = fixture.dir / "Note.pdf";
    session.saveTo(QString::fromStdString(path.string()));
    // The trace is empty when the word is not found, and both spellings are searched for since the
    // places may hold it in either letter case.
    for (const char* word : {"Nightingale", "nightingale"})
        EXPECT_EQ(test::traceOf(test::readFile(path), word), "") << word;
}

// A form's XFA version goes with Apply Redactions, whatever it holds, and comes back with its undo;
// the form's field stays throughout.
TEST(RedactionApply, TheXfaVersionOfTheFormGoesWithTheApplyAndComesBackWithItsUndo)
{
    SessionFixture fixture(test::openDocument(test::secretBesidePage({test::SecretPlace::xfaForm})));
    DocumentSession& session = fixture.session();
    PDFDocument& pdf = session.pdf();
    RedactionModel& model = session.controller<RedactionModel>();
    markWord(model, pdf, test::kBesideSecret);
    ASSERT_EQ(model.markCount(), 1);
    fixture.undo.closeEventGroup();

    // What a save holds: the template's caption names the secret, the page does too.
    const auto path = fixture.dir / "Form.pdf";
    // A real save, not a snapshot, so it also passes the check that refuses to write what an apply
    // removed. Each call overwrites the same file.
    const auto saved = [&] {
        session.saveTo(QString::fromStdString(path.string()));
        return test::readFile(path);
    };
    const RedactionReport report = model.apply(false);
    EXPECT_EQ(report.leftovers, Leftovers{}) << report.leftovers.front();
    EXPECT_EQ(report.cleaned, std::vector<std::string>{"Removed the XFA version of the form (its fields stay)"});
    EXPECT_EQ(test::traceOf(saved(), test::kBesideSecret), "");
    // Has to stop the test when it fails, because the next line reads the first field.
    ASSERT_EQ(pdf.form()->textFields().size(), 1u);
    EXPECT_EQ(pdf.form()->textFields()[0].value, "yes");

    fixture.undo.undo();
    // With the apply undone the save goes through again and holds the caption, which shows that
    // the XFA data came back and not just the text of the page.
    EXPECT_NE(test::traceOf(saved(), "Ask Nightingale"), "");
    fixture.undo.redo();
    EXPECT_EQ(test::traceOf(saved(), test::kBesideSecret), "");
    EXPECT_EQ(pdf.form()->textFields().size(), 1u);
}

// After Apply Redactions, a save writes the document afresh and refuses, with the place, to bring
// back what the apply removed; once the apply is undone the document saves as it is again.
TEST(RedactionApply, ASaveAfterTheApplyNeverHoldsWhatItRemoved)
{
    SessionFixture fixture(secretDocument());
    DocumentSession& session = fixture.session();
    RedactionModel& model = session.controller<RedactionModel>();
    markWord(model, session.pdf(), kSecret);
    // This call and the next one separate the marking, the apply and the note added later, so that
    // the two undo calls at the end take back the note and then the apply.
    fixture.undo.closeEventGroup();
    ASSERT_TRUE(model.apply(true).isClean());
    fixture.undo.closeEventGroup();

    const auto path = fixture.dir / "Plans.pdf";
    const QString file = QString::fromStdString(path.string());
    session.saveTo(file);
    // Kept to show further down that a refused save leaves the file on the disk alone.
    const std::vector<uint8_t> clean = test::readFile(path);
    EXPECT_EQ(test::traceOf(clean, kSecret), "");

    // The note goes on the third page, which had no mark: the save looks for the removed words in
    // the whole document, not just where the marks were.
    auto note = PDFAnnotation::create(Rect{400, 100, 20, 20}, QStringLiteral("Text"));
    note->setContents(QStringLiteral("Ask Nightingale"));
    AnnotationEdits(session).addAnnotation(note, session.pdf().page(2));
    fixture.undo.closeEventGroup();
    try {
        // This call has to throw; getting past it is the failure.
        session.saveTo(file);
        ADD_FAILURE() << "the save passed";
    } catch (const DocumentFileError& error) {
        EXPECT_EQ(error.kind(), DocumentFileError::Kind::stillHolds);
        // The message names the file, the word that was found and the kind of place it is in.
        EXPECT_EQ(error.message().toStdString(),
                  "The document \u201CPlans.pdf\u201D wasn\u2019t saved because Tolva still found "
                  "\u201CNightingale\u201D in an annotation.");
    }
    EXPECT_EQ(test::readFile(path), clean) << "the file on the disk stays as it was";

    fixture.undo.undo();  // the note
    fixture.undo.undo();  // the apply
    session.saveTo(file);
    EXPECT_NE(test::traceOf(test::readFile(path), kSecret), "") << "the page is back as it was, and saved so";
}

TEST(RedactionApply, UndoRestoresThePagesAndTheDetailsAndRedoClearsThemAgain)
{
    SessionFixture fixture(secretDocument());
    DocumentSession& session = fixture.session();
    RedactionModel& model = session.controller<RedactionModel>();
    // Kept so that the checks can tell whether the page is still the same object and not merely
    // one with equal text.
    const auto original = session.pdf().page(1);
    markWord(model, session.pdf(), kSecret);
    fixture.undo.closeEventGroup();

    model.apply(true);
    EXPECT_TRUE(session.pdf().attributes().isEmpty());
    EXPECT_FALSE(session.pdf().hasMetadataStream());
    // A replaced page would leave other holders of this object, such as earlier undo steps, with
    // one that is no longer in the document.
    EXPECT_EQ(session.pdf().page(1), original) << "the page is redacted where it is";
    EXPECT_FALSE(original->string().contains(QLatin1String(kSecret)));

    fixture.undo.undo();
    EXPECT_TRUE(session.pdf().page(1)->string().contains(QLatin1String(kSecret)));
    EXPECT_EQ(bookmarkTarget(session), session.pdf().page(1));
    EXPECT_EQ(session.pdf().attributes().value("Author").toString(), "Jane Roe");
    EXPECT_TRUE(session.pdf().hasMetadataStream());
    // Just this check needs qpdf; without the tool the rest of the test still runs.
    if (test::haveTool("qpdf"))
        EXPECT_TRUE(contains(qdfText(fixture), kXmpTitle)) << "the very XMP stream is back";

    EXPECT_EQ(fixture.undo.redoActionName(), "Apply Redactions");
    fixture.undo.redo();
    EXPECT_EQ(session.pdf().page(1), original);
    EXPECT_FALSE(original->string().contains(QLatin1String(kSecret)));
    EXPECT_TRUE(session.pdf().attributes().isEmpty());
    EXPECT_FALSE(session.pdf().hasMetadataStream());
    // A second undo shows that the redo kept what is needed to bring the metadata back again.
    fixture.undo.undo();
    EXPECT_TRUE(session.pdf().hasMetadataStream());
}

TEST(RedactionApply, ThePageKeepsItsRotationAndFieldsAndLosesTheAnnotationsUnderTheMarksOnly)
{
    SessionFixture fixture(test::openDocument(test::sharedFieldPdf()));
    DocumentSession& session = fixture.session();
    RedactionModel& model = session.controller<RedactionModel>();
    const auto first = session.pdf().page(0);
    const auto second = session.pdf().page(1);
    // Compared by pointer further down, so the annotations of the page without a mark must be the
    // very same objects, not equal copies.
    const auto secondAnnotations = second->annotations();
    ASSERT_EQ(first->annotations().size(), 3u);  // the widget, the note and its pop-up
    markWord(model, session.pdf(), "secret");
    ASSERT_EQ(model.markCount(), 1);
    fixture.undo.closeEventGroup();

    const RedactionReport report = model.apply(false);
    EXPECT_TRUE(report.isClean()) << (report.leftovers.empty() ? "" : report.leftovers.front());
    // The page goes from three annotations to one, yet the report counts one: the note and its
    // pop-up are removed as a unit.
    EXPECT_EQ(report.annotationsRemoved, 1);
    EXPECT_EQ(session.pdf().page(0), first);
    EXPECT_EQ(first->rotation(), 90);
    EXPECT_FALSE(first->string().contains(QLatin1String("secret")));
    EXPECT_TRUE(first->string().contains(QLatin1String("plan")));
    ASSERT_EQ(first->annotations().size(), 1u) << "the note under the mark goes with its pop-up";
    EXPECT_EQ(second->annotations(), secondAnnotations);

    // The field spans both pages still, with its value; what the mark covered is in no byte.
    const QByteArray saved = fixture.file->snapshot();
    // Each pair is the number of a page, counted from 1, and the value qpdf reads there for the
    // field "shared".
    EXPECT_EQ(test::qpdfFieldWidgets(saved, "shared"), (std::vector<std::pair<int, std::string>>{{1, "Ada"}, {2, "Ada"}}));
    if (test::haveTool("qpdf")) {
        const std::string qdf = qdfText(fixture);
        EXPECT_FALSE(contains(qdf, "secret"));
        EXPECT_FALSE(contains(qdf, "Hidden remark"));
        EXPECT_TRUE(contains(qdf, "Keep me"));
    }

    // Undo brings the page back whole, the note too, its widget in the one field that spans both
    // pages; redo the redacted page; and so on, back and forth.
    const std::vector<std::pair<int, std::string>> spanning{{1, "Ada"}, {2, "Ada"}};
    // The second round begins from a redone state and not from the first apply, so it shows
    // whether undo and redo leave enough behind to run again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        fixture.undo.undo();
        // The page is fetched anew after the undo, because it need not be the object held in
        // first; after the redo it must be that object again.
        EXPECT_TRUE(session.pdf().page(0)->string().contains(QLatin1String("secret")));
        EXPECT_EQ(session.pdf().page(0)->annotations().size(), 3u);
        EXPECT_EQ(session.pdf().page(0)->rotation(), 90);
        EXPECT_EQ(test::qpdfFieldWidgets(fixture.file->snapshot(), "shared"), spanning);
        fixture.undo.redo();
        EXPECT_EQ(session.pdf().page(0), first);
        EXPECT_FALSE(first->string().contains(QLatin1String("secret")));
        EXPECT_EQ(test::qpdfFieldWidgets(fixture.file->snapshot(), "shared"), spanning);
    }
}

// A mark over the widget of a field that spans pages takes that widget only: the field stays on the
// other page with its name and value. Undo brings the widget back into that field, not beside it.
TEST(RedactionApply, AMarkedWidgetLeavesItsFieldOnTheOtherPageAndUndoBringsItBackIntoIt)
{
    SessionFixture fixture(test::openDocument(test::sharedFieldPdf()));
    DocumentSession& session = fixture.session();
    RedactionModel& model = session.controller<RedactionModel>();
    // Marks an area instead of a word, so that the widget itself is covered and not some text
    // found by searching.
    model.addMarks({Rect(70, 498, 232, 34)}, session.pdf().page(0));
    fixture.undo.closeEventGroup();
    const RedactionReport report = model.apply(false);
    EXPECT_EQ(report.annotationsRemoved, 1);

    using Widgets = std::vector<std::pair<int, std::string>>;
    // The widget on page 1 is gone, while the field lives on in that of page 2 with its value.
    EXPECT_EQ(test::qpdfFieldWidgets(fixture.file->snapshot(), "shared"), (Widgets{{2, "Ada"}}));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        fixture.undo.undo();
        EXPECT_EQ(test::qpdfFieldWidgets(fixture.file->snapshot(), "shared"), (Widgets{{1, "Ada"}, {2, "Ada"}}));
        // A widget brought back as a field of its own would change this count, even if the lookup
        // by name above still looked right.
        EXPECT_EQ(test::qpdfFormFields(fixture.file->snapshot()).size(), 2u);
        fixture.undo.redo();
        EXPECT_EQ(test::qpdfFieldWidgets(fixture.file->snapshot(), "shared"), (Widgets{{2, "Ada"}}));
    }
}

// A redaction that changes only what a page draws is undone in that very page: it stays the page,
// with the annotations that earlier steps of the history added or changed, and undoing those steps
// after it still undoes them (a swapped-in copy of the page would hold copies of them instead).
TEST(RedactionApply, UndoOfMarksOverTextAloneKeepsThePageForTheStepsBeforeIt)
{
    SessionFixture fixture(secretDocument());
    DocumentSession& session = fixture.session();
    const auto page = session.pdf().page(1);
    RedactionModel& model = session.controller<RedactionModel>();
    markWord(model, session.pdf(), kSecret);
    // From here the history gets three steps: the note, its new text and the redaction. Each is
    // closed on its own, and the loop below undoes them in reverse.
    fixture.undo.closeEventGroup();
    auto note = PDFAnnotation::create(Rect{400, 100, 20, 20}, QStringLiteral("Text"));
    note->setContents(QStringLiteral("Check the figures"));
    AnnotationEdits(session).addAnnotation(note, page);
    fixture.undo.closeEventGroup();
    AnnotationEdits(session).setText(note, QStringLiteral("Figures checked"));
    fixture.undo.closeEventGroup();
    model.apply(false);
    fixture.undo.closeEventGroup();

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        fixture.undo.undo();  // the redaction
        EXPECT_EQ(session.pdf().page(1), page);
        EXPECT_TRUE(page->string().contains(QLatin1String(kSecret)));
        // Compares pointers: the note on the page must be the object that the two earlier steps
        // hold, or undoing them would change a note that is not on the page.
        EXPECT_EQ(page->annotations(), std::vector<std::shared_ptr<PDFAnnotation>>{note});
        fixture.undo.undo();  // the new text of the note
        EXPECT_EQ(note->contents(), QStringLiteral("Check the figures"));
        fixture.undo.undo();  // the note
        EXPECT_TRUE(page->annotations().empty());
        EXPECT_EQ(test::qpdfFormFields(fixture.file->snapshot()).size(), 0u);
        // The note must be gone from the file too, not just from the list of annotations.
        EXPECT_FALSE(fixture.file->snapshot().contains("Check the figures"));
        // Brings back all three steps, so the second round starts from the same state as the
        // first.
        while (fixture.undo.canRedo())
            fixture.undo.redo();
        EXPECT_EQ(session.pdf().page(1), page);
        EXPECT_FALSE(page->string().contains(QLatin1String(kSecret)));
        EXPECT_EQ(note->contents(), QStringLiteral("Figures checked"));
    }
}

TEST(RedactionApply, WithoutMarksOnlyTheDetailsGoAndKeepingThemChangesNothing)
{
    // Clearing the details is a change with an undo step of its own even when no page is marked.
    // Keeping them leaves the revision at 0 and the history empty.
    for (const bool clear : {true, false}) {
        SCOPED_TRACE(clear);
        SessionFixture fixture(secretDocument());
        DocumentSession& session = fixture.session();
        RedactionModel& model = session.controller<RedactionModel>();
        const RedactionReport report = model.apply(clear);
        // The report is an empty one both times, since clearing the details is not something it
        // records.
        EXPECT_EQ(report, RedactionReport{});
        EXPECT_EQ(model.lastReport(), report);
        EXPECT_EQ(session.revision(), clear ? 1 : 0);
        EXPECT_EQ(session.pdf().attributes().isEmpty(), clear);
        EXPECT_EQ(session.pdf().hasMetadataStream(), !clear);
        EXPECT_EQ(fixture.undo.undoActionName(), clear ? "Apply Redactions" : "");
    }
}

TEST(RedactionApply, AFailingPageStaysAsItWasAndTheOthersAreRedacted)
{
    SessionFixture fixture(test::textDocument({{"alpha secret one"}, {"beta secret two"}, {"gamma secret three"}}));
    DocumentSession& session = fixture.session();
    RedactionModel& model = session.controller<RedactionModel>();
    // Must still be the page in the document after its redaction has failed.
    const auto second = session.pdf().page(1);
    markWord(model, session.pdf(), "secret");
    ASSERT_EQ(model.markedPages(), 3);
    // The second page's save fails (the pages come in the order they were marked); the engine does
    // everything else.
    int calls = 0;
    // Stands in for the engine's step for each marked page. The counter is captured by reference
    // because it has to last from one call to the next.
    model.setPageRedactor([&calls](std::span<const uint8_t> bytes, const std::vector<Rect>& marks) {
        // An exception for one page must not end the run: its message becomes a leftover and the
        // third page is still redacted.
        if (++calls == 2)
            throw EngineError::saveFailed();
        return redactPage(bytes, marks);
    });
    fixture.undo.closeEventGroup();

    const RedactionReport report = model.apply(false);
    EXPECT_EQ(report.leftovers, Leftovers{"The PDF couldn't be written."});
    EXPECT_FALSE(report.isClean());
    EXPECT_TRUE(model.marks().empty()) << "the failed page's marks are gone too";
    EXPECT_EQ(session.pdf().page(1), second);
    EXPECT_TRUE(second->string().contains(QLatin1String("secret")));
    for (const int i : {0, 2}) {
        EXPECT_FALSE(session.pdf().page(i)->string().contains(QLatin1String("secret")));
        EXPECT_NE(session.pdf().page(i)->string().trimmed(), QString()) << "the rest stays";
    }
    // The word has 6 letters and two pages were redacted: 2 × 6 = 12. Counting the failed page as
    // well would give 18.
    EXPECT_EQ(report.charactersRemoved, 12) << "only the pages that were replaced count";
    // One revision for each replaced page and none for the details, which are kept.
    EXPECT_EQ(session.revision(), 2);
}

TEST(RedactionApply, PagesThatLeftOrCannotBeReadBackAreLeftovers)
{
    SessionFixture fixture(test::textDocument({{"alpha secret"}, {"beta secret"}, {"gamma"}}));
    DocumentSession& session = fixture.session();
    RedactionModel& model = session.controller<RedactionModel>();
    markWord(model, session.pdf(), "secret");
    fixture.undo.closeEventGroup();
    // Deletes a page that is already marked, so the model is left with a mark whose page is gone.
    // The former second page is now page 0.
    PageEdits(session).deletePages({0});
    // What comes back for the second page is no PDF.
    model.setPageRedactor([](std::span<const uint8_t> bytes, const std::vector<Rect>& marks) {
        // The real redaction runs first, so the report and the other results are genuine and just
        // the bytes are spoiled.
        RedactedPage page = redactPage(bytes, marks);
        page.bytes = {'n', 'o', 'p', 'e'};
        return page;
    });
    fixture.undo.closeEventGroup();

    const RedactionReport report = model.apply(false);
    // Each failure gives a leftover of its own, and neither stops the apply from going on to the
    // other.
    EXPECT_EQ(report.leftovers, (Leftovers{"A marked page is no longer in the document.",
                                           "A redacted page couldn't be read back."}));
    EXPECT_TRUE(model.marks().empty());
    // A result that cannot be read back is not used: the page keeps its content, the marked word
    // included.
    EXPECT_TRUE(session.pdf().page(0)->string().contains(QLatin1String("beta secret")));
}

TEST(RedactionApply, TextStillUnderAMarkIsListedOnce)
{
    SessionFixture fixture(test::textDocument({{"alpha secret"}}));
    DocumentSession& session = fixture.session();
    RedactionModel& model = session.controller<RedactionModel>();
    markWord(model, session.pdf(), "secret");
    // An engine that removes nothing: the page check finds the word, the document check again.
    model.setPageRedactor([&model](std::span<const uint8_t> bytes, const std::vector<Rect>& marks) {
        // The state is visible while a page is being worked on, and it must be reset once apply()
        // has returned, as checked below.
        EXPECT_TRUE(model.isApplying());
        RedactedPage page;
        // Hands the page back unchanged, so the word is really still there when the document is
        // searched afterwards.
        page.bytes.assign(bytes.begin(), bytes.end());
        page.stillUnder = {"secret"};
        page.markedText = {"secret"};
        // The redactor sees a single page and cannot know its number; the model adds it, so this
        // text comes out with "on page 1" in the middle.
        page.report.leftovers = {"An image under a mark couldn't be cleared."};
        page.report.imagesCleared = 2;
        return page;
    });
    const RedactionReport report = model.apply(false);
    EXPECT_FALSE(model.isApplying());
    // Named with its page, once.
    EXPECT_EQ(report.leftovers,
              (Leftovers{"An image under a mark on page 1 couldn't be cleared.", "\u201Csecret\u201D on page 1"}));
    // Counts from the page's own report are carried over to the final one, even when there are
    // leftovers.
    EXPECT_EQ(report.imagesCleared, 2);
}

}  // namespace
}  // namespace tolva
