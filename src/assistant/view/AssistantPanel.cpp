/*
 * Draws the assistant's panel and passes the user's input to a DocumentAssistant. Input goes one
 * way: the question field, the suggestions and the Stop and Clear commands call the assistant.
 * Results come back through its signals, which lead to syncBubbles for the messages and to refresh
 * and the update methods for the rest; those read the assistant's state anew at each call. build
 * has to run before them, since they use its widgets unchecked. Links in the bubbles pass through
 * openPageLink, which moves to a page or asks before opening an address outside.
 */
#include "assistant/view/AssistantPanel.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <cmath>

#include "assistant/DocumentAssistant.h"
#include "assistant/LocalModelClient.h"
#include "assistant/view/AssistantStyle.h"
#include "assistant/view/MessageBubble.h"
#include "session/DocumentSession.h"
#include "session/Navigation.h"

namespace tolva {
namespace {

using namespace assistantStyle;

constexpr int emptyInset = 16;
constexpr int emptySpacing = 14;
constexpr int suggestionSpacing = 8;
// Also the space scrollToBottom leaves below the last bubble, so the list's margin and the scroll
// target have to share this value.
constexpr int listInset = 14;
constexpr int listSpacing = 14;
constexpr int composerOuterInset = 10;
constexpr int composerHorizontalInset = 12;
constexpr int composerVerticalInset = 9;
constexpr int composerSpacing = 8;
constexpr double composerRadius = 16;

// The only schemes that ever leave the application, and only after the user saw the address.
bool opensOutside(const QUrl& url)
{
    // QUrl keeps the scheme in lower case, so these comparisons also match "HTTPS:". A mailto
    // address has its recipient in the path and no host, which is why the two kinds are tested on
    // different parts.
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

// Blocks in a modal dialog and returns true only when Open was clicked. Cancel is both the default
// and the escape button, so pressing Return or Escape at once declines.
bool confirmWithDialog(QWidget* parent, const QString& address)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(AssistantPanel::tr("Open Link"));
    box.setText(AssistantPanel::tr("Open this address outside Tolva?"));
    box.setInformativeText(address);
    box.setTextFormat(Qt::PlainText);
    auto* open = box.addButton(AssistantPanel::tr("Open"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == open;
}

// The title is source text, marked for translation but not yet translated; buildEmpty passes it to
// tr when the button is made.
struct Suggestion {
    const char* title;
    AssistantSymbol symbol;
};

// The order is fixed by other code: a position in this list is the index that suggest switches on,
// and updateSuggestions addresses entries 2 and 3 directly. Inserting an entry before them means
// changing both methods.
const Suggestion suggestionList[] = {
    {QT_TRANSLATE_NOOP("tolva::AssistantPanel", "Summarize"), AssistantSymbol::textAlignLeft},
    {QT_TRANSLATE_NOOP("tolva::AssistantPanel", "Key dates, names and amounts"), AssistantSymbol::calendar},
    {QT_TRANSLATE_NOOP("tolva::AssistantPanel", "Explain the selected text"), AssistantSymbol::lightbulb},
    {QT_TRANSLATE_NOOP("tolva::AssistantPanel", "Translate the selected text"), AssistantSymbol::characterBubble},
};

// A suggestion: its symbol and title on a faint rounded rectangle, all of it the click target.
class SuggestionButton : public QAbstractButton {
public:
    SuggestionButton(const QString& title, AssistantSymbol symbol, QWidget* parent)
        : QAbstractButton(parent),
          symbol_(symbol)
    {
        setText(title);
        setAccessibleName(title);
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the button when the mouse enters or leaves; the hover tint in
        // paintEvent depends on it.
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        // Adds up the same distances paintEvent uses: an inset of 12 on each side, the symbol and
        // a gap of 8 before the title. With a font height of 16 the symbol is 18 and the button 18
        // + 18 = 36 high.
        return {2 * 12 + symbolSide() + 8 + metrics.horizontalAdvance(text()),
                std::max(symbolSide(), metrics.height()) + 2 * 9};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(isEnabled() ? 1.0 : 0.45);
        const QColor ink = primary(palette());
        painter.setPen(Qt::NoPen);
        // Pressed takes precedence over hovered, and hovered over resting. The isEnabled test
        // keeps a disabled button from reacting to the mouse.
        painter.setBrush(withAlpha(ink, isDown() ? 0.1 : underMouse() && isEnabled() ? 0.075 : 0.05));
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
        const int side = symbolSide();
        const QRectF symbolArea(12, (height() - side) / 2.0, side, side);
        assistantStyle::paint(painter, symbol_, symbolArea, accent(palette()));
        painter.setPen(ink);
        // The title's rectangle and the elision width must agree: 32 is the two insets of 12 plus
        // the gap of 8, so a long title ends in an ellipsis before the right inset.
        painter.drawText(QRect(12 + side + 8, 0, width() - 12 - side - 8 - 12, height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, width() - side - 32));
    }

private:
    // Derived from the font on each call, so that sizeHint and paintEvent stay in step when the
    // font changes.
    int symbolSide() const { return fontMetrics().height() + 2; }

    AssistantSymbol symbol_;
};

// Ask and Stop: a filled circle symbol at the title-3 size.
class ComposerButton : public QAbstractButton {
public:
    ComposerButton(AssistantSymbol symbol, const QString& help, QWidget* parent)
        : QAbstractButton(parent),
          symbol_(symbol)
    {
        setText(help);
        setToolTip(help);
        setAccessibleName(help);
        setCursor(Qt::PointingHandCursor);
        // A click on Ask or Stop leaves the keyboard focus in the question field, so the user can
        // go on typing.
        setFocusPolicy(Qt::NoFocus);
        // The side follows the font: a title size of 15 gives 20.25, rounded to 20 pixels.
        const int side = int(std::lround(title3Size(font()) * 1.35));
        setFixedSize(side, side);
    }

    void setColor(const QColor& color)
    {
        color_ = color;
        update();
    }
    const QColor& color() const { return color_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(isEnabled() ? (isDown() ? 0.7 : 1.0) : 0.4);
        // An invalid color means that none was set. updateComposer sets one for Ask but not for
        // Stop, which therefore takes the palette's primary color.
        const QColor color = color_.isValid() ? color_ : primary(palette());
        assistantStyle::paint(painter, symbol_, QRectF(rect()).adjusted(1, 1, -1, -1), color, Qt::white);
    }

private:
    AssistantSymbol symbol_;
    QColor color_;
};

// The question field: no border, one line that grows to four as the text wraps, then scrolls.
// Return asks; Shift+Return starts a new line.
class QuestionField : public QPlainTextEdit {
public:
    explicit QuestionField(QWidget* parent) : QPlainTextEdit(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setPlaceholderText(AssistantPanel::tr("Ask about this document"));
        setAccessibleName(AssistantPanel::tr("Ask about this document"));
        setTabChangesFocus(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        document()->setDocumentMargin(2);
        viewport()->setAutoFillBackground(false);
        setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    }

    // Called on Return without Shift; buildComposer points it at AssistantPanel::send. While it is
    // empty, Return does nothing.
    std::function<void()> submitted;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (isReturn && !(event->modifiers() & Qt::ShiftModifier)) {
            if (submitted)
                submitted();
            // The base class doesn't see the key, so no line break enters the text even when the
            // question is refused and stays in the field.
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

// The composer's rounded, faintly tinted background.
class ComposerBackground : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink = primary(palette());
        const bool dark = palette().color(QPalette::Window).lightnessF() < 0.5;
        painter.setOpacity(isEnabled() ? 1.0 : 0.55);
        painter.setPen(QPen(withAlpha(ink, dark ? 0.16 : 0.12), 1));
        painter.setBrush(dark ? withAlpha(Qt::white, 0.07) : withAlpha(palette().color(QPalette::Base), 0.85));
        // The half-pixel inset centers the one-pixel outline on whole pixels and keeps it within
        // the widget, where it would otherwise be cut in half.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), composerRadius, composerRadius);
    }
};

// Plain text format is set because some of these labels show text produced at run time, such as
// the unavailable message and the progress; markup characters in it appear as written.
QLabel* wrappingLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}  // namespace

AssistantPanel::AssistantPanel(DocumentSession& session, QWidget* parent)
    : AssistantPanel(session, session.controller<DocumentAssistant>(), parent)
{}

AssistantPanel::AssistantPanel(DocumentSession& session, DocumentAssistant& assistant, QWidget* parent)
    : QWidget(parent),
      session_(&session),
      assistant_(&assistant)
{
    // The default link services: a dialog for the question and the desktop for the opening.
    // setLinkServices can replace both.
    links_.confirmOpen = confirmWithDialog;
    links_.openExternally = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    // Comes before the connections and the first refresh, as the connected methods use the fields
    // that build fills.
    build();
    connect(&assistant, &DocumentAssistant::messagesChanged, this, [this] {
        syncBubbles();
        refresh();
    });
    connect(&assistant, &DocumentAssistant::isBusyChanged, this, &AssistantPanel::updateComposer);
    connect(&assistant, &DocumentAssistant::progressChanged, this, &AssistantPanel::updateProgress);
    connect(&assistant, &DocumentAssistant::availabilityChanged, this, &AssistantPanel::refresh);
    connect(&session, &DocumentSession::selectedTextChanged, this, &AssistantPanel::updateSuggestions);
    syncBubbles();
    const auto& messages = assistant.messages();
    if (!messages.empty())
        lastText_ = messages.back().text;
    refresh();
}

AssistantPanel::~AssistantPanel() = default;

DocumentAssistant& AssistantPanel::assistant() const
{
    return *assistant_;
}

void AssistantPanel::build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    content_ = new QStackedWidget(this);
    // The order of these three calls sets the page numbers 0, 1 and 2 that refresh selects and
    // content() translates back.
    content_->addWidget(buildUnavailable());
    content_->addWidget(buildEmpty());
    content_->addWidget(buildConversation());
    column->addWidget(content_, 1);
    column->addWidget(buildComposer());
}

QWidget* AssistantPanel::buildUnavailable()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(10);
    column->addStretch(1);
    column->addWidget(
        new AssistantSymbolView(AssistantSymbol::sparkles, 34, AssistantSymbolView::Tint::secondary, page), 0,
        Qt::AlignHCenter);
    auto* title = wrappingLabel(tr("Ask Is Unavailable"), page);
    QFont titleFont = headline(font());
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    unavailableText_ = wrappingLabel(QString(), page);
    unavailableText_->setAlignment(Qt::AlignHCenter);
    unavailableText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    unavailableText_->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(unavailableText_);
    // A stretch of 2 here against 1 at the top puts a third of the free height above the notice
    // and two thirds below it.
    column->addStretch(2);
    return page;
}

QWidget* AssistantPanel::buildEmpty()
{
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(emptyInset, emptyInset, emptyInset, emptyInset);
    column->setSpacing(emptySpacing);

    auto* heading = new QWidget(page);
    auto* headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(0, 0, 0, 0);
    headingRow->setSpacing(6);
    auto* symbol = new AssistantSymbolView(AssistantSymbol::sparkles, QFontMetrics(font()).height() + 2,
                                           AssistantSymbolView::Tint::accent, heading);
    headingRow->addWidget(symbol);
    auto* title = new QLabel(tr("Ask this document"), heading);
    title->setFont(headline(font()));
    headingRow->addWidget(title, 1);
    column->addWidget(heading);

    // The platform's model runs on this computer too: the client speaks only to a server at a
    // loopback address, so no text of the document leaves the machine.
    intro_ = wrappingLabel(tr("Answers come from a language model running on this computer and point to the pages "
                              "they're based on. Nothing is uploaded."),
                           page);
    intro_->setFont(callout(font()));
    intro_->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(intro_);

    auto* list = new QWidget(page);
    auto* buttons = new QVBoxLayout(list);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(suggestionSpacing);
    for (size_t i = 0; i < std::size(suggestionList); ++i) {
        auto* button = new SuggestionButton(tr(suggestionList[i].title), suggestionList[i].symbol, list);
        // The captured index is the position in suggestionList, which is what suggest expects.
        connect(button, &QAbstractButton::clicked, this, [this, i] { suggest(int(i)); });
        buttons->addWidget(button);
        suggestions_.push_back(button);
    }
    column->addWidget(list);
    column->addStretch(1);
    scroll->setWidget(page);
    return scroll;
}

QWidget* AssistantPanel::buildConversation()
{
    list_ = new QScrollArea;
    list_->setFrameShape(QFrame::NoFrame);
    // The page takes the width of the viewport, so the bubbles wrap to it; with the horizontal bar
    // switched off, wider content could not be reached.
    list_->setWidgetResizable(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget;
    listColumn_ = new QVBoxLayout(page);
    listColumn_->setContentsMargins(listInset, listInset, listInset, listInset);
    listColumn_->setSpacing(listSpacing);
    progressRow_ = new QWidget(page);
    auto* row = new QHBoxLayout(progressRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new ProgressSpinner(14, progressRow_), 0, Qt::AlignVCenter);
    progressText_ = wrappingLabel(QString(), progressRow_);
    progressText_->setFont(caption(font()));
    progressText_->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(progressText_, 1);
    progressRow_->hide();
    // This row stays the last widget of the column: syncBubbles inserts new bubbles right before
    // it, so the progress shows below the newest message.
    listColumn_->addWidget(progressRow_);
    // Takes up the spare height, so a short conversation stays at the top and its bubbles aren't
    // spread over the panel.
    listColumn_->addStretch(1);
    list_->setWidget(page);
    // A streamed answer grows the list after it was laid out: the scroll follows it there, until
    // the user scrolls the list.
    connect(list_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (scrollsToBottom_)
            scrollToBottom();
    });
    // Actions on the bar, such as dragging, paging or the wheel, send actionTriggered, but
    // setValue doesn't. The scrolling done by scrollToBottom therefore leaves the flag alone.
    connect(list_->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { scrollsToBottom_ = false; });
    return list_;
}

QWidget* AssistantPanel::buildComposer()
{
    auto* outer = new QWidget(this);
    auto* outerRow = new QHBoxLayout(outer);
    outerRow->setContentsMargins(composerOuterInset, composerOuterInset, composerOuterInset, composerOuterInset);
    // refresh enables or disables this outer widget, and Qt passes that state on to the field and
    // buttons inside.
    composer_ = outer;
    auto* background = new ComposerBackground(outer);
    outerRow->addWidget(background);
    auto* row = new QHBoxLayout(background);
    row->setContentsMargins(composerHorizontalInset, composerVerticalInset, composerHorizontalInset,
                            composerVerticalInset);
    row->setSpacing(composerSpacing);
    auto* field = new QuestionField(background);
    field->submitted = [this] { send(); };
    field_ = field;
    row->addWidget(field_, 1, Qt::AlignVCenter);
    send_ = new ComposerButton(AssistantSymbol::arrowUpCircleFill, tr("Ask"), background);
    stop_ = new ComposerButton(AssistantSymbol::stopCircleFill, tr("Stop"), background);
    row->addWidget(send_, 0, Qt::AlignBottom);
    row->addWidget(stop_, 0, Qt::AlignBottom);
    connect(send_, &QAbstractButton::clicked, this, &AssistantPanel::send);
    connect(stop_, &QAbstractButton::clicked, this, [this] {
        if (assistant_)
            assistant_->stop();
    });
    connect(field_, &QPlainTextEdit::textChanged, this, &AssistantPanel::updateComposer);
    // The height depends on the laid-out size and not on the text alone, since a long line wraps
    // without a line break being typed.
    connect(field_->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &AssistantPanel::fitQuestionField);

    // One action is shared by the composer's menus and the field's, so the enabled state set in
    // refresh holds in all of them.
    clearAction_ = new QAction(tr("Clear Conversation"), this);
    connect(clearAction_, &QAction::triggered, this, &AssistantPanel::clearConversation);
    // The composer's menu is Clear Conversation; the field keeps its editing items below it.
    outer->setContextMenuPolicy(Qt::ActionsContextMenu);
    outer->addAction(clearAction_);
    background->setContextMenuPolicy(Qt::ActionsContextMenu);
    background->addAction(clearAction_);
    field_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The caller owns the standard menu, so the unique_ptr deletes it after exec returns.
        // clearAction_ has the panel as its parent and outlives each menu it is inserted into.
        std::unique_ptr<QMenu> menu(field_->createStandardContextMenu());
        // Both insertions go before this first item, which gives Clear Conversation, a separator,
        // then the editing items. For an empty menu value(0) is null, and Qt then appends instead.
        QAction* first = menu->actions().value(0);
        menu->insertAction(first, clearAction_);
        menu->insertSeparator(first);
        menu->exec(field_->viewport()->mapToGlobal(at));
    });
    // Gives the still empty field its one-line height without waiting for a size change to be
    // signalled.
    fitQuestionField();
    return outer;
}

