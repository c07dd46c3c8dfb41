/*
 * Turns the arguments of the redact subcommand into one call of PDFOperations::redact and words a
 * remark on what came of it. The option builders declare the switches, check refuses combinations
 * that contradict each other or ask for nothing, and run reads the same parser again without
 * repeating those tests, so check has to come first. Both go through patterns, which keeps the
 * reading of kind names in one place. Nothing is written to disk here: the bytes, a proposed file
 * name and the input's path go back to the caller.
 */
#include <QCoreApplication>

#include "cli/Commands.h"
#include "cli/ResultFile.h"
#include "tools/PersonalDataKind.h"

namespace tolva::cli {
namespace {


// Built from the enumeration, so a new kind turns up in the option's help by itself. The synopsis
// and the UsageError text in patterns spell the names out and have to be extended by hand.
QString kindList()
{
    QStringList kinds;
    for (const PersonalDataKind kind : allCases<PersonalDataKind>())
        kinds << QStringLiteral("\u201C%1\u201D (%2)").arg(rawValue(kind), title(kind));
    return kinds.join(QStringLiteral(", "));
}

// Read with value(), which gives the last one when the option is repeated: two --phrase options
// don't add up, unlike --personal-data, whose values are all gathered.
QCommandLineOption phraseOption()
{
    return QCommandLineOption(QStringLiteral("phrase"),
                              QStringLiteral("Phrase: the text to remove wherever it stands, ignoring case but not "
                                             "accents."),
                              QStringLiteral("TEXT"));
}

QCommandLineOption kindsOption()
{
    return QCommandLineOption(QStringLiteral("personal-data"),
                              QStringLiteral("Personal Data: the kinds to find and remove, separated by commas; "
                                             "the option may be given more than once. Kinds: ") +
                                  kindList() + u'.',
                              QStringLiteral("KINDS"));
}

// A switch without a value: its absence is what asks for the removal, so run negates isSet.
QCommandLineOption keepMetadataOption()
{
    return QCommandLineOption(QStringLiteral("keep-metadata"),
                              QStringLiteral("Keep the title, author and the other document details (Remove Title "
                                             "and Author is on without it)."));
}

QCommandLineOption metadataOnlyOption()
{
    return QCommandLineOption(QStringLiteral("metadata-only"),
                              QStringLiteral("Remove only the title, author and the other document details, with no "
                                             "phrase and no personal data."));
}

// The patterns of the kinds named; throws UsageError for a name that is no kind.
std::set<RedactionPattern> patterns(const QCommandLineParser& parser)
{
    // Gathers over all uses of the option: "email, phone" and then "card" give three kinds. It
    // stays empty when the option is missing.
    std::vector<PersonalDataKind> kinds;
    for (const QString& value : parser.values(QStringLiteral("personal-data"))) {
        // Empty pieces are dropped, so "email,,card" or a comma at the end is no error.
        for (const QString& name : value.split(u',', Qt::SkipEmptyParts)) {
            // Trimmed because a quoted list may have blanks after its commas: " phone" is looked
            // up as "phone".
            const std::optional<PersonalDataKind> kind = fromRawValue<PersonalDataKind>(name.trimmed());
            if (!kind)
                throw UsageError(QCoreApplication::translate("tolva-cli", "\u201C%1\u201D is no kind of personal data; use email, phone, card, ssn or "
                                    "date.")
                                     .arg(name.trimmed()));
            // A kind named twice is added twice; the set returned still holds each pattern once.
            kinds.push_back(*kind);
        }
    }
    return redactionPatterns(kinds);
}

class RedactCommand final : public Command {
public:
    QString name() const override { return QStringLiteral("redact"); }
    QString title() const override { return QCoreApplication::translate("RedactPDFIntent", "Redact PDF"); }
    QString synopsis() const override
    {
        return QStringLiteral("[--phrase TEXT] [--personal-data email,phone,card,ssn,date]\u2026 "
                              "[--keep-metadata | --metadata-only] [-o OUT] [--force] FILE.pdf");
    }
    QString description() const override
    {
        return QStringLiteral("every occurrence of the phrase and of the chosen personal data is removed from the "
                              "pages (text, image pixels and shapes under it) and painted over in black, taken out "
                              "of bookmarks, comments, form fields, alternate texts, destination names and link "
                              "targets (an attached file that holds it goes), and the title, author and other "
                              "document details are removed too. The result is read again and checked; when "
                              "anything remains, nothing is written. It is named \u201CReport (Redacted).pdf\u201D.");
    }
    QList<QCommandLineOption> options() const override
    {
        return {phraseOption(), kindsOption(), keepMetadataOption(), metadataOnlyOption()};
    }

