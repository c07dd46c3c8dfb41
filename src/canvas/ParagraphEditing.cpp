#include "canvas/ParagraphEditing.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include "canvas/EditorTextLayout.h"
#include "canvas/HoverOutlineView.h"
#include "canvas/ParagraphTextView.h"
#include "canvas/TextEditController.h"
#include "canvas/TolvaPDFView.h"
#include "engine/EngineError.h"
#include "engine/FontResolver.h"
#include "pdf/PDFPage.h"
#include "session/DocumentSession.h"

namespace tolva {
namespace {

// The hover outline stands this far outside the paragraph's frame (page space).
constexpr double kOutlineGrowX = 4;
constexpr double kOutlineGrowY = 3;
// An editor is this much larger than the text it lies over, all round (document view units at
// 100 %), and keeps the same inset inside: its text lies where the page's did.
constexpr double kEditorGrowX = 6;
constexpr double kEditorGrowY = 4;
// Where an editor over a paragraph reaches, in units of the paragraph's largest type size: to the
// right of its frame (room for the last letter typed), and above its first baseline.
constexpr double kRightRoom = 0.6;
constexpr double kAscentRoom = 0.95;
constexpr double kBelowFrame = 2;
constexpr double kMinimumWidth = 40;
constexpr double kDefaultSize = 12;
// A new text box: as wide as the room to the page's right margin allows, within these bounds.
constexpr double kNewTextMinimumWidth = 120;
constexpr double kNewTextMaximumWidth = 420;
constexpr double kNewTextRightMargin = 36;
// Lines of added text lie this many type sizes apart, as the engine writes them.
constexpr double kNewTextLeading = 1.25;
// A paragraph that grew by more than this (points) may cover what follows.
constexpr double kGrowthWorthTelling = 0.5;

int styleOf(const QTextFormat& format)
{
    const QVariant value = format.property(ParagraphEditing::kStyleProperty);
    bool ok = false;
    const int style = value.toInt(&ok);
    return value.isValid() && ok ? style : 0;
}

// An installed font at `size` points as the editor shows it at `scale`: Qt measures type in the
// widget's points, the page in PDF points.
QFont editorFont(const std::optional<Font>& font, double size, double scale, double dpi)
{
    QFont q;
    if (font) {
        q.setFamily(QString::fromStdString(font->familyName));
        q.setStyleName(QString::fromStdString(font->styleName));
        q.setBold(font->isBold());
        q.setItalic(font->isItalic());
    }
    q.setPointSizeF(std::max(0.1, size * scale * 72.0 / std::max(1.0, dpi)));
    q.setKerning(true);
    // The page sets its letters at their designed widths; hinted ones would make lines longer and
    // wrap them where the page did not.
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

QColor editorColor(RGBA color)
{
    // The page's own alpha is not the editor's business: the text must be readable while typed.
    return QColor::fromRgb(color.r, color.g, color.b);
}

Qt::Alignment editorAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::right:
        return Qt::AlignRight;
    case TextAlignment::center:
        return Qt::AlignHCenter;
    case TextAlignment::justified:
        return Qt::AlignJustify;
    case TextAlignment::left:
        break;
    }
    return Qt::AlignLeft;
}

Font fallbackFont(double size)
{
    TextStyle style;
    style.fontName = "HelveticaNeue";
    style.familyName = "Helvetica Neue";
    style.size = size;
    return FontResolver::font(style, "Aa").value_or(Font{}).withSize(size);
}

QString describe(const std::exception& error)
{
    if (const auto* engine = dynamic_cast<const EngineError*>(&error))
        return QCoreApplication::translate("EngineError", engine->errorDescription().c_str());
    return QString::fromUtf8(error.what());
}

}  // namespace

ParagraphEditing::ParagraphEditing(TolvaPDFView& view) : QObject(&view), view_(view)
{
    // The reading of the document's fonts' letters starts in a pause of typing, not between two
    // keys (the main thread lists the pages for it).
    coverageTimer_.setSingleShot(true);
    coverageTimer_.setInterval(kCoveragePause);
    connect(&coverageTimer_, &QTimer::timeout, this, [this] {
        if (TextEditController* c = editorView() ? controller() : nullptr)
            c->documentCoverage();
    });
}

ParagraphEditing::~ParagraphEditing() = default;

