/*
 * Cuts given words out of the texts a PDF keeps beside its page content and returns closures that
 * undo and redo the work. clean() runs a one-shot Cleaner, in which a typical method tests a text
 * with holds(), computes the shortened text with withoutWords() and writes it back. A write that
 * reports failure leaves no trace; otherwise done() records an inverse pair and tell() a sentence
 * for the report. The steps end up in one list shared by both closures, played backwards for undo
 * and forwards for redo, because a step may rely on the state the earlier ones left. matchesIn()
 * stands apart: it gathers matches from texts the caller supplies and changes nothing.
 */
#include "redaction/BesidePages.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <QCoreApplication>

#include "pdf/FoldedText.h"
#include "pdf/PDFAnnotation.h"
#include "pdf/PDFBesideTexts.h"
#include "pdf/PDFDocument.h"
#include "pdf/PDFForm.h"
#include "pdf/PDFOutline.h"
#include "pdf/PDFPage.h"
#include "redaction/RedactionTraces.h"

namespace tolva::BesidePages {
namespace {


// The form in which RedactionTraces compares texts: composed accents, case folded, white space
// collapsed.
QString comparable(const QString& text)
{
    // Simplifying also trims the ends, so " JANE\n Doe " and "jane doe" both become "jane doe".
    return text.normalized(QString::NormalizationForm_C).toCaseFolded().simplified();
}

// The words that are looked for, in the comparable form, each once.
QStringList wanted(const QStringList& words)
{
    QStringList list;
    for (const QString& word : words) {
        const QString w = comparable(word);
        // The length is measured after folding and collapsing, and withoutWords() measures it the
        // same way, so both skip the same words. "Jane Doe" and "JANE  DOE" leave a single entry
        // here.
        if (w.size() >= RedactionTraces::kMinWordLength && !list.contains(w))
            list << w;
    }
    return list;
}

// Expects `comparableWords` to have gone through comparable() already; only the text is converted
// here. It is a plain substring test, so a word also counts when it sits inside a longer one.
bool holdsAny(const QString& text, const QStringList& comparableWords)
{
    if (text.isEmpty())
        return false;
    const QString haystack = comparable(text);
    return std::any_of(comparableWords.begin(), comparableWords.end(),
                       [&](const QString& w) { return haystack.contains(w); });
}

bool isSpace(QChar c)
{
    return c.isSpace();
}

// A bookmark's entries, depth first, each before its children.
void collectOutline(const std::shared_ptr<PDFOutline>& node, std::vector<std::shared_ptr<PDFOutline>>& nodes)
{
    // Ends the walk for a document without an outline. The node passed in is never added itself,
    // only what lies below it, so the root is not treated as a bookmark.
    if (!node)
        return;
    for (const std::shared_ptr<PDFOutline>& child : node->children()) {
        nodes.push_back(child);
        collectOutline(child, nodes);
    }
}

// The steps of one cleaning, each with its inverse, and the sentences.
class Cleaner {
public:
    // The words are kept in two forms: as given for withoutWords(), which does its own folding,
    // and in comparable form for the quick test in holds().
    Cleaner(PDFDocument& document, const QStringList& words)
        : document_(document),
          words_(words),
          wanted_(wanted(words))
    {}

    Cleaning run()
    {
        // Stands outside the condition because the XFA copy goes even without words. The other
        // methods would find nothing with an empty list, so they are skipped.
        xfa();
        if (!wanted_.isEmpty()) {
            outline();
            annotations();
            formFields();
            details();
            structure();
            destinations();
            attachments();
            actions();
        }
        Cleaning cleaning;
        cleaning.cleaned = sentences_;
        if (!steps_.empty()) {
            // std::function must be copyable, so both closures share the list through a
            // shared_ptr, and it outlives this Cleaner. Moving steps_ out leaves it spent: one
            // Cleaner serves one run.
            auto steps = std::make_shared<std::vector<Step>>(std::move(steps_));
            cleaning.undo = [steps] {
                for (auto step = steps->rbegin(); step != steps->rend(); ++step)
                    step->undo();
            };
            cleaning.redo = [steps] {
                for (const Step& step : *steps)
                    step.redo();
            };
        }
        return cleaning;
    }

private:
    // One change already made to the document. Both functions must own what they use, since they
    // are called after the Cleaner is gone.
    struct Step {
        std::function<void()> undo;
        std::function<void()> redo;
    };