    void check(const QCommandLineParser& parser) const override
    {
        const bool metadataOnly = parser.isSet(QStringLiteral("metadata-only"));
        // A phrase of nothing but blanks counts as none, so alone it ends in the last error below.
        const bool hasPhrase = !parser.value(QStringLiteral("phrase")).trimmed().isEmpty();
        // Asks for the patterns rather than isSet, since "--personal-data ," sets the option yet
        // names no kind. It also throws for an unknown name, which is therefore reported before
        // any clash between options.
        const bool hasKinds = !patterns(parser).empty();
        if (metadataOnly && parser.isSet(QStringLiteral("keep-metadata")))
            throw UsageError(QCoreApplication::translate("tolva-cli", "--keep-metadata and --metadata-only exclude each other."));
        if (metadataOnly && (hasPhrase || hasKinds))
            throw UsageError(QCoreApplication::translate("tolva-cli", "--metadata-only takes no phrase and no personal data."));
        // A run that would remove nothing at all is more likely a mistake than a wish.
        if (!metadataOnly && !hasPhrase && !hasKinds)
            throw UsageError(QCoreApplication::translate("tolva-cli", "Name a phrase (--phrase) or personal data (--personal-data), or give "
                                "--metadata-only."));
    }

    // Needs at least one file and one path, and uses the first of each. The progress callback is
    // left unnamed because this command reports none.
    Result run(const QCommandLineParser& parser, const std::vector<PDFOperations::File>& files,
               const QStringList& paths, const PDFOperations::Progress&) override
    {
        const PDFOperations::File& file = files.front();
        // With --metadata-only this is true, because check has refused that switch together with
        // --keep-metadata.
        const bool clearMetadata = !parser.isSet(QStringLiteral("keep-metadata"));
        // The phrase is passed on as typed, blanks at its ends included; only the test in check
        // trims it.
        PDFOperations::Redacted redacted = PDFOperations::redact(file, parser.value(QStringLiteral("phrase")),
                                                                 patterns(parser), clearMetadata);
        QString remark;
        // With --metadata-only the remark stays empty, as no text was searched for. Otherwise the
        // places follow either sentence, even at 0 matches: 3 matches and a place "Bookmarks" give
        // "Matches removed: 3. Bookmarks."
        if (!parser.isSet(QStringLiteral("metadata-only"))) {
            if (redacted.matches == 0)
                remark = QCoreApplication::translate("tolva-cli", "Nothing matched; no text was removed.");
            else
                remark = QCoreApplication::translate("tolva-cli", "Matches removed: %1.").arg(redacted.matches);
            // The places beside the pages that held them, one sentence each.
            for (const std::string& place : redacted.report.cleaned)
                remark += u' ' + QString::fromStdString(place) + u'.';
        }
        return {std::move(redacted.bytes), resultFileName(file.name, QStringLiteral("(Redacted)")), paths.first(),
                remark};
    }
};

}  // namespace

// The class is local to this file, so this is how other code gets one; the caller owns it.
std::unique_ptr<Command> makeRedactCommand()
{
    return std::make_unique<RedactCommand>();
}

}  // namespace tolva::cli
