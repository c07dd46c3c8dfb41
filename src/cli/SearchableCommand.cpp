/*
 * Settles which languages to read, has PDFOperations::makeSearchable lay the recognized text over
 * the pages, and proposes a name for the result. languages serves twice: check calls it so that a
 * bad name fails as a usage error, and run calls it again for the value the recognizer is built
 * with. The bytes are handed back to the caller, not written here.
 */
#include <QCoreApplication>
#include <QLocale>

#include "cli/Commands.h"
#include "cli/ResultFile.h"
#include "preferences/Settings.h"
#include "tools/OCRService.h"
#include "tools/RecognitionLanguages.h"
#include "tools/TesseractRecognizer.h"

namespace tolva::cli {
namespace {

QCommandLineOption languagesOption()
{
    return QCommandLineOption(QStringLiteral("languages"),
                              QStringLiteral("The languages to read, as Tesseract names them, joined by \u201C+\u201D "
                                             "(\u201Ceng+deu\u201D). Default: those of Tolva's settings, else your "
                                             "own languages and English, as far as they are installed."),
                              QStringLiteral("LANGS"));
}

// The languages asked for, each one installed; throws UsageError for one that is not.
std::string languages(const QCommandLineParser& parser)
{
    const std::vector<std::string> installed = TesseractRecognizer::installedLanguages();
    // Without the option nothing can be refused here: the stored setting, the installed data and
    // the system's languages go to resolve, which makes the choice.
    if (!parser.isSet(QStringLiteral("languages"))) {
        const QString stored =
            Settings::shared().text(QString::fromLatin1(RecognitionLanguages::kSettingKey)).value_or(QString());
        return RecognitionLanguages::resolve(stored, installed, QLocale::system().uiLanguages());
    }
    const QString text = parser.value(QStringLiteral("languages"));
    // Pieces are neither trimmed nor dropped when empty, so "eng + deu" looks up "eng " and "eng+"
    // looks up an empty name, and each has to be in the installed list like any other.
    const QStringList names = text.split(u'+');
    for (const QString& name : names) {
        // Only a name from the list of installed data gets to Tesseract, which makes a file path of it.
        if (std::find(installed.begin(), installed.end(), name.toStdString()) == installed.end()) {
            QStringList known;
            for (const std::string& language : installed)
                known << QString::fromStdString(language);
            // Both values go in with one arg call, so a "%2" typed in the name is not taken for
            // the second placeholder.
            throw UsageError(QCoreApplication::translate("tolva-cli", "No language data \u201C%1\u201D is installed "
                                                                      "(installed: %2).")
                                 .arg(name, known.isEmpty() ? QStringLiteral("none") : known.join(u' ')));
        }
    }
    // Every piece has passed the lookup, so the text goes on as typed, in the order given.
    return text.toStdString();
}

class SearchableCommand final : public Command {
public:
    QString name() const override { return QStringLiteral("searchable"); }
    QString title() const override { return QCoreApplication::translate("RecognizeTextIntent", "Make PDF Searchable"); }
    QString synopsis() const override { return QStringLiteral("[--languages eng+deu] [-o OUT] [--force] FILE.pdf"); }
    QString description() const override
    {
        return QStringLiteral("the text of every page that looks scanned is read and laid over it invisibly, so that "
                              "the page looks the same but its text can be found, selected and copied; other pages "
                              "stay as they are. It is named \u201CReport (Searchable).pdf\u201D.");
    }
    QList<QCommandLineOption> options() const override { return {languagesOption()}; }
    // Called only for the UsageError it may throw; the value is dropped and worked out again in
    // run.
    void check(const QCommandLineParser& parser) const override { languages(parser); }

    Result run(const QCommandLineParser& parser, const std::vector<PDFOperations::File>& files,
               const QStringList& paths, const PDFOperations::Progress& progress) override
    {
        const PDFOperations::File& file = files.front();
        // A local that outlives the makeSearchable call below, which uses it.
        TesseractRecognizer recognizer(languages(parser));
        PDFOperations::SearchableOptions options;
        int pagesRead = 0;
        // Captures by reference, which holds because options doesn't outlive this function. It
        // keeps the total rather than the pages done, so a first report of 0 of 3 already counts
        // as pages to read.
        options.progress = [&](int done, int total) {
            pagesRead = total;
            progress(done, total);
        };
        QByteArray bytes = PDFOperations::makeSearchable(file, recognizer, options);
        QString remark;
        // Still 0 when no progress was reported or the total was 0; otherwise the remark stays
        // empty.
        if (pagesRead == 0)
            remark = QCoreApplication::translate("tolva-cli", "No page looked scanned; no text was added.");
        return {std::move(bytes), resultFileName(file.name, QStringLiteral("(Searchable)")), paths.first(), remark};
    }
};

}  // namespace

// Hands the caller a new command to own; the class itself can't be named outside this file.
std::unique_ptr<Command> makeSearchableCommand()
{
    return std::make_unique<SearchableCommand>();
}

}  // namespace tolva::cli