DocumentSession* ParagraphEditing::session() const
{
    return view_.session();
}

TextEditController* ParagraphEditing::controller() const
{
    DocumentSession* s = session();
    return s ? &s->controller<TextEditController>() : nullptr;
}

ParagraphTextView* ParagraphEditing::editorView() const
{
    const auto& state = view_.paragraphEditor_;
    return state ? qobject_cast<ParagraphTextView*>(state->view.data()) : nullptr;
}

// -- Hover ----------------------------------------------------------------------------------------

void ParagraphEditing::updateParagraphHover(const QPointF& viewPoint)
{
    DocumentSession* s = session();
    if (!s || s->mode() != WorkMode::edit || view_.paragraphEditor_) {
        removeOutline();
        return;
    }
    const auto page = view_.pageForPoint(viewPoint, false);
    const auto block = page ? controller()->block(view_.convertPointToPage(viewPoint, *page), page) : std::nullopt;
    if (block && view_.documentView()) {
        showOutline(block->frame, *page);
        view_.setCursorOverride(Qt::IBeamCursor);
    } else {
        removeOutline();
        view_.setCursorOverride(std::nullopt);
    }
}

void ParagraphEditing::showOutline(const Rect& frame, const PDFPage& page)
{
    const QRectF rect = view_.documentRectFromPage(frame.insetBy(-kOutlineGrowX, -kOutlineGrowY), page);
    if (rect.isEmpty()) {
        removeOutline();
        return;
    }
    auto& outline = view_.hoverOutline_;
    if (!outline)
        outline = new HoverOutlineView(view_.documentView());
    outline->setGeometry(rect.toAlignedRect());
    outline->show();
    outline->raise();
}

void ParagraphEditing::removeOutline()
{
    view_.removeHoverOutline();
}

// -- Pointer --------------------------------------------------------------------------------------

bool ParagraphEditing::mousePressed(const std::shared_ptr<PDFPage>& page, const Point& pagePoint)
{
    if (!page || !session())
        return false;
    if (view_.paragraphEditor_) {
        endParagraphEdit(Ending::commitInPlace);
        return true;
    }
    if (auto block = controller()->block(pagePoint, page)) {
        press_ = Press{std::move(*block), page, pagePoint, {}, false};
        return true;
    }
    beginNewTextBox(page, pagePoint);
    return true;
}

bool ParagraphEditing::mouseDragged(const QPointF& viewPoint)
{
    if (!press_ || !view_.documentView())
        return false;
    const Point at = view_.convertPointToPage(viewPoint, *press_->page);
    const Size delta{at.x - press_->start.x, at.y - press_->start.y};
    press_->offset = delta;
    if (!press_->moving && std::hypot(delta.width, delta.height) <= kDragThreshold)
        return true;
    if (!press_->moving) {
        press_->moving = true;
        view_.setCursorOverride(Qt::ClosedHandCursor);
    }
    showOutline(press_->block.frame.offsetBy(delta.width, delta.height), *press_->page);
    return true;
}

bool ParagraphEditing::mouseReleased()
{
    if (!press_)
        return false;
    const Press press = *std::exchange(press_, std::nullopt);
    if (!press.moving) {
        beginParagraphEdit(press.page, press.start);
        return true;
    }
    removeOutline();
    view_.setCursorOverride(std::nullopt);
    if (TextEditController* c = controller()) {
        try {
            c->moveParagraph(press.block, press.page, press.offset.width, press.offset.height);
        } catch (const std::exception& error) {
            session()->showToast(describe(error));
        }
    }
    return true;
}

// -- Opening --------------------------------------------------------------------------------------

bool ParagraphEditing::beginParagraphEdit(const std::shared_ptr<PDFPage>& page, const Point& pagePoint)
{
    if (!session() || !page || !view_.documentView() || view_.paragraphEditor_)
        return false;
    const auto block = controller()->block(pagePoint, page);
    if (!block)
        return false;
    return openParagraphEditor(*block, page, block->runs);
}

