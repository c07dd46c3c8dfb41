/*
 * Builds the recognition dialog once, with the widgets for all of the job's states, and afterwards
 * only shows, hides and fills them. The constructor connects the job's stateChanged signal to
 * showState, the one place where the job's state is turned into visible rows and buttons. The
 * Recognize and Stop buttons act on the job alone and leave the display to that signal. Done
 * instead writes to the session and closes the dialog, and reject picks among these same actions
 * by the job's state.
 */
#include "tools/view/OCRSheet.h"

#include <algorithm>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "canvas/CanvasColors.h"
#include "canvas/SheetStyle.h"
#include "session/DocumentSession.h"
#include "tools/view/ToolSymbols.h"

namespace tolva {
namespace {

constexpr int padding = 22;
constexpr int spacing = 16;
constexpr int headerSpacing = 12;
constexpr int symbolSide = 28;
constexpr int resultSymbolSide = 16;

QPushButton* makeButton(const QString& text, QWidget* parent)
{
    // In a QDialog a push button is auto-default unless told otherwise, and would then take Return
    // whenever it has the focus. Stop gets the focus while the job runs, so without this Return
    // would stop the recognition.
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The job is a QObject child of the sheet, so Qt deletes it along with the sheet. The session is
// not owned and may go first, which is why the actions that use it test session_.
OCRSheet::OCRSheet(DocumentSession& session, OCRJob::Options options, QWidget* parent)
    : QDialog(parent),
      session_(&session),
      job_(new OCRJob(std::move(options), this))
{
    setWindowTitle(tr("Recognize Text"));
    setModal(true);
    // This has to follow setModal, which by itself selects application modality. With a parent
    // only that window is blocked; without one there is no window to attach to, so the whole
    // application is.
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    setFixedWidth(sheetWidth);
    const QColor secondary = canvasColors::secondary(palette());
    // The width left between the side margins: 420 - 2 * 22 = 376. The wrapped labels subtract
    // their symbol and gap from it, giving 336 for the explanation and 354 for the result. A fixed
    // width lets a wrapped label work out its height.
    const int textWidth = sheetWidth - 2 * padding;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);
    // Ties the dialog's size to the layout's size hint, so its height follows when showState swaps
    // one row for another or a long message wraps.
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto* header = new QHBoxLayout();
    header->setSpacing(headerSpacing);
    header->addWidget(new ToolSymbolView(ToolSymbol::textViewfinder, symbolSide, canvasColors::accent(palette()), this),
                      0, Qt::AlignVCenter);
    auto* words = new QVBoxLayout();
    words->setSpacing(3);
    auto* title = new QLabel(tr("Recognize Text"), this);
    title->setFont(sheetStyle::headline(font()));
    words->addWidget(title);
    auto* explanation = new QLabel(tr("Makes scanned pages searchable and selectable. The page looks exactly the "
                                      "same; recognition runs on this computer."),
                                   this);
    explanation->setFont(sheetStyle::callout(font()));
    sheetStyle::setTextColor(explanation, secondary);
    explanation->setWordWrap(true);
    explanation->setFixedWidth(textWidth - symbolSide - headerSpacing);
    words->addWidget(explanation);
    header->addLayout(words, 1);
    column->addLayout(header);

    // The state row: one of three, by the job's state.
    onlyScannedToggle_ = new QCheckBox(tr("Only pages without text"), this);
    onlyScannedToggle_->setChecked(true);
    column->addWidget(onlyScannedToggle_);

    progressRow_ = new QWidget(this);
    auto* progress = new QVBoxLayout(progressRow_);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->setSpacing(6);
    progressBar_ = new QProgressBar(progressRow_);
    progressBar_->setTextVisible(false);
    progressBar_->setFixedWidth(textWidth);
    progress->addWidget(progressBar_);
    progressLabel_ = new QLabel(progressRow_);
    // The desktop's sans-serif faces set their digits at one width, so the text does not jitter.
    progressLabel_->setFont(sheetStyle::caption(font()));
    sheetStyle::setTextColor(progressLabel_, secondary);
    progress->addWidget(progressLabel_);
    column->addWidget(progressRow_);

    resultRow_ = new QWidget(this);
    auto* result = new QHBoxLayout(resultRow_);
    result->setContentsMargins(0, 0, 0, 0);
    result->setSpacing(6);
    // Symbol and colour here are only starting values; showState sets both before it fills the row
    // for a finished or failed job.
    resultSymbol_ = new ToolSymbolView(ToolSymbol::checkmarkCircleFill, resultSymbolSide, secondary, resultRow_);
    result->addWidget(resultSymbol_, 0, Qt::AlignTop);
    resultLabel_ = new QLabel(resultRow_);
    // A failure's message is shown as it stands.
    resultLabel_->setTextFormat(Qt::PlainText);
    resultLabel_->setWordWrap(true);
    resultLabel_->setFixedWidth(textWidth - resultSymbolSide - 6);
    result->addWidget(resultLabel_, 1);
    column->addWidget(resultRow_);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    cancelButton_ = makeButton(tr("Cancel"), this);
    connect(cancelButton_, &QPushButton::clicked, this, &OCRSheet::reject);
    buttons->addWidget(cancelButton_);
    recognizeButton_ = makeButton(tr("Recognize"), this);
    connect(recognizeButton_, &QPushButton::clicked, this, &OCRSheet::recognize);
    buttons->addWidget(recognizeButton_);
    stopButton_ = makeButton(tr("Stop"), this);
    connect(stopButton_, &QPushButton::clicked, this, &OCRSheet::stop);
    buttons->addWidget(stopButton_);
    doneButton_ = makeButton(tr("Done"), this);
    connect(doneButton_, &QPushButton::clicked, this, &OCRSheet::finish);
    buttons->addWidget(doneButton_);
    column->addLayout(buttons);

    // The signal reports changes only, so the first display needs a direct call. It comes last
    // because showState dereferences every row and button created above.
    connect(job_, &OCRJob::stateChanged, this, &OCRSheet::showState);
    showState();
}

// Pages being read go on to their end; what they bring finds no job and is dropped.
OCRSheet::~OCRSheet() = default;

bool OCRSheet::onlyScanned() const
{
    return onlyScannedToggle_->isChecked();
}

QString OCRSheet::progressText(int done, int total)
{
    // `done` counts completed pages, so the page being read is one further: 2 of 5 done gives
    // "Page 3 of 5". At 5 of 5 the minimum holds it at 5, and with a total of 0 it gives "Page 0
    // of 0".
    const QLocale locale;
    //: The page being recognised, and how many there are.
    return tr("Page %1 of %2").arg(locale.toString(std::min(done + 1, total)), locale.toString(total));
}

QString OCRSheet::finishedText(int pages, int lines)
{
    // Zero pages is an ordinary result, and the line count is ignored then.
    if (pages == 0)
        return tr("No pages needed recognizing.");
    // The nouns agree with the numbers in every language; the numbers are written as the locale
    // writes them (%Ln).
    const QString lineCount = tr("%Ln lines", nullptr, lines);
    const QString pageCount = tr("%Ln pages", nullptr, pages);
    //: The lines written and the pages given a text layer ("1 line", "3 pages").
    return tr("Recognized %1 on %2.").arg(lineCount, pageCount);
}

void OCRSheet::recognize()
{
    // Calls while the job is running or after it has ended do nothing, as does a call once the
    // session is gone. The checkbox is read only at the start, so its value then holds for the
    // run.
    if (!session_ || !std::holds_alternative<OCRJob::Idle>(job_->state()))
        return;
    job_->start(*session_, onlyScanned());
}

void OCRSheet::stop()
{
    // Leaves the sheet open; the rows change when the job reports its new state.
    if (job_->isRunning())
        job_->cancel();
}

void OCRSheet::finish()
{
    // The sheet closes as accepted even if the session no longer exists; only the update of the
    // scan state is skipped.
    if (session_)
        session_->setIsScan(false);
    accept();
}

void OCRSheet::reject()
{
    // QDialog's close handling also comes through here and refuses the close if the dialog is
    // still visible afterwards, which is what keeps the sheet open in the running case. Once the
    // job has ended, finish makes the dialog's result accepted although the user pressed Escape.
    const OCRJob::State& state = job_->state();
    if (std::holds_alternative<OCRJob::Idle>(state))
        QDialog::reject();
    else if (std::holds_alternative<OCRJob::Running>(state))
        stop();
    else
        finish();
}

void OCRSheet::showState()
{
    const OCRJob::State& state = job_->state();
    const bool idle = std::holds_alternative<OCRJob::Idle>(state);
    // get_if returns null for the alternatives not held, so at most one of these three is set, and
    // they double as conditions below. They point into the job's own state and must not be kept
    // beyond this call.
    const auto* running = std::get_if<OCRJob::Running>(&state);
    const auto* finished = std::get_if<OCRJob::Finished>(&state);
    const auto* failed = std::get_if<OCRJob::Failed>(&state);

    onlyScannedToggle_->setVisible(idle);
    progressRow_->setVisible(running);
    resultRow_->setVisible(finished || failed);
    if (running) {
        // An empty bar rather than an undefined one when there is nothing to read.
        progressBar_->setRange(0, std::max(running->total, 1));
        // Set after the range, since QProgressBar ignores a value outside its current range.
        progressBar_->setValue(running->done);
        progressLabel_->setText(progressText(running->done, running->total));
    } else if (finished) {
        const QColor green = sheetStyle::systemGreen(palette());
        resultSymbol_->set(ToolSymbol::checkmarkCircleFill, green);
        resultLabel_->setText(finishedText(finished->pages, finished->lines));
        sheetStyle::setTextColor(resultLabel_, green);
    } else if (failed) {
        const QColor orange = sheetStyle::systemOrange(palette());
        resultSymbol_->set(ToolSymbol::exclamationTriangleFill, orange);
        resultLabel_->setText(failed->message);
        sheetStyle::setTextColor(resultLabel_, orange);
    }

    cancelButton_->setVisible(idle);
    recognizeButton_->setVisible(idle);
    stopButton_->setVisible(running);
    doneButton_->setVisible(finished || failed);
    // Return: Recognize while idle, Done once ended; nothing while running.
    recognizeButton_->setDefault(idle);
    doneButton_->setDefault(finished || failed);
    // The focus moves after the visibility is settled, because the button that had it may just
    // have been hidden. The focused button is also the one that Space presses.
    if (idle)
        recognizeButton_->setFocus();
    else if (running)
        stopButton_->setFocus();
    else
        doneButton_->setFocus();
}

}  // namespace tolva
