/*
 * Offers three ways to make a signature and turns the current one into PDF bytes for the store.
 * The constructor builds all three pages at once; after that a setter stores its value and ends in
 * refresh(), which sets the widgets from the members. Strokes arrive from the pad by signal, the
 * name and its face from their fields, and the image from a file dialog or a drop. save() checks,
 * renders, stores, emits and closes in that order, and a failed step leaves the sheet open.
 */
#include "signatures/view/SignatureCaptureSheet.h"

#include <algorithm>

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "canvas/CanvasColors.h"
#include "canvas/CanvasSymbols.h"
#include "preferences/AuthorName.h"
#include "signatures/SignatureFonts.h"
#include "signatures/SignatureInks.h"
#include "signatures/SignatureRendering.h"
#include "signatures/SignatureStore.h"
#include "signatures/view/SignaturePad.h"

namespace tolva {
namespace {

constexpr int sheetPadding = 24;
constexpr int rowSpacing = 18;
constexpr int pickerWidth = 260;
constexpr double cardRadius = 14;
// Room around the card for its shadow.
constexpr int shadowMargin = 8;
// The signing line's symbol starts this far from the card's left edge, and its rule ends this far
// from the right edge.
constexpr int signingLineInset = 28;
constexpr int signingLineBottom = 46;
constexpr int typedNameFieldSize = 46;
constexpr int styleOptionSize = 15;
constexpr int styleBoxWidth = 220;
// Used both for the image label's margins and for the size refreshImage() scales to, so the two
// change together.
constexpr int imagePadding = 24;
constexpr int swatchSide = 18;
constexpr int swatchPadding = 3;

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// 85 % of the base size but at least 7 points: 13 becomes 11.05, while 8 would give 6.8 and
// becomes 7. A font sized in pixels reports a point size of -1 and so also ends at 7.
QFont captionFont(const QFont& base)
{
    QFont font = base;
    font.setPointSizeF(std::max(7.0, base.pointSizeF() * 0.85));
    return font;
}

// A segmented control: one segment per method, the chosen one raised on a sunken track.
class MethodPicker : public QWidget {
public:
    // The picker does not move its own selection. It reports the wanted method through choose, and
    // the sheet answers with setChosen() from refresh().
    MethodPicker(std::function<void(SignatureCaptureSheet::Method)> choose, QWidget* parent)
        : QWidget(parent), choose_(std::move(choose))
    {
        setFixedSize(pickerWidth, 26);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(SignatureCaptureSheet::tr("Method"));
    }

    // Only stores and repaints, without calling choose_, so refresh() can call it without starting
    // a loop.
    void setChosen(SignatureCaptureSheet::Method method)
    {
        chosen_ = method;
        update();
    }