// Translates the page number back into a name, so it relies on the order in which build adds the
// pages.
AssistantPanel::Content AssistantPanel::content() const
{
    switch (content_->currentIndex()) {
    case 0:
        return Content::unavailable;
    case 1:
        return Content::empty;
    default:
        return Content::conversation;
    }
}

QString AssistantPanel::question() const
{
    return field_->toPlainText();
}

void AssistantPanel::setQuestion(const QString& question)
{
    field_->setPlainText(question);
    // setPlainText leaves the cursor at the start; moving it to the end lets typing continue the
    // question.
    field_->moveCursor(QTextCursor::End);
}

// Finds out whether one character is neither a tab nor a Unicode space separator: " a" gives true,
// while an empty question or one of spaces and tabs gives false. It decides if the Ask button is
// enabled; send doesn't consult it and goes by the result of ask.
bool AssistantPanel::canSend(const QString& question)
{
    for (const QChar c : question) {
        if (c != u'\t' && c.category() != QChar::Separator_Space)
            return true;
    }
    return false;
}

void AssistantPanel::send()
{
    // The assistant trims the question and refuses a blank one, or any while it is busy; then the
    // field keeps what was typed.
    if (assistant_ && assistant_->ask(question()))
        field_->clear();
}

void AssistantPanel::clearConversation()
{
    if (!assistant_)
        return;
    // The answer is stopped while its message is still in the conversation; the messages are
    // replaced afterwards.
    assistant_->stop();
    assistant_->setMessages({});
}

