/*
 * Fills two inspector sections, one with facts about the document and one with facts about the
 * current page. The constructor builds the empty sections, connects the session's two change
 * signals to the refresh and runs it once itself. Each refresh clears the rows and builds them
 * again from the session's document, so no fact is kept between refreshes. The static helpers turn
 * raw attributes, point sizes and annotations into the values shown, and need no widget.
 */
#include "window/DocumentInfo.h"

#include <cmath>
#include <cstdlib>

#include <QVBoxLayout>

#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"
#include "session/DocumentSession.h"
#include "window/InspectorForm.h"

namespace tolva {
namespace {

constexpr int sectionSpacing = 18;
// How far a page may be from a paper size in either direction, in whole points.
constexpr long sizeTolerance = 2;

// Width and height are whole points with the page upright; the lookup tries the turned page
// itself, so a size needs one entry.
struct PaperSize {
    const char* name;
    long width;
    long height;
};

// In the order they are tried.
constexpr PaperSize paperSizes[] = {
    {"US Letter", 612, 792}, {"A4", 595, 842}, {"US Legal", 612, 1008}, {"A3", 842, 1191}, {"A5", 420, 595},
};

// Halves away from zero, as the size names are matched.
long rounded(double value)
{
    return std::lround(value);
}

// The tolerance is inclusive: against 595, both 593 and 597 match, while 598 does not.
bool within(long a, long b)
{
    return std::labs(a - b) <= sizeTolerance;
}

// Gives none for a missing key or a value that is not a string, but passes an empty string
// through. createdWithName relies on that difference between empty and absent.
std::optional<QString> textAttribute(const QVariantMap& attributes, const char* key)
{
    const auto found = attributes.constFind(QLatin1String(key));
    if (found == attributes.constEnd() || found->typeId() != QMetaType::QString)
        return std::nullopt;
    return found->toString();
}

std::optional<QString> nonEmptyText(const QVariantMap& attributes, const char* key)
{
    auto text = textAttribute(attributes, key);
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

}  // namespace

DocumentInfo::DocumentInfo(DocumentSession& session, QWidget* parent) : QWidget(parent), session_(&session)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(sectionSpacing);
    document_ = new InspectorSection(tr("Document"), this);
    // The header stays empty here because it carries the page number, which fillPage sets.
    page_ = new InspectorSection(QString(), this);
    column->addWidget(document_);
    column->addWidget(page_);
    column->addStretch(1);
    connect(&session, &DocumentSession::revisionChanged, this, &DocumentInfo::refresh);
    connect(&session, &DocumentSession::currentPageIndexChanged, this, &DocumentInfo::refresh);
    // The signals report later changes only, so the first rows are filled here.
    refresh();
}

void DocumentInfo::refresh()
{
    // The pointer turns null once the session is destroyed. fillPage uses it without a check of
    // its own and depends on this one.
    if (!session_)
        return;
    const PDFDocument& document = session_->pdf();
    fillDocument(document);
    fillPage(document);
}

void DocumentInfo::fillDocument(const PDFDocument& document)
{
    const QVariantMap attributes = document.attributes();
    // Without clearing first, every refresh would add a second set of rows below the old ones.
    document_->clearRows();
    document_->addRow(tr("Pages"), QString::number(document.pageCount()));
    if (const auto title = nonEmptyText(attributes, PDFDocument::titleAttribute))
        document_->addRow(tr("Title"), *title);
    if (const auto author = nonEmptyText(attributes, PDFDocument::authorAttribute))
        document_->addRow(tr("Author"), *author);
    if (const auto program = createdWithName(attributes))
        document_->addRow(tr("Created with"), *program, InspectorSection::Elide::middle);
    // A missing key yields an invalid variant, which fails the type test below, so the row is left
    // out.
    const QVariant created = attributes.value(QLatin1String(PDFDocument::creationDateAttribute));
    // Converted to local time before the day is taken: 23:30 UTC on the 1st shows as the 2nd in a
    // zone two hours ahead.
    if (created.typeId() == QMetaType::QDateTime && created.toDateTime().isValid())
        document_->addRow(tr("Created"), inspectorText::abbreviatedDate(created.toDateTime().toLocalTime().date()));
    const auto [major, minor] = document.version();
    document_->addRow(tr("PDF version"), QString::number(major) + u'.' + QString::number(minor));
    // A document open in a window is never locked: Tolva opens no file that still asks for its
    // password, so an encrypted one has been opened with it, or needs none to be read.
    if (document.isEncrypted())
        document_->addRow(tr("Security"), tr("Encrypted"));
}

void DocumentInfo::fillPage(const PDFDocument& document)
{
    page_->clearRows();
    const int index = session_->currentPageIndex();
    const std::shared_ptr<PDFPage> page = document.page(index);
    // With no page at the index the section is hidden, its old rows already cleared.
    page_->setVisible(bool(page));
    if (!page)
        return;
    page_->setHeader(tr("Page %1").arg(index + 1));
    const Rect media = page->bounds(PDFPage::Box::media);
    page_->addRow(tr("Size"), pageSizeName(media.width(), media.height()));
    page_->addRow(tr("Annotations"), QString::number(annotationCount(*page)));
}

std::optional<QString> DocumentInfo::createdWithName(const QVariantMap& attributes)
{
    // The creator names the program that wrote the content; the producer only the library that
    // turned it into PDF. An empty creator says that the program is unknown, whatever the producer.
    std::optional<QString> source = textAttribute(attributes, PDFDocument::creatorAttribute);
    if (!source)
        source = textAttribute(attributes, PDFDocument::producerAttribute);
    if (!source || source->isEmpty())
        return std::nullopt;
    // Tested before the "Mozilla/" prefix because Chrome's user agent also begins with "Mozilla/"
    // and contains "Safari"; in the other order it would be named Safari.
    if (source->contains(QLatin1String("HeadlessChrome")) || source->contains(QLatin1String("Chrome/")))
        return QStringLiteral("Chrome");
    if (source->startsWith(QLatin1String("Mozilla/")))
        return source->contains(QLatin1String("Safari")) ? QStringLiteral("Safari") : tr("Web browser");
    return source;
}

QString DocumentInfo::pageSizeName(double width, double height)
{
    const long w = rounded(width);
    const long h = rounded(height);
    for (const PaperSize& size : paperSizes) {
        // Both sides must match in the same orientation: 842 × 595 fails A4 upright, then matches
        // it turned.
        if ((within(w, size.width) && within(h, size.height)) || (within(w, size.height) && within(h, size.width)))
            return QString::fromLatin1(size.name);
    }
    // Converts the unrounded points, at 72 to the inch, and rounds only the result: 500 points is
    // 176.39 mm and shows as 176.
    const auto millimetres = [](double points) { return QString::number(rounded(points / 72 * 25.4)); };
    return millimetres(width) + QStringLiteral(" × ") + millimetres(height) + QStringLiteral(" mm");
}

int DocumentInfo::annotationCount(const PDFPage& page)
{
    int count = 0;
    for (const auto& annotation : page.annotations()) {
        if (annotation->type() != QLatin1String(PDFAnnotation::linkType))
            ++count;
    }
    return count;
}

}  // namespace tolva
