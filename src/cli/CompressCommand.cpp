/*
 * Makes a copy of one PDF with its images reduced to a chosen quality. The word given with
 * --quality is turned into a CompressionLevel by level(), whose settings then steer
 * PDFOperations::compress(). The result goes back to runCommand() with a name made from the
 * input's, and with a remark when nothing was gained.
 */
#include <QCoreApplication>

#include "cli/Commands.h"
#include "cli/ResultFile.h"
#include "tools/CompressionLevel.h"

namespace tolva::cli {
namespace {

QCommandLineOption qualityOption()
{
    return QCommandLineOption({QStringLiteral("q"), QStringLiteral("quality")},
                              QStringLiteral("Quality: \u201Chigh\u201D (High Quality: images up to 220 dpi), "
                                             "\u201Cbalanced\u201D (Balanced: 150 dpi, the default) or "
                                             "\u201Csmallest\u201D (Smallest: 96 dpi)."),
                              QStringLiteral("LEVEL"), QStringLiteral("balanced"));
}

// Without --quality, value() gives the option's default, “balanced”, so both cases take the same
// path. A word that matches no level throws UsageError, which ends the run with status 2.
CompressionLevel level(const QCommandLineParser& parser)
{
    const QString text = parser.value(QStringLiteral("quality"));
    if (const std::optional<CompressionLevel> level = fromRawValue<CompressionLevel>(text))
        return *level;
    throw UsageError(
        QCoreApplication::translate("tolva-cli", "\u201C%1\u201D is no quality; use high, balanced or smallest.")
            .arg(text));
}

class CompressCommand final : public Command {
public:
    QString name() const override { return QStringLiteral("compress"); }
    QString title() const override { return QCoreApplication::translate("CompressPDFIntent", "Reduce PDF File Size"); }
    QString synopsis() const override
    {
        return QStringLiteral("[-q|--quality high|balanced|smallest] [-o OUT] [--force] FILE.pdf");
    }
    QString description() const override
    {
        return QStringLiteral("images stored at a much higher resolution than they are shown are scaled down and "
                              "stored as JPEG where that makes them smaller; text and drawings stay as they are. "
                              "When nothing gets smaller, the copy is the file as it was. It is named \u201CReport "
                              "(Compressed).pdf\u201D.");
    }
    QList<QCommandLineOption> options() const override { return {qualityOption()}; }
    // The level itself is dropped; the call is made for its exception, so that a bad word ends the
    // run before the file is read. run() works the level out again.
    void check(const QCommandLineParser& parser) const override { level(parser); }

    Result run(const QCommandLineParser& parser, const std::vector<PDFOperations::File>& files,
               const QStringList& paths, const PDFOperations::Progress& progress) override
    {
        // Both file limits keep their default of 1, so there is exactly one file here and one
        // path.
        const PDFOperations::File& file = files.front();
        QByteArray bytes = PDFOperations::compress(file, compressionSettings(level(parser)), progress);
        QString remark;
        // Compares the contents, and must do so before `bytes` is moved into the result. An
        // unchanged copy is still written and counts as success.
        if (bytes == file.bytes)
            remark = QCoreApplication::translate("tolva-cli", "It couldn't be made smaller; the copy is the same as "
                                                              "the file.");
        return {std::move(bytes), resultFileName(file.name, QStringLiteral("(Compressed)")), paths.first(), remark};
    }
};

}  // namespace

std::unique_ptr<Command> makeCompressCommand()
{
    return std::make_unique<CompressCommand>();
}

}  // namespace tolva::cli
