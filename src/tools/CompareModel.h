#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include <QColor>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include "pdf/PDFSelection.h"
#include "tools/EditScript.h"

namespace tolva {

class PDFDocument;
class PDFPage;

// A word-by-word comparison of the window's document with another PDF: the plain text of every page
// of both is split into words, a shortest word-level edit script is found, and its removals and
// insertions are grouped into runs. From the runs come each side's highlights and the selection
// that reveals one chosen run. Nothing in either document is changed.
//
// The words and their ranges are taken once, from the documents as they were when the comparison
// was worked out. Highlights and reveal selections are made from them against the current pages
// each time they are asked for; a page whose text is no longer the one the words were taken from
// (the window's document was edited meanwhile) gives none, so that nothing is ever shown on the
// wrong words.
//
// Working the comparison out (`compute`) reads every page and may take a while: it runs on any
// thread and can be cancelled (CompareJob runs it off the main thread). The model itself is made
// from its result and lives on the main thread.
class CompareModel : public QObject {
    Q_OBJECT

public:
    // One word of a document: a maximal run of UTF-16 units of a page text that are neither white
    // space nor surrogates.
    struct Word {
        QString text;
        int page = 0;      // 0-based page index
        int location = 0;  // in the page text, in UTF-16 units
        int length = 0;
        // Where in `text` a hyphen stands that ends a line, the word going on in the next line
        // ("compari-son", PDFium's joined word, or "compari-" before a line break); -1 for none.
        int lineEndHyphen = -1;
        friend bool operator==(const Word&, const Word&) = default;
    };

    // One run of differing words.
    struct Change {
        enum class Kind { changed, added, removed };
        QUuid id;  // fresh for every run formed
        Kind kind = Kind::changed;
        std::vector<Word> oldWords;  // of the window's document, in document order
        std::vector<Word> newWords;  // of the other document, in document order

        // The words joined by single spaces, none beside a hyphen at a line end; "" for an empty
        // side.
        QString oldText() const;
        QString newText() const;
    };

    // What `compute` reads and works out, from which a model is made.
    struct Result {
        std::vector<Change> changes;
        // The page texts the words were taken from, by page index; empty for a page without one.
        std::vector<QString> originalTexts;
        std::vector<QString> otherTexts;
    };
    enum class Failure {
        tooDifferent,  // the edit script would pass the limits
        cancelled,
    };
    // Pages read so far of both documents together, and how many there are.
    using Progress = std::function<void(int done, int total)>;

    // The colours of the two sides' highlights.
    static QColor originalHighlightColor();
    static QColor otherHighlightColor();
    // What the user is told when the documents differ too much to compare word by word.
    static QString tooDifferentMessage();

    // The words of every page of the document, in page order; pages that cannot be read or have no
    // text give none.
    static std::vector<Word> words(const PDFDocument& document);
    // The words of one page text, appended to `words`. `lineEndHyphens` are the UTF-16 units of the
    // text's hyphens that end a line (PDFPage::Text::lineEndHyphens), in ascending order; a word
    // that ends in a hyphen before a line break has one too.
    static void appendWords(const QString& pageText, int page, std::vector<Word>& words,
                            const std::vector<int>& lineEndHyphens = {});
    // Joins each word broken by a hyphen at a line end with the rest of it, when the joined word,
    // without the hyphen or with it, is one of `others` (the other document's words, composed, with
    // the joined forms of its own broken words: see `joinedForms`); that form is the word's text.
    // Words broken where the other document has no such word stay as they are.
    static void joinBrokenWords(std::vector<Word>& words, const QSet<QString>& others);
    // Every word's text, composed (NFC), and for a word broken at a line end both joined forms.
    static QSet<QString> joinedForms(const std::vector<Word>& words);
    // Whether a UTF-16 unit separates words: the spaces of Unicode category Z, the tab, U+000A to
    // U+000D, U+0085, U+2028 and U+2029. A surrogate unit never is.
    static bool isSeparator(char16_t unit);

    // The runs between two word lists. Words are equal when their texts are canonically equivalent.
    // None when the edit script would pass the limits or `cancel` became true.
    static std::optional<std::vector<Change>> diff(const std::vector<Word>& oldWords, const std::vector<Word>& newWords,
                                                   const EditScriptLimits& limits = {},
                                                   const std::atomic<bool>* cancel = nullptr);
    // The runs of an edit script over the two word lists (removed words of the first list,
    // inserted words of the second), in the order of the walk over both.
    static std::vector<Change> runs(const std::vector<Word>& oldWords, const std::vector<Word>& newWords,
                                    const EditScript& script);

    // Reads both documents and works out the comparison. Any thread; `progress` is called on it.
    static std::variant<Result, Failure> compute(const PDFDocument& original, const PDFDocument& other,
                                                 const EditScriptLimits& limits = {},
                                                 const std::atomic<bool>* cancel = nullptr,
                                                 const Progress& progress = {});

    // Made on the main thread from a worked-out comparison.
    CompareModel(std::shared_ptr<PDFDocument> original, std::shared_ptr<PDFDocument> other, QString otherName,
                 Result result, QObject* parent = nullptr);
    // Works the comparison out at once, without limits (tests and small documents).
    CompareModel(std::shared_ptr<PDFDocument> original, std::shared_ptr<PDFDocument> other, QString otherName,
                 QObject* parent = nullptr);
    ~CompareModel() override;

    // The window's own document (not a copy).
    const std::shared_ptr<PDFDocument>& original() const { return original_; }
    // The document read from the chosen file.
    const std::shared_ptr<PDFDocument>& other() const { return other_; }
    // The chosen file's name with its extension.
    const QString& otherName() const { return otherName_; }
    // Never changes after the model is made.
    const std::vector<Change>& changes() const { return changes_; }

    // The run chosen in the list; none at first. `selectedChanged` follows only a different value.
    const std::optional<QUuid>& selected() const { return selected_; }
    void setSelected(const std::optional<QUuid>& id);
    // The run `selected` names; none when it names none.
    const Change* selectedChange() const;

    // One selection per run and page of one side (the window's document when `original`), over
    // the run's words on that page and the text between them, in the side's colour.
    std::vector<PDFSelection> highlights(bool original) const;
    // The run's words of one side on the page of its first word, from the first word to the last
    // one on that page; none when the side has no words or that page is gone or changed.
    std::optional<PDFSelection> revealSelection(const Change& change, bool original) const;

signals:
    void selectedChanged();

private:
    // The page at `index` of one side while its text is still the one the words came from.
    std::shared_ptr<PDFPage> pageIfUnchanged(bool original, int index) const;

    std::shared_ptr<PDFDocument> original_;
    std::shared_ptr<PDFDocument> other_;
    QString otherName_;
    std::vector<Change> changes_;
    std::optional<QUuid> selected_;
    std::vector<QString> originalTexts_;
    std::vector<QString> otherTexts_;
};

}  // namespace tolva