    bool holds(const QString& text) const { return holdsAny(text, wanted_); }
    QString without(const QString& text, bool tidy = true) const { return withoutWords(text, words_, tidy); }

    // Each sentence is told once, in the order of first use: twenty cleaned form fields give one
    // line in the report.
    void tell(const QString& sentence)
    {
        if (!sentences_.contains(sentence))
            sentences_ << sentence;
    }

    // Only records; the caller has already made the change. Calling it before a write that then
    // fails would let undo and redo touch a text that was never cleaned.
    void done(std::function<void()> undo, std::function<void()> redo)
    {
        steps_.push_back({std::move(undo), std::move(redo)});
    }

    void outline()
    {
        std::vector<std::shared_ptr<PDFOutline>> nodes;
        // Gathered in full before the first title changes, so the walk does not run over nodes
        // while they are being edited.
        collectOutline(document_.outlineRoot(), nodes);
        for (const std::shared_ptr<PDFOutline>& node : nodes) {
            const QString before = node->label();
            if (!holds(before))
                continue;
            // holds() and withoutWords() match in different ways, so a text can pass the first and
            // still come back whole. The comparison keeps such a text from being recorded or
            // reported as cleaned.
            const QString after = without(before);
            if (after == before || !node->setLabel(after))
                continue;
            done([node, before] { node->setLabel(before); }, [node, after] { node->setLabel(after); });
            tell(after.isEmpty() ? QCoreApplication::translate("BesidePages", "Removed from a bookmark")
                                 : QCoreApplication::translate("BesidePages", "Removed from the bookmark \u201C%1\u201D").arg(after.simplified()));
        }
    }

    // One text entry of an annotation, cleaned; true when it changed.
    bool cleanEntry(const std::shared_ptr<PDFAnnotation>& annotation, QString (PDFAnnotation::*get)() const,
                    void (PDFAnnotation::*set)(const QString&), bool tidy)
    {
        // The getter and setter come as member pointers so that one routine serves contents, rich
        // contents, subject and author. `->*` does not work on a shared_ptr, hence the get().
        const QString before = (annotation.get()->*get)();
        if (!holds(before))
            return false;
        QString after = without(before, tidy);
        if (after == before)
            return false;
        // An entry left empty goes.
        if (after.trimmed().isEmpty())
            after = QString();
        (annotation.get()->*set)(after);
        // The closures hold the annotation by shared_ptr, so it stays alive even if a later step
        // takes it off its page.
        done([annotation, set, before] { (annotation.get()->*set)(before); },
             [annotation, set, after] { (annotation.get()->*set)(after); });
        return true;
    }

    void annotations()
    {
        const int pageCount = document_.pageCount();
        for (int i = 0; i < pageCount; ++i) {
            const std::shared_ptr<PDFPage> page = document_.page(i);
            if (!page)
                continue;
            for (const std::shared_ptr<PDFAnnotation>& annotation : page->annotations()) {
                const QString type = annotation->type();
                // A file attached by an annotation that holds a word goes with the annotation.
                if (const auto file = annotation->attachedFile();
                    file && (holds(file->name) || holdsText(file->content))) {
                    if (remove(page, annotation)) {
                        const QString shown = without(file->name);
                        tell(shown.isEmpty() ? QCoreApplication::translate("BesidePages", "Removed an attached file")
                                             : QCoreApplication::translate("BesidePages", "Removed the attached file \u201C%1\u201D").arg(shown.simplified()));
                    }
                    continue;
                }
                bool changed = cleanEntry(annotation, &PDFAnnotation::contents, &PDFAnnotation::setContents, true);
                // The call stands before `|| changed` on purpose. The other way round, a change to
                // the contents would short-circuit the expression and leave the rich text
                // uncleaned. Tidying is off because this text is markup, whose white space should
                // stay.
                changed = cleanEntry(annotation, &PDFAnnotation::richContents, &PDFAnnotation::setRichContents,
                                     false) ||
                          changed;
                changed = cleanEntry(annotation, &PDFAnnotation::subject, &PDFAnnotation::setSubject, true) || changed;
                // A widget's /T is its field's name, which the form needs.
                if (type != QLatin1String(PDFAnnotation::widgetType))
                    changed = cleanEntry(annotation, &PDFAnnotation::userName, &PDFAnnotation::setUserName, true) ||
                              changed;
                if (!changed)
                    continue;
                // A note or a text box is its text: one left without any goes, with its pop-up.
                const bool isText = type == QLatin1String(PDFAnnotation::textType) ||
                                    type == QLatin1String(PDFAnnotation::freeTextType);
                // remove() comes last in the condition, so it runs only when both texts are empty.
                // The text edits are already recorded by then: undo first puts the annotation
                // back, then its texts. If the removal fails, the annotation is reported as merely
                // cleaned.
                if (isText && annotation->contents().trimmed().isEmpty() &&
                    annotation->richContents().trimmed().isEmpty() && remove(page, annotation)) {
                    tell(QCoreApplication::translate("BesidePages", "Removed an annotation"));
                    continue;
                }
                tell(QCoreApplication::translate("BesidePages", "Removed from an annotation"));
            }
        }
    }

