#include "tools/CompareModel.h"

#include <algorithm>
#include <limits>
#include <map>

#include <QChar>
#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include "pdf/PDFDocument.h"
#include "pdf/PDFPage.h"

namespace tolva {

namespace {

bool endsInLineEndHyphen(const CompareModel::Word& word)
{
    return word.lineEndHyphen >= 0 && word.lineEndHyphen == word.text.size() - 1;
}

QString joined(const std::vector<CompareModel::Word>& words)
{
    QString text;
    for (size_t i = 0; i < words.size(); ++i) {
        // A hyphen that ends a line stays with the words on both sides of it ("re-liably").
        if (i > 0 && !endsInLineEndHyphen(words[i - 1]) && words[i].lineEndHyphen != 0)
            text.append(u' ');
        text.append(words[i].text);
    }
    return text;
}

bool isHyphen(QChar c)
{
    return c == u'-' || c == QChar(0x00AD);
}

// A word broken by a hyphen at a line end: the words it spans (the word itself, and the previous
// or next word when the hyphen stands at its start or end) and the parts before and after the
// hyphen.
struct BrokenWord {
    size_t first = 0;
    size_t last = 0;
    QString before;
    QString hyphen;
    QString after;

    QString without() const { return before + after; }
    QString with() const { return before + hyphen + after; }
};

std::optional<BrokenWord> brokenWord(const std::vector<CompareModel::Word>& words, size_t i)
{
    const CompareModel::Word& word = words[i];
    const int at = word.lineEndHyphen;
    if (at < 0 || at >= word.text.size())
        return std::nullopt;
    BrokenWord broken{i, i, word.text.left(at), word.text.mid(at, 1), word.text.mid(at + 1)};
    // "re -" at one line's end and "liably" at the next line's start, or "re" and "-liably".
    if (broken.before.isEmpty() && i > 0 && words[i - 1].page == word.page && words[i - 1].lineEndHyphen < 0) {
        broken.first = i - 1;
        broken.before = words[i - 1].text;
    }
    if (broken.after.isEmpty() && i + 1 < words.size() && words[i + 1].page == word.page &&
        words[i + 1].lineEndHyphen < 0) {
        broken.last = i + 1;
        broken.after = words[i + 1].text;
    }
    if (broken.before.isEmpty() || broken.after.isEmpty())
        return std::nullopt;
    return broken;
}

QString composed(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

CompareModel::Change makeChange(std::vector<CompareModel::Word> oldWords, std::vector<CompareModel::Word> newWords)
{
    CompareModel::Change change;
    change.id = QUuid::createUuid();
    change.kind = oldWords.empty()   ? CompareModel::Change::Kind::added
                  : newWords.empty() ? CompareModel::Change::Kind::removed
                                     : CompareModel::Change::Kind::changed;
    change.oldWords = std::move(oldWords);
    change.newWords = std::move(newWords);
    return change;
}

// The page texts of a document by page index ("" for a page that can't be read), with its words.
struct DocumentText {
    std::vector<QString> pageTexts;
    std::vector<CompareModel::Word> words;
};

// False when cancelled.
bool readDocument(const PDFDocument& document, DocumentText& text, const std::atomic<bool>* cancel,
                  const std::function<void()>& pageRead)
{
    const int count = document.pageCount();
    text.pageTexts.assign(size_t(count), QString());
    for (int index = 0; index < count; ++index) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return false;
        if (const auto page = document.page(index)) {
            const auto pageText = page->text();
            text.pageTexts[size_t(index)] = pageText->string;
            std::vector<int> hyphens;
            hyphens.reserve(pageText->lineEndHyphens.size());
            for (const int character : pageText->lineEndHyphens)
                hyphens.push_back(pageText->unitOfCharacter(character));
            CompareModel::appendWords(pageText->string, index, text.words, hyphens);
        }
        if (pageRead)
            pageRead();
    }
    return true;
}

}  // namespace

QString CompareModel::Change::oldText() const
{
    return joined(oldWords);
}

QString CompareModel::Change::newText() const
{
    return joined(newWords);
}

QColor CompareModel::originalHighlightColor()
{
    QColor red(255, 59, 48);
    red.setAlphaF(0.3f);
    return red;
}

QColor CompareModel::otherHighlightColor()
{
    QColor green(52, 199, 89);
    green.setAlphaF(0.32f);
    return green;
}

QString CompareModel::tooDifferentMessage()
{
    return QCoreApplication::translate("CompareModel", "These documents differ too much to compare word by word.");
}

bool CompareModel::isSeparator(char16_t unit)
{
    if (QChar::isSurrogate(unit))
        return false;
    if (unit == u'\t' || (unit >= 0x0A && unit <= 0x0D) || unit == 0x85)
        return true;
    switch (QChar::category(char32_t(unit))) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

void CompareModel::appendWords(const QString& pageText, int page, std::vector<Word>& words,
                               const std::vector<int>& lineEndHyphens)
{
    const qsizetype length = pageText.size();
    const char16_t* units = reinterpret_cast<const char16_t*>(pageText.utf16());
    auto hyphen = lineEndHyphens.begin();
    qsizetype p = 0;
    while (p < length) {
        while (p < length && isSeparator(units[p]))
            ++p;
        const qsizetype start = p;
        while (p < length && !QChar::isSurrogate(units[p]) && !isSeparator(units[p]))
            ++p;
        if (p > start) {
            Word word{pageText.mid(start, p - start), page, int(start), int(p - start)};
            while (hyphen != lineEndHyphens.end() && *hyphen < start)
                ++hyphen;
            if (hyphen != lineEndHyphens.end() && *hyphen < p) {
                word.lineEndHyphen = int(*hyphen - start);
            } else if (isHyphen(word.text.back())) {
                // A hyphen before a line break: the word goes on in the next line.
                qsizetype q = p;
                while (q < length && isSeparator(units[q]) && units[q] != u'\r' && units[q] != u'\n')
                    ++q;
                if (q < length && (units[q] == u'\r' || units[q] == u'\n'))
                    word.lineEndHyphen = int(word.text.size() - 1);
            }
            words.push_back(std::move(word));
        } else if (p < length) {
            ++p;  // a surrogate: a character outside the Basic Multilingual Plane belongs to no word
        }
    }
}

QSet<QString> CompareModel::joinedForms(const std::vector<Word>& words)
{
    QSet<QString> forms;
    forms.reserve(qsizetype(words.size()));
    for (size_t i = 0; i < words.size(); ++i) {
        forms.insert(composed(words[i].text));
        if (const auto broken = brokenWord(words, i)) {
            forms.insert(composed(broken->without()));
            forms.insert(composed(broken->with()));
        }
    }
    return forms;
}

void CompareModel::joinBrokenWords(std::vector<Word>& words, const QSet<QString>& others)
{
    std::vector<Word> joined;
    joined.reserve(words.size());
    size_t mergedUpTo = 0;  // words before this one are in a joined word already
    for (size_t i = 0; i < words.size(); ++i) {
        auto broken = brokenWord(words, i);
        if (broken && broken->first < mergedUpTo)
            broken.reset();
        QString text;
        if (broken && others.contains(composed(broken->without())))
            text = broken->without();
        else if (broken && others.contains(composed(broken->with())))
            text = broken->with();
        if (text.isEmpty()) {
            joined.push_back(words[i]);
            continue;
        }
        // The previous word, taken already, is part of this one.
        if (broken->first < i)
            joined.pop_back();
        const Word& first = words[broken->first];
        const Word& last = words[broken->last];
        joined.push_back(Word{text, first.page, first.location, last.location + last.length - first.location});
        i = broken->last;
        mergedUpTo = i + 1;
    }
    words = std::move(joined);
}

std::vector<CompareModel::Word> CompareModel::words(const PDFDocument& document)
{
    DocumentText text;
    readDocument(document, text, nullptr, {});
    return std::move(text.words);
}

std::optional<std::vector<CompareModel::Change>> CompareModel::diff(const std::vector<Word>& oldWords,
                                                                    const std::vector<Word>& newWords,
                                                                    const EditScriptLimits& limits,
                                                                    const std::atomic<bool>* cancel)
{
    // Each distinct word, in its composed form, becomes one number, so that the search compares
    // numbers and canonically equivalent spellings (a precomposed accent and a combining one)
    // are the same word.
    QHash<QString, int> numbers;
    const auto numbered = [&](const std::vector<Word>& words) {
        std::vector<int> symbols;
        symbols.reserve(words.size());
        for (const auto& word : words) {
            const QString key = word.text.normalized(QString::NormalizationForm_C);
            auto found = numbers.constFind(key);
            if (found == numbers.cend())
                found = numbers.insert(key, int(numbers.size()));
            symbols.push_back(*found);
        }
        return symbols;
    };
    const std::vector<int> from = numbered(oldWords);
    const std::vector<int> to = numbered(newWords);
    const auto script = shortestEditScript(from, to, limits, cancel);
    if (!script)
        return std::nullopt;
    return runs(oldWords, newWords, *script);
}

std::vector<CompareModel::Change> CompareModel::runs(const std::vector<Word>& oldWords,
                                                     const std::vector<Word>& newWords, const EditScript& script)
{
    const size_t n = oldWords.size();
    const size_t m = newWords.size();
    const auto removed = [&](size_t i) { return i < script.removed.size() && script.removed[i]; };
    const auto inserted = [&](size_t j) { return j < script.inserted.size() && script.inserted[j]; };
    std::vector<Change> changes;
    size_t i = 0;
    size_t j = 0;
    const auto collectNew = [&] {
        std::vector<Word> run;
        while (j < m && inserted(j))
            run.push_back(newWords[j++]);
        return run;
    };
    while (i < n || j < m) {
        if (i < n) {
            if (!removed(i) && j < m && !inserted(j)) {
                ++i;
                ++j;
                continue;
            }
            std::vector<Word> oldRun;
            while (i < n && removed(i))
                oldRun.push_back(oldWords[i++]);
            std::vector<Word> newRun = collectNew();
            if (oldRun.empty() && newRun.empty()) {
                ++i;
                continue;
            }
            changes.push_back(makeChange(std::move(oldRun), std::move(newRun)));
        } else {
            std::vector<Word> newRun = collectNew();
            if (newRun.empty())
                ++j;
            else
                changes.push_back(makeChange({}, std::move(newRun)));
        }
    }
    return changes;
}

std::variant<CompareModel::Result, CompareModel::Failure>
CompareModel::compute(const PDFDocument& original, const PDFDocument& other, const EditScriptLimits& limits,
                      const std::atomic<bool>* cancel, const Progress& progress)
{
    const int total = original.pageCount() + other.pageCount();
    int done = 0;
    const auto pageRead = [&] {
        ++done;
        if (progress)
            progress(done, total);
    };
    DocumentText originalText;
    DocumentText otherText;
    if (!readDocument(original, originalText, cancel, pageRead) || !readDocument(other, otherText, cancel, pageRead))
        return Failure::cancelled;
    // A word broken at a line end in one document and whole (or broken elsewhere) in the other is
    // the same word.
    const QSet<QString> originalForms = joinedForms(originalText.words);
    joinBrokenWords(originalText.words, joinedForms(otherText.words));
    joinBrokenWords(otherText.words, originalForms);
    auto changes = diff(originalText.words, otherText.words, limits, cancel);
    if (cancel && cancel->load())
        return Failure::cancelled;
    if (!changes)
        return Failure::tooDifferent;
    return Result{std::move(*changes), std::move(originalText.pageTexts), std::move(otherText.pageTexts)};
}

namespace {

CompareModel::Result computeWithoutLimits(const std::shared_ptr<PDFDocument>& original,
                                          const std::shared_ptr<PDFDocument>& other)
{
    if (!original || !other)
        return {};
    EditScriptLimits unlimited;
    unlimited.maxEditDistance = std::numeric_limits<int>::max();
    unlimited.maxTraceBytes = std::numeric_limits<int64_t>::max();
    auto result = CompareModel::compute(*original, *other, unlimited);
    return std::get<CompareModel::Result>(std::move(result));
}

}  // namespace

CompareModel::CompareModel(std::shared_ptr<PDFDocument> original, std::shared_ptr<PDFDocument> other, QString otherName,
                           Result result, QObject* parent)
    : QObject(parent),
      original_(std::move(original)),
      other_(std::move(other)),
      otherName_(std::move(otherName)),
      changes_(std::move(result.changes)),
      originalTexts_(std::move(result.originalTexts)),
      otherTexts_(std::move(result.otherTexts))
{}

CompareModel::CompareModel(std::shared_ptr<PDFDocument> original, std::shared_ptr<PDFDocument> other, QString otherName,
                           QObject* parent)
    : CompareModel(original, other, std::move(otherName), computeWithoutLimits(original, other), parent)
{}

CompareModel::~CompareModel() = default;

void CompareModel::setSelected(const std::optional<QUuid>& id)
{
    if (selected_ == id)
        return;
    selected_ = id;
    emit selectedChanged();
}

const CompareModel::Change* CompareModel::selectedChange() const
{
    if (!selected_)
        return nullptr;
    const auto found = std::find_if(changes_.begin(), changes_.end(),
                                    [&](const Change& change) { return change.id == *selected_; });
    return found == changes_.end() ? nullptr : &*found;
}

std::shared_ptr<PDFPage> CompareModel::pageIfUnchanged(bool original, int index) const
{
    const auto& document = original ? original_ : other_;
    const auto& texts = original ? originalTexts_ : otherTexts_;
    if (!document || index < 0 || size_t(index) >= texts.size())
        return nullptr;
    auto page = document->page(index);
    if (!page || page->string() != texts[size_t(index)])
        return nullptr;
    return page;
}

std::vector<PDFSelection> CompareModel::highlights(bool original) const
{
    const QColor color = original ? originalHighlightColor() : otherHighlightColor();
    std::vector<PDFSelection> selections;
    for (const auto& change : changes_) {
        const auto& words = original ? change.oldWords : change.newWords;
        // page -> (start, end) of the run's words there
        std::map<int, std::pair<int, int>> spans;
        for (const auto& word : words) {
            const auto [span, isNew] = spans.try_emplace(word.page, word.location, word.location + word.length);
            if (!isNew) {
                span->second.first = std::min(span->second.first, word.location);
                span->second.second = std::max(span->second.second, word.location + word.length);
            }
        }
        for (const auto& [index, span] : spans) {
            const auto page = pageIfUnchanged(original, index);
            if (!page)
                continue;
            if (auto selection = page->selection(span.first, span.second - span.first)) {
                selection->setColor(color);
                selections.push_back(std::move(*selection));
            }
        }
    }
    return selections;
}

std::optional<PDFSelection> CompareModel::revealSelection(const Change& change, bool original) const
{
    const auto& words = original ? change.oldWords : change.newWords;
    if (words.empty())
        return std::nullopt;
    const int index = words.front().page;
    const auto page = pageIfUnchanged(original, index);
    if (!page)
        return std::nullopt;
    const int start = words.front().location;
    int end = start + words.front().length;
    for (const auto& word : words) {
        if (word.page == index)
            end = word.location + word.length;
    }
    return page->selection(start, end - start);
}

}  // namespace tolva
