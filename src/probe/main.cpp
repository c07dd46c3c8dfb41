// tolva-probe: opens one PDF the way a document window does and walks its page tree and every page
// dictionary, then exits. The application runs it in a short-lived process before it opens a file
// itself: a file that crashes the parser takes down only this process, not the windows with the
// user's work (see PDFOpenProbe).
//
//   tolva-probe FILE        reads the file
//   tolva-probe -           reads the bytes from standard input
//   --password-length N     the first N bytes of the input are the password, the rest the PDF
//
// Exit status: 0 the file opens, 3 it is refused the ordinary way (not a PDF, damaged, locked),
// 64 bad arguments, 66 the input can't be read. Anything else (a signal above all) means the file
// crashed it.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <unistd.h>

#include <QByteArray>
#include <QFile>

#include "pdf/PDFDocument.h"
#include "pdf/PDFOpenProbe.h"

namespace {

constexpr int kUsage = tolva::PDFOpenProbe::usageStatus;
constexpr int kUnreadable = tolva::PDFOpenProbe::unreadableStatus;

int usage()
{
    std::fprintf(stderr, "usage: tolva-probe [--password-length N] FILE|-\n");
    return kUsage;
}

}  // namespace

int main(int argc, char** argv)
{
    std::optional<qsizetype> passwordLength;
    const char* source = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--password-length") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const long long n = std::strtoll(argv[++i], &end, 10);
            if (!end || *end || n < 0)
                return usage();
            passwordLength = qsizetype(n);
        } else if (!source) {
            source = argv[i];
        } else {
            return usage();
        }
    }
    if (!source)
        return usage();

    QFile file;
    const bool opened = std::strcmp(source, "-") == 0 ? file.open(stdin, QIODevice::ReadOnly)
                                                       : (file.setFileName(QString::fromLocal8Bit(source)),
                                                          file.open(QIODevice::ReadOnly));
    if (!opened)
        return kUnreadable;
    QByteArray bytes = file.readAll();
    std::optional<QByteArray> password;
    if (passwordLength) {
        if (*passwordLength > bytes.size())
            return kUnreadable;
        password = bytes.left(*passwordLength);
        bytes.remove(0, *passwordLength);
    }

#ifdef TOLVA_PROBE_TEST_MARKERS
    // A build for tests only: inputs that start with a marker crash or hang the probe, standing in
    // for files that crash or hang the parser.
    if (bytes.startsWith(TOLVA_PROBE_TEST_MARKERS "crash"))
        __builtin_debugtrap();  // SIGTRAP, as PDFium's failed CHECK raises it
    if (bytes.startsWith(TOLVA_PROBE_TEST_MARKERS "hang")) {
        for (;;)
            pause();
    }
#endif

    const auto result = tolva::PDFDocument::open(bytes, password);
    if (!result.document)
        return tolva::PDFOpenProbe::refusedStatus;
    const int count = result.document->pageCount();
    for (int i = 0; i < count; ++i)
        result.document->page(i);
    return tolva::PDFOpenProbe::opensStatus;
}