    // Takes the annotation (and its pop-up) off its page; undo puts it back where it was.
    bool remove(const std::shared_ptr<PDFPage>& page, const std::shared_ptr<PDFAnnotation>& annotation)
    {
        const auto all = page->annotations();
        // The position must be taken before the removal. When annotations 2 and 3 go in turn, both
        // record index 2; undoing backwards inserts the second at 2, then the first at 2, which
        // moves the second to 3 again.
        const int index = int(std::find(all.begin(), all.end(), annotation) - all.begin());
        if (!page->removeAnnotation(annotation))
            return false;
        done([page, annotation, index] { page->addAnnotation(annotation, index); },
             [page, annotation] { page->removeAnnotation(annotation); });
        return true;
    }

    // Whether the bytes of an attached file read as text that holds a word.
    bool holdsText(const QByteArray& content) const
    {
        // Content that yields no text counts as holding no word; the file can still be caught by
        // its name.
        const std::optional<std::string> text = attachmentText(
            std::string_view(content.constData(), size_t(content.size())));
        return text && holds(QString::fromStdString(*text));
    }

    void formFields()
    {
        const std::shared_ptr<PDFForm> form = document_.form();
        if (!form)
            return;
        for (const PDFForm::TextField& field : form->textFields()) {
            if (!holds(field.value))
                continue;
            const QString after = without(field.value);
            if (after == field.value || !form->setTextFieldValue(field.name, after))
                continue;
            // Copies, because `field` is only a reference into the list being looped over, while
            // the closures live on after it.
            const QString name = field.name, before = field.value;
            done([form, name, before] { form->setTextFieldValue(name, before); },
                 [form, name, after] { form->setTextFieldValue(name, after); });
            tell(QCoreApplication::translate("BesidePages", "Removed from a form field"));
        }
    }

    // The XFA version of a form is a second copy of it, in XML, that holds the template's texts and
    // the values filled in, written in ways a search for the words may miss (split across elements,
    // as character references, in pictures): it goes whole, whatever it holds. The fields stay, and
    // readers show the form they describe.
    void xfa()
    {
        PDFBesideTexts texts(document_);
        // The returned object number is what undo hands to putXfa(); zero means there was nothing
        // to take, so nothing is recorded or told.
        const uint32_t object = texts.takeXfa();
        if (!object)
            return;
        // Requires a document owned by a shared_ptr; for any other, shared_from_this() throws
        // std::bad_weak_ptr. The closures own the document through it and build a fresh
        // PDFBesideTexts per call, since `texts` here is a local.
        const std::shared_ptr<PDFDocument> document = document_.shared_from_this();
        done([document, object] { PDFBesideTexts(*document).putXfa(object); },
             [document] { PDFBesideTexts(*document).takeXfa(); });
        tell(QCoreApplication::translate("BesidePages", "Removed the XFA version of the form (its fields stay)"));
    }

