/*
 * Shows the welcome window: a fixed left column with the application's name, two buttons and a
 * launch option, and a right side with either the recent documents or, when there are none, cards
 * of what the application does. The constructor builds the frame once; loadRecents() then replaces
 * the right side's content, both at construction and whenever the program shows the window again.
 * Opening, asking for paths and listing recents are callbacks in services_, and the window closes
 * itself once a document has been opened.
 */
#include "window/WelcomeView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include "preferences/Settings.h"
#include "window/CommandTable.h"

namespace tolva {
namespace {

constexpr int iconSide = 112;
constexpr int buttonColumnWidth = 220;
constexpr int cardMinimumHeight = 104;
constexpr int cardRadius = 12;
constexpr int rowRadius = 8;
constexpr int fileIconSide = 28;

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// Needs a font sized in points: Qt reports a point size of -1 for one sized in pixels, and scaling
// that is meaningless. The weight is always set, so a bold font comes back as normal unless a
// weight is passed.
QFont scaled(QFont font, double factor, QFont::Weight weight = QFont::Normal)
{
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setWeight(weight);
    return font;
}

// A card of what Tolva does, on a faint rounded background.
class FeatureCard : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), cardRadius, cardRadius);
        // The text colour at 4 percent opacity, so the card stands out slightly on light and dark
        // palettes alike.
        painter.fillPath(shape, withAlpha(palette().color(QPalette::WindowText), 0.04));
    }
};

// A recent document's row: the whole rectangle takes the click; faintly tinted under the pointer,
// more while pressed.
class RecentRow : public QPushButton {
public:
    explicit RecentRow(QWidget* parent) : QPushButton(parent)
    {
        // Makes Qt repaint the row when the pointer enters or leaves, which paintEvent() needs, as
        // it reads underMouse().
        setAttribute(Qt::WA_Hover);
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // A push button measures its own text and icon, and this one has neither: its content sits in
    // a layout, so the size is taken from there.
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QPushButton::sizeHint(); }
    // No minimum width, so that a long file name does not push the list wider than the scroll
    // area, which has no horizontal bar. The height remains that of the content.
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Pressed wins over hovered. At rest nothing is painted at all, and because the base class
        // is not called, no button frame appears either.
        const double alpha = isDown() ? 0.1 : underMouse() ? 0.05 : 0;
        if (alpha <= 0)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), rowRadius, rowRadius);
        painter.fillPath(shape, withAlpha(palette().color(QPalette::WindowText), alpha));
    }
};

// A label that elides its text in the middle to the width it gets.
class MiddleElidedLabel : public QLabel {
public:
    MiddleElidedLabel(QString text, QWidget* parent) : QLabel(parent), full_(std::move(text))
    {
        setTextFormat(Qt::PlainText);
        setToolTip(full_);
        // The width of the text is ignored in the layout. Otherwise the text set in resizeEvent()
        // would change the width the label asks for, and so the layout that caused the resize.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setText(full_);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        // Elided from the full text and not from the text now shown, so that characters come back
        // when the label grows wider.
        setText(fontMetrics().elidedText(full_, Qt::ElideMiddle, width()));
    }

private:
    QString full_;
};

}  // namespace

// The list is built on the first call and shared afterwards. QT_TR_NOOP only marks the strings for
// translation; makeCard() translates them with tr(), so a card gets the language in use when it is
// made. The order here is the order of the cards.
const std::vector<WelcomeView::Feature>& WelcomeView::features()
{
    static const std::vector<Feature> list{
        {WindowSymbol::textCursor, QT_TR_NOOP("Edit"),
         QT_TR_NOOP("Change the real text of any PDF. Lines reflow, fonts match.")},
        {WindowSymbol::highlighter, QT_TR_NOOP("Markup"), QT_TR_NOOP("Highlight, underline, draw, comment.")},
        {WindowSymbol::signature, QT_TR_NOOP("Fill & Sign"), QT_TR_NOOP("Fill forms and sign in seconds.")},
        {WindowSymbol::grid, QT_TR_NOOP("Pages"), QT_TR_NOOP("Reorder, rotate, insert, merge, extract.")},
        {WindowSymbol::redact, QT_TR_NOOP("Redact"), QT_TR_NOOP("Remove text for good, then verify it's gone.")},
        {WindowSymbol::sparkles, QT_TR_NOOP("Ask"),
         QT_TR_NOOP("Summaries and answers on this computer, with page citations.")},
    };
    return list;
}