// Runs the suggestion at this position of suggestionList; an index outside 0 to 3 does nothing.
void AssistantPanel::suggest(int index)
{
    if (!assistant_ || !session_)
        return;
    switch (index) {
    case 0:
        assistant_->summarize();
        break;
    case 1:
        assistant_->ask(QString::fromUtf8(keyDatesQuestion));
        break;
    case 2:
    case 3: {
        // The selection is read at the moment of the call. updateSuggestions disables these two
        // buttons without a selection, but suggest checks for itself and doesn't depend on the
        // button state.
        const QString selected = session_->selectedText();
        if (selected.isEmpty())
            return;
        if (index == 2)
            assistant_->explain(selected);
        else
            assistant_->translate(selected);
        break;
    }
    default:
        break;
    }
}

// Decides what a link does and reports it. An address with a page link host is settled in the
// first branch and doesn't go on to the dialog, even if its number is bad; other addresses must
// pass opensOutside and then the confirmation.
AssistantPanel::LinkOutcome AssistantPanel::openPageLink(const QString& address)
{
    // A page link is read from the address as written: QUrl would take "tolva-page://3" for the
    // host 0.0.0.3.
    if (const auto host = Navigation::pageLinkHost(address)) {
        const auto number = Navigation::decimalNumber(*host);
        if (!session_ || !number || *number < 1 || *number > session_->pdf().pageCount())
            return LinkOutcome::ignored;
        Navigation(*session_).handlePageLink(address);
        return LinkOutcome::page;
    }
    // Strict parsing makes a malformed address invalid, where the tolerant mode would try to
    // correct it and open something other than what was written.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || !opensOutside(url))
        return LinkOutcome::ignored;
    // The address is shown in its encoded form, so that a look-alike name shows what it really is.
    const QString shown = QString::fromLatin1(url.toEncoded());
    // A missing confirmOpen counts as a refusal, so an address isn't opened without a
    // confirmation.
    if (!links_.confirmOpen || !links_.confirmOpen(window(), shown))
        return LinkOutcome::declined;
    if (links_.openExternally)
        links_.openExternally(url);
    return LinkOutcome::opened;
}