bool ParagraphEditing::openParagraphEditor(const TextBlock& block, const std::shared_ptr<PDFPage>& page,
                                           const std::vector<StyledText>& runs)
{
    removeOutline();
    const double scale = view_.scaleFactor();

    // Where the text lies on the page: from the leftmost line start to past the right edge, from
    // above the first baseline to below the last line.
    double size = 0;
    for (const TextStyle& style : block.styles)
        size = std::max(size, style.size);
    if (size <= 0)
        size = kDefaultSize;
    double left = block.frame.minX();
    for (const TextLine& line : block.lines)
        if (!line.objects.empty())
            left = std::min(left, line.objects.front().matrix.e);
    double right = block.frame.maxX() + kRightRoom * size;
    // The lines the page sets the text in: the editor shows them, and is as wide as the column they
    // wrap in (the room to its right edge is the editor's inset).
    std::optional<ParagraphLayout> laid;
    if (page->rotation() % 360 == 0)
        laid = controller()->paragraphLayout(block, page, block.runs);
    if (laid && !laid->lines.empty()) {
        left = std::min(left, laid->left);
        right = std::max(laid->right, block.frame.maxX());
    }
    const double top = block.firstBaseline() + kAscentRoom * size;
    const double bottom = block.frame.minY() - kBelowFrame;
    const Rect area(left, bottom, std::max(kMinimumWidth, right - left), top - bottom);
    const QRectF frame = view_.documentRectFromPage(area, *page)
                             .adjusted(-kEditorGrowX * scale, -kEditorGrowY * scale, kEditorGrowX * scale,
                                       kEditorGrowY * scale);
    if (frame.isEmpty())
        return false;

    auto* editor = new ParagraphTextView(view_.documentView());
    editor->setInset(kEditorGrowX * scale, kEditorGrowY * scale);
    editor->applyLook(scale, true);
    editor->setGeometry(frame.toAlignedRect());
    fill(*editor->document(), block, runs, scale, editor->logicalDpiY());
    if (laid && !laid->lines.empty())
        followPageLines(editor, block, page, Point{left, top});
    editor->document()->clearUndoRedoStacks();
    // The paragraph's own text as the editor holds it: committing that does nothing. (Reopened
    // after a refusal, the editor holds what was typed instead.)
    if (runs == block.runs) {
        openedText_ = joinedText(collectStyledRuns(*editor->document()));
    } else {
        QTextDocument own;
        fill(own, block, block.runs, scale, editor->logicalDpiY());
        openedText_ = joinedText(collectStyledRuns(own));
    }

    QPointer<ParagraphTextView> weakEditor(editor);
    editor->onChange = [editing = QPointer<ParagraphEditing>(this), weakEditor] {
        if (editing && weakEditor && editing->editorView() == weakEditor)
            editing->paragraphTextDidChange();
    };
    view_.paragraphEditor_ = TolvaPDFView::ParagraphEditState{block, page, editor, Point{}, std::nullopt,
                                                              RGBA::black()};
    present(editor);
    if (laid && !laid->lines.empty())
        alignToPage(editor, *page, Point{left, top});
    // The editor covers all of the old paragraph while it is open, however short the new text.
    editor->setCoverHeight(editor->height());
    session()->setIsEditingParagraph(true);
    // The fonts' letters are gathered in the background while the user types; the notice is
    // brought up to date when they arrive, and so are the lines (a letter the paragraph's font is
    // now known to hold is no longer set in a stand-in).
    if (TextEditController* c = controller()) {
        connect(c, &TextEditController::coverageChanged, editor, [this, editor] {
            if (auto* layout = qobject_cast<EditorTextLayout*>(editor->document()->documentLayout())) {
                layout->relayout();
                editor->fitHeightToText();
            }
            paragraphTextDidChange();
        });
        coverageTimer_.start();
    }
    if (runs != block.runs)
        paragraphTextDidChange();
    return true;
}