    // Three equal parts inside a 2-pixel border. At the fixed width of 260 each is 256 / 3 = 85.33
    // wide, so they start at 2, 87.33 and 172.67 and the last ends at 258. Painting and hit
    // testing share this.
    QRectF segment(int i) const
    {
        const double w = (width() - 4) / 3.0;
        return QRectF(2 + i * w, 2, w, height() - 4);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool dark = canvasColors::isDark(palette());
        painter.setPen(Qt::NoPen);
        painter.setBrush(dark ? QColor(255, 255, 255, 30) : QColor(0, 0, 0, 18));
        painter.drawRoundedRect(QRectF(rect()), 7, 7);
        // The enum's values double as segment numbers: draw, type and image must stay 0, 1 and 2,
        // as the loops and casts here rely on it.
        const int chosen = int(chosen_);
        const QRectF raised = segment(chosen);
        painter.setBrush(dark ? QColor(99, 99, 102) : QColor(Qt::white));
        painter.setPen(QPen(QColor(0, 0, 0, dark ? 0 : 22), 0.5));
        painter.drawRoundedRect(raised, 5.5, 5.5);
        QFont font = this->font();
        for (int i = 0; i < 3; ++i) {
            font.setWeight(i == chosen ? QFont::DemiBold : QFont::Normal);
            painter.setFont(font);
            painter.setPen(canvasColors::primary(palette()));
            painter.drawText(segment(i), Qt::AlignCenter, SignatureCaptureSheet::title(SignatureCaptureSheet::Method(i)));
        }
        if (hasFocus()) {
            // The 2-pixel pen is centred on its path, so the ring is inset by 1 to keep it inside
            // the widget.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(withAlpha(canvasColors::accent(palette()), 0.6), 2));
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 7, 7);
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        for (int i = 0; i < 3; ++i) {
            if (segment(i).contains(event->position()))
                choose_(SignatureCaptureSheet::Method(i));
        }
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
        if (step == 0) {
            QWidget::keyPressEvent(event);
            return;
        }
        // Clamped, so the arrows stop at the ends instead of wrapping: Right on image gives 3,
        // held to 2, and setMethod() then returns at once.
        choose_(SignatureCaptureSheet::Method(std::clamp(int(chosen_) + step, 0, 2)));
    }

private:
    std::function<void(SignatureCaptureSheet::Method)> choose_;
    SignatureCaptureSheet::Method chosen_ = SignatureCaptureSheet::Method::draw;
};

// The white card with its soft shadow and the signing line near its bottom: an "x" and a rule.
class Card : public QWidget {
public:
    explicit Card(QWidget* parent) : QWidget(parent)
    {
        // The widget is larger than the card so that the shadow is not clipped: 520 x 220 becomes
        // 536 x 236, and the contents margins make cardRect() the inner 520 x 220.
        setFixedSize(SignatureCaptureSheet::cardSize + QSize(2 * shadowMargin, 2 * shadowMargin));
        setContentsMargins(shadowMargin, shadowMargin, shadowMargin, shadowMargin);
    }

