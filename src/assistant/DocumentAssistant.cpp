/*
 * Runs the conversation about a document: it turns the user's requests into prompts, sends them to
 * the language model and writes what comes back into the message list. Questions, explanations and
 * translations go straight to a streamed answer, while a long summary first collects notes part by
 * part and streams an overview of them at the end. One job at a time is current, and the busy flag
 * turns new requests away until it ends or is stopped. Model signals can arrive late, so handlers
 * hold their job weakly and look messages up by id.
 */
#include "assistant/DocumentAssistant.h"

#include <algorithm>

#include <unicode/locid.h>

#include <QStringList>
#include <QTimer>

#include "assistant/AssistantPrompts.h"
#include "assistant/Characters.h"
#include "assistant/Citations.h"
#include "assistant/DocumentSummary.h"
#include "assistant/LocalModelClient.h"
#include "pdf/PDFDocument.h"
#include "session/DocumentSession.h"

namespace tolva {

// A request job: Stop marks it cancelled and cancels the model request it waits for. A job that
// was cancelled never writes to the conversation again, whatever its request reports afterwards.
struct DocumentAssistant::Job {
    bool isCancelled = false;
    std::unique_ptr<LanguageModelRequest> request;
    // A summary's parts and the notes taken on them so far.
    std::vector<summary::Part> parts;
    QStringList notes;

    // The flag is set before the request is told, so a handler that runs during the call already
    // sees the job as cancelled.
    void cancel()
    {
        isCancelled = true;
        if (request)
            request->cancel();
    }
    // The request has reported its end: it goes, but not from inside its own signal.
    void releaseRequest()
    {
        // Ownership passes to the event loop, which deletes the request later; the empty pointer
        // leaves the job free to take its next request.
        if (request)
            request.release()->deleteLater();
    }
};

namespace {

// The quote is a prefix of the passage, so comparing lengths is enough to tell whether anything
// was left out.
QString ellipsisIfLonger(const QString& passage, const QString& quote)
{
    return quote.size() < passage.size() ? QStringLiteral("…") : QString();
}

}  // namespace

DocumentAssistant::DocumentAssistant(DocumentSession& session) : DocumentAssistant(session, LocalModelClient::shared())
{}

DocumentAssistant::DocumentAssistant(DocumentSession& session, LanguageModel& model) : session_(session), model_(model)
{
    connect(&model_, &LanguageModel::availabilityChanged, this, &DocumentAssistant::availabilityChanged);
}

DocumentAssistant::~DocumentAssistant()
{
    if (task_)
        task_->cancel();
}

void DocumentAssistant::setMessages(std::vector<Message> messages)
{
    // Setting an equal conversation emits nothing.
    if (messages == messages_)
        return;
    messages_ = std::move(messages);
    emit messagesChanged();
}

// Builds the index from the text of all pages and keeps it until the session's revision changes.
// Callers share ownership, so an index still in use outlives its replacement here.
std::shared_ptr<const PassageIndex> DocumentAssistant::currentIndex()
{
    const qint64 revision = session_.revision();
    if (index_ && indexRevision_ == revision)
        return index_;
    const PDFDocument& document = session_.pdf();
    const int count = document.pageCount();
    QStringList pageTexts;
    pageTexts.reserve(count);
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<PDFPage> page = document.page(i);
        // A page that can't be had still adds an empty text, so positions in the list remain page
        // indices.
        pageTexts.append(page ? page->string() : QString());
    }
    index_ = std::make_shared<const PassageIndex>(pageTexts);
    indexRevision_ = revision;
    return index_;
}

bool DocumentAssistant::ask(const QString& question)
{
    const QString trimmed = characters::trimmedSpacesAndNewlines(question);
    // Refused before anything is appended: a question of white space alone, or one asked while an
    // answer is under way, leaves the conversation as it was.
    if (trimmed.isEmpty() || isBusy_)
        return false;
    append(Message{QUuid::createUuid(), Message::Role::user, trimmed, {}, false});

    const std::vector<Passage> passages = currentIndex()->topPassages(trimmed, questionBudget);
    const QString prompt = QStringLiteral("Excerpts:\n") + summary::excerpts(passages) +
                           QStringLiteral("\n\nQuestion: ") + trimmed;
    // The pages the excerpts came from are stored with the answer, whether or not its text cites
    // them.
    respond(prompt, summary::pageNumbers(passages), prompts::questionInstructions);
    return true;
}