void ParagraphEditing::followPageLines(ParagraphTextView* editor, const TextBlock& block,
                                       const std::shared_ptr<PDFPage>& page, const Point& origin)
{
    QPointer<ParagraphTextView> weakEditor(editor);
    auto source = [this, weakEditor, block, page, origin](const QTextDocument& document)
        -> std::optional<std::vector<EditorTextLayout::Line>> {
        TextEditController* c = controller();
        if (!weakEditor || !c || !view_.documentView())
            return std::nullopt;
        const std::optional<ParagraphLayout> laid = c->paragraphLayout(block, page, collectStyledRuns(document));
        if (!laid || laid->lines.empty())
            return std::nullopt;
        // Page space to the editor's content: where the page point `origin` lies in the document
        // view, and how many units a point takes there, against where the editor's text starts.
        const QRectF unit = view_.documentRectFromPage(Rect(origin.x, origin.y - 1, 1, 1), *page);
        const QPoint content = weakEditor->pos() + weakEditor->viewport()->pos();
        const double scale = unit.width();
        const double dx = unit.left() - content.x();
        const double dy = unit.top() - content.y();
        std::vector<EditorTextLayout::Line> lines;
        lines.reserve(laid->lines.size());
        for (const ParagraphLayout::Line& line : laid->lines) {
            EditorTextLayout::Line out;
            out.baseline = dy + (origin.y - line.baseline) * scale;
            out.endsHard = line.endsHard;
            for (const ParagraphLayout::Span& span : line.spans)
                out.spans.push_back({QString::fromStdString(span.text), dx + (span.x - origin.x) * scale,
                                     span.width * scale});
            lines.push_back(std::move(out));
        }
        return lines;
    };
    auto* layout = new EditorTextLayout(editor->document(), std::move(source));
    editor->document()->setDocumentLayout(layout);
    // The caret as wide as the editor's look made it (the view hands its width to the layout).
    layout->setProperty("cursorWidth", editor->cursorWidth());
}

void ParagraphEditing::alignToPage(ParagraphTextView* editor, const PDFPage& page, const Point& origin)
{
    // The border and the room inside it are whole pixels: where they put the text's top left
    // beyond the page point, the editor grows by the difference, so that no line starts outside it.
    const QRectF unit = view_.documentRectFromPage(Rect(origin.x, origin.y - 1, 1, 1), page);
    const QPoint content = editor->pos() + editor->viewport()->pos();
    const int left = std::max(0, int(std::ceil(content.x() - unit.left())));
    const int up = std::max(0, int(std::ceil(content.y() - unit.top())));
    if (left > 0 || up > 0)
        editor->setGeometry(editor->geometry().adjusted(-left, -up, 0, 0));
    if (auto* layout = qobject_cast<EditorTextLayout*>(editor->document()->documentLayout()))
        layout->relayout();
    editor->fitHeightToText();
}

void ParagraphEditing::beginNewTextBox(const std::shared_ptr<PDFPage>& page, const Point& pagePoint)
{
    if (!session() || !page || !view_.documentView() || view_.paragraphEditor_)
        return;
    removeOutline();
    Font font;
    RGBA color = RGBA::black();
    if (const auto style = controller()->style(pagePoint, page); style && style->size > 0) {
        font = FontResolver::font(*style, "Aa").value_or(fallbackFont(style->size)).withSize(style->size);
        color = style->color;
    } else {
        font = fallbackFont(kDefaultSize);
    }
    openNewTextEditor(page, pagePoint, font, color, QString());
}

