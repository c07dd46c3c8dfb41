/*
 * Shows the help window: a list of guides on the left, the chosen guide or the table of shortcuts
 * on the right. Two static tables hold the content, and each row of the list carries the id of
 * what it opens. A click or a call to setSelection() sets selection_, and showDetail() then builds
 * a new page from it and hands it to the scroll area. While building, the page records the texts
 * and dividers it shows, which the accessors at the end return. Key names are looked up from the
 * commands as the texts are made, so the tables hold commands and not key names.
 */
#include "window/HelpView.h"

#include <algorithm>

#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace tolva {
namespace {

constexpr int sidebarMinimumWidth = 200;
constexpr int sidebarWidth = 220;
constexpr int detailMaximumWidth = 620;
constexpr int numberSide = 20;

// A key named by its command; its sequence stays empty and Key::text() asks commandKeys() for the
// current one.
HelpView::Key command(Command c)
{
    return {c, {}};
}

// A key that is given directly as a sequence and has no command to look up.
HelpView::Key canvasKey(QKeySequence sequence)
{
    return {std::nullopt, std::move(sequence)};
}

// The step's number, white on the accent colour in a circle.
class StepNumber : public QWidget {
public:
    // The number is painted and not a label's text, so the accessible name is what tells a screen
    // reader which step this is.
    StepNumber(int number, QWidget* parent) : QWidget(parent), number_(number)
    {
        setFixedSize(numberSide, numberSide);
        setObjectName(QStringLiteral("stepNumber"));
        setAccessibleName(QLocale().toString(number));
    }
    int number() const { return number_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Highlight));
        painter.drawEllipse(QRectF(rect()));
        QFont digits = font();
        digits.setPointSizeF(digits.pointSizeF() * 0.85);
        digits.setBold(true);
        painter.setFont(digits);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, QLocale().toString(number_));
    }

private:
    int number_;
};

// Works on its own copy of the font, so the caller's stays as it was.
QFont headingFont(QFont font)
{
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setWeight(QFont::DemiBold);
    return font;
}

}  // namespace

QString HelpView::Key::text() const
{
    // Only the first of a command's keys is shown. For a command without keys, value(0) gives an
    // empty sequence and so an empty text.
    const QKeySequence key = command ? commandKeys(*command).value(0) : sequence;
    return key.toString(QKeySequence::NativeText);
}

QString HelpView::Shortcut::keysText() const
{
    QStringList texts;
    for (const Key& key : keys)
        texts.append(key.text());
    // A range names only its ends, so keys A, B and C would read "A – C"; without the flag they
    // read "A · B · C". A range of fewer than two keys falls through to the plain join.
    if (isRange && texts.size() >= 2)
        return texts.first() + QStringLiteral(" – ") + texts.last();
    return texts.join(QStringLiteral(" · "));
}

// Translates first and fills in the keys afterwards, so a translation has to keep the same %1 and
// %2 markers.
QString HelpView::stepText(const Step& step)
{
    QString text = tr(step.text);
    // Each arg() call replaces the lowest marker still in the text. In the step that applies or
    // cancels an edit, the first key takes %1 and the second then takes %2. A step needs as many
    // keys as markers: with too few, a marker would stay visible.
    for (const Key& key : step.keys)
        text = text.arg(key.text());
    return text;
}

