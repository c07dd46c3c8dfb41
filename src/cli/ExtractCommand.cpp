/*
 * Makes a new PDF from chosen pages of one file. The text of --pages is used twice in run():
 * PDFOperations::extractPages() picks the pages by it, and the name of the result repeats it. The
 * command has no check() of its own, so the range is first looked at after the file has been read.
 */
#include <QCoreApplication>

#include "cli/Commands.h"
#include "cli/ResultFile.h"

namespace tolva::cli {
namespace {

QCommandLineOption pagesOption()
{
    return QCommandLineOption({QStringLiteral("p"), QStringLiteral("pages")},
                              QStringLiteral("Pages: the pages to keep, such as \u201C1-3, 5\u201D; a range may leave "
                                             "out its first or last page (\u201C3-\u201D, \u201C-4\u201D). Default: "
                                             "\u201C1\u201D."),
                              QStringLiteral("RANGE"), QStringLiteral("1"));
}

class ExtractCommand final : public Command {
public:
    QString name() const override { return QStringLiteral("extract"); }
    QString title() const override { return QCoreApplication::translate("ExtractPagesIntent", "Extract PDF Pages"); }
    QString synopsis() const override { return QStringLiteral("[-p|--pages RANGE] [-o OUT] [--force] FILE.pdf"); }
    QString description() const override
    {
        return QStringLiteral("a new PDF with the chosen pages in their order, with their annotations and the links "
                              "among them. It is named after the file and the pages, \u201CReport (Pages 1-3, "
                              "5).pdf\u201D.");
    }
    QList<QCommandLineOption> options() const override { return {pagesOption()}; }

    Result run(const QCommandLineParser& parser, const std::vector<PDFOperations::File>& files,
               const QStringList& paths, const PDFOperations::Progress&) override
    {
        // Without --pages this is “1”: the first page alone, with “(Pages 1)” in the name. The
        // text is kept as typed, so “1-3, 5” gives “(Pages 1-3, 5)”.
        const QString pages = parser.value(QStringLiteral("pages"));
        // Has to come before the name is made: an exception for a bad range leaves here, before
        // its text gets into a file name.
        QByteArray bytes = PDFOperations::extractPages(files.front(), pages);
        // A range that reads well holds no slash, so the name stays one file name.
        return {std::move(bytes),
                resultFileName(files.front().name, QStringLiteral("(Pages %1)").arg(pages)),
                paths.first(),
                {}};
    }
};

}  // namespace

std::unique_ptr<Command> makeExtractCommand()
{
    return std::make_unique<ExtractCommand>();
}

}  // namespace tolva::cli