void DocumentAssistant::explain(const QString& text)
{
    if (isBusy_)
        return;
    // Two cuts: the passage is what the model reads, and the quote is a shorter piece of it for
    // the user's own message.
    const QString passage = characters::prefix(text, passageLimit);
    const QString quote = characters::prefix(passage, quoteLimit);
    append(Message{QUuid::createUuid(),
                   Message::Role::user,
                   tr("Explain: “%1%2”").arg(quote, ellipsisIfLonger(passage, quote)),
                   {},
                   false});
    respond(prompts::explanationOpening + passage, {}, prompts::explanationInstructions);
}

void DocumentAssistant::translate(const QString& text)
{
    if (isBusy_)
        return;
    const QString passage = characters::prefix(text, passageLimit);
    const QString quote = characters::prefix(passage, quoteLimit);
    const QString language = languageName(QLocale());
    append(Message{QUuid::createUuid(),
                   Message::Role::user,
                   tr("Translate to %1: “%2%3”").arg(language, quote, ellipsisIfLonger(passage, quote)),
                   {},
                   false});
    respond(prompts::translationPrompt(language, passage), {}, prompts::translationInstructions);
}

// Names the locale's language in that language itself, so a German locale gives "Deutsch". The C
// locale counts as English, which is also the fallback when ICU has no name.
QString DocumentAssistant::languageName(const QLocale& locale)
{
    QString code;
    if (locale.language() != QLocale::C && locale.language() != QLocale::AnyLanguage)
        code = QLocale::languageToCode(locale.language());
    if (code.isEmpty())
        code = QStringLiteral("en");
    const icu::Locale userLocale(locale.language() == QLocale::C ? "en" : locale.name().toUtf8().constData());
    icu::UnicodeString name;
    icu::Locale(code.toUtf8().constData()).getDisplayLanguage(userLocale, name);
    const QString result(reinterpret_cast<const QChar*>(name.getBuffer()), name.length());
    // ICU answers a code it has no name for with the code itself.
    if (result.isEmpty() || result == code)
        return QStringLiteral("English");
    return result;
}

// Appends an empty answer marked as streaming, then starts the request that fills it. The answer's
// id becomes the current stream before the request starts, so that its end can be told from that
// of an older one.
void DocumentAssistant::respond(const QString& prompt, const std::vector<int>& pages, const QString& instructions)
{
    setBusy(true);
    const Message answer{QUuid::createUuid(), Message::Role::assistant, QString(), pages, true};
    append(answer);
    streamID_ = answer.id;
    task_ = std::make_shared<Job>();
    streamAnswer(prompt, instructions, answer.id);
}

void DocumentAssistant::streamAnswer(const QString& prompt, const QString& instructions, const QUuid& answerID)
{
    const std::shared_ptr<Job> job = task_;
    job->request = model_.stream(instructions, prompt);
    // A strong pointer in the handlers would close a circle, since the job owns the request and
    // the request's connections own the handlers; neither would ever be freed.
    LanguageModelRequest* request = job->request.get();
    // The job owns the request, so the handlers hold it weakly.
    const std::weak_ptr<Job> weak = job;
    connect(request, &LanguageModelRequest::snapshot, this, [this, weak, answerID](const QString& text) {
        const std::shared_ptr<Job> job = weak.lock();
        if (!job || job->isCancelled)
            return;
        // A snapshot replaces the whole text and is not added to it.
        setText(answerID, text);
    });
    // The final text is not used: the answer already shows the last snapshot.
    connect(request, &LanguageModelRequest::completed, this, [this, weak, answerID](const QString&) {
        if (const std::shared_ptr<Job> job = weak.lock())
            endStream(job, answerID, std::nullopt);
    });
    connect(request, &LanguageModelRequest::failed, this, [this, weak, answerID](const LanguageModelError& error) {
        if (const std::shared_ptr<Job> job = weak.lock())
            endStream(job, answerID, error);
    });
}

