/*
 * Builds its widgets once and refills them for each annotation through setAnnotation, so the
 * sections, swatches and editor are reused. Colour, text and deletion go through AnnotationEdits
 * on the session, while the height of a text box is written straight to the annotation. The
 * loading_ flag separates text put into the editor by code from text typed by the user. The
 * session can disappear and the annotation can be null, so the handlers test both before they act.
 */
#include "window/AnnotationInspector.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "canvas/CanvasColors.h"
#include "pdf/PDFAnnotation.h"
#include "pdf/PDFDocument.h"
#include "session/AnnotationEdits.h"
#include "session/DocumentSession.h"
#include "session/SessionCanvas.h"
#include "window/InspectorForm.h"

namespace tolva {
namespace {

constexpr int sectionSpacing = 18;
constexpr int swatchSide = 18;
constexpr int swatchSpacing = 8;

// One ink as a filled circle; its name is for assistive technology and the tooltip.
class Swatch : public QAbstractButton {
public:
    Swatch(InkColor ink, QWidget* parent) : QAbstractButton(parent), ink_(ink)
    {
        setText(title(ink));
        setAccessibleName(text());
        setToolTip(text());
        setCursor(Qt::PointingHandCursor);
        setFixedSize(swatchSide, swatchSide);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor edge = canvasColors::primary(palette());
        edge.setAlphaF(isDown() ? 0.45f : 0.15f);
        painter.setPen(QPen(edge, 1));
        painter.setBrush(color(ink_));
        // The 1-wide pen is centred on the path. Insetting by half a pixel puts the circle at 0.5
        // to 17.5 in an 18-pixel swatch, so the stroke covers 0 to 18 and isn't clipped.
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    InkColor ink_;
};

// The text the editor shows for an annotation's contents: it keeps its line breaks as paragraphs,
// so a note written with carriage returns reads back with line feeds.
QString asEditorText(QString text)
{
    // Pairs must be replaced first: if lone carriage returns went first, "a\r\nb" would end up
    // with two line feeds.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// The editor's text as typed: its paragraphs joined by line feeds, no-break spaces kept.
QString editorText(const QPlainTextEdit& editor)
{
    // toPlainText would turn no-break spaces into ordinary ones, and the next keystroke would then
    // write that loss into the annotation. The raw text separates paragraphs with U+2029, which is
    // why they are replaced below.
    QString text = editor.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

}  // namespace

AnnotationInspector::AnnotationInspector(DocumentSession& session, std::shared_ptr<PDFAnnotation> annotation,
                                         QWidget* parent)
    : QWidget(parent),
      session_(&session),
      annotation_(std::move(annotation))
{
    // The widgets must exist before setAnnotation fills them. It takes its argument by value, so
    // passing the member itself is fine: the copy is moved back into it.
    build();
    setAnnotation(annotation_);
}

void AnnotationInspector::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(sectionSpacing);

    facts_ = new InspectorSection(tr("Annotation"), this);
    column->addWidget(facts_);

    colors_ = new InspectorSection(tr("Color"), this);
    swatches_ = new QWidget;
    auto* row = new QHBoxLayout(swatches_);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(swatchSpacing);
    for (InkColor ink : allCases<InkColor>()) {
        auto* swatch = new Swatch(ink, swatches_);
        // The object name is the key by which swatch() finds this button again.
        swatch->setObjectName(rawValue(ink));
        row->addWidget(swatch, 0, Qt::AlignVCenter);
        // The handler reads annotation_ at the time of the click, so one connection serves
        // whichever annotation is shown then.
        connect(swatch, &QAbstractButton::clicked, this, [this, ink] {
            if (session_ && annotation_)
                AnnotationEdits(*session_).setInkColor(ink, annotation_);
        });
    }
    row->addStretch(1);
    colors_->addWidget(swatches_);
    column->addWidget(colors_);

    editorSection_ = new InspectorSection(QString(), this);
    editor_ = new QPlainTextEdit;
    editor_->setFrameShape(QFrame::NoFrame);
    editor_->setMinimumHeight(editorMinimumHeight);
    editor_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Tab moves the focus on instead of typing a tab character into the note.
    editor_->setTabChangesFocus(true);
    editor_->viewport()->setAutoFillBackground(false);
    editor_->setAutoFillBackground(false);
    editor_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    editorSection_->addWidget(editor_);
    column->addWidget(editorSection_);
    connect(editor_, &QPlainTextEdit::textChanged, this, &AnnotationInspector::textEdited);
    // The height follows the document's size, whether the text was typed or loaded; the direct
    // call below sets it for the still empty editor.
    connect(editor_->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &AnnotationInspector::fitEditor);
    fitEditor();

    auto* deleteSection = new InspectorSection(QString(), this);
    auto* button = new QPushButton(tr("Delete Annotation"));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    // Must be set before colorDeleteButton, which works on this member.
    delete_ = button;
    colorDeleteButton();
    deleteSection->addWidget(button);
    column->addWidget(deleteSection);
    connect(button, &QPushButton::clicked, this, [this] {
        // The session clears the selection, and the inspector then shows the document.
        if (session_ && annotation_)
            AnnotationEdits(*session_).deleteAnnotation(annotation_);
    });
    column->addStretch(1);
}

void AnnotationInspector::colorDeleteButton()
{
    // A destructive action, in the look's red.
    QPalette palette = delete_->palette();
    // The local palette hides the method of the same name, hence this->palette(): the red is
    // derived from the inspector's colours, not from the button's already altered ones.
    palette.setColor(QPalette::ButtonText, canvasColors::systemRed(this->palette()));
    delete_->setPalette(palette);
}

void AnnotationInspector::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The button is null until build has created it. Recolouring sets only the button's palette,
    // so it doesn't cause another palette change on the inspector itself.
    if (event->type() == QEvent::PaletteChange && delete_)
        colorDeleteButton();
}

void AnnotationInspector::fitEditor()
{
    // At least 90 points tall, growing with the text up to a limit, then scrolling. A plain text
    // document's layout measures its height in lines.
    const double lines = editor_->document()->documentLayout()->documentSize().height();
    // With a document margin of 4 this gives 10. At a line spacing of 17, 7 lines need 7 * 17 + 10
    // = 129; 3 lines give 61, raised to 90, and 20 lines give 350, cut to 260.
    const int margins = int(2 * editor_->document()->documentMargin()) + 2;
    const int height = int(std::ceil(lines)) * editor_->fontMetrics().lineSpacing() + margins;
    editor_->setFixedHeight(std::clamp(height, editorMinimumHeight, editorMaximumHeight));
}

QAbstractButton* AnnotationInspector::swatch(InkColor ink) const
{
    // Looks the button up by the object name that build assigned from the same raw value.
    return swatches_->findChild<QAbstractButton*>(rawValue(ink));
}

bool AnnotationInspector::hasEditableText(const QString& type)
{
    static const char* const types[] = {
        PDFAnnotation::textType,      PDFAnnotation::freeTextType,  PDFAnnotation::highlightType,
        PDFAnnotation::underlineType, PDFAnnotation::strikeOutType, PDFAnnotation::squareType,
        PDFAnnotation::circleType,    PDFAnnotation::inkType,       PDFAnnotation::lineType,
    };
    for (const char* editable : types) {
        if (type == QLatin1String(editable))
            return true;
    }
    return false;
}

QString AnnotationInspector::editorTitle(const QString& type)
{
    return type == QLatin1String(PDFAnnotation::freeTextType) ? tr("Text") : tr("Note");
}

void AnnotationInspector::setAnnotation(std::shared_ptr<PDFAnnotation> annotation)
{
    annotation_ = std::move(annotation);
    fillFacts();
    // Without an annotation the type is empty and matches no editable type, so the editor section
    // is hidden. The editor keeps its previous text then, since loadText runs only for editable
    // types and needs a non-null annotation.
    const QString type = annotation_ ? annotation_->type() : QString();
    const bool editable = hasEditableText(type);
    editorSection_->setVisible(editable);
    if (editable) {
        editorSection_->setHeader(editorTitle(type));
        loadText();
    }
}

void AnnotationInspector::fillFacts()
{
    // Old rows go first, so that a null annotation leaves the section empty rather than showing
    // the previous one's facts.
    facts_->clearRows();
    if (!annotation_)
        return;
    const QString type = annotation_->type();
    facts_->addRow(tr("Type"), type.isEmpty() ? QStringLiteral("—") : type);
    if (session_) {
        // Page indexes start at 0 and are shown from 1, so index 0 reads "1". A page not found in
        // the session's document gets no row.
        const int index = session_->pdf().indexOf(annotation_->page());
        if (index != PDFDocument::notFound)
            facts_->addRow(tr("Page"), QString::number(index + 1));
    }
    if (const auto modified = annotation_->modificationDate(); modified && modified->isValid())
        facts_->addRow(tr("Modified"), inspectorText::abbreviatedDateTime(*modified));
}

void AnnotationInspector::loadText()
{
    // Loading is no edit: the text equals the annotation's, so the live update finds nothing to do.
    const QString contents = annotation_->contents();
    // setPlainText emits textChanged before it returns, so the flag has to cover just this call.
    // fitEditor doesn't look at the flag, so the height still adapts to the loaded text.
    loading_ = true;
    editor_->setPlainText(contents);
    loading_ = false;
}

void AnnotationInspector::textEdited()
{
    if (loading_ || !session_ || !annotation_ || !hasEditableText(annotation_->type()))
        return;
    const QString text = editorText(*editor_);
    // The stored contents are normalised before comparing: "a\rb" in the annotation equals "a\nb"
    // in the editor, so a mere difference in line endings creates no undo step.
    if (text == asEditorText(annotation_->contents()))
        return;
    // The text must be stored before the box is fitted, because fitTextBoxHeight measures the
    // annotation's contents and not the editor's.
    AnnotationEdits(*session_).setText(annotation_, text);
    if (annotation_->type() == QLatin1String(PDFAnnotation::freeTextType))
        fitTextBoxHeight();
    if (auto* canvas = session_->canvas())
        canvas->setNeedsDisplay();
}

void AnnotationInspector::fitTextBoxHeight()
{
    // The box grows or shrinks at its bottom: its top edge and its width stay. This is not part of
    // the "Edit Text" step: undo gives back the text, and the box keeps the height it has.
    QFont font = annotation_->font().value_or(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    // The system font stands in for a missing one but with a fixed size, so the measurement
    // doesn't depend on the desktop's font size.
    if (!annotation_->font())
        font.setPointSizeF(defaultFontSize);
    const Rect bounds = annotation_->bounds();
    // Affects the measurement only: a box 80 wide is measured as if it were 120 wide, and its own
    // width stays 80.
    const double wrapWidth = std::max(minimumWrapWidth, bounds.width());
    const double measured = AnnotationEdits::textHeight(annotation_->contents(), font, wrapWidth, heightLimit);
    // Rounded up, then padded: a measured 41.3 becomes 42 + 8 = 50.
    const double height = std::ceil(measured) + heightPadding;
    Rect fitted = bounds;
    // The origin is the bottom edge, with y growing upwards, so it has to move to keep the top
    // still. With y = 100 and height 50 the top is 150; a new height of 30 gives y = 150 - 30 =
    // 120.
    fitted.origin.y = bounds.origin.y + bounds.height() - height;
    fitted.size.height = height;
    annotation_->setBounds(fitted);
    // The bounds were changed behind the canvas's back, so it is told to bring the selection
    // outline in line with them.
    if (auto* canvas = session_->canvas())
        canvas->updateSelectionOutline();
}

}  // namespace tolva
