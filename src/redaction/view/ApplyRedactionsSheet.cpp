/*
 * Builds the modal sheet that asks before redactions are applied, and applies them on
 * confirmation. The constructor lays out the texts, the details checkbox and the two buttons, and
 * wires them up. Checkbox and apply() meet only in the settings: the box writes the choice there,
 * and apply() reads it from there instead of asking the box. The model and the settings are held
 * by reference, so both must outlive the sheet.
 */
#include "redaction/view/ApplyRedactionsSheet.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "canvas/CanvasColors.h"
#include "canvas/SheetStyle.h"
#include "preferences/Settings.h"
#include "redaction/RedactionModel.h"
#include "redaction/view/RedactionViewStyle.h"

namespace tolva {
namespace {

constexpr int padding = 22;
constexpr int spacing = 16;
constexpr int symbolSide = 30;

}  // namespace

ApplyRedactionsSheet::ApplyRedactionsSheet(RedactionModel& model, Settings& settings,
                                           std::function<void(const RedactionReport&)> onDone, QWidget* parent)
    : QDialog(parent),
      model_(model),
      settings_(settings),
      onDone_(std::move(onDone))
{
    setWindowTitle(tr("Apply Redactions"));
    setModal(true);
    // Has to follow setModal(true), which by itself makes the dialog application modal. With a
    // parent only that window is blocked, so other documents stay usable; without one there is no
    // window to tie the sheet to, and the whole application is blocked.
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    setFixedWidth(sheetWidth);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);
    // The dialog takes the size its layout asks for and cannot be resized by hand.
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto* header = new QHBoxLayout();
    header->setSpacing(12);
    header->addWidget(
        new SymbolView(RedactionSymbol::eyeSlashFill, symbolSide, canvasColors::systemRed(palette()), this), 0,
        Qt::AlignVCenter);
    auto* words = new QVBoxLayout();
    words->setSpacing(3);
    title_ = new QLabel(titleText(), this);
    title_->setFont(sheetStyle::headline(font()));
    words->addWidget(title_);
    auto* explanation = new QLabel(
        tr("Text, image pixels and shapes under the marks are removed from the file, not just covered."), this);
    explanation->setFont(sheetStyle::callout(font()));
    sheetStyle::setTextColor(explanation, canvasColors::secondary(palette()));
    explanation->setWordWrap(true);
    // What is left beside the symbol: 440 - 2 * 22 - 30 - 12 = 354. The 12 is the header's spacing
    // and must change with it. A fixed width also settles where the text wraps, and so how tall
    // the label is.
    explanation->setFixedWidth(sheetWidth - 2 * padding - symbolSide - 12);
    words->addWidget(explanation);
    header->addLayout(words, 1);
    column->addLayout(header);

    detailsToggle_ = new QCheckBox(tr("Also remove document details (title, author, subject, keywords)"), this);
    // Set before the signal is connected, so that merely opening the sheet does not write the
    // default into the settings.
    detailsToggle_->setChecked(clearsMetadata(settings_));
    // Written on the click, not on "Apply", so a changed choice stays stored even when the sheet
    // is then cancelled.
    connect(detailsToggle_, &QCheckBox::toggled, this,
            [this](bool on) { settings_.setBoolean(Settings::redactClearsMetadataKey, on); });
    column->addWidget(detailsToggle_);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    cancelButton_ = new QPushButton(tr("Cancel"), this);
    // An auto-default button would take over as the default when focused; this way "Apply" remains
    // the default button.
    cancelButton_->setAutoDefault(false);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancelButton_);
    applyButton_ = new QPushButton(tr("Apply"), this);
    applyButton_->setDefault(true);
    applyButton_->setProperty("destructive", true);
    // Tinted red: what it does cannot be taken back once the file is shared.
    const QColor red = canvasColors::systemRed(palette());
    // %2, the darker red, serves both as the border and as the background while pressed; %3 marks
    // keyboard focus with the palette's highlight colour.
    applyButton_->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: %1; border: 1px solid %2;"
                       " border-radius: 5px; padding: 4px 18px; font-weight: 600; }"
                       "QPushButton:pressed { background: %2; }"
                       "QPushButton:focus { border-color: %3; }")
            .arg(red.name(), red.darker(125).name(), palette().color(QPalette::Highlight).name()));
    connect(applyButton_, &QPushButton::clicked, this, &ApplyRedactionsSheet::apply);
    buttons->addWidget(applyButton_);
    column->addLayout(buttons);
}

bool ApplyRedactionsSheet::clearsMetadata(const Settings& settings)
{
    return settings.boolean(Settings::redactClearsMetadataKey).value_or(true);
}

QString ApplyRedactionsSheet::titleText() const
{
    // Counted anew on each call, but the title label takes the text only once, in the constructor.
    const int count = model_.markCount();
    //: The number of marks about to be applied.
    return tr("Apply %n redactions?", nullptr, count);
}

void ApplyRedactionsSheet::apply()
{
    // Read again: another window's sheet may have changed it since this one opened.
    const RedactionReport report = model_.apply(clearsMetadata(settings_));
    // The model has finished by now, since apply() returns its report directly. Closing comes
    // before the callback, so whatever onDone_ shows does not appear behind a sheet that is still
    // open.
    accept();
    if (onDone_)
        onDone_(report);
}

}  // namespace tolva