void DocumentAssistant::endStream(const std::shared_ptr<Job>& job, const QUuid& answerID,
                                  const std::optional<LanguageModelError>& error)
{
    job->releaseRequest();
    // After Stop every end counts as cancelled: the answer keeps what had arrived.
    const bool isCancelled = job->isCancelled || (error && error->kind == LanguageModelError::Kind::cancelled);
    // A real error is written below the text that has arrived, so a partial answer is kept.
    if (error && !isCancelled) {
        if (const Message* answer = find(answerID))
            setText(answerID, withError(answer->text, *error));
    }
    // Looked up again because setText has emitted signals, and a receiver may have changed the
    // list. After Stop the streaming mark is already gone, so nothing is emitted twice.
    if (Message* answer = find(answerID); answer && answer->isStreaming) {
        answer->isStreaming = false;
        emit messageChanged(answerID);
        emit messagesChanged();
    }
    // A stopped or superseded stream leaves the busy state of a newer request alone.
    if (streamID_ == answerID)
        setBusy(false);
}

// Cancels the current job and puts the state back at once, without waiting for the model to
// confirm. With the stream id cleared, the late end of this answer can't switch off the busy state
// of a newer request.
void DocumentAssistant::stop()
{
    if (task_)
        task_->cancel();
    streamID_.reset();
    setBusy(false);
    setProgress(std::nullopt);
    // Searched from the newest message, and left after the first hit, since receivers of the
    // signals may change the list under the iterator. While a summary is still taking notes there
    // is no streaming answer, and the loop finds nothing.
    for (auto it = messages_.rbegin(); it != messages_.rend(); ++it) {
        if (it->isStreaming) {
            it->isStreaming = false;
            emit messageChanged(it->id);
            emit messagesChanged();
            break;
        }
    }
}

// Shows the request and the busy state at once, and chooses the way to summarize on the next turn
// of the event loop. A text in one part goes to the model whole; a longer one is read part by part
// through readPart.
void DocumentAssistant::summarize()
{
    if (isBusy_)
        return;
    append(Message{QUuid::createUuid(), Message::Role::user, tr("Summarize this document"), {}, false});
    const std::shared_ptr<const PassageIndex> index = currentIndex();
    setBusy(true);
    const auto job = std::make_shared<Job>();
    job->parts = summary::sampled(summary::parts(*index));
    task_ = job;
    const std::weak_ptr<Job> weak = job;
    // The lambda shares the index, keeping its passages alive until it runs. If the assistant is
    // destroyed first, the timer doesn't call it; if the job was stopped or replaced, it returns
    // at once.
    QTimer::singleShot(0, this, [this, weak, index] {
        const std::shared_ptr<Job> job = weak.lock();
        if (!job || job->isCancelled)
            return;
        if (job->parts.empty())
            return failSummary(LanguageModelError{
                LanguageModelError::Kind::other,
                tr("This document has no text to read. If it is a scan, use Recognize Text first.")});
        if (job->parts.size() == 1) {
            // respond raises the busy state again for the streamed answer.
            setBusy(false);
            respond(prompts::summaryOpening + summary::excerpts(index->passages()),
                    summary::pageNumbers(index->passages()), prompts::questionInstructions);
            return;
        }
        readPart(job, 0);
    });
}

// Takes the note on part k, and its completion starts part k + 1, so one request runs at a time
// and the notes stay in document order. With three parts, the calls for 0, 1 and 2 ask for notes
// and the call for 3 sends the joined notes for the overview.
void DocumentAssistant::readPart(const std::shared_ptr<Job>& job, size_t k)
{
    if (job->isCancelled)
        return;
    if (k == job->parts.size()) {
        setProgress(std::nullopt);
        setBusy(false);
        respond(prompts::overviewOpening + job->notes.join(u'\n'), {}, prompts::overviewInstructions);
        return;
    }
    const summary::Part& part = job->parts[k];
    setProgress(summary::progressText(part, int(k), int(job->parts.size())));
    // The previous request must have been released by now: assigning over it would delete it
    // inside its own signal. Pages in a part count from 0 and those in the prompt from 1.
    job->request = model_.respond(prompts::noteInstructions,
                                  prompts::notePrompt(part.firstPage + 1, part.lastPage + 1, part.text));
    const std::weak_ptr<Job> weak = job;
    connect(job->request.get(), &LanguageModelRequest::completed, this, [this, weak, k](const QString& note) {
        const std::shared_ptr<Job> job = weak.lock();
        if (!job)
            return;
        // Released before the check for Stop, so that a cancelled job gives up its finished
        // request too.
        job->releaseRequest();
        if (job->isCancelled)
            return;
        job->notes.append(note);
        readPart(job, k + 1);
    });
    connect(job->request.get(), &LanguageModelRequest::failed, this, [this, weak](const LanguageModelError& error) {
        const std::shared_ptr<Job> job = weak.lock();
        if (!job)
            return;
        job->releaseRequest();
        // A note request that fails after Stop ends the summary silently: the busy state and the
        // conversation may already belong to the user's next request.
        if (job->isCancelled || error.kind == LanguageModelError::Kind::cancelled)
            return;
        failSummary(error);
    });
}