// The guides in the order the sidebar lists them. The table is built at the first call and kept,
// so the reference stays valid. Its strings are only marked for translation here; tr() translates
// them when they are shown. An id ties a row of the list to its guide, so ids have to differ from
// each other and from keysSelection.
const std::vector<HelpView::Topic>& HelpView::topics()
{
    const QKeySequence applyEdit(Qt::CTRL | Qt::Key_Return);
    const QKeySequence cancel(Qt::Key_Escape);
    const QKeySequence remove(Qt::Key_Delete);
    static const std::vector<Topic> list{
        {QStringLiteral("edit"),
         WindowSymbol::textCursor,
         QT_TR_NOOP("Edit text"),
         {
             {QT_TR_NOOP("Choose Edit in the toolbar (%1)."), {command(Command::modeEdit)}},
             {QT_TR_NOOP("Hover a paragraph to see its outline, then click to change it. Lines reflow inside the "
                         "paragraph."),
              {}},
             {QT_TR_NOOP("Drag a paragraph to move it. Click empty space to add new text there."), {}},
             {QT_TR_NOOP("Press %1 or click outside to apply, %2 to cancel. Clear a paragraph completely to delete "
                         "it."),
              {canvasKey(applyEdit), canvasKey(cancel)}},
             {QT_TR_NOOP("If the document's font lacks a letter you type, Tolva uses the closest font on your "
                         "computer for that word and tells you."),
              {}},
         }},
        {QStringLiteral("markup"),
         WindowSymbol::highlighter,
         QT_TR_NOOP("Highlight and comment"),
         {
             {QT_TR_NOOP("Choose Markup (%1), pick a tool and a color in the floating bar."),
              {command(Command::modeMarkup)}},
             {QT_TR_NOOP("Highlight, underline and strikethrough work on selected text; the other tools draw on the "
                         "page."),
              {}},
             {QT_TR_NOOP("Click any markup to select it: drag to move, drag the corner dot to resize, %1 to "
                         "delete."),
              {canvasKey(remove)}},
             {QT_TR_NOOP("Edit a note's text or color in the inspector (%1)."), {command(Command::showInspector)}},
         }},
        {QStringLiteral("sign"),
         WindowSymbol::signature,
         QT_TR_NOOP("Fill forms and sign"),
         {
             {QT_TR_NOOP("Form fields can be filled in any mode: click a field and type."), {}},
             {QT_TR_NOOP("Choose Fill & Sign (%1), then Sign. Draw, type or import your signature once; Tolva "
                         "remembers it."),
              {command(Command::modeSign)}},
             {QT_TR_NOOP("Click where the signature goes, then drag or resize it. Add text, today's date, ✓ or ✗ "
                         "the same way."),
              {}},
         }},
        {QStringLiteral("pages"),
         WindowSymbol::grid,
         QT_TR_NOOP("Organize pages"),
         {
             {QT_TR_NOOP("Choose Pages (%1) to see every page."), {command(Command::modePages)}},
             {QT_TR_NOOP("Click, Ctrl-click or Shift-click to select. Drag to reorder. Drop PDFs from the file "
                         "manager to add them."),
              {}},
             {QT_TR_NOOP("Rotate, delete, insert a blank page or extract pages from the bar or the right-click "
                         "menu."),
              {}},
         }},
        {QStringLiteral("redact"),
         WindowSymbol::redact,
         QT_TR_NOOP("Redact"),
         {
             {QT_TR_NOOP("Choose Redact (%1). Select text or drag over any area to mark it; click a mark to unmark "
                         "it."),
              {command(Command::modeRedact)}},
             {QT_TR_NOOP("Find & Mark finds a phrase everywhere, plus emails, phone numbers, card numbers and more."),
              {}},
             {QT_TR_NOOP("Apply Redactions removes the text, image pixels and shapes under the marks from the file "
                         "itself, then re-reads the pages to verify nothing is left."),
              {}},
             {QT_TR_NOOP("Share a fresh copy (Save Redacted Copy…): older versions of a file can still hold the "
                         "original."),
              {}},
         }},
        {QStringLiteral("ask"),
         WindowSymbol::sparkles,
         QT_TR_NOOP("Ask and summarize"),
         {
             {QT_TR_NOOP("Press %1 to open Ask. Summarize, ask a question, or explain or translate selected text."),
              {command(Command::askThisDocument)}},
             {QT_TR_NOOP("Answers come from a language model running on this computer and cite the pages they're "
                         "based on; click a citation to go there."),
              {}},
             {QT_TR_NOOP("Nothing is uploaded. You can turn Ask off in Settings."), {}},
         }},
        {QStringLiteral("more"),
         WindowSymbol::wandAndStars,
         QT_TR_NOOP("Scans, size and comparing"),
         {
             {QT_TR_NOOP("Recognize Text (%1) makes scanned pages searchable and selectable without changing how "
                         "they look."),
              {command(Command::recognizeText)}},
             {QT_TR_NOOP("Reduce File Size (%1) shrinks oversized images and shows the real result before you "
                         "commit."),
              {command(Command::reduceFileSize)}},
             {QT_TR_NOOP("Compare With… (%1) lists every changed word between two PDFs and highlights them side by "
                         "side."),
              {command(Command::compareWith)}},
             {QT_TR_NOOP("From the file manager's right-click menu, or with the command-line tool tolva-cli, Tolva "
                         "can merge, extract pages, compress, make searchable and redact PDFs."),
              {}},
         }},
    };
    return list;
}

