/*
 * Runs the dialog that makes a PDF smaller. The first show, and each new choice of preset, calls
 * measure, which hands the document's bytes to a CompressMeasurement; its answer comes back
 * through measured. The preset, the working flag, the original size and the result are the shared
 * state, and showState turns them into marks, labels and enabled buttons. Saving and applying use
 * the very copy that was measured, so the size on show is the size delivered. Both refuse to act
 * while a measurement is running or when there is no result.
 */
#include "tools/view/CompressSheet.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include "canvas/CanvasColors.h"
#include "canvas/SheetStyle.h"
#include "pdf/PDFDocument.h"
#include "session/ByteCountText.h"
#include "session/DocumentFileError.h"
#include "session/DocumentSession.h"
#include "session/PDFFileDocument.h"
#include "session/PageEdits.h"
#include "tools/view/ToolSymbols.h"

namespace tolva {
namespace {

constexpr int padding = 22;
constexpr int spacing = 18;
constexpr int headerSpacing = 12;
constexpr int symbolSide = 28;
constexpr int presetSpacing = 6;
constexpr int presetPadding = 10;
constexpr double presetRadius = 10;
constexpr int presetSymbolSide = 18;
constexpr int presetSymbolGap = 10;
constexpr int resultSpacing = 10;
constexpr int arrowSide = 16;
constexpr int spinnerSide = 16;

QColor withAlpha(QColor color, double alpha)
{
    // Scales the alpha the colour already has: 0.5 with a factor of 0.3 becomes 0.15.
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

QColor tertiary(const QPalette& palette)
{
    return withAlpha(canvasColors::primary(palette), 0.3);
}

// The save panel used when the caller supplies none. An empty string means the user cancelled,
// which saveCopy relies on. A name typed without an extension gets ".pdf".
QString askSavePathWithDialog(QWidget* parent, const QString& suggested)
{
    QFileDialog dialog(parent, CompressSheet::tr("Save as Copy"), suggested, CompressSheet::tr("PDF Documents (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// One preset: the radio mark, the title over the detail line, on a rounded rectangle tinted with
// the accent when it is the chosen one. The whole row takes the click.
class PresetRow : public QAbstractButton {
public:
    PresetRow(const QString& title, const QString& detail, QWidget* parent)
        : QAbstractButton(parent),
          detail_(detail)
    {
        setText(title);
        setAccessibleName(title);
        setAccessibleDescription(detail);
        // Needed for showState to mark the row with setChecked. A click does not alter the mark by
        // itself; it emits clicked, which leads to setPreset.
        setCheckable(true);
        // Has Qt repaint the row when the pointer enters or leaves, which the hover tint in
        // paintEvent depends on.
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        titleFont_ = font();
        titleFont_.setWeight(QFont::Medium);
        detailFont_ = sheetStyle::caption(font());
    }

    QSize sizeHint() const override
    {
        // The same sum as in paintEvent, with 1 pixel between the lines; the two must be changed
        // together. Lines of 17 and 14 make 32, and with 10 of padding above and below the row is
        // 52 high.
        const int text = QFontMetrics(titleFont_).height() + 1 + QFontMetrics(detailFont_).height();
        return {CompressSheet::sheetWidth - 2 * padding, 2 * presetPadding + std::max(text, presetSymbolSide)};
    }

protected:
    // Only the sheet chooses: a click on the chosen row leaves it chosen.
    void nextCheckState() override {}

    // The focus ring shows for a row reached with the keyboard, not for the first row that the
    // sheet gives the focus to as it opens.
    void focusInEvent(QFocusEvent* event) override
    {
        // Set anew each time the focus arrives, so the ring also goes away after a click or on a
        // return from another window.
        focusFromKeyboard_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
        QAbstractButton::focusInEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette& p = palette();
        const QColor accent = canvasColors::accent(p);
        const bool chosen = isChecked();
        QColor fill = chosen ? withAlpha(accent, 0.1) : withAlpha(canvasColors::primary(p), underMouse() ? 0.07 : 0.04);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), presetRadius, presetRadius);
        if (hasFocus() && focusFromKeyboard_) {
            painter.setPen(QPen(withAlpha(accent, 0.6), 1.5));
            painter.setBrush(Qt::NoBrush);
            // Drawn inward by half the pen's 1.5 pixels, so that the widget's edge does not clip
            // the ring.
            painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), presetRadius, presetRadius);
        }

        const QRectF mark(presetPadding, (height() - presetSymbolSide) / 2.0, presetSymbolSide, presetSymbolSide);
        paintToolSymbol(painter, chosen ? ToolSymbol::largeCircleFillCircle : ToolSymbol::circle, mark,
                        chosen ? accent : canvasColors::secondary(p));

        // The right edge of the mark is 10 + 18 = 28, so the text starts at 38.
        const double left = mark.right() + presetSymbolGap;
        const QFontMetrics titleMetrics(titleFont_), detailMetrics(detailFont_);
        // Centres the two lines as a block: in a row 52 high with 32 of text, they start at 10.
        const double top = (height() - (titleMetrics.height() + 1 + detailMetrics.height())) / 2.0;
        painter.setFont(titleFont_);
        painter.setPen(canvasColors::primary(p));
        painter.drawText(QRectF(left, top, width() - left - presetPadding, titleMetrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text());
        painter.setFont(detailFont_);
        painter.setPen(canvasColors::secondary(p));
        painter.drawText(QRectF(left, top + titleMetrics.height() + 1, width() - left - presetPadding,
                                detailMetrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, detail_);
    }

private:
    QString detail_;
    bool focusFromKeyboard_ = false;
    QFont titleFont_;
    QFont detailFont_;
};

// The small spinner of a measurement: an arc that turns while it is shown.
class Spinner : public QWidget {
public:
    explicit Spinner(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(spinnerSide, spinnerSide);
        timer_.setInterval(80);
        connect(&timer_, &QTimer::timeout, this, [this] {
            // Twelve steps of 30 degrees make one turn, which at 80 ms a step takes just under a
            // second.
            angle_ = (angle_ + 30) % 360;
            update();
        });
    }

protected:
    // The timer runs only while the spinner is visible. Hiding the row around it also sends it a
    // hide event, so showState need not stop it.
    void showEvent(QShowEvent*) override { timer_.start(); }
    void hideEvent(QHideEvent*) override { timer_.stop(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
        painter.setPen(QPen(tertiary(palette()), 2));
        painter.drawEllipse(box);
        painter.setPen(QPen(canvasColors::secondary(palette()), 2, Qt::SolidLine, Qt::RoundCap));
        // Qt measures arcs in sixteenths of a degree, counter-clockwise. The negative start
        // therefore turns the arc clockwise: an angle of 30 starts at -480, and the arc spans 100
        // degrees.
        painter.drawArc(box, -angle_ * 16, 100 * 16);
    }

private:
    QTimer timer_;
    int angle_ = 0;
};

// A size column: its label in the caption font over the size in a larger one.
QWidget* sizeColumn(const QString& label, QLabel** size, QWidget* parent)
{
    // Hands the still empty figure label back through `size`, for showState to fill in; the column
    // owns it.
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    auto* name = new QLabel(label, column);
    name->setFont(sheetStyle::caption(parent->font()));
    sheetStyle::setTextColor(name, canvasColors::secondary(parent->palette()));
    layout->addWidget(name);
    *size = new QLabel(column);
    QFont figures = sheetStyle::title3(parent->font());
    figures.setWeight(QFont::Medium);
    (*size)->setFont(figures);
    layout->addWidget(*size);
    return column;
}

QPushButton* makeButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    // Otherwise a focused button would become the dialog's default, and Return would press it
    // instead of the compress button.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Builds the widgets and connects them, but measures nothing yet; that waits for the first show.
// An empty savePanel is replaced by the file dialog, so saveCopy can call savePanel_ without a
// check.
CompressSheet::CompressSheet(DocumentSession& session, CompressMeasurement::Compressor compressor,
                             SavePanel savePanel, QWidget* parent)
    : QDialog(parent),
      session_(&session),
      savePanel_(savePanel ? std::move(savePanel) : SavePanel(askSavePathWithDialog)),
      measurement_(new CompressMeasurement(std::move(compressor), this))
{
    setWindowTitle(tr("Reduce File Size"));
    setModal(true);
    // Comes after setModal, which would block the whole application; with a parent, just that
    // window and its ancestors are blocked.
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    setFixedWidth(sheetWidth);
    const QColor secondary = canvasColors::secondary(palette());
    const int textWidth = sheetWidth - 2 * padding;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto* header = new QHBoxLayout();
    header->setSpacing(headerSpacing);
    header->addWidget(
        new ToolSymbolView(ToolSymbol::arrowsInwardCircleFill, symbolSide, canvasColors::accent(palette()), this), 0,
        Qt::AlignVCenter);
    auto* words = new QVBoxLayout();
    words->setSpacing(3);
    auto* heading = new QLabel(tr("Reduce File Size"), this);
    heading->setFont(sheetStyle::headline(font()));
    words->addWidget(heading);
    auto* explanation = new QLabel(
        tr("Downsamples oversized images. Text, vector art and annotations stay exactly as they are."), this);
    explanation->setFont(sheetStyle::callout(font()));
    sheetStyle::setTextColor(explanation, secondary);
    explanation->setWordWrap(true);
    // Wrapped text has a definite height only at a known width: the text width less the 28 of the
    // symbol and the 12 of the gap.
    explanation->setFixedWidth(textWidth - symbolSide - headerSpacing);
    words->addWidget(explanation);
    header->addLayout(words, 1);
    column->addLayout(header);

    auto* presets = new QVBoxLayout();
    presets->setSpacing(presetSpacing);
    for (const Preset preset : allCases<Preset>()) {
        auto* row = new PresetRow(title(preset), detailText(preset), this);
        row->setFixedWidth(textWidth);
        // The preset is captured by value, because the loop variable is gone by the time of a
        // click.
        connect(row, &QAbstractButton::clicked, this, [this, preset] { setPreset(preset); });
        presets->addWidget(row);
        presetButtons_.emplace_back(preset, row);
    }
    column->addLayout(presets);

    auto* resultRow = new QWidget(this);
    // A fixed size keeps the sheet from jumping as the spinner gives way to the result.
    resultRow->setFixedSize(textWidth, resultRowHeight);
    auto* result = new QHBoxLayout(resultRow);
    result->setContentsMargins(0, 0, 0, 0);
    result->setSpacing(resultSpacing);
    result->addWidget(sizeColumn(tr("Now"), &originalSizeLabel_, resultRow), 0, Qt::AlignBottom);
    auto* arrow = new ToolSymbolView(ToolSymbol::arrowRight, arrowSide, tertiary(palette()), resultRow);
    result->addWidget(arrow, 0, Qt::AlignBottom);
    measuringRow_ = new QWidget(resultRow);
    auto* measuring = new QHBoxLayout(measuringRow_);
    measuring->setContentsMargins(0, 0, 0, 0);
    measuring->setSpacing(6);
    measuring->addWidget(new Spinner(measuringRow_), 0, Qt::AlignVCenter);
    measuringLabel_ = new QLabel(tr("Measuring…"), measuringRow_);
    sheetStyle::setTextColor(measuringLabel_, secondary);
    measuring->addWidget(measuringLabel_, 0, Qt::AlignVCenter);
    // Shares its place with the "After" column below; showState shows at most one of the two.
    result->addWidget(measuringRow_, 0, Qt::AlignBottom);
    afterColumn_ = sizeColumn(tr("After"), &resultSizeLabel_, resultRow);
    result->addWidget(afterColumn_, 0, Qt::AlignBottom);
    result->addStretch(1);
    savingLabel_ = new QLabel(resultRow);
    savingLabel_->setFont(sheetStyle::title3(font()));
    result->addWidget(savingLabel_, 0, Qt::AlignBottom);
    column->addWidget(resultRow);

    auto* buttons = new QHBoxLayout();
    cancelButton_ = makeButton(tr("Cancel"), this);
    connect(cancelButton_, &QPushButton::clicked, this, &CompressSheet::reject);
    buttons->addWidget(cancelButton_);
    buttons->addStretch(1);
    saveButton_ = makeButton(tr("Save as Copy…"), this);
    connect(saveButton_, &QPushButton::clicked, this, &CompressSheet::saveCopy);
    buttons->addWidget(saveButton_);
    compressButton_ = makeButton(tr("Compress This Document"), this);
    // Return: only while it is enabled (the dialog skips a disabled default button).
    compressButton_->setDefault(true);
    connect(compressButton_, &QPushButton::clicked, this, &CompressSheet::applyToDocument);
    buttons->addWidget(compressButton_);
    column->addLayout(buttons);

    connect(measurement_, &CompressMeasurement::measured, this, &CompressSheet::measured);
    // Comes last because showState uses the labels, rows and buttons created above.
    showState();
}

// A measurement still running stops; its result finds no sheet.
CompressSheet::~CompressSheet() = default;

// The empty string at the end covers a value outside the three presets.
QString CompressSheet::detailText(Preset preset)
{
    switch (preset) {
    case Preset::high:
        return tr("Images up to 220 dpi. Prints well.");
    case Preset::balanced:
        return tr("Images up to 150 dpi. Reads well on any screen.");
    case Preset::smallest:
        return tr("Images up to 96 dpi. For email and uploads.");
    }
    return {};
}

// Returns the text and whether it reports a saving, which decides the label's colour. From 1000
// bytes to 985 the saving is 15, and (15 * 200 + 1000) / 2000 gives 2 percent for an exact 1.5. An
// original size below 2 counts as 1, which also keeps the division from meeting zero.
std::pair<QString, bool> CompressSheet::savingText(int64_t originalSize, int64_t resultSize)
{
    // In whole bytes rather than floating point, so that exactly 1 % is "Already compact".
    const int64_t base = originalSize >= 2 ? originalSize : 1;
    const int64_t saved = base - resultSize;
    // At 1000 bytes, a result of 990 is exactly one percent and still "Already compact", while 989
    // reads "1% smaller". A result larger than the original makes `saved` negative and ends here
    // too, so the rounding below sees positive savings only.
    if (saved * 100 <= base)
        return {tr("Already compact"), false};
    // The nearest whole percent, a half rounded up.
    const int64_t percent = (saved * 200 + base) / (2 * base);
    //: How much smaller the compressed copy is, in percent.
    return {tr("%1% smaller").arg(percent), true};
}

std::optional<CompressedCopy> CompressSheet::compressed(const QByteArray& bytes, const CompressionSettings& settings)
{
    return CompressMeasurement::compressed(bytes, settings);
}

void CompressSheet::setPreset(Preset preset)
{
    // Clicking the chosen row again keeps a finished result, or lets a running measurement go on.
    if (preset == preset_)
        return;
    preset_ = preset;
    measure();
}

// Starts over for the current preset. The document's bytes are kept with the session revision they
// were read at: a change of preset at revision 7 compresses the same bytes again, while at
// revision 8 they are read anew.
void CompressSheet::measure()
{
    if (!session_)
        return;
    const int revision = session_->revision();
    if (!bytes_ || bytes_->first != revision) {
        std::optional<QByteArray> bytes = session_->pdf().data();
        if (!bytes || bytes->isEmpty()) {
            // Nothing to measure: a measurement still running stops and shows nothing, so that
            // the row never waits for an answer that will not come.
            measurement_->cancel();
            working_ = false;
            result_.reset();
            showState();
            return;
        }
        bytes_ = {revision, std::move(*bytes)};
    }
    // The length of the document's data as the session produces it now, which need not match the
    // file on disk.
    originalSize_ = bytes_->second.size();
    // The state is set before the measurement starts, so that an answer arriving during the call
    // would not be overwritten. Dropping the old result keeps a copy made with another preset from
    // being saved or applied.
    working_ = true;
    result_.reset();
    measurement_->measure(bytes_->second, compressionSettings(preset_));
    showState();
}

// Receives the answer of the measurement. An empty one ends the spinner but leaves result_ empty,
// as measure cleared it, so no size appears and both action buttons stay disabled.
void CompressSheet::measured(const std::optional<CompressedCopy>& result)
{
    working_ = false;
    if (result)
        result_ = result;
    showState();
}

QString CompressSheet::suggestedPath() const
{
    if (!session_)
        return {};
    const QString file = session_->fileURL();
    // A document without a file has no folder of its own, so the Documents folder is offered.
    const QString folder = file.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                          : QFileInfo(file).absolutePath();
    return QDir(folder).filePath(session_->suggestedFileName(tr("Compressed")));
}

void CompressSheet::saveCopy()
{
    // The same conditions that enable the button, checked again for calls that do not come from
    // it. The copy need not be smaller than the original.
    if (!result_ || working_ || !session_)
        return;
    const QString path = savePanel_(this, suggestedPath());
    // After a cancelled panel the sheet stays open with its result, ready for another try.
    if (path.isEmpty())
        return;
    try {
        PDFFileDocument::write(result_->data, path);
    } catch (const DocumentFileError& error) {
        // A failed write is reported in the document window and leaves the sheet open, so the user
        // can pick another place without measuring again.
        session_->showToast(error.message());
        return;
    }
    accept();
}

void CompressSheet::applyToDocument()
{
    // Unlike saving a copy, replacing the document asks for a strictly smaller result: 5000 bytes
    // against 5000 does nothing.
    if (!result_ || working_ || !session_ || result_->data.size() >= originalSize_)
        return;
    // Closes on success alone; if the edit reports false, the sheet and its result remain.
    if (PageEdits(*session_).applyCompressed(result_->data, originalSize_))
        accept();
}

// Cancel, Escape and closing the window all come through here, as QDialog routes the last two to
// reject. The measurement is cancelled before the dialog closes, and the flag is cleared by hand
// rather than left to an answer.
void CompressSheet::reject()
{
    measurement_->cancel();
    working_ = false;
    QDialog::reject();
}

void CompressSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A widget can be shown more than once; the flag limits the automatic measurement to the first
    // time.
    if (!hasAppeared_) {
        hasAppeared_ = true;
        measure();
    }
}

// Null for a preset that has no row.
QAbstractButton* CompressSheet::presetButton(Preset preset) const
{
    for (const auto& [p, button] : presetButtons_)
        if (p == preset)
            return button;
    return nullptr;
}

// Derives what the sheet displays from the current state, so it can be called at any time after
// construction and has no order to keep with earlier calls.
void CompressSheet::showState()
{
    for (const auto& [p, button] : presetButtons_) {
        // The rows are not in an exclusive group, so each is set here, which leaves just the
        // chosen one marked.
        button->setChecked(p == preset_);
        button->update();
    }
    originalSizeLabel_->setText(byteCountText(originalSize_));
    measuringRow_->setVisible(working_);
    // Guards each use of result_ below. The compress button's test depends on it too, since &&
    // stops before reading an empty result.
    const bool showsResult = !working_ && result_;
    afterColumn_->setVisible(showsResult);
    savingLabel_->setVisible(showsResult);
    if (showsResult) {
        resultSizeLabel_->setText(byteCountText(result_->data.size()));
        const auto [text, isSaving] = savingText(originalSize_, result_->data.size());
        savingLabel_->setText(text);
        sheetStyle::setTextColor(savingLabel_, isSaving ? sheetStyle::systemGreen(palette())
                                                        : canvasColors::secondary(palette()));
    }
    saveButton_->setEnabled(showsResult);
    // From 1000 bytes to 995 the text says "Already compact", yet both buttons work; at 1000 to
    // 1000 only saving a copy is offered.
    compressButton_->setEnabled(showsResult && result_->data.size() < originalSize_);
}

}  // namespace tolva