// Replaces both functions together, the defaults from the constructor included. Leaving
// confirmOpen empty makes openPageLink decline the outside addresses it would otherwise ask about.
void AssistantPanel::setLinkServices(LinkServices services)
{
    links_ = std::move(services);
}

// Returns null for an index out of range. The sign is tested first, because a negative index cast
// to size_t would become a huge number.
QAbstractButton* AssistantPanel::suggestion(int index) const
{
    return index >= 0 && size_t(index) < suggestions_.size() ? suggestions_[size_t(index)] : nullptr;
}

QColor AssistantPanel::sendButtonColor() const
{
    // The cast holds because buildComposer stores a ComposerButton in send_.
    return static_cast<ComposerButton*>(send_)->color();
}

// Brings the whole panel in line with the assistant and can be called at any time after build.
// Unavailability comes first, so an existing conversation is hidden while there is no model and
// shows again, bubbles intact, when one returns.
void AssistantPanel::refresh()
{
    if (!assistant_)
        return;
    const std::optional<QString> unavailable = assistant_->unavailableMessage();
    if (unavailable) {
        unavailableText_->setText(*unavailable);
        content_->setCurrentIndex(0);
    } else if (assistant_->messages().empty()) {
        content_->setCurrentIndex(1);
    } else {
        content_->setCurrentIndex(2);
    }
    composer_->setEnabled(!unavailable);
    clearAction_->setEnabled(!assistant_->messages().empty());
    updateComposer();
    updateSuggestions();
    updateProgress();
}