// The rows of the shortcuts page, in order, built once like the guides. The first row is a range:
// its two commands stand for the whole run of modes named in its label, and only their keys are
// shown. In the other rows the keys follow the order of the words in the label, so the two have to
// be changed together.
const std::vector<HelpView::Shortcut>& HelpView::shortcuts()
{
    static const std::vector<Shortcut> list{
        {QT_TR_NOOP("Read · Markup · Edit · Fill & Sign · Pages · Redact"),
         {command(Command::modeRead), command(Command::modeRedact)},
         true},
        {QT_TR_NOOP("Ask this document"), {command(Command::askThisDocument)}},
        {QT_TR_NOOP("Find · next · previous"),
         {command(Command::find), command(Command::findNext), command(Command::findPrevious)}},
        {QT_TR_NOOP("Highlight the selection"), {command(Command::highlightSelection)}},
        {QT_TR_NOOP("Zoom in · out · fit · actual size"),
         {command(Command::zoomIn), command(Command::zoomOut), command(Command::zoomToFit),
          command(Command::actualSize)}},
        {QT_TR_NOOP("Previous · next page"), {command(Command::previousPage), command(Command::nextPage)}},
        {QT_TR_NOOP("Inspector"), {command(Command::showInspector)}},
        {QT_TR_NOOP("Recognize text"), {command(Command::recognizeText)}},
        {QT_TR_NOOP("Reduce file size"), {command(Command::reduceFileSize)}},
        {QT_TR_NOOP("Compare with another PDF"), {command(Command::compareWith)}},
        {QT_TR_NOOP("Apply a text edit · cancel"),
         {canvasKey(QKeySequence(Qt::CTRL | Qt::Key_Return)), canvasKey(QKeySequence(Qt::Key_Escape))}},
        {QT_TR_NOOP("Delete the selected markup"), {canvasKey(QKeySequence(Qt::Key_Delete))}},
        {QT_TR_NOOP("Welcome window"), {command(Command::welcome)}},
    };
    return list;
}

