/*
 * Shows the settings in tabs and stores each change as the user makes it, with no save step. The
 * controls write from signals that setting them in code does not send, such as activated, clicked
 * and textEdited, so showStored() can update them without writing the value back. The constructor
 * builds the tabs, fills the controls key by key through showStored(), and then connects it to the
 * settings, so later changes take the same path. The language picker is filled once, and its
 * choice is compared with the running language. The signature rows are rebuilt whenever their
 * store changes.
 */
#include "window/SettingsView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "pdf/PDFPage.h"
#include "preferences/AppLanguage.h"
#include "preferences/AuthorName.h"
#include "preferences/Settings.h"
#include "session/InkColor.h"
#include "signatures/SignatureStore.h"
#include "signatures/view/SignatureCaptureSheet.h"
#include "window/WindowSymbols.h"

namespace tolva {
namespace {

constexpr QSize signaturePreviewSize(200, 56);
constexpr int signaturePreviewMargin = 6;
constexpr int signaturePreviewRadius = 6;

// A note under a control: the caption size, the secondary text colour, as many lines as it needs.
QLabel* makeNote(const QString& text, QWidget* parent)
{
    auto* note = new QLabel(text, parent);
    note->setWordWrap(true);
    note->setTextFormat(Qt::PlainText);
    QFont font = note->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    note->setFont(font);
    // A palette role instead of a fixed colour, so the note follows a change between the light and
    // the dark look.
    note->setForegroundRole(QPalette::PlaceholderText);
    return note;
}

QFormLayout* makeForm(QWidget* tab)
{
    auto* form = new QFormLayout(tab);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return form;
}

// The ink's swatch for the picker: a filled circle in its colour.
QIcon inkSwatch(InkColor ink)
{
    QIcon icon;
    // One picture for plain screens and one for double density, 14 and 28 pixels wide. The pixel
    // ratio lets both be drawn in the same 14-point coordinates, and the 1-point margin leaves
    // room for the circle's smoothed edge.
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(QSize(14, 14) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(ink));
        painter.drawEllipse(QRectF(1, 1, 12, 12));
        // The painter has to let go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The signature's page drawn from its media box into 200 × 56 points, on white with rounded
// corners and a margin around it.
QPixmap signaturePreview(const Signature& signature, qreal ratio)
{
    // The card with its margins is 212 × 68 points; at a ratio of 2 the pixmap has 424 × 136
    // pixels, while the drawing below stays in points.
    const QSize outer = signaturePreviewSize + QSize(2, 2) * signaturePreviewMargin;
    QPixmap picture(outer * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(0, 0, outer.width(), outer.height()), signaturePreviewRadius, signaturePreviewRadius);
    painter.fillPath(card, Qt::white);
    // A signature without a page, or a page that gives no image, leaves the card blank.
    if (signature.page) {
        const QImage page = signature.page->thumbnail(signaturePreviewSize * ratio, PDFPage::Box::media);
        if (!page.isNull()) {
            // The image may be smaller than the space asked for, so it is centred. At a ratio of
            // 2, one of 224 × 112 pixels covers 112 × 56 points and starts at 6 + (200 - 112) / 2
            // = 50 from the left and 6 from the top.
            const QSizeF shown = QSizeF(page.size()) / ratio;
            painter.drawImage(
                QRectF(QPointF(signaturePreviewMargin + (signaturePreviewSize.width() - shown.width()) / 2,
                               signaturePreviewMargin + (signaturePreviewSize.height() - shown.height()) / 2),
                       shown),
                page);
        }
    }
    return picture;
}

// Each item carries the raw value that the settings store. A pick writes that value as it is, and
// showStored() finds the row by it, so the order of the cases and their translated titles can
// change without touching stored settings.
template <class E>
void fillPicker(QComboBox* picker)
{
    for (const E value : allCases<E>())
        picker->addItem(title(value), rawValue(value));
}

}  // namespace

// Services that are left out are replaced by the application's own. settings_ and signatures_ are
// bound from services_, so it must be declared before them in the class; both are held by
// reference and must outlive the window.
SettingsView::SettingsView(Services services, QWidget* parent)
    : QWidget(parent, Qt::Window),
      services_(std::move(services)),
      settings_(services_.settings ? *services_.settings : Settings::shared()),
      signatures_(services_.signatures ? *services_.signatures : SignatureStore::shared())
{
    // A list that is given but empty is kept: the picker then offers just the system's language.
    if (!services_.languages)
        services_.languages = AppLanguage::available();
    runningLanguage_ = services_.runningLanguage.isEmpty() ? AppLanguage::current() : services_.runningLanguage;
    systemLanguage_ = services_.systemLanguage.isEmpty() ? AppLanguage::system() : services_.systemLanguage;
    if (!services_.applyAppearance)
        services_.applyAppearance = [this](AppAppearance appearance) { applyAppearance(appearance, settings_); };

    setWindowTitle(tr("Settings"));
    setObjectName(QStringLiteral("settings"));
    auto* layout = new QVBoxLayout(this);
    // The window takes its size from its contents and can't be resized by hand; it grows when the
    // relaunch row appears or a signature is added.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    tabs_ = new QTabWidget(this);
    // Every tab's title shown whole, in every language.
    tabs_->setElideMode(Qt::ElideNone);
    tabs_->setUsesScrollButtons(false);
    const QColor ink = palette().color(QPalette::WindowText);
    tabs_->addTab(makeGeneralTab(), windowSymbols::icon(WindowSymbol::gearshape, ink, 16), tr("General"));
    tabs_->addTab(makeMarkupTab(), windowSymbols::icon(WindowSymbol::highlighter, ink, 16), tr("Markup"));
    tabs_->addTab(makeSignaturesTab(), windowSymbols::icon(WindowSymbol::signature, ink, 16), tr("Signatures"));
    tabs_->addTab(makePrivacyTab(), windowSymbols::icon(WindowSymbol::handRaised, ink, 16), tr("Privacy"));
    layout->addWidget(tabs_);

    // The tabs must exist by now, as showStored() writes straight into their controls. The
    // language is not in the list: makeGeneralTab() selects it from the override.
    for (const char* key :
         {Settings::appearanceKey, Settings::defaultZoomKey, Settings::pageLayoutKey, Settings::showWelcomeAtLaunchKey,
          Settings::authorNameKey, Settings::defaultInkKey, Settings::askEnabledKey})
        showStored(QString::fromLatin1(key));
    updateRelaunchRow();
    // A change made anywhere shows here at once.
    connect(&settings_, &Settings::valueChanged, this, &SettingsView::showStored);
    connect(&signatures_, &SignatureStore::signaturesChanged, this, &SettingsView::fillSignatures);
}

SettingsView::~SettingsView() = default;

QWidget* SettingsView::makeGeneralTab()
{
    // Made without a parent, as the other tabs are: addTab() takes ownership.
    auto* tab = new QWidget;
    tab->setMinimumWidth(contentWidth);
    QFormLayout* form = makeForm(tab);

    auto* appearanceRow = new QWidget(tab);
    auto* segments = new QHBoxLayout(appearanceRow);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(0);
    appearance_ = new QButtonGroup(this);
    appearance_->setExclusive(true);
    for (const AppAppearance value : allCases<AppAppearance>()) {
        auto* segment = new QPushButton(title(value), appearanceRow);
        segment->setCheckable(true);
        segment->setProperty("rawValue", rawValue(value));
        // The case's number is the button's id, by which appearanceButton() and showStored() find
        // the button and the handler below gets the case back.
        appearance_->addButton(segment, int(value));
        segments->addWidget(segment);
    }
    segments->addStretch();
    // Only a pick of the user's applies: reading the stored value changes no look.
    connect(appearance_, &QButtonGroup::idClicked, this, [this](int id) {
        const auto value = AppAppearance(id);
        // A click on the segment already chosen does nothing, unless no choice is stored yet: then
        // the segment shows the default, and clicking it stores that default as the user's own
        // pick.
        if (settings_.appearance() == value && settings_.contains(QString::fromLatin1(Settings::appearanceKey)))
            return;
        settings_.setText(QString::fromLatin1(Settings::appearanceKey), rawValue(value));
        services_.applyAppearance(value);
    });
    form->addRow(tr("Appearance:"), appearanceRow);

    zoomPicker_ = new QComboBox(tab);
    fillPicker<DefaultZoom>(zoomPicker_);
    connect(zoomPicker_, &QComboBox::activated, this, [this](int index) {
        settings_.setText(QString::fromLatin1(Settings::defaultZoomKey), zoomPicker_->itemData(index).toString());
    });
    form->addRow(tr("Open documents at:"), zoomPicker_);

    layoutPicker_ = new QComboBox(tab);
    fillPicker<PageLayout>(layoutPicker_);
    connect(layoutPicker_, &QComboBox::activated, this, [this](int index) {
        settings_.setText(QString::fromLatin1(Settings::pageLayoutKey), layoutPicker_->itemData(index).toString());
    });
    form->addRow(tr("Page layout:"), layoutPicker_);

    showWelcome_ = new QCheckBox(tr("Show the Welcome window when Tolva opens"), tab);
    connect(showWelcome_, &QCheckBox::clicked, this, [this](bool checked) {
        settings_.setBoolean(QString::fromLatin1(Settings::showWelcomeAtLaunchKey), checked);
    });
    form->addRow(QString(), showWelcome_);

    languagePicker_ = new QComboBox(tab);
    // The system's language first, then every shipped one under its own name (never translated).
    languagePicker_->addItem(tr("Same as the system (%1)").arg(AppLanguage::displayName(systemLanguage_)), QString());
    // The line takes a row too, so the codes start at index 2. Nothing relies on that: the choice
    // is found and read by its data.
    languagePicker_->insertSeparator(1);
    for (const QString& code : *services_.languages)
        languagePicker_->addItem(AppLanguage::displayName(code), code);
    const QString choice = AppLanguage::override(settings_).value_or(QString());
    const int chosen = languagePicker_->findData(choice);
    // A stored language that isn't offered shows as the system's. The stored choice stays as it is
    // until the user picks another.
    languagePicker_->setCurrentIndex(chosen >= 0 ? chosen : 0);
    connect(languagePicker_, &QComboBox::activated, this, &SettingsView::languagePicked);
    form->addRow(tr("Language:"), languagePicker_);

    form->addRow(QString(), makeLanguageRows(tab));
    return tab;
}

QWidget* SettingsView::makeLanguageRows(QWidget* parent)
{
    relaunchRow_ = new QWidget(parent);
    auto* row = new QHBoxLayout(relaunchRow_);
    row->setContentsMargins(0, 0, 0, 0);
    relaunchNote_ = makeNote(QString(), relaunchRow_);
    // Takes the wrapping and the colour from makeNote() but goes back to the full text size.
    relaunchNote_->setFont(font());
    row->addWidget(relaunchNote_, 1);
    relaunchButton_ = new QPushButton(tr("Relaunch Now"), relaunchRow_);
    connect(relaunchButton_, &QPushButton::clicked, this, [this] {
        if (services_.relaunch)
            services_.relaunch();
    });
    row->addWidget(relaunchButton_);
    return relaunchRow_;
}

void SettingsView::languagePicked()
{
    const QString code = languagePicker_->currentData().toString();
    // The first item's empty code is passed as no override, not as a language with an empty code.
    AppLanguage::setOverride(code.isEmpty() ? std::nullopt : std::optional<QString>(code), settings_);
    updateRelaunchRow();
}

// Works from the picker's current item, not from the settings, so it needs the picker filled and
// the row made.
void SettingsView::updateRelaunchRow()
{
    const QString choice = languagePicker_->currentData().toString();
    // Compares languages, not choices. With the system in German and Tolva running in English,
    // "Same as the system" gives German and shows the row; picking English hides it again, and
    // picking German by name keeps it.
    const QString target = choice.isEmpty() ? systemLanguage_ : choice;
    relaunchNote_->setText(tr("Tolva will use %1 the next time it opens.").arg(AppLanguage::displayName(target)));
    relaunchRow_->setVisible(target != runningLanguage_);
}

QWidget* SettingsView::makeMarkupTab()
{
    auto* tab = new QWidget;
    tab->setMinimumWidth(contentWidth);
    QFormLayout* form = makeForm(tab);
    authorField_ = new QLineEdit(tab);
    // Empty, new markup carries the user's full name: the field says so.
    authorField_->setPlaceholderText(fullUserName());
    // Stored at each keystroke. The settings' signal leads back to showStored(), which leaves the
    // field alone when its text is the same already.
    connect(authorField_, &QLineEdit::textEdited, this,
            [this](const QString& text) { settings_.setText(QString::fromLatin1(Settings::authorNameKey), text); });
    form->addRow(tr("Author name:"), authorField_);
    form->addRow(QString(), makeNote(tr("Shown with your comments and highlights in other PDF apps."), tab));

    inkPicker_ = new QComboBox(tab);
    // Not fillPicker(), because each ink has a swatch, but the item data follows the same rule.
    for (const InkColor ink : allCases<InkColor>())
        inkPicker_->addItem(inkSwatch(ink), title(ink), rawValue(ink));
    connect(inkPicker_, &QComboBox::activated, this, [this](int index) {
        settings_.setText(QString::fromLatin1(Settings::defaultInkKey), inkPicker_->itemData(index).toString());
    });
    form->addRow(tr("Starting color:"), inkPicker_);
    return tab;
}

QWidget* SettingsView::makeSignaturesTab()
{
    auto* tab = new QWidget;
    tab->setMinimumWidth(contentWidth);
    auto* column = new QVBoxLayout(tab);
    signatureList_ = new QWidget(tab);
    signatureRowsLayout_ = new QVBoxLayout(signatureList_);
    signatureRowsLayout_->setContentsMargins(0, 0, 0, 0);
    noSignatures_ = new QLabel(tr("No saved signatures yet."), signatureList_);
    noSignatures_->setForegroundRole(QPalette::PlaceholderText);
    // The note shares the layout with the rows, which is why signatureRows() has to skip it.
    signatureRowsLayout_->addWidget(noSignatures_);
    column->addWidget(signatureList_);
    column->addWidget(makeNote(tr("Signatures are kept in Tolva's private folder on this computer, never inside your "
                                  "documents until you place one."),
                               tab));
    newSignature_ = new QPushButton(tr("New Signature…"), tab);
    connect(newSignature_, &QPushButton::clicked, this, &SettingsView::showCaptureSheet);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newSignature_);
    buttons->addStretch();
    column->addLayout(buttons);
    column->addStretch();
    // Comes after the layout and the note are made, since it uses both.
    fillSignatures();
    return tab;
}

// Reads the rows from the layout, so there is no second list to keep in step with it.
QList<QWidget*> SettingsView::signatureRows() const
{
    QList<QWidget*> rows;
    for (int i = 0; i < signatureRowsLayout_->count(); ++i)
        if (QWidget* row = signatureRowsLayout_->itemAt(i)->widget(); row && row != noSignatures_)
            rows.append(row);
    return rows;
}

void SettingsView::fillSignatures()
{
    // The rows come as a list of their own, so taking them out of the layout doesn't disturb the
    // loop.
    for (QWidget* row : signatureRows()) {
        signatureRowsLayout_->removeWidget(row);
        delete row;
    }
    const std::vector<Signature>& list = signatures_.list();
    // The note is hidden and shown, never deleted, so it survives each rebuild.
    noSignatures_->setVisible(list.empty());
    for (const Signature& signature : list) {
        auto* row = new QWidget(signatureList_);
        row->setProperty("signatureId", signature.id.toString());
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* preview = new QLabel(row);
        preview->setPixmap(signaturePreview(signature, devicePixelRatioF()));
        layout->addWidget(preview);
        layout->addStretch();
        auto* remove = new QPushButton(tr("Delete"), row);
        remove->setFlat(true);
        // The destructive role shows in the alarm colour, on the light look and the dark.
        QPalette alarm = remove->palette();
        // Lightness runs from 0 to 255: a window of #2d2d2d has 45 and counts as dark, one of
        // #f0f0f0 has 240 and counts as light. The brighter red goes on the dark one.
        const bool dark = palette().color(QPalette::Window).lightness() < 128;
        alarm.setColor(QPalette::ButtonText, dark ? QColor(0xff, 0x6b, 0x61) : QColor(0xd7, 0x26, 0x1e));
        remove->setPalette(alarm);
        // Captured by value: the loop's reference points into the store's list, which may have
        // changed by the time of the click. The row isn't touched here, as fillSignatures()
        // follows the store's signal.
        connect(remove, &QPushButton::clicked, this, [this, signature] { signatures_.deleteSignature(signature); });
        layout->addWidget(remove);
        signatureRowsLayout_->addWidget(row);
    }
}

SignatureCaptureSheet* SettingsView::captureSheet() const
{
    return captureSheet_;
}

void SettingsView::showCaptureSheet()
{
    // One sheet at a time. The sheet deletes itself when closed, so captureSheet_ has to turn null
    // with it for the next click to open a new one.
    if (captureSheet_)
        return;
    // The sheet stores the signature itself; the list follows the store.
    captureSheet_ = new SignatureCaptureSheet(signatures_, this);
    captureSheet_->setAttribute(Qt::WA_DeleteOnClose);
    // Blocks this window but returns at once, so nothing can be read from the sheet here.
    captureSheet_->open();
}

QWidget* SettingsView::makePrivacyTab()
{
    auto* tab = new QWidget;
    tab->setMinimumWidth(contentWidth);
    QFormLayout* form = makeForm(tab);
    askToggle_ = new QCheckBox(tr("Ask and Summarize with a language model on this computer"), tab);
    connect(askToggle_, &QCheckBox::clicked, this,
            [this](bool checked) { settings_.setBoolean(QString::fromLatin1(Settings::askEnabledKey), checked); });
    form->addRow(askToggle_);
    privacyNote_ = makeNote(tr("Runs on this computer with a language model server of your own. Tolva never uploads "
                               "your documents, and has no account, analytics or tracking."),
                            tab);
    form->addRow(privacyNote_);
    return tab;
}

QAbstractButton* SettingsView::appearanceButton(AppAppearance appearance) const
{
    // Null when no segment has this case's id.
    return appearance_->button(int(appearance));
}

// Puts the stored value of one setting into its control. Other keys are ignored, so it can take
// every change the settings report.
void SettingsView::showStored(const QString& key)
{
    const auto selectData = [](QComboBox* picker, const QString& value) {
        // A value that has no item leaves the picker as it is instead of clearing it, which an
        // index of -1 would do.
        const int index = picker->findData(value);
        if (index >= 0)
            picker->setCurrentIndex(index);
    };
    if (key == QLatin1String(Settings::appearanceKey)) {
        if (QAbstractButton* button = appearance_->button(int(settings_.appearance())))
            button->setChecked(true);
    } else if (key == QLatin1String(Settings::defaultZoomKey)) {
        selectData(zoomPicker_, rawValue(settings_.defaultZoom()));
    } else if (key == QLatin1String(Settings::pageLayoutKey)) {
        selectData(layoutPicker_, rawValue(settings_.pageLayout()));
    } else if (key == QLatin1String(Settings::showWelcomeAtLaunchKey)) {
        showWelcome_->setChecked(settings_.showWelcomeAtLaunch());
    } else if (key == QLatin1String(Settings::authorNameKey)) {
        // Not while the user types: the cursor stays where it is.
        if (authorField_->text() != settings_.authorName())
            authorField_->setText(settings_.authorName());
    } else if (key == QLatin1String(Settings::defaultInkKey)) {
        const QString ink = settings_.defaultInk();
        // The ink is stored as text and may name no known colour; the picker then shows yellow,
        // and the stored text is not changed.
        selectData(inkPicker_, fromRawValue<InkColor>(ink) ? ink : rawValue(InkColor::yellow));
    } else if (key == QLatin1String(Settings::askEnabledKey)) {
        askToggle_->setChecked(settings_.askEnabled());
    }
}

}  // namespace tolva