// Shortens the folder of a file for display by writing the home folder as "~". With the home
// "/home/user/", the file "/home/user/Docs/a.pdf" gives "~/Docs", and a file directly in the home
// folder gives "~".
QString WelcomeView::folderText(const QString& filePath, const QString& homePath)
{
    QString folder = QFileInfo(filePath).path();
    QString home = homePath;
    // Drops trailing slashes so that the comparisons below match, but keeps the last character, so
    // that "/" does not become empty.
    while (home.size() > 1 && home.endsWith(u'/'))
        home.chop(1);
    // With the root as home every absolute path would begin with "~", which tells nothing, so the
    // folder is returned whole.
    if (home.isEmpty() || home == u"/")
        return folder;
    if (folder == home)
        return QStringLiteral("~");
    // The character after the prefix must be a slash: "/home/user2" begins with "/home/user" but
    // is a different folder. Reading it is within bounds, since the folder starts with home and,
    // by the test above, is not equal to it, so it is longer.
    if (folder.startsWith(home) && folder.at(home.size()) == u'/')
        return u'~' + folder.mid(home.size());
    return folder;
}

WelcomeView::WelcomeView(Services services, QWidget* parent)
    : QWidget(parent, Qt::Window),
      services_(std::move(services)),
      settings_(services_.settings ? *services_.settings : Settings::shared())
{
    // Must be settled before loadRecents() below, which passes it to folderText() for each row.
    if (services_.homePath.isEmpty())
        services_.homePath = QDir::homePath();
    setWindowTitle(tr("Welcome to Tolva"));
    setObjectName(QStringLiteral("welcome"));
    // The extra 1 is the width of the divider between the two columns.
    setFixedSize(leftWidth + 1 + rightWidth, windowHeight);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // This call also creates the showAtLaunch_ check box, so it has to come before the settings
    // connection further down, whose handler uses that box.
    row->addWidget(makeLeftColumn());
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    divider->setFixedWidth(1);
    row->addWidget(divider);
    auto* right = new QWidget(this);
    right->setFixedWidth(rightWidth);
    right_ = new QVBoxLayout(right);
    right_->setContentsMargins(24, 24, 24, 24);
    right_->setSpacing(12);
    heading_ = new QLabel(right);
    heading_->setFont(scaled(font(), 1.0, QFont::DemiBold));
    right_->addWidget(heading_);
    // The right layout is now heading, stretch. loadRecents() inserts its content at index 1,
    // between the two, and relies on this arrangement.
    right_->addStretch();
    row->addWidget(right);

    // Ctrl+O here is "Open a PDF…", as in a document window.
    for (const QKeySequence& key : commandKeys(Command::open)) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, &WelcomeView::choosePDFs);
    }
    // Follows a change of the setting made elsewhere. setChecked() does not emit clicked, the
    // signal that writes the setting, so this does not write the value back.
    connect(&settings_, &Settings::valueChanged, this, [this](const QString& key) {
        if (key == QLatin1String(Settings::showWelcomeAtLaunchKey))
            showAtLaunch_->setChecked(settings_.showWelcomeAtLaunch());
    });
    loadRecents();
}

WelcomeView::~WelcomeView() = default;