    QRectF cardRect() const { return QRectF(contentsRect()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF card = cardRect();
        // A shadow of black at 8 %, 6 points soft, 2 points down: a few widening layers.
        painter.setPen(Qt::NoPen);
        // Each layer has alpha int(3.4) = 3, and they add up towards the card, where all six
        // overlap. The widest reaches 6 pixels out plus 2 down, so 8 below the card, which is just
        // what shadowMargin allows.
        for (int i = 6; i >= 1; --i) {
            painter.setBrush(QColor(0, 0, 0, int(255 * 0.08 / 6)));
            painter.drawRoundedRect(card.translated(0, 2).adjusted(-i, -i, i, i), cardRadius + i, cardRadius + i);
        }
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(card, cardRadius, cardRadius);

        const double lineY = card.bottom() - signingLineBottom;
        const QFont caption = captionFont(font());
        const double side = QFontMetricsF(caption).height() * 1.4;  // the symbol fills half its square
        const QRectF symbol(card.left() + signingLineInset, lineY - side / 2, side, side);
        canvasSymbols::paint(painter, CanvasSymbol::xmark, symbol, QColor(0, 0, 0, int(255 * 0.35)));
        // The width is worked out backwards from the right end: the rule starts 8 past the symbol
        // and stops signingLineInset short of the card's right edge, whatever size the caption
        // font gives the symbol.
        const QRectF rule(symbol.right() + 8, lineY - 0.5, card.right() - signingLineInset - symbol.right() - 8, 1);
        painter.fillRect(rule, QColor(0, 0, 0, int(255 * 0.18)));
    }
};

// The drop target of the Image method: files dropped here are loaded as the signature's image.
class ImageDropArea : public QWidget {
public:
    ImageDropArea(std::function<bool(const QString&)> load, QWidget* parent) : QWidget(parent), load_(std::move(load))
    {
        setAcceptDrops(true);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        // Any dragged URL is welcomed here; whether it is a local file holding a usable image is
        // only settled at the drop, which avoids decoding during the drag.
        if (event->mimeData()->hasUrls() && !event->mimeData()->urls().isEmpty())
            event->acceptProposedAction();
    }
    void dropEvent(QDropEvent* event) override
    {
        const auto urls = event->mimeData()->urls();
        // Only the first file counts. The tests run left to right, so load_ is reached only with a
        // local path, and its false result refuses the drop.
        if (urls.isEmpty() || !urls.first().isLocalFile() || !load_(urls.first().toLocalFile())) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
    }

private:
    std::function<bool(const QString&)> load_;
};

// One ink: a filled circle, padded, with a ring inside the padded square's edge while it is chosen.
class InkSwatch : public QAbstractButton {
public:
    InkSwatch(QColor ink, QWidget* parent) : QAbstractButton(parent), ink_(std::move(ink))
    {
        setCheckable(true);
        setFixedSize(swatchSide + 2 * swatchPadding, swatchSide + 2 * swatchPadding);
        // Reached by Tab but not focused by a click, so picking an ink leaves the keyboard focus
        // where it was, for example in the name field.
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink_);
        painter.drawEllipse(QRectF(swatchPadding, swatchPadding, swatchSide, swatchSide));
        painter.setBrush(Qt::NoBrush);
        // The ring is drawn in both states and has alpha 0 when unchecked. Its inset of 0.75 is
        // half the pen's width, which keeps the stroke inside the widget.
        painter.setPen(QPen(withAlpha(canvasColors::primary(palette()), isChecked() ? 0.5 : 0), 1.5));
        painter.drawEllipse(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
    }

private:
    QColor ink_;
};

// Qt's picture formats, for the open panel.
QString imageFilter()
{
    // A file dialog filter wants its patterns in brackets and separated by spaces, such as "Images
    // (*.bmp *.png)".
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return SignatureCaptureSheet::tr("Images (%1)").arg(patterns.join(u' '));
}

}  // namespace

// The store is held by reference and must outlive the sheet. The name and ink are set before the
// body runs because the page builders copy them into their widgets.
SignatureCaptureSheet::SignatureCaptureSheet(SignatureStore& store, QWidget* parent)
    : QDialog(parent), store_(store), typedName_(fullUserName()), ink_(signatureInks::dark())
{
    const QStringList fonts = signatureFonts::installed();
    // With no handwriting face installed the name stays empty, and refreshStyles() then finds no
    // entry to select.
    fontName_ = fonts.isEmpty() ? QString() : fonts.first();
    setWindowTitle(tr("New Signature"));
    setModal(true);
    // setModal() alone would block the whole application. With a parent only that window is
    // blocked; without one there is no window to tie the sheet to.
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);

    auto* column = new QVBoxLayout(this);
    // The card's shadow reaches into the padding at the sides; every other row keeps the full padding.
    column->setContentsMargins(sheetPadding - shadowMargin, sheetPadding, sheetPadding - shadowMargin, sheetPadding);
    column->setSpacing(rowSpacing);
    // The sheet takes its size from the layout, so it follows when the error row appears, and the
    // user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto* picker = new MethodPicker([this](Method m) { setMethod(m); }, this);
    methodPicker_ = picker;
    column->addWidget(picker, 0, Qt::AlignHCenter);

    // The card widget sets the sheet's width: 536 plus side margins of 24 - 8 = 16 each gives 568,
    // which is sheetWidth.
    auto* card = new Card(this);
    buildCard(card);
    // The card's shadow reaches into the spacing around it.
    column->addSpacing(-shadowMargin);
    column->addWidget(card, 0, Qt::AlignHCenter);
    column->addSpacing(-shadowMargin);

    error_ = new QLabel(this);
    // Messages can come from the store, so they are shown as they are and not read as markup.
    error_->setTextFormat(Qt::PlainText);
    error_->setAlignment(Qt::AlignCenter);
    error_->setStyleSheet(QStringLiteral("color: #c0392b;"));
    error_->setContentsMargins(shadowMargin, 0, shadowMargin, 0);
    error_->hide();
    column->addWidget(error_);