void AssistantPanel::syncBubbles()
{
    if (!assistant_ || !session_)
        return;
    const auto& messages = assistant_->messages();
    const int pageCount = session_->pdf().pageCount();
    // The bubbles follow the messages by identity: those of the same message are updated in place
    // (a streamed answer only changes its last lines), the others made or dropped.
    size_t same = 0;
    while (same < bubbles_.size() && same < messages.size() && bubbles_[same]->message().id == messages[same].id) {
        bubbles_[same]->setMessage(messages[same], pageCount);
        ++same;
    }
    // With bubbles for messages A, B, C and new messages A, B, D, the first loop updates A and B,
    // this one deletes C, and the next one makes D. Deleting a bubble also takes it out of the
    // layout.
    while (bubbles_.size() > same) {
        delete bubbles_.back();
        bubbles_.pop_back();
    }
    for (size_t i = same; i < messages.size(); ++i) {
        auto* bubble = new MessageBubble(messages[i], pageCount, list_->widget());
        connect(bubble, &MessageBubble::linkActivated, this, [this](const QString& url) { openPageLink(url); });
        listColumn_->insertWidget(listColumn_->indexOf(progressRow_), bubble);
        bubbles_.push_back(bubble);
    }
    // No value means that there are no messages, which differs from a last message with empty
    // text. Clearing the conversation and adding a still empty answer thus both count as changes.
    std::optional<QString> last;
    if (!messages.empty())
        last = messages.back().text;
    if (last != lastText_) {
        lastText_ = last;
        lastTextChanged();
    }
}