// No streaming answer exists at this stage, so the error becomes a message of its own. Notes
// already taken are not shown.
void DocumentAssistant::failSummary(const LanguageModelError& error)
{
    setProgress(std::nullopt);
    setBusy(false);
    append(Message{QUuid::createUuid(), Message::Role::assistant, errorMessage(error), {}, false});
}

// An empty result means that the model can be used.
std::optional<QString> DocumentAssistant::unavailableMessage() const
{
    const ModelAvailability availability = model_.availability();
    if (availability.isAvailable())
        return std::nullopt;
    return availabilityMessage(availability);
}

void DocumentAssistant::checkAvailability()
{
    model_.refreshAvailability();
}

std::vector<qint64> DocumentAssistant::citedPages(const QString& answer)
{
    return citations::citedPages(answer);
}

std::vector<qint64> DocumentAssistant::citedPagesInDocument(const QString& answer) const
{
    return citations::citedPages(answer, session_.pdf().pageCount());
}

QString DocumentAssistant::errorMessage(const LanguageModelError& error)
{
    switch (error.kind) {
    case LanguageModelError::Kind::exceededContextWindowSize:
        return tr("That was too much text for the on-device model. Try a narrower question.");
    case LanguageModelError::Kind::guardrailViolation:
        return tr("The on-device model declined to answer this.");
    case LanguageModelError::Kind::answerCutOff:
        return tr("The answer was cut off here: it reached the most the model can write at once.");
    case LanguageModelError::Kind::onlyReasoning:
        return tr("The model thought about this but wrote no answer. Try again, or ask a narrower question.");
    // These two share the general text, which carries the model's own description.
    case LanguageModelError::Kind::cancelled:
    case LanguageModelError::Kind::other:
        break;
    }
    return tr("Couldn't get an answer: %1").arg(error.description);
}

QString DocumentAssistant::withError(const QString& answer, const LanguageModelError& error)
{
    const QString message = errorMessage(error);
    // An answer of white space alone is replaced by the message, which then doesn't start below
    // blank lines.
    if (characters::trimmedSpacesAndNewlines(answer).isEmpty())
        return message;
    return answer + QStringLiteral("\n\n") + message;
}

void DocumentAssistant::append(Message message)
{
    messages_.push_back(std::move(message));
    emit messagesChanged();
}

// The pointer leads into the vector, so it must not be kept across an append or a signal whose
// receiver may change the list.
DocumentAssistant::Message* DocumentAssistant::find(const QUuid& id)
{
    for (Message& message : messages_) {
        if (message.id == id)
            return &message;
    }
    return nullptr;
}

void DocumentAssistant::setText(const QUuid& id, const QString& text)
{
    // A cleared conversation has no answer to write into; the stream goes on unseen.
    Message* message = find(id);
    if (!message)
        return;
    message->text = text;
    emit messageChanged(id);
    emit messagesChanged();
}

void DocumentAssistant::setBusy(bool isBusy)
{
    // Signals go out on a real change alone, so stop() can call this when nothing is running.
    if (isBusy_ == isBusy)
        return;
    isBusy_ = isBusy;
    emit isBusyChanged(isBusy_);
}

void DocumentAssistant::setProgress(const std::optional<QString>& progress)
{
    if (progress_ == progress)
        return;
    progress_ = progress;
    emit progressChanged();
}

}  // namespace tolva