// Qt::Window makes this a window of its own even when it has a parent. The list is filled before
// its signal is connected, and the first page is built last, when the scroll area exists.
HelpView::HelpView(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Tolva Help"));
    setObjectName(QStringLiteral("help"));
    setMinimumSize(minimumContentSize);
    resize(defaultSize);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setChildrenCollapsible(false);
    layout->addWidget(split);

    sidebar_ = new QListWidget(split);
    sidebar_->setMinimumWidth(sidebarMinimumWidth);
    sidebar_->setIconSize(QSize(18, 18));
    sidebar_->setFrameShape(QFrame::NoFrame);
    const QColor accent = palette().color(QPalette::Highlight);
    sidebar_->setSpacing(1);
    // A symbol in the accent colour, white on the chosen row.
    const auto symbolIcon = [this, accent](WindowSymbol symbol) {
        QIcon icon = windowSymbols::icon(symbol, accent, 18);
        const QIcon chosen = windowSymbols::icon(symbol, palette().color(QPalette::HighlightedText), 18);
        // The white version is added for the Selected mode, which the list asks for when it draws
        // the chosen row. Without it Qt would derive that picture from the accent-coloured one.
        for (const QSize& size : chosen.availableSizes())
            icon.addPixmap(chosen.pixmap(size), QIcon::Selected);
        return icon;
    };
    auto* guides = new QListWidgetItem(tr("Guides"), sidebar_);
    // Without flags the row can be neither chosen nor reached by keyboard, so it serves as a
    // heading. It carries no id.
    guides->setFlags(Qt::NoItemFlags);
    guides->setSizeHint(QSize(0, QFontMetrics(font()).height() + 10));
    QFont sectionFont = font();
    sectionFont.setPointSizeF(sectionFont.pointSizeF() * 0.85);
    sectionFont.setWeight(QFont::DemiBold);
    guides->setFont(sectionFont);
    for (const Topic& topic : topics()) {
        auto* item = new QListWidgetItem(symbolIcon(topic.symbol), tr(topic.title), sidebar_);
        // The id is what the selection handler and setSelection() read back; the title is
        // translated and could not serve for that.
        item->setData(Qt::UserRole, topic.id);
    }
    auto* gap = new QListWidgetItem(sidebar_);
    // An empty row that can't be chosen, 12 high, to set the shortcuts apart from the guides.
    gap->setFlags(Qt::NoItemFlags);
    gap->setSizeHint(QSize(0, 12));
    auto* keys = new QListWidgetItem(symbolIcon(WindowSymbol::keyboard), tr("Keyboard Shortcuts"), sidebar_);
    keys->setData(Qt::UserRole, keysSelection);
    // As wide as its longest title needs, in every language.
    int widest = 0;
    for (int row = 0; row < sidebar_->count(); ++row)
        widest = std::max(widest, sidebar_->fontMetrics().horizontalAdvance(sidebar_->item(row)->text()));
    // The text, the icon and 32 for the space around them. A widest title of 190 needs 190 + 18 +
    // 32 = 240, which then replaces the minimum of 200; a title of 120 needs 170, and the minimum
    // stays 200.
    const int sidebarNeeds = widest + sidebar_->iconSize().width() + 32;
    sidebar_->setMinimumWidth(std::max(sidebarMinimumWidth, sidebarNeeds));
    // Runs when the user moves to another row. No current row, or a row without an id, means no
    // selection and an empty page. showDetail() uses scroll_, which is created just below, so no
    // row may become current before that.
    connect(sidebar_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        const QString id = item ? item->data(Qt::UserRole).toString() : QString();
        selection_ = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
        showDetail();
    });

    scroll_ = new QScrollArea(split);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    // The bar takes its room on short pages too, so the text wraps at the same width from page to
    // page.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    split->addWidget(sidebar_);
    split->addWidget(scroll_);
    // Index 1 is the scroll area, so the order of the two addWidget() calls matters: the detail
    // takes the extra width when the window grows.
    split->setStretchFactor(1, 1);
    // The preferred width gives way to a larger minimum: with the minimum of 240 from the example
    // above the sidebar opens at 240, otherwise at 220.
    const int sidebarShown = std::max(sidebarWidth, sidebar_->minimumWidth());
    split->setSizes({sidebarShown, defaultSize.width() - sidebarShown});

    // Passes the member to its own setter, which brings the list and the page in line with the
    // initial selection.
    setSelection(selection_);
}

HelpView::~HelpView() = default;

// Chooses a page from code. An id that no row carries is kept in selection_, but no row is
// highlighted and the page stays empty.
void HelpView::setSelection(const std::optional<QString>& selection)
{
    selection_ = selection;
    QListWidgetItem* chosen = nullptr;
    // Without a selection the loop doesn't run and chosen stays null.
    for (int i = 0; selection && i < sidebar_->count(); ++i)
        if (sidebar_->item(i)->data(Qt::UserRole).toString() == *selection)
            chosen = sidebar_->item(i);
    {
        // Keeps the list from calling back into the handler. Otherwise the page would be built
        // twice, and for an unknown id the handler would reset selection_ to none. The block ends
        // with the braces, so later clicks are heard again.
        const QSignalBlocker quiet(sidebar_);
        sidebar_->setCurrentItem(chosen);
        if (!chosen)
            sidebar_->clearSelection();
    }
    showDetail();
}

// Builds the page for selection_ and replaces the one on screen. Every way of changing the
// selection ends here.
void HelpView::showDetail()
{
    // The content is made afresh for each choice: it is a handful of labels.
    detail_ = new QWidget;
    detail_->setObjectName(QStringLiteral("helpDetail"));
    auto* outer = new QHBoxLayout(detail_);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(detail_);
    content->setMaximumWidth(detailMaximumWidth);
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(28, 28, 28, 28);
    column_->setSpacing(16);
    // The content takes the width up to its maximum and the stretch after it takes the rest, which
    // keeps the text at the left. In a view 900 wide the content gets 620 and 280 stay empty.
    outer->addWidget(content, 1);
    outer->addStretch(0);
    // The old labels go with the old page, and an empty page makes no heading, so the pointer and
    // the records are reset before anything new is added.
    heading_ = nullptr;
    steps_.clear();
    shortcutsShown_.clear();
    dividers_ = 0;

    // An empty selection equals no id, so it passes both branches and leaves the page blank.
    if (selection_ == keysSelection) {
        showShortcuts();
    } else if (selection_) {
        for (const Topic& topic : topics()) {
            if (topic.id == *selection_) {
                showTopic(topic);
                break;
            }
        }
    }
    // Takes the height left over, so a short page stays at the top instead of spreading out.
    column_->addStretch();
    // The scroll area takes ownership of the new page and deletes the previous one. It is handed
    // over once its layout is in place, since a widget that gets its layout later would not become
    // visible.
    scroll_->setWidget(detail_);
}