void AssistantPanel::lastTextChanged()
{
    if (bubbles_.empty()) {
        // Nothing is left to follow, so later range changes of the scroll bar must not scroll.
        scrollsToBottom_ = false;
        return;
    }
    scrollsToBottom_ = true;
    scrollToBottom();
    // The labels take their wrapped heights once the list is laid out again.
    QTimer::singleShot(0, this, [this] {
        // Tested again because the user may have scrolled between the call and this later turn of
        // the event loop.
        if (scrollsToBottom_)
            scrollToBottom();
    });
}

void AssistantPanel::scrollToBottom()
{
    if (bubbles_.empty())
        return;
    // Carries out a pending layout now; otherwise the geometry read below could date from before
    // the last bubble was added or grew.
    if (QLayout* layout = list_->widget()->layout())
        layout->activate();
    // The last message's bottom at the bottom of the visible area.
    const QWidget* last = bubbles_.back();
    // With the last bubble ending at 950 and a viewport 400 high, the target is 950 + 14 - 400 =
    // 564. A list shorter than the viewport gives a negative target, which the clamp raises to the
    // bar's minimum.
    const int target = last->geometry().bottom() + listInset - list_->viewport()->height();
    QScrollBar* bar = list_->verticalScrollBar();
    bar->setValue(std::clamp(target, bar->minimum(), bar->maximum()));
}