    auto* bottom = new QHBoxLayout();
    bottom->setContentsMargins(shadowMargin, 0, shadowMargin, 0);
    swatches_ = new QWidget(this);
    auto* swatchRow = new QHBoxLayout(swatches_);
    swatchRow->setContentsMargins(0, 0, 0, 0);
    swatchRow->setSpacing(8);
    // The order matters: refresh() takes swatch 0 for the dark ink and any other for the blue one.
    const std::pair<QColor, QString> inks[] = {{signatureInks::dark(), tr("Black Ink")},
                                               {signatureInks::blue(), tr("Blue Ink")}};
    for (const auto& [color, name] : inks) {
        auto* swatch = new InkSwatch(color, swatches_);
        swatch->setToolTip(name);
        swatch->setAccessibleName(name);
        // The colour is copied into the lambda, since the array it comes from is gone once the
        // constructor returns.
        connect(swatch, &QAbstractButton::clicked, this, [this, color = color] { setInk(color); });
        swatchRow->addWidget(swatch);
        swatchButtons_.push_back(swatch);
    }
    bottom->addWidget(swatches_);
    bottom->addStretch(1);
    clearButton_ = new QPushButton(tr("Clear"), this);
    // Push buttons in a dialog are auto-default unless told otherwise, and Return could then press
    // this one. Save is the default button instead.
    clearButton_->setAutoDefault(false);
    connect(clearButton_, &QPushButton::clicked, this, [this] {
        // The pad emits nothing when cleared, so the sheet's copy is emptied by hand. The pad goes
        // first because the refresh in setStrokes() shows the placeholder only when both are
        // empty.
        pad_->clear();
        setStrokes({});
    });
    bottom->addWidget(clearButton_);
    cancelButton_ = new QPushButton(tr("Cancel"), this);
    cancelButton_->setAutoDefault(false);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(cancelButton_);
    saveButton_ = new QPushButton(tr("Save Signature"), this);
    saveButton_->setDefault(true);
    connect(saveButton_, &QPushButton::clicked, this, &SignatureCaptureSheet::save);
    bottom->addWidget(saveButton_);
    column->addLayout(bottom);

    // These come last because they use the widgets built above without checking for null.
    refreshStyles();
    refresh();
}

SignatureCaptureSheet::~SignatureCaptureSheet() = default;

void SignatureCaptureSheet::buildCard(QWidget* card)
{
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(card->contentsMargins());
    pages_ = new QStackedWidget(card);
    // The pages must be added in the order of Method, because refresh() uses the enum's value as
    // the page index.
    pages_->addWidget(buildDrawPage());
    pages_->addWidget(buildTypePage());
    pages_->addWidget(buildImagePage());
    layout->addWidget(pages_);
}

QWidget* SignatureCaptureSheet::buildDrawPage()
{
    pad_ = new SignaturePad();
    pad_->setInk(ink_);
    // The pad reports when the button is released, so strokes_ holds finished strokes and Save
    // does not change in the middle of one.
    connect(pad_, &SignaturePad::strokesChanged, this, &SignatureCaptureSheet::setStrokes);
    placeholder_ = new QLabel(tr("Sign here with your trackpad or mouse"), pad_);
    // The label covers the pad through the layout, so without this it would take the presses meant
    // for drawing.
    placeholder_->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeholder_->setAlignment(Qt::AlignCenter);
    QPalette palette = placeholder_->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0, int(255 * 0.3)));
    placeholder_->setPalette(palette);
    auto* layout = new QVBoxLayout(pad_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(placeholder_);
    return pad_;
}