// Adds the heading and the numbered steps to column_, which showDetail() has just made. The
// widgets are created without a parent; they get one when their row is added to the column.
void HelpView::showTopic(const Topic& topic)
{
    auto* headingRow = new QHBoxLayout;
    headingRow->setSpacing(10);
    auto* symbol = new QLabel;
    symbol->setPixmap(windowSymbols::icon(topic.symbol, palette().color(QPalette::Highlight), 24).pixmap(24, 24));
    headingRow->addWidget(symbol);
    heading_ = new QLabel(tr(topic.title));
    heading_->setFont(headingFont(font()));
    // A pixmap doesn't tell which symbol it shows, so the heading carries the symbol's number as a
    // property.
    heading_->setProperty("symbol", int(topic.symbol));
    headingRow->addWidget(heading_, 1);
    column_->addLayout(headingRow);

    int number = 1;
    for (const Step& step : topic.steps) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        // Aligned to the top, so the number stays beside the first line when the step wraps over
        // several.
        row->addWidget(new StepNumber(number++, nullptr), 0, Qt::AlignTop);
        auto* text = new QLabel(stepText(step));
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setObjectName(QStringLiteral("stepText"));
        row->addWidget(text, 1);
        column_->addLayout(row);
        // Records the step as shown: translated, with the key names filled in.
        steps_.append(text->text());
    }
}

// Adds the heading and a two-column grid to column_: what a shortcut does on the left, its keys on
// the right.
void HelpView::showShortcuts()
{
    heading_ = new QLabel(tr("Keyboard Shortcuts"));
    heading_->setFont(headingFont(font()));
    heading_->setProperty("symbol", int(WindowSymbol::keyboard));
    column_->addWidget(heading_);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(10);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The fixed-width font comes with a size of its own; this gives it the size of the window's
    // text.
    mono.setPointSizeF(font().pointSizeF());
    int row = 0;
    for (const Shortcut& shortcut : shortcuts()) {
        auto* label = new QLabel(tr(shortcut.label));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        auto* keys = new QLabel(shortcut.keysText());
        keys->setTextFormat(Qt::PlainText);
        keys->setFont(mono);
        // A palette role and not a fixed colour, so the dimmed keys follow the light and the dark
        // theme.
        keys->setForegroundRole(QPalette::PlaceholderText);
        grid->addWidget(label, row, 0);
        grid->addWidget(keys, row, 1);
        auto* divider = new QFrame;
        divider->setFrameShape(QFrame::HLine);
        divider->setFrameShadow(QFrame::Plain);
        divider->setForegroundRole(QPalette::Midlight);
        divider->setObjectName(QStringLiteral("divider"));
        // The line lies in the grid row under the shortcut and spans both columns.
        grid->addWidget(divider, row + 1, 0, 1, 2);
        shortcutsShown_.append({label->text(), keys->text()});
        ++dividers_;
        // Each shortcut uses two grid rows, one for its texts and one for its line: the third one
        // has its texts in row 4 and its line in row 5. The last shortcut gets a line too, so
        // there are as many lines as shortcuts.
        row += 2;
    }
    // The labels take the spare width, which moves the keys to the right edge.
    grid->setColumnStretch(0, 1);
    column_->addLayout(grid);
}

// The steps of the page on screen, in order; empty while the shortcuts or no page are shown.
QStringList HelpView::shownSteps() const
{
    return steps_;
}

// Pairs of label and keys as shown; empty unless the shortcuts page is on screen.
QList<QPair<QString, QString>> HelpView::shownShortcuts() const
{
    return shortcutsShown_;
}

// Counted as the lines are added, and 0 on every page but the shortcuts.
int HelpView::shownDividers() const
{
    return dividers_;
}

}  // namespace tolva
