/*
 * Looks for given words in the texts a document keeps beside its pages and turns each hit, like
 * each leftover of the page work, into a translated sentence. The search over a document has the
 * engine collect its texts and passes them to the search over a plain list. That one compares
 * words and texts in one common form, but shows the words in the spelling they came in. No state
 * is kept between calls, so the functions can be called in any order.
 */
#include "redaction/RedactionTraces.h"

#include <set>
#include <utility>

#include <QCoreApplication>

#include "engine/Redaction.h"

namespace tolva::RedactionTraces {
namespace {


// The form in which texts are compared: composed accents, case folded, white space collapsed.
QString comparable(const QString& text)
{
    // Word and text must both pass through here before they are compared: " JANE\n  Doe" and "Jane
    // Doe" both become "jane doe".
    return text.normalized(QString::NormalizationForm_C).toCaseFolded().simplified();
}

// More than display text: find() takes two hits of a word as one when their place names are equal.
// Bookmarks with different titles are therefore listed apart, while hits in several annotations
// give a single line.
QString placeName(const DocumentText& text)
{
    switch (text.place) {
    case DocumentText::Place::outline:
        return QCoreApplication::translate("RedactionTraces", "the bookmark \u201C%1\u201D").arg(QString::fromStdString(text.text).simplified());
    case DocumentText::Place::annotation:
        return QCoreApplication::translate("RedactionTraces", "an annotation");
    case DocumentText::Place::formField:
        return QCoreApplication::translate("RedactionTraces", "a form field");
    case DocumentText::Place::fieldName:
        return QCoreApplication::translate("RedactionTraces", "the name of a form field");
    case DocumentText::Place::information:
        return QCoreApplication::translate("RedactionTraces", "the document details");
    case DocumentText::Place::metadata:
        return QCoreApplication::translate("RedactionTraces", "the XMP metadata");
    case DocumentText::Place::attachment:
        if (text.owner.empty())
            return QCoreApplication::translate("RedactionTraces", "an attached file");
        return QCoreApplication::translate("RedactionTraces", "the attached file \u201C%1\u201D").arg(QString::fromStdString(text.owner).simplified());
    case DocumentText::Place::structure:
        return QCoreApplication::translate("RedactionTraces", "the alternate text of the structure tree");
    case DocumentText::Place::destination:
        return QCoreApplication::translate("RedactionTraces", "the name of a destination");
    case DocumentText::Place::action:
        return QCoreApplication::translate("RedactionTraces", "the target of a link or action");
    case DocumentText::Place::xfa:
        return QCoreApplication::translate("RedactionTraces", "the XFA form");
    }
    return {};
}

}  // namespace

QStringList find(const std::vector<DocumentText>& texts, const QStringList& words)
{
    // Parallel lists: wanted[i] is compared, shown[i] is what the user reads. Words that differ
    // only in case share one entry, shown as the first of them was spelled.
    QStringList wanted, shown;
    for (const QString& word : words) {
        const QString w = comparable(word);
        // Measured on the comparable form: "a  b" counts as 3 and is looked for, "ab " counts as 2
        // and is dropped. This also keeps out an empty word, which contains() would find in every
        // text.
        if (w.size() >= kMinWordLength && !wanted.contains(w)) {
            wanted << w;
            shown << word.simplified();
        }
    }
    QStringList found;
    std::set<std::pair<QString, QString>> reported;
    for (const DocumentText& text : texts) {
        const QString haystack = comparable(QString::fromStdString(text.text));
        for (qsizetype i = 0; i < wanted.size(); ++i) {
            // A substring test without word boundaries, so "ann" is also found in "Joanne".
            if (!haystack.contains(wanted[i]))
                continue;
            const QString place = placeName(text);
            // Both values go in through one arg() call, so a "%2" inside the word is not mistaken
            // for the marker of the place.
            if (reported.insert({wanted[i], place}).second)
                found << QCoreApplication::translate("RedactionTraces", "\u201C%1\u201D in %2").arg(shown[i], place);
        }
    }
    return found;
}

QString onPage(const QString& word, int pageIndex)
{
    return QCoreApplication::translate("RedactionTraces", "\u201C%1\u201D on page %2").arg(word.simplified()).arg(pageIndex + 1);
}

QString engineLeftover(const std::string& leftover, int pageIndex)
{
    const int page = pageIndex + 1;
    // The engine's known leftovers are told by comparing the whole string with its constants; a
    // text that equals none of them falls through to the end unchanged.
    if (leftover == Redaction::kCyclicGroupLeftover)
        return QCoreApplication::translate("RedactionTraces", "A group of objects on page %1 draws itself and couldn't be redacted.").arg(page);
    if (leftover == Redaction::kDeepGroupLeftover)
        return QCoreApplication::translate("RedactionTraces", "A group of objects on page %1 is nested more than 32 deep and couldn't be redacted.").arg(page);
    if (leftover == Redaction::kImageLeftover)
        return QCoreApplication::translate("RedactionTraces", "An image under a mark on page %1 couldn't be cleared.").arg(page);
    return QString::fromStdString(leftover);
}

QStringList find(EngineDocument& document, const QStringList& words)
{
    return find(textsBesidePages(document), words);
}

}  // namespace tolva::RedactionTraces