QWidget* SignatureCaptureSheet::buildTypePage()
{
    auto* page = new QWidget();
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(30, 0, 30, 0);
    column->setSpacing(10);
    column->addStretch(1);
    nameField_ = new QLineEdit(page);
    nameField_->setPlaceholderText(tr("Your name"));
    nameField_->setFrame(false);
    nameField_->setAlignment(Qt::AlignCenter);
    // Set before textChanged is connected, so filling the field does not call back into a
    // half-built sheet.
    nameField_->setText(typedName_);
    // The card is white in the light and the dark look alike.
    QPalette light = nameField_->palette();
    light.setColor(QPalette::Base, Qt::transparent);
    light.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 80));
    light.setColor(QPalette::Highlight, QColor(0, 122, 255, 70));
    light.setColor(QPalette::HighlightedText, ink_);
    nameField_->setPalette(light);
    connect(nameField_, &QLineEdit::textChanged, this, &SignatureCaptureSheet::setTypedName);
    column->addWidget(nameField_);
    styleBox_ = new QComboBox(page);
    styleBox_->setAccessibleName(tr("Style"));
    styleBox_->setFixedWidth(styleBoxWidth);
    // activated fires only on the user's choice, not on setCurrentIndex(), so refreshStyles() can
    // move the selection without coming back here. Each item's data holds the font name, as the
    // visible text is the same for all.
    connect(styleBox_, &QComboBox::activated, this, [this](int index) {
        setFontName(styleBox_->itemData(index).toString());
    });
    column->addWidget(styleBox_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

QWidget* SignatureCaptureSheet::buildImagePage()
{
    // The page passes drops to loadImage(), whose result tells the drop area whether to accept. It
    // has no parent yet; the stack of pages takes it over.
    auto* page = new ImageDropArea([this](const QString& path) { return loadImage(path); }, nullptr);
    auto* stack = new QStackedWidget(page);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(stack);

    chooser_ = new QWidget();
    auto* column = new QVBoxLayout(chooser_);
    column->setSpacing(10);
    column->addStretch(1);
    chooseButton_ = new QPushButton(tr("Choose Image…"), chooser_);
    chooseButton_->setAutoDefault(false);
    connect(chooseButton_, &QPushButton::clicked, this, &SignatureCaptureSheet::chooseImage);
    column->addWidget(chooseButton_, 0, Qt::AlignHCenter);
    auto* caption = new QLabel(tr("A photo of your signature on white paper works best."), chooser_);
    caption->setFont(captionFont(caption->font()));
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0, int(255 * 0.45)));
    caption->setPalette(palette);
    column->addWidget(caption, 0, Qt::AlignHCenter);
    column->addStretch(1);
    stack->addWidget(chooser_);

    imageView_ = new QLabel();
    imageView_->setAlignment(Qt::AlignCenter);
    imageView_->setContentsMargins(imagePadding, imagePadding, imagePadding, imagePadding);
    // Adding the label makes the stack its parent, and refresh() reaches the stack through that
    // parent.
    stack->addWidget(imageView_);
    return page;
}

// Fixed words that are not translated, unlike title(), so they stay the same in every language.
QString SignatureCaptureSheet::textValue(Method method)
{
    switch (method) {
    case Method::draw: return QStringLiteral("draw");
    case Method::type: return QStringLiteral("type");
    case Method::image: return QStringLiteral("image");
    }
    return {};
}

// Tries each method against textValue(), which keeps the words in one place. The match is exact:
// "type" is found, "Type" is not.
std::optional<SignatureCaptureSheet::Method> SignatureCaptureSheet::method(const QString& textValue)
{
    for (const Method m : {Method::draw, Method::type, Method::image}) {
        if (SignatureCaptureSheet::textValue(m) == textValue)
            return m;
    }
    return std::nullopt;
}

QString SignatureCaptureSheet::title(Method method)
{
    switch (method) {
    case Method::draw: return tr("Draw");
    case Method::type: return tr("Type");
    case Method::image: return tr("Image");
    }
    return {};
}

