/*
 * Joins the given files into one PDF, in the order of the arguments. It has no options of its own,
 * so run() only hands the files and the progress callback to PDFOperations::merge().
 */
#include <QCoreApplication>

#include "cli/Commands.h"

namespace tolva::cli {
namespace {

class MergeCommand final : public Command {
public:
    QString name() const override { return QStringLiteral("merge"); }
    QString title() const override { return QCoreApplication::translate("MergePDFsIntent", "Merge PDFs"); }
    QString synopsis() const override { return QStringLiteral("[-o OUT] [--force] FILE.pdf FILE.pdf\u2026"); }
    QString description() const override
    {
        return QStringLiteral("one PDF with every page of every file, in the order given, each with its content, "
                              "annotations and rotation. It is named \u201CMerged.pdf\u201D and goes beside the first "
                              "file.");
    }
    // Negative, so runCommand() skips its test for too many files.
    int maximumFiles() const override { return -1; }

    Result run(const QCommandLineParser&, const std::vector<PDFOperations::File>& files, const QStringList& paths,
               const PDFOperations::Progress& progress) override
    {
        // The name is the same whatever the inputs are called. paths.first() exists because
        // runCommand() turns away a run without files.
        return {PDFOperations::merge(files, progress), QStringLiteral("Merged.pdf"), paths.first(), {}};
    }
};

}  // namespace

std::unique_ptr<Command> makeMergeCommand()
{
    return std::make_unique<MergeCommand>();
}

}  // namespace tolva::cli