// Builds the column that stays the same for the life of the window, and sets openButton_,
// newBlankButton_ and showAtLaunch_ on the way.
QWidget* WelcomeView::makeLeftColumn()
{
    auto* left = new QWidget(this);
    left->setFixedWidth(leftWidth);
    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(18);
    // This expanding space and the stretch after the buttons share the spare height, which keeps
    // the icon, names and buttons near the middle and the check box at the bottom.
    column->addSpacerItem(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* icon = new QLabel(left);
    const QIcon appIcon =
        QApplication::windowIcon().isNull() ? QIcon(QStringLiteral(":/app/tolva.svg")) : QApplication::windowIcon();
    // Asked for with the device pixel ratio, so that the icon is sharp on high-density screens
    // while still taking 112 by 112 in the layout.
    icon->setPixmap(appIcon.pixmap(QSize(iconSide, iconSide), devicePixelRatioF()));
    icon->setFixedSize(iconSide, iconSide);
    auto* shadow = new QGraphicsDropShadowEffect(icon);
    shadow->setColor(QColor(0, 0, 0, 38));
    shadow->setBlurRadius(20);
    shadow->setOffset(0, 4);
    icon->setGraphicsEffect(shadow);
    column->addWidget(icon, 0, Qt::AlignHCenter);

    auto* names = new QVBoxLayout;
    names->setSpacing(4);
    auto* name = new QLabel(QStringLiteral("Tolva"), left);
    QFont nameFont = font();
    nameFont.setPixelSize(34);
    nameFont.setWeight(QFont::DemiBold);
    name->setFont(nameFont);
    name->setAlignment(Qt::AlignHCenter);
    names->addWidget(name);
    auto* line = new QLabel(tr("Edit, sign and protect PDFs. Privately."), left);
    line->setForegroundRole(QPalette::PlaceholderText);
    line->setAlignment(Qt::AlignHCenter);
    line->setWordWrap(true);
    names->addWidget(line);
    column->addLayout(names);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(10);
    // The icons are drawn in a given colour, so each button's icon has to be matched to its text
    // colour here.
    const QColor ink = palette().color(QPalette::ButtonText);
    openButton_ = new QPushButton(
        windowSymbols::icon(WindowSymbol::folder, palette().color(QPalette::HighlightedText), 18), tr("Open a PDF…"),
        left);
    openButton_->setDefault(true);
    // The accented button: the highlight colour, as the prominent one of a dialog.
    QPalette accent = openButton_->palette();
    accent.setColor(QPalette::Button, palette().color(QPalette::Highlight));
    accent.setColor(QPalette::ButtonText, palette().color(QPalette::HighlightedText));
    openButton_->setPalette(accent);
    newBlankButton_ = new QPushButton(windowSymbols::icon(WindowSymbol::docBadgePlus, ink, 18), tr("New Blank PDF"),
                                      left);
    for (QPushButton* button : {openButton_, newBlankButton_}) {
        button->setFixedWidth(buttonColumnWidth);
        button->setMinimumHeight(34);
        buttons->addWidget(button, 0, Qt::AlignHCenter);
    }
    connect(openButton_, &QPushButton::clicked, this, &WelcomeView::choosePDFs);
    connect(newBlankButton_, &QPushButton::clicked, this, &WelcomeView::newBlankPDF);
    column->addLayout(buttons);
    column->addStretch();

    showAtLaunch_ = new QCheckBox(tr("Show at launch"), left);
    showAtLaunch_->setFont(scaled(font(), 0.85));
    showAtLaunch_->setForegroundRole(QPalette::PlaceholderText);
    showAtLaunch_->setChecked(settings_.showWelcomeAtLaunch());
    // clicked comes from the user and not from setChecked(), so only a real choice is stored.
    connect(showAtLaunch_, &QCheckBox::clicked, this, [this](bool checked) {
        settings_.setBoolean(QString::fromLatin1(Settings::showWelcomeAtLaunchKey), checked);
    });
    column->addWidget(showAtLaunch_, 0, Qt::AlignHCenter);
    return left;
}

// Removes the changing part of the right side. The rows and cards are descendants of rightContent_
// and die with it, so the lists that point to them are emptied here too. The delete is immediate;
// this must therefore not run inside a row's own click handler.
void WelcomeView::clearRight()
{
    if (rightContent_) {
        right_->removeWidget(rightContent_);
        delete rightContent_;
        rightContent_ = nullptr;
    }
    // Not deleted separately: when the cards are shown, cardGrid_ and rightContent_ are the same
    // widget.
    cardGrid_ = nullptr;
    recentRows_.clear();
    cards_.clear();
}

void WelcomeView::loadRecents()
{
    // At most recentLimit paths are kept, from the front of the list. A missing callback counts as
    // no recent documents and leads to the cards.
    recents_ = services_.recentDocuments ? services_.recentDocuments().mid(0, recentLimit) : QStringList();
    clearRight();
    QWidget* parent = right_->parentWidget();
    if (recents_.isEmpty()) {
        heading_->setText(tr("What you can do"));
        cardGrid_ = new QWidget(parent);
        auto* grid = new QGridLayout(cardGrid_);
        grid->setContentsMargins(0, 2, 0, 0);
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(12);
        int index = 0;
        for (const Feature& feature : features()) {
            QWidget* card = makeCard(feature, cardGrid_);
            // Two cards to a line, filled from left to right: index 3 goes to row 1, column 1, so
            // six features make three rows.
            grid->addWidget(card, index / 2, index % 2);
            cards_.append(card);
            ++index;
        }
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(1, 1);
        rightContent_ = cardGrid_;
    } else {
        heading_->setText(tr("Recent"));
        // The list may be taller than the window, so it scrolls. It is inserted with a stretch of
        // 1 to take the height that is left, whereas the cards get 0 and keep their own height.
        auto* scroll = new QScrollArea(parent);
        scroll->setFrameShape(QFrame::NoFrame);
        // Makes the list follow the width of the viewport, which is what the folder labels are
        // elided to.
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* list = new QWidget(scroll);
        auto* rows = new QVBoxLayout(list);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(2);
        for (const QString& path : recents_) {
            QWidget* row = makeRecentRow(path, list);
            rows->addWidget(row);
            recentRows_.append(row);
        }
        // Keeps a few rows together at the top instead of spreading them over the whole height.
        rows->addStretch();
        scroll->setWidget(list);
        rightContent_ = scroll;
    }
    // Below the heading, above the stretch that keeps the content at the top.
    right_->insertWidget(1, rightContent_, recents_.isEmpty() ? 0 : 1);
}

QWidget* WelcomeView::makeCard(const Feature& feature, QWidget* parent)
{
    auto* card = new FeatureCard(parent);
    card->setMinimumHeight(cardMinimumHeight);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(6);
    auto* symbol = new QLabel(card);
    symbol->setPixmap(windowSymbols::icon(feature.symbol, palette().color(QPalette::Highlight), 20).pixmap(20, 20));
    column->addWidget(symbol);
    auto* title = new QLabel(tr(feature.title), card);
    title->setTextFormat(Qt::PlainText);
    // Some languages need two lines for a title.
    title->setWordWrap(true);
    title->setFont(scaled(font(), 0.95, QFont::DemiBold));
    column->addWidget(title);
    auto* detail = new QLabel(tr(feature.detail), card);
    detail->setTextFormat(Qt::PlainText);
    detail->setWordWrap(true);
    detail->setFont(scaled(font(), 0.85));
    detail->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(detail);
    column->addStretch();
    return card;
}

// Builds one clickable row of icon, file name and folder. The labels let mouse events through, so
// that the button beneath gets the click and the hover wherever the pointer is in the row.
QWidget* WelcomeView::makeRecentRow(const QString& path, QWidget* parent)
{
    auto* row = new RecentRow(parent);
    row->setProperty("path", path);
    // The button has no text of its own, so screen readers are given the file name.
    row->setAccessibleName(QFileInfo(path).fileName());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(10);
    auto* icon = new QLabel(row);
    // One provider serves all rows; it is created when the first row is made.
    static QFileIconProvider icons;
    icon->setPixmap(icons.icon(QFileInfo(path)).pixmap(QSize(fileIconSide, fileIconSide), devicePixelRatioF()));
    icon->setFixedSize(fileIconSide, fileIconSide);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto* name = new QLabel(QFileInfo(path).fileName(), row);
    name->setTextFormat(Qt::PlainText);
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(name);
    auto* folder = new MiddleElidedLabel(folderText(path, services_.homePath), row);
    folder->setObjectName(QStringLiteral("folder"));
    folder->setFont(scaled(font(), 0.85));
    folder->setForegroundRole(QPalette::PlaceholderText);
    folder->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(folder);
    layout->addLayout(texts, 1);
    // The open runs after the click has been handled: it may close this window.
    connect(row, &QPushButton::clicked, this,
            [this, path] { QMetaObject::invokeMethod(this, [this, path] { open(path); }, Qt::QueuedConnection); });
    return row;
}

void WelcomeView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and leave the list alone. A show by the program reloads it, so documents opened in
    // the meantime appear.
    if (!event->spontaneous())
        loadRecents();
}

void WelcomeView::choosePDFs()
{
    if (!services_.askOpenPaths)
        return;
    const QStringList paths = services_.askOpenPaths(this);
    // The first path that opens closes this window, but the loop goes on, so the other chosen
    // files are opened as well. An empty list opens nothing and leaves the window as it is.
    for (const QString& path : paths)
        open(path);
}

// False means that nothing was opened, either for want of a callback or because it refused the
// file; the window then stays up for another choice.
bool WelcomeView::open(const QString& path)
{
    if (!services_.open || !services_.open(path, this))
        return false;
    close();
    return true;
}

void WelcomeView::newBlankPDF()
{
    // The callback's outcome is not looked at, unlike in open(): the window closes in any case.
    if (services_.newBlankDocument)
        services_.newBlankDocument();
    close();
}

}  // namespace tolva