void SignatureCaptureSheet::setMethod(Method method)
{
    if (method_ == method)
        return;
    method_ = method;
    refresh();
}

// Does not write back to the pad: strokes come from there, or are empty after the pad was cleared.
void SignatureCaptureSheet::setStrokes(const SignatureStrokes& strokes)
{
    strokes_ = strokes;
    refresh();
}

void SignatureCaptureSheet::setTypedName(const QString& name)
{
    if (typedName_ == name)
        return;
    // Must be assigned before the field is touched. For a name set from code, setText() emits
    // textChanged and calls this method again, and the comparison above ends that second call.
    typedName_ = name;
    // When the change came from typing the texts already agree. Setting the text again would throw
    // the cursor to the end.
    if (nameField_->text() != name)
        nameField_->setText(name);
    refreshStyles();
    refresh();
}

void SignatureCaptureSheet::setFontName(const QString& postScriptName)
{
    if (fontName_ == postScriptName)
        return;
    fontName_ = postScriptName;
    refreshStyles();
    refresh();
}

void SignatureCaptureSheet::setInk(const QColor& ink)
{
    if (ink_ == ink)
        return;
    ink_ = ink;
    // The pad keeps its own ink for painting, while the name field gets the new one from
    // refresh().
    pad_->setInk(ink);
    refresh();
}

// 0 is the dark ink and 1 the blue one; a negative or larger index gives null.
QAbstractButton* SignatureCaptureSheet::inkSwatch(int index) const
{
    return index >= 0 && size_t(index) < swatchButtons_.size() ? swatchButtons_[size_t(index)] : nullptr;
}

QString SignatureCaptureSheet::errorText() const
{
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false while
    // the sheet is not on screen, and the message would be lost.
    return error_->isHidden() ? QString() : error_->text();
}

bool SignatureCaptureSheet::canSave() const
{
    switch (method_) {
    case Method::draw:
        return signatureStrokes::hasDrawing(strokes_);
    case Method::type: {
        // Used only to reject blank names. For "  Ann " from stops at 2 and to at 5, which leaves
        // "Ann"; for a space and a tab both meet at 2 and nothing is left. Rendering gets the name
        // untrimmed.
        const QString trimmed = [&] {
            qsizetype from = 0, to = typedName_.size();
            while (from < to && (typedName_[from] == u' ' || typedName_[from] == u'\t'))
                ++from;
            while (to > from && (typedName_[to - 1] == u' ' || typedName_[to - 1] == u'\t'))
                --to;
            return typedName_.mid(from, to - from);
        }();
        // A name whose characters draw nothing (in no installed face) gives nothing to save.
        return !trimmed.isEmpty() && !signatureRendering::typedNameOutline(typedName_, fontName_).isEmpty();
    }
    case Method::image:
        return image_.has_value();
    }
    return false;
}

void SignatureCaptureSheet::save()
{
    // The button is disabled in this case, but save() is public and can be called directly. The
    // check also guarantees that image_ holds a value where it is dereferenced below.
    if (!canSave())
        return;
    QByteArray bytes;
    switch (method_) {
    case Method::draw:
        bytes = signatureRendering::pdfDataStrokes(strokes_, ink_);
        break;
    case Method::type:
        bytes = signatureRendering::pdfDataTypedName(typedName_, fontName_, ink_);
        break;
    case Method::image:
        bytes = signatureRendering::pdfDataImage(*image_);
        break;
    }
    // No bytes means the rendering failed, so nothing reaches the store.
    if (bytes.isEmpty()) {
        showError(tr("The signature could not be made."));
        return;
    }
    const auto added = store_.add(bytes);
    if (!added.signature) {
        showError(added.error ? added.error->message() : tr("The signature could not be saved."));
        return;
    }
    // Emitted before closing, so the presenter has the signature by the time the dialog finishes.
    // The argument refers to a local result, so a receiver that keeps it needs a copy.
    emit saved(*added.signature);
    accept();
}