bool ParagraphEditing::openNewTextEditor(const std::shared_ptr<PDFPage>& page, const Point& origin, const Font& font,
                                         RGBA color, const QString& text)
{
    const double scale = view_.scaleFactor();
    const double size = font.size;
    const double room = page->bounds(PDFPage::Box::media).maxX() - kNewTextRightMargin - origin.x;
    const double width = std::max(kNewTextMinimumWidth, std::min(room, kNewTextMaximumWidth));
    const Rect area(origin.x, origin.y - 0.3 * size, width, 1.3 * size);
    const QRectF frame = view_.documentRectFromPage(area, *page)
                             .adjusted(-kEditorGrowX * scale, -kEditorGrowY * scale, kEditorGrowX * scale,
                                       kEditorGrowY * scale);
    if (frame.isEmpty())
        return false;

    auto* editor = new ParagraphTextView(view_.documentView());
    editor->setInset(kEditorGrowX * scale, kEditorGrowY * scale);
    editor->applyLook(scale, false);
    editor->setGeometry(frame.toAlignedRect());
    QTextCharFormat format;
    format.setFont(editorFont(font, size, scale, editor->logicalDpiY()));
    format.setForeground(editorColor(color));
    QTextBlockFormat lines;
    lines.setLineHeight(kNewTextLeading * size * scale, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(editor->document());
    cursor.setBlockFormat(lines);
    cursor.setBlockCharFormat(format);
    cursor.insertText(text, format);
    editor->setCurrentCharFormat(format);
    editor->document()->clearUndoRedoStacks();

    view_.paragraphEditor_ = TolvaPDFView::ParagraphEditState{std::nullopt, page, editor, origin, font, color};
    present(editor);
    session()->setIsEditingParagraph(true);
    return true;
}

void ParagraphEditing::present(ParagraphTextView* editor)
{
    auto editing = QPointer<ParagraphEditing>(this);
    editor->onCommit = [editing] {
        if (editing)
            editing->endParagraphEdit(Ending::commitInPlace);
    };
    editor->onCancel = [editing] {
        if (editing)
            editing->endParagraphEdit(Ending::cancel);
    };
    editor->show();
    editor->raise();
    editor->fitHeightToText();
    editor->setFocus(Qt::OtherFocusReason);
    editor->moveCursor(QTextCursor::End);
}

// -- The editor's text ----------------------------------------------------------------------------

void ParagraphEditing::fill(QTextDocument& document, const TextBlock& block, const std::vector<StyledText>& runs,
                            double scale, double dpi)
{
    QTextBlockFormat paragraph;
    paragraph.setAlignment(editorAlignment(block.alignment));
    if (block.lineAdvance > 0)
        paragraph.setLineHeight(block.lineAdvance * scale, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(&document);
    cursor.setBlockFormat(paragraph);
    QTextCharFormat last;
    for (const StyledText& run : runs) {
        QTextCharFormat format;
        if (run.style >= 0 && size_t(run.style) < block.styles.size()) {
            const TextStyle& style = block.styles[size_t(run.style)];
            format.setFont(editorFont(FontResolver::font(style, run.text), style.size, scale, dpi));
            format.setForeground(editorColor(style.color));
            // A footnote mark or an exponent sits off the line as on the page (the offset is a
            // share of the font's height; a page point is `scale` pixels of the editor).
            const double height = QFontMetricsF(format.font()).height();
            if (style.rise != 0 && height > 0)
                format.setBaselineOffset(100.0 * style.rise * scale / height);
        }
        format.setProperty(kStyleProperty, run.style);
        if (cursor.position() == 0)
            cursor.setBlockCharFormat(format);
        // Line breaks become the editor's own block boundaries, each taking the style of the run
        // it is in; everything else goes in as it stands (no-break spaces included).
        cursor.insertText(QString::fromStdString(run.text), format);
        last = format;
    }
    // Typing at the end goes on in the style of the last letter.
    if (!runs.empty())
        cursor.setCharFormat(last);
}

std::vector<StyledText> ParagraphEditing::collectStyledRuns(const QTextDocument& document)
{
    std::vector<StyledText> runs;
    auto append = [&](const QString& text, int style) {
        const std::string utf8 = text.toStdString();
        if (runs.empty() || runs.back().style != style)
            runs.push_back({utf8, style});
        else
            runs.back().text += utf8;
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A block after the first begins after a line break, stored with the style it was typed in.
        if (block != document.begin())
            append(QStringLiteral("\n"), styleOf(block.charFormat()));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            // The fragment's own characters: the document's plain text would turn no-break spaces
            // into spaces. A line break within a block (Shift+Return) is a line break all the same.
            QString text = fragment.text();
            text.replace(QChar::LineSeparator, QLatin1Char('\n'));
            text.remove(QChar::ObjectReplacementCharacter);
            append(text, styleOf(fragment.charFormat()));
        }
    }
    return runs;
}

std::string ParagraphEditing::joinedText(const std::vector<StyledText>& runs)
{
    std::string text;
    for (const StyledText& run : runs)
        text += run.text;
    return text;
}

// -- Notice ---------------------------------------------------------------------------------------

QString ParagraphEditing::missingLettersNotice(const QStringList& missing)
{
    if (missing.isEmpty())
        return {};
    QStringList quoted;
    for (qsizetype i = 0; i < std::min<qsizetype>(missing.size(), kNoticeLetters); ++i)
        quoted << QStringLiteral("\u201C") + missing[i] + QStringLiteral("\u201D");
    //: %1: the letters, each in quotation marks.
    return tr("%1 isn't in this document's font; words using it will be drawn in the closest font on your computer.")
        .arg(quoted.join(QLatin1Char(' ')));
}

void ParagraphEditing::paragraphTextDidChange()
{
    DocumentSession* s = session();
    ParagraphTextView* editor = editorView();
    const auto& state = view_.paragraphEditor_;
    if (!s || !editor || !state || !state->block)
        return;
    coverageTimer_.start();
    const auto runs = collectStyledRuns(*editor->document());
    s->setEditNotice(missingLettersNotice(controller()->missingCharacters(runs, *state->block, state->page)));
}

// -- Ending ---------------------------------------------------------------------------------------

void ParagraphEditing::endParagraphEdit(Ending ending)
{
    DocumentSession* s = session();
    if (!view_.paragraphEditor_ || !s)
        return;
    const TolvaPDFView::ParagraphEditState state = *std::exchange(view_.paragraphEditor_, std::nullopt);
    s->setIsEditingParagraph(false);
    s->setEditNotice(QString());
    std::vector<StyledText> runs;
    QString plain;
    if (state.view) {
        runs = collectStyledRuns(*state.view->document());
        plain = QString::fromStdString(joinedText(runs));
        state.view->hide();
        state.view->deleteLater();
    }
    view_.setFocus(Qt::OtherFocusReason);
    if (ending == Ending::cancel || !state.view || !state.page)
        return;
    if (state.block)
        commitParagraph(*state.block, state.page, runs, ending);
    else if (state.font)
        commitNewText(state.page, state.origin, *state.font, state.color, plain, ending);
}

void ParagraphEditing::commitParagraph(const TextBlock& block, const std::shared_ptr<PDFPage>& page,
                                       const std::vector<StyledText>& runs, Ending ending)
{
    const std::string text = joinedText(runs);
    if (text == block.text() || text == openedText_)
        return;
    TextEditController* c = controller();
    const QString typed = QString::fromStdString(text);
    if (typed.trimmed().isEmpty()) {
        try {
            c->deleteParagraph(block, page);
        } catch (const std::exception& error) {
            // Nothing typed to keep.
            session()->showToast(describe(error));
            return;
        }
        session()->showToast(tr("Paragraph deleted. To remove text so no tool can recover it, use Redact."));
        return;
    }
    EditOutcome outcome;
    try {
        outcome = c->replaceParagraph(block, page, runs);
    } catch (const std::exception& error) {
        refused(describe(error), typed, ending, [this, block, page, runs] {
            // The paragraph as the page holds it now, when the page changed under the editor (an
            // undo from the menu) and it still has the same styles.
            const auto now = controller()->block({block.frame.midX(), block.frame.midY()}, page);
            return openParagraphEditor(now && now->styles == block.styles ? *now : block, page, runs);
        });
        return;
    }
    QStringList messages;
    if (!outcome.substitutions.empty()) {
        const auto& [font, substitute] = *outcome.substitutions.begin();
        //: %1: the document's font; %2: the font that draws the letters instead.
        messages << tr("Some new letters weren't in %1, so %2 draws them.")
                        .arg(QString::fromStdString(font), QString::fromStdString(substitute));
    }
    if (outcome.heightChange > kGrowthWorthTelling)
        messages << tr("The paragraph grew and may overlap what's below it.");
    if (!messages.isEmpty())
        session()->showToast(messages.join(QLatin1Char(' ')));
}

void ParagraphEditing::commitNewText(const std::shared_ptr<PDFPage>& page, const Point& origin, const Font& font,
                                     RGBA color, const QString& text, Ending ending)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    try {
        controller()->addText(page, trimmed.toStdString(), font, color, origin);
    } catch (const std::exception& error) {
        refused(describe(error), text, ending,
                [this, page, origin, font, color, text] { return openNewTextEditor(page, origin, font, color, text); });
    }
}

void ParagraphEditing::refused(const QString& message, const QString& typed, Ending ending,
                               const std::function<bool()>& reopen)
{
    // Typed in place, the text stays where it was typed; leaving (or with nowhere to show it), it
    // goes to the clipboard.
    if (ending == Ending::commitInPlace && reopen()) {
        session()->showToast(message);
        return;
    }
    QGuiApplication::clipboard()->setText(typed);
    session()->showToast(message + QLatin1Char(' ') + tr("What you typed is on the clipboard."));
}

}  // namespace tolva