void AssistantPanel::updateComposer()
{
    if (!assistant_)
        return;
    const bool busy = assistant_->isBusy();
    // Ask and Stop take turns in the same corner: one is shown exactly when the other is hidden.
    send_->setVisible(!busy);
    stop_->setVisible(busy);
    const QString text = question();
    send_->setEnabled(canSend(text));
    static_cast<ComposerButton*>(send_)->setColor(text.isEmpty() ? secondary(palette()) : accent(palette()));
}

void AssistantPanel::updateSuggestions()
{
    const bool hasSelection = session_ && !session_->selectedText().isEmpty();
    // Explain and Translate need selected text. The indexes aren't checked, so buildEmpty must
    // have filled suggestions_ first.
    suggestions_[2]->setEnabled(hasSelection);
    suggestions_[3]->setEnabled(hasSelection);
}

void AssistantPanel::updateProgress()
{
    // The two branches differ in type, so the conditional produces a temporary optional; binding
    // it to a const reference keeps it alive until the end of the method.
    const std::optional<QString>& progress = assistant_ ? assistant_->progress() : std::nullopt;
    progressText_->setText(progress.value_or(QString()));
    progressRow_->setVisible(progress.has_value());
}

void AssistantPanel::fitQuestionField()
{
    // From one line to four as the text wraps; then it scrolls.
    // A plain text document's layout measures its height in lines, wrapped ones included.
    const QFontMetrics metrics(field_->font());
    const double laidOut = field_->document()->documentLayout()->documentSize().height();
    // Rounding up counts a partly filled line as a whole one, and the lower bound keeps the field
    // one line high if the layout reports no height.
    const int lines = std::clamp(int(std::ceil(laidOut)), 1, questionLineLimit);
    const int margin = int(2 * field_->document()->documentMargin());
    // With a line spacing of 16 and the document margin of 2 set by QuestionField, two lines need
    // 2 * 16 + 4 + 2 = 38 pixels.
    field_->setFixedHeight(lines * metrics.lineSpacing() + margin + 2);
}

void AssistantPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The Ask button holds a color worked out from the old palette, so it has to be set again. The
    // test of send_ covers a palette change that arrives before buildComposer has made the button.
    if (event->type() == QEvent::PaletteChange && send_)
        updateComposer();
}

void AssistantPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
    // The model may come or go at any time (a server started or stopped): while the panel shows, it
    // looks again now and then; the client checks in the background when what it knows is old.
    if (!availabilityTimer_)
        availabilityTimer_ = startTimer(LocalModelClient::recheckAfterMs);
}

void AssistantPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (availabilityTimer_)
        killTimer(availabilityTimer_);
    // Back to zero, so that the next show event starts a new timer.
    availabilityTimer_ = 0;
}

void AssistantPanel::timerEvent(QTimerEvent* event)
{
    // The panel's own timer runs refresh, which asks for the availability again; other timer
    // events go on to the base class.
    if (event->timerId() == availabilityTimer_)
        refresh();
    else
        QWidget::timerEvent(event);
}

}  // namespace tolva