    void details()
    {
        PDFBesideTexts texts(document_);
        // Taken before the first edit, as the state undo returns to. The whole method records a
        // single step that swaps snapshots, rather than one step per entry.
        const PDFDocument::Details before = document_.details();
        bool changed = false;
        for (auto entry = before.attributes.begin(); entry != before.attributes.end(); ++entry) {
            if (entry.value().typeId() != QMetaType::QString)
                continue;
            const QString value = entry.value().toString();
            if (!holds(value))
                continue;
            const QString after = without(value);
            if (after != value && texts.setInformationText(entry.key().toLatin1(), after)) {
                changed = true;
                tell(QCoreApplication::translate("BesidePages", "Removed from the document details"));
            }
        }
        const QByteArray xmp = texts.metadata();
        if (!xmp.isEmpty()) {
            const QString text = QString::fromUtf8(xmp);
            // The packet is cut as one string, without tidying, so that the XML around the words
            // keeps its white space.
            const QString after = holds(text) ? without(text, false) : text;
            if (after != text && texts.setMetadata(after.toUtf8())) {
                changed = true;
                tell(QCoreApplication::translate("BesidePages", "Removed from the XMP metadata"));
            }
        }
        if (!changed)
            return;
        const std::shared_ptr<PDFDocument> document = document_.shared_from_this();
        // Read again only after all edits, so that redo restores their combined result.
        const PDFDocument::Details after = document->details();
        done([document, before] { document->restoreDetails(before); },
             [document, after] { document->restoreDetails(after); });
    }

    void structure()
    {
        PDFBesideTexts texts(document_);
        for (const PDFBesideTexts::StructureText& t : texts.structureTexts()) {
            if (!holds(t.text))
                continue;
            QString after = without(t.text);
            if (after == t.text)
                continue;
            if (after.isEmpty())
                after = QString();  // the entry goes
            if (!texts.setStructureText(t.element, t.key, after))
                continue;
            const std::shared_ptr<PDFDocument> document = document_.shared_from_this();
            // `t` is captured by value: its element and key say where the text belongs, and its
            // text is the original to put back.
            done([document, t] { PDFBesideTexts(*document).setStructureText(t.element, t.key, t.text); },
                 [document, t, after] { PDFBesideTexts(*document).setStructureText(t.element, t.key, after); });
            tell(QCoreApplication::translate("BesidePages", "Removed from the alternate text of the structure tree"));
        }
    }

    void destinations()
    {
        PDFBesideTexts texts(document_);
        const QStringList names = texts.destinationNames();
        int next = 1;
        for (const QString& name : names) {
            if (!holds(name))
                continue;
            // The counter runs on across all names, and a number is skipped if the name was there
            // at the start or is there now. With "Destination 1" already present, "Jane Doe"
            // becomes "Destination 2". A number whose rename fails is not tried again.
            QString neutral;
            do
                neutral = QStringLiteral("Destination %1").arg(next++);
            while (names.contains(neutral) || texts.destinationNames().contains(neutral));
            if (!texts.renameDestination(name, neutral))
                continue;
            const std::shared_ptr<PDFDocument> document = document_.shared_from_this();
            done([document, name, neutral] { PDFBesideTexts(*document).renameDestination(neutral, name); },
                 [document, name, neutral] { PDFBesideTexts(*document).renameDestination(name, neutral); });
            tell(QCoreApplication::translate("BesidePages", "Removed from the name of a destination, now \u201C%1\u201D").arg(neutral));
        }
    }

    void attachments()
    {
        PDFBesideTexts texts(document_);
        for (const PDFBesideTexts::Attachment& a : texts.attachments()) {
            // One match in any of the four is enough, and the file then goes whole; its content is
            // never edited. The content is tested last, so it is read as text only when the other
            // three hold nothing.
            if (!holds(a.key) && !holds(a.name) && !holds(a.description) && !holdsText(a.content))
                continue;
            const uint32_t fileSpec = texts.takeAttachment(a.key);
            if (!fileSpec)
                continue;
            const std::shared_ptr<PDFDocument> document = document_.shared_from_this();
            const QString key = a.key;
            done([document, key, fileSpec] { PDFBesideTexts(*document).putAttachment(key, fileSpec); },
                 [document, key] { PDFBesideTexts(*document).takeAttachment(key); });
            // The name is itself cleaned before it is shown, so the report does not repeat the
            // word: "Jane Doe.csv" is told as ".csv". If nothing is left, the sentence without a
            // name is used.
            const QString shown = without(a.name.isEmpty() ? a.key : a.name);
            tell(shown.isEmpty() ? QCoreApplication::translate("BesidePages", "Removed an attached file")
                                 : QCoreApplication::translate("BesidePages", "Removed the attached file \u201C%1\u201D").arg(shown.simplified()));
        }
    }