void SignatureCaptureSheet::chooseImage()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Choose Image"), QString(), imageFilter());
    // The path is empty when the user cancels.
    if (!path.isEmpty())
        loadImage(path);
}

bool SignatureCaptureSheet::loadImage(const QString& filePath)
{
    auto cleaned = signatureRendering::loadSignatureImage(filePath);
    // Returns before image_ is touched, so an earlier image stays in place.
    if (!cleaned)
        return false;
    image_ = std::move(cleaned);
    refreshImage();
    refresh();
    return true;
}

void SignatureCaptureSheet::showError(const QString& message)
{
    error_->setText(message);
    error_->setVisible(!message.isEmpty());
}

void SignatureCaptureSheet::refreshStyles()
{
    // Each option shows the name (or "Signature") in its own face.
    const QString sample = typedName_.isEmpty() ? QStringLiteral("Signature") : typedName_;
    const QStringList fonts = signatureFonts::installed();
    // The items are rebuilt only when the number of faces differs, as on the first call. On each
    // typed letter only their texts change, and the selection survives.
    if (styleBox_->count() != fonts.size()) {
        styleBox_->clear();
        for (const QString& name : fonts)
            styleBox_->addItem(sample, name);
    }
    for (int i = 0; i < styleBox_->count(); ++i) {
        const QString name = styleBox_->itemData(i).toString();
        styleBox_->setItemText(i, sample);
        styleBox_->setItemData(i, signatureFonts::font(name, styleOptionSize), Qt::FontRole);
        styleBox_->setItemData(i, name, Qt::ToolTipRole);
    }
    // A face that is not in the list gives -1 and leaves the selection as it was.
    const int current = styleBox_->findData(fontName_);
    if (current >= 0) {
        styleBox_->setCurrentIndex(current);
        styleBox_->setFont(signatureFonts::font(fontName_, styleOptionSize));
    }
    nameField_->setFont(signatureFonts::font(fontName_, typedNameFieldSize));
}

void SignatureCaptureSheet::refreshImage()
{
    if (!image_)
        return;
    // 520 x 220 less 24 on each side is 472 x 172. An image of 1000 x 500 is limited by its height
    // and shown at 344 x 172; a small one is enlarged. image_ keeps its full size for save().
    const QSize room = cardSize - QSize(2 * imagePadding, 2 * imagePadding);
    imageView_->setPixmap(QPixmap::fromImage(image_->scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Sets the widgets from the members and can be run at any time after construction. It calls none
// of the sheet's setters, so it does not start itself again.
void SignatureCaptureSheet::refresh()
{
    // The cast holds because the constructor puts a MethodPicker there; the class is local to
    // these sources, so the member is a plain QWidget.
    static_cast<MethodPicker*>(methodPicker_)->setChosen(method_);
    pages_->setCurrentIndex(int(method_));
    placeholder_->setVisible(strokes_.empty() && pad_->strokes().empty());
    QPalette palette = nameField_->palette();
    palette.setColor(QPalette::Text, ink_);
    nameField_->setPalette(palette);
    auto* imageStack = static_cast<QStackedWidget*>(imageView_->parentWidget());
    imageStack->setCurrentWidget(image_ ? static_cast<QWidget*>(imageView_) : chooser_);
    // An image is rendered without the ink, so there is none to choose.
    swatches_->setVisible(method_ != Method::image);
    for (size_t i = 0; i < swatchButtons_.size(); ++i)
        swatchButtons_[i]->setChecked((i == 0 ? signatureInks::dark() : signatureInks::blue()) == ink_);
    clearButton_->setVisible(method_ == Method::draw);
    clearButton_->setEnabled(!strokes_.empty());
    // For a typed name this works out the outline again, so every refresh in that method,
    // including one per typed letter, pays for it.
    saveButton_->setEnabled(canSave());
}

}  // namespace tolva
