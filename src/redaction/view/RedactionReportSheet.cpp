/*
 * Presents the result of applying redactions in a modal dialog and lets the user write a redacted
 * copy from there. The constructor builds the contents once from the stored report: static helpers
 * turn its counts and lists into text, and the places and leftovers get a label only when their
 * text isn't empty. Afterwards only the error line changes. Saving runs from the path suggestion
 * through the save panel to RedactedCopy; success closes the dialog as Done does, while a reported
 * failure or a cancelled panel leaves it open for another try.
 */
#include "redaction/view/RedactionReportSheet.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "canvas/CanvasColors.h"
#include "canvas/SheetStyle.h"
#include "redaction/RedactedCopy.h"
#include "redaction/RedactionModel.h"
#include "redaction/view/RedactionViewStyle.h"
#include "session/DocumentSession.h"

namespace tolva {
namespace {

constexpr int padding = 24;
constexpr int spacing = 16;
constexpr int symbolSide = 44;
constexpr double boxRadius = 10;
constexpr int boxPadding = 12;

// The symbol, title and explanation all take their wording or colour from this one test, so they
// can't contradict each other. The "Still found" line doesn't use it: it depends on the leftovers
// list alone.
bool isClean(const RedactionReport& report)
{
    return report.isClean();
}

// Used when the caller supplies no save panel. It blocks in exec() until the dialog closes and
// returns an empty string on cancel, which saveRedactedCopy() takes to mean that nothing should be
// written.
QString askSavePathWithDialog(QWidget* parent, const QString& suggested)
{
    QFileDialog dialog(parent, RedactionReportSheet::tr("Save Redacted Copy"), suggested,
                       RedactionReportSheet::tr("PDF Documents (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added when the typed name has no extension, so "report" comes back as "report.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The box behind the counts: a rounded rectangle faintly darker (or lighter) than the sheet.
class CountsBox : public QWidget {
public:
    explicit CountsBox(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = canvasColors::primary(palette());
        fill.setAlphaF(canvasColors::isDark(palette()) ? 0.08f : 0.05f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), boxRadius, boxRadius);
    }
};

}  // namespace

// The body must read report_, not the report parameter, which has already been moved from by then.
// The session is held by address and not owned, so the methods that use it later test it for null
// first.
RedactionReportSheet::RedactionReportSheet(RedactionReport report, DocumentSession& session, SavePanel savePanel,
                                           QWidget* parent)
    : QDialog(parent),
      report_(std::move(report)),
      session_(&session),
      savePanel_(savePanel ? std::move(savePanel) : SavePanel(askSavePathWithDialog))
{
    setWindowTitle(tr("Redaction Report"));
    setModal(true);
    // Has to follow setModal(true), which by itself makes the dialog modal for the whole
    // application. With a parent, this narrows the blocking to that window.
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    setFixedWidth(sheetWidth);
    const bool clean = isClean(report_);
    const QColor secondary = canvasColors::secondary(palette());
    // The width left between the two side paddings, sheetWidth less 48. The wrapping labels are
    // fixed to it because a wrapped text needs a definite width before its height can be worked
    // out.
    const int textWidth = sheetWidth - 2 * padding;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);
    // Keeps the dialog at its layout's size hint, so it grows by itself when the error line
    // appears and the user can't resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);

    symbol_ = new SymbolView(
        clean ? RedactionSymbol::checkmarkSealFill : RedactionSymbol::exclamationTriangleFill, symbolSide,
        clean ? sheetStyle::systemGreen(palette()) : sheetStyle::systemOrange(palette()), this);
    column->addWidget(symbol_, 0, Qt::AlignHCenter);

    title_ = new QLabel(titleText(), this);
    title_->setFont(sheetStyle::title3(font()));
    title_->setAlignment(Qt::AlignCenter);
    column->addWidget(title_, 0, Qt::AlignHCenter);

    explanation_ = new QLabel(explanationText(), this);
    explanation_->setAlignment(Qt::AlignCenter);
    explanation_->setWordWrap(true);
    explanation_->setFixedWidth(textWidth);
    sheetStyle::setTextColor(explanation_, secondary);
    column->addWidget(explanation_, 0, Qt::AlignHCenter);

    auto* box = new CountsBox(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(boxPadding, boxPadding, boxPadding, boxPadding);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    int line = 0;
    for (const auto& [label, count] : rows(report_)) {
        auto* name = new QLabel(label, box);
        sheetStyle::setTextColor(name, secondary);
        grid->addWidget(name, line, 0, Qt::AlignLeft);
        // Formats the count by the user's locale, so 12345 reads "12,345" in US English.
        auto* figure = new QLabel(QLocale().toString(count), box);
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(figure, line, 1, Qt::AlignRight);
        ++line;
    }
    column->addWidget(box, 0, Qt::AlignHCenter);

    if (const QString cleaned = cleanedText(report_); !cleaned.isEmpty()) {
        auto* places = new QLabel(cleaned, this);
        // QLabel otherwise guesses the format and could render an entry that looks like markup as
        // rich text. Plain text also keeps the line breaks that cleanedText() puts between
        // entries.
        places->setTextFormat(Qt::PlainText);
        places->setFont(sheetStyle::callout(font()));
        places->setWordWrap(true);
        places->setFixedWidth(textWidth);
        places->setAlignment(Qt::AlignCenter);
        sheetStyle::setTextColor(places, secondary);
        column->addWidget(places, 0, Qt::AlignHCenter);
    }

    if (const QString leftovers = leftoversText(report_); !leftovers.isEmpty()) {
        auto* still = new QLabel(leftovers, this);
        // These strings are reported findings and must appear literally, even when they contain
        // angle brackets or tags.
        still->setTextFormat(Qt::PlainText);
        still->setFont(sheetStyle::callout(font()));
        still->setWordWrap(true);
        still->setFixedWidth(textWidth);
        still->setAlignment(Qt::AlignCenter);
        sheetStyle::setTextColor(still, sheetStyle::systemOrange(palette()));
        column->addWidget(still, 0, Qt::AlignHCenter);
    }

    auto* footer = new QLabel(tr("Earlier versions of this file can still hold the original. Share a fresh copy."),
                              this);
    footer->setFont(sheetStyle::caption(font()));
    footer->setWordWrap(true);
    footer->setFixedWidth(textWidth);
    footer->setAlignment(Qt::AlignCenter);
    sheetStyle::setTextColor(footer, secondary);
    column->addWidget(footer, 0, Qt::AlignHCenter);

    error_ = new QLabel(this);
    error_->setTextFormat(Qt::PlainText);
    error_->setFont(sheetStyle::callout(font()));
    error_->setWordWrap(true);
    error_->setFixedWidth(textWidth);
    error_->setAlignment(Qt::AlignCenter);
    sheetStyle::setTextColor(error_, canvasColors::systemRed(palette()));
    // An explicit hide, which errorText() relies on to tell "no error" from an error. A hidden
    // label also takes no room in the column.
    error_->hide();
    column->addWidget(error_, 0, Qt::AlignHCenter);

    auto* buttons = new QHBoxLayout();
    doneButton_ = new QPushButton(tr("Done"), this);
    // Push buttons in a dialog are auto-default, so Done would take over Return whenever it had
    // the focus. Turning that off leaves Return to the save button.
    doneButton_->setAutoDefault(false);
    connect(doneButton_, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(doneButton_);
    buttons->addStretch(1);
    saveButton_ = new QPushButton(tr("Save Redacted Copy…"), this);
    saveButton_->setDefault(true);
    connect(saveButton_, &QPushButton::clicked, this, &RedactionReportSheet::saveRedactedCopy);
    buttons->addWidget(saveButton_);
    column->addLayout(buttons);
}

// The character count is listed even at zero; the other rows appear only from 1 up. With no
// characters removed, two images cleared and the rest zero, the result is two rows: 0 and 2.
std::vector<std::pair<QString, int>> RedactionReportSheet::rows(const RedactionReport& report)
{
    std::vector<std::pair<QString, int>> shown{{tr("Characters removed"), report.charactersRemoved}};
    // QT_TR_NOOP only marks the labels for translation; the lookup happens in tr(label) below, for
    // the rows that are shown.
    const std::pair<const char*, int> optional[] = {
        {QT_TR_NOOP("Images cleared"), report.imagesCleared},
        {QT_TR_NOOP("Shapes removed"), report.pathsRemoved},
        {QT_TR_NOOP("Comments and links removed"), report.annotationsRemoved},
        {QT_TR_NOOP("Neighboring text kept as images"), report.textObjectsRasterized},
        {QT_TR_NOOP("Neighboring words that couldn't be kept"), report.keptTextDropped},
    };
    for (const auto& [label, count] : optional)
        if (count >= 1)
            shown.emplace_back(tr(label), count);
    return shown;
}

QString RedactionReportSheet::leftoversText(const RedactionReport& report)
{
    if (report.leftovers.empty())
        return {};
    QStringList first;
    for (size_t i = 0; i < report.leftovers.size() && i < size_t(shownLeftovers); ++i)
        first << QString::fromStdString(report.leftovers[i]);
    QString shown = first.join(QStringLiteral(", "));
    // How many more there are, so that three never pass for all of them.
    if (report.leftovers.size() > size_t(shownLeftovers)) {
        const int more = int(report.leftovers.size()) - shownLeftovers;
        // The joined entries go in as an argument, not as part of the pattern, so a percent sign
        // within them isn't taken for a placeholder. If shownLeftovers is 3, five entries give the
        // first three "and 2 more".
        shown = tr("%1 and %n more", nullptr, more).arg(shown);
    }
    return tr("Still found: %1").arg(shown);
}

// One place per line, under the same limit as the leftovers. An empty list joins to an empty
// string, which makes the constructor leave the label out.
QString RedactionReportSheet::cleanedText(const RedactionReport& report)
{
    QStringList lines;
    for (size_t i = 0; i < report.cleaned.size() && i < size_t(shownLeftovers); ++i)
        lines << QString::fromStdString(report.cleaned[i]);
    if (report.cleaned.size() > size_t(shownLeftovers)) {
        const int more = int(report.cleaned.size()) - shownLeftovers;
        lines << tr("and %n more places", nullptr, more);
    }
    return lines.join(u'\n');
}

QString RedactionReportSheet::titleText() const
{
    return isClean(report_) ? tr("Redactions applied and verified") : tr("Some text may remain");
}

QString RedactionReportSheet::explanationText() const
{
    return isClean(report_)
               ? tr("Tolva re-read every redacted page and found no text left under the marks.")
               : tr("Tolva re-read the pages and still found text under some marks. Review them before sharing.");
}

QString RedactionReportSheet::errorText() const
{
    // isHidden() reports only an explicit hide, unlike isVisible(), which is also false while the
    // dialog itself isn't on screen. The text is therefore right before the sheet is opened too.
    return error_->isHidden() ? QString() : error_->text();
}

QString RedactionReportSheet::suggestedPath() const
{
    if (!session_)
        return {};
    const QString file = session_->fileURL();
    // A document without a file has no folder of its own, so the suggestion falls back to the
    // user's Documents folder.
    const QString folder = file.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                          : QFileInfo(file).absolutePath();
    return QDir(folder).filePath(session_->suggestedFileName(tr("Redacted")));
}

void RedactionReportSheet::saveRedactedCopy()
{
    if (!session_)
        return;
    const QString path = savePanel_(this, suggestedPath());
    if (path.isEmpty())
        return;
    try {
        // What is written comes from the model's last application, not from report_, which serves
        // only for display.
        RedactedCopy::write(*session_, session_->controller<RedactionModel>().lastApplied(), path);
    } catch (const RedactedCopy::Failure& failure) {
        // The message goes both into the sheet and to the session as a toast. Returning here skips
        // accept(), so the sheet stays open and the user can choose another path.
        error_->setText(failure.message());
        error_->show();
        session_->showToast(failure.message());
        return;
    }
    accept();
}

}  // namespace tolva