    void actions()
    {
        PDFBesideTexts texts(document_);
        const QStringList all = texts.actionTexts();
        for (int i = 0; i < int(all.size()); ++i) {
            const QString& before = all[i];
            if (!holds(before))
                continue;
            const QString after = without(before, false);
            if (after == before || !texts.setActionText(i, after))
                continue;
            const std::shared_ptr<PDFDocument> document = document_.shared_from_this();
            // The index is a place in the list as read after all the earlier steps. Undo reverts
            // these steps first and redo repeats them last, so the index is used with those
            // earlier changes in place, as it was here.
            done([document, i, before] { PDFBesideTexts(*document).setActionText(i, before); },
                 [document, i, after] { PDFBesideTexts(*document).setActionText(i, after); });
            tell(QCoreApplication::translate("BesidePages", "Removed from the target of a link or action"));
        }
    }

    PDFDocument& document_;
    QStringList words_;
    QStringList wanted_;
    QStringList sentences_;
    std::vector<Step> steps_;
};

}  // namespace

QString withoutWords(const QString& text, const QStringList& words, bool tidy)
{
    if (text.isEmpty())
        return text;
    // The matches found in the folded form are used below as positions in `text` itself, so the
    // pieces kept retain their original case and accents.
    const FoldedText folded = FoldedText::fold(text, true, false);
    std::vector<std::pair<int, int>> cuts;  // (start, end) in the text
    for (const QString& word : words) {
        if (comparable(word).size() < RedactionTraces::kMinWordLength)
            continue;
        for (const auto& [location, length] : folded.find(FoldedText::fold(word.simplified(), true, false)))
            cuts.emplace_back(location, location + length);
    }
    if (cuts.empty())
        return text;
    // Sorted by start, the cuts can be taken in one pass even when different words overlap. In
    // "Jane Doe Smith", the words "Jane Doe" and "Doe Smith" give (0, 8) and (5, 14), and nothing
    // is kept.
    std::sort(cuts.begin(), cuts.end());
    QString out;
    int from = 0;
    // Appends what lies between the last cut and `to`. In "Call Jane Doe today" the cut is (5,
    // 13): "Call " already ends in a space, so " today" loses its own and the result is "Call
    // today".
    const auto keep = [&](int to) {
        QStringView piece = QStringView(text).mid(from, std::max(0, to - from));
        // The white space either side of a cut closes up to one.
        if (tidy && !out.isEmpty() && isSpace(out.back()))
            while (!piece.isEmpty() && isSpace(piece.front()))
                piece = piece.mid(1);
        out += piece;
    };
    for (const auto& [start, end] : cuts) {
        if (start > from)
            keep(start);
        // The maximum matters for a cut inside a longer one: after (0, 14), a cut (5, 8) must not
        // move `from` back to 8, which would let text already cut return.
        from = std::max(from, end);
    }
    keep(int(text.size()));
    return tidy ? out.trimmed() : out;
}

Cleaning clean(PDFDocument& document, const QStringList& words)
{
    // The temporary Cleaner is gone when this returns; the closures in the result depend on the
    // shared step list, not on it.
    return Cleaner(document, words).run();
}

QStringList matchesIn(const std::vector<DocumentText>& texts, const QString& phrase,
                      const std::set<RedactionPattern>& patterns)
{
    QStringList found;
    for (const DocumentText& text : texts) {
        // Matches are compared with white space collapsed and case ignored, and the first spelling
        // wins: "Jane Doe" followed by "JANE  DOE" gives only "Jane Doe".
        for (const QString& match : RedactionPattern::findInText(phrase, patterns, QString::fromStdString(text.text)))
            if (!found.contains(match.simplified(), Qt::CaseInsensitive))
                found << match.simplified();
    }
    return found;
}

}  // namespace tolva::BesidePages
