// The command-line tool as people run it: the built binary on generated files in a temporary
// folder, its standard output, standard error and exit status, and the files it leaves.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fpdf_edit.h>

#include "engine/EngineDocument.h"
#include "engine/EnginePage.h"
#include "pdfium/EngineLock.h"
#include "support/BesidePagesFixture.h"
#include "support/PdfBuilder.h"
#include "support/PersonalDataFixture.h"
#include "support/RedactionChecks.h"
#include "support/ScanFixtures.h"
#include "support/TestFiles.h"
#include "tools/TesseractRecognizer.h"

// The tests place generated PDFs in a folder, start the program there as a child process and
// compare its exit status, its two output streams and the folder's listing with literal
// expectations. The cli() function does the process work and returns a CliRun; the fixture's run()
// is the same call with the fixture's own folder and the default time limit. Results are judged
// from outside the program: pdftotext for words that must be there, traceOf for words that must be
// gone, byte comparison for files that must not change. gtest builds a new fixture for each test,
// so tests share no files, but runs within one test often build on what earlier runs left, and
// their order matters.
extern char** environ;

namespace tolva {
namespace {

namespace fs = std::filesystem;

// An exit code of -1 means that the program did not start or was ended by a signal. A real exit
// status lies between 0 and 255, so the two cannot be confused.
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Reads the bytes unchanged, without newline translation. A file that cannot be opened gives an
// empty string, so a run whose error file was never created simply has an empty `err`.
std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs tolva-cli in `folder` with the arguments; standard output and error apart. A run that takes
// longer than `limit` is stopped (exit code -1).
CliRun cli(const fs::path& folder, const std::vector<std::string>& arguments,
           std::chrono::seconds limit = std::chrono::seconds(600))
{
    CliRun run;
    // The error file stands beside the folder, not in it, so that entries(folder) does not count
    // it: for /tmp/x it is /tmp/x.stderr. The folder must come without a trailing slash, since
    // "/tmp/x/" has an empty filename and would put the file inside. Two runs on the same folder
    // at the same time would share this file.
    const fs::path errFile = folder.parent_path() / (folder.filename().string() + ".stderr");
    int fds[2];
    // The caller then sees the default exit code of -1, which no test here expects.
    if (pipe(fds) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries out these actions in the order they are added. The error file is opened
    // before the change of folder, so a relative path means the same file to the child as to
    // readText below.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // With standard error in a file there is just one pipe to drain. With two pipes read one after
    // the other, the child could block on the full second one while the parent still waits for the
    // first to end.
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    // posix_spawn does not search PATH, and the program is started after the change of folder, so
    // a relative path in this macro would be looked up from `folder`.
    std::vector<std::string> argv{TOLVA_CLI_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of `argv`, which must not be changed or go out of scope
    // before the spawn. The list has to end with a null pointer.
    std::vector<char*> args;
    for (auto& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, with 0 for success. `pid` means something only
    // when rc is 0, which is why the watchdog, the reading and the waiting all depend on it.
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its own copy of the write end before it reads. While a writer is
    // still open, read() does not report the end of the stream, and the loop below would wait for
    // ever.
    close(fds[1]);
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    std::thread watchdog;
    if (rc == 0) {
        watchdog = std::thread([&] {
            std::unique_lock held(lock);
            // wait_for returns the value of `done`, so false means that the limit passed with the
            // run still going. The predicate also covers a run that ends before this thread starts
            // to wait. Killing the child closes its end of the pipe, which in turn ends the
            // parent's read loop.
            if (!ended.wait_for(held, limit, [&] { return done; }))
                kill(pid, SIGKILL);
        });
    }
    if (rc == 0) {
        char buffer[4096];
        ssize_t n;
        // Reads to the end of the stream before waiting for the child. In the opposite order, a
        // child that prints more than the pipe holds would block in its write and not exit, while
        // the parent waited for that exit.
        while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
            run.out.append(buffer, size_t(n));
        int status = 0;
        waitpid(pid, &status, 0);
        // A child stopped by the watchdog ended by a signal, so WIFEXITED is false and the run
        // reports -1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        {
            // `done` changes under the mutex so that the watchdog cannot test it, find it false
            // and then miss the notification before it sleeps.
            const std::lock_guard held(lock);
            done = true;
        }
        ended.notify_one();
        // The thread uses local variables by reference, so it must have ended before this function
        // returns. Destroying a std::thread that is still joinable would also terminate the test
        // program.
        watchdog.join();
    }
    close(fds[0]);
    // Read after the child has been waited for, so what it wrote to standard error is complete.
    run.err = readText(errFile);
    fs::remove(errFile);
    return run;
}

// Lists names one level deep, folders included. The order of directory_iterator is unspecified,
// hence the sort; it goes by byte value, so "Taken.pdf" comes before "out".
std::vector<std::string> entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Each page carries its own number as text, which lets a test tell from pdftotext which pages
// arrived and in what order. For example, numberedPdf(1, 7) is a single page that reads "Page 7".
std::vector<uint8_t> numberedPdf(int pages, int first = 1)
{
    std::vector<test::PageSpec> specs;
    for (int i = 0; i < pages; ++i)
        specs.push_back({"BT /F1 24 Tf 72 700 Td (Page " + std::to_string(first + i) + ") Tj ET"});
    return test::makePdf(specs);
}

// Pages count from 1, and 0 stands for the whole document. The final "-" sends the text to
// standard output. The tool's exit status is not looked at, so a failure has to show in the text
// itself.
std::string pdftotext(const fs::path& pdf, int page = 0)
{
    std::vector<std::string> argv{"pdftotext", "-layout"};
    if (page > 0)
        argv.insert(argv.end(), {"-f", std::to_string(page), "-l", std::to_string(page)});
    argv.insert(argv.end(), {pdf.string(), "-"});
    return test::runProcess(argv).output;
}

// Makes text comparable regardless of layout: a run of white space, page breaks included, becomes
// one space, and white space at the start is dropped. One space may remain at the end, so "Page
// 1\n\fPage 2\n" becomes "Page 1 Page 2 ". The text of an empty page, a lone form feed, becomes
// "".
std::string collapsed(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r';
        if (space && (out.empty() || out.back() == ' '))
            continue;
        out += space ? ' ' : c;
    }
    return out;
}

class CommandLine : public ::testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running, so without pdftotext none of the
    // tests of this fixture run, including those that do not call it.
    void SetUp() override
    {
        if (!test::haveTool("pdftotext"))
            GTEST_SKIP() << "pdftotext is not installed";
    }
    void put(const std::string& name, std::span<const uint8_t> bytes) { test::writeFile(dir / name, bytes); }
    CliRun run(const std::vector<std::string>& arguments) { return cli(dir.path(), arguments); }

    test::TempDir dir;
};

TEST_F(CommandLine, ResultsAreNamedAfterTheInputAndNeverTakeAName)
{
    for (const char* name : {"Report.pdf", "a.b.pdf", "notes", "Scan.PDF"})
        put(name, numberedPdf(3));
    // The rows run in order in one folder, and the numbered names depend on it: the second
    // compress of Report.pdf finds the first result and takes " 2", the third takes " 3". Just the
    // last extension is cut, so "a.b.pdf" gives "a.b", and "notes", which has none, keeps its
    // whole name. Without --pages, extract takes page 1; a given range goes into the name as
    // typed.
    struct Case {
        std::vector<std::string> arguments;
        std::string written;
    } cases[] = {
        {{"compress", "Report.pdf"}, "Report (Compressed).pdf"},
        {{"compress", "Report.pdf"}, "Report (Compressed) 2.pdf"},
        {{"compress", "Report.pdf"}, "Report (Compressed) 3.pdf"},
        {{"compress", "a.b.pdf"}, "a.b (Compressed).pdf"},
        {{"compress", "-q", "high", "notes"}, "notes (Compressed).pdf"},
        {{"extract", "Scan.PDF"}, "Scan (Pages 1).pdf"},
        {{"extract", "--pages", "1-2, 3", "Report.pdf"}, "Report (Pages 1-2, 3).pdf"},
        {{"merge", "a.b.pdf", "notes"}, "Merged.pdf"},
        {{"merge", "a.b.pdf", "notes"}, "Merged 2.pdf"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 0) << c.written << ": " << r.err;
        // Standard output holds exactly the path of the result and a newline. Remarks go to
        // standard error, so a script can use the output as it is.
        EXPECT_EQ(r.out, c.written + "\n");
        EXPECT_TRUE(fs::exists(dir / c.written)) << c.written;
    }
    // Every result is a whole PDF, and nothing else was left in the folder.
    EXPECT_EQ(entries(dir.path()).size(), 4u + std::size(cases));
    EXPECT_NE(collapsed(pdftotext(dir / "Report (Pages 1-2, 3).pdf")).find("Page 1 Page 2 Page 3"), std::string::npos);
    // Both inputs read "Page 1 Page 2 Page 3", so the merged file must show that sequence twice.
    EXPECT_EQ(collapsed(pdftotext(dir / "Merged.pdf")),
              collapsed(pdftotext(dir / "a.b.pdf") + pdftotext(dir / "notes")));

    // A result goes beside the first input, wherever that is.
    fs::create_directory(dir / "inner");
    put("inner/Deep.pdf", numberedPdf(1));
    // Numbering looks at the target folder alone. The outer folder already holds "Merged.pdf" and
    // "Merged 2.pdf", yet the result in "inner" gets the plain name. The printed path is relative
    // to the folder the program was started in.
    const CliRun beside = run({"merge", "inner/Deep.pdf", "Report.pdf"});
    EXPECT_EQ(beside.out, "inner/Merged.pdf\n");
    EXPECT_TRUE(fs::exists(dir / "inner/Merged.pdf"));
}

TEST_F(CommandLine, OutputOptionNamesAFileOrAFolderAndNeverAnInput)
{
    put("In.pdf", numberedPdf(2));
    fs::create_directory(dir / "out");
    // This page has no text, so finding "Page 2" in the file later proves that it was replaced.
    put("Taken.pdf", test::makeOnePagePdf(""));
    const std::vector<uint8_t> taken = test::readFile(dir / "Taken.pdf");

    CliRun r = run({"extract", "-p", "2", "-o", "out", "In.pdf"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "out/In (Pages 2).pdf\n");
    // With a folder as the target, the usual naming applies inside it. The trailing slash makes no
    // difference: this run meets the result of the run before and takes " 2", and the printed path
    // has no doubled slash.
    r = run({"extract", "-p", "2", "-o", "out/", "In.pdf"});
    EXPECT_EQ(r.out, "out/In (Pages 2) 2.pdf\n");

    r = run({"extract", "-o", "Named.pdf", "In.pdf"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Named.pdf\n");

    // An existing file is replaced only with --force.
    r = run({"extract", "-o", "Taken.pdf", "In.pdf"});
    // Exit status 2 marks a request that is refused as given, here because of its target; status 1
    // is for work that was tried and failed.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("exists already"), std::string::npos) << r.err;
    EXPECT_EQ(test::readFile(dir / "Taken.pdf"), taken);
    r = run({"extract", "-p", "2", "-o", "Taken.pdf", "--force", "In.pdf"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(collapsed(pdftotext(dir / "Taken.pdf")).find("Page 2"), std::string::npos);

    // An input is never written over, not even with --force, nor through another name for it.
    const std::vector<uint8_t> input = test::readFile(dir / "In.pdf");
    // The link's target is relative to the link's own folder, so it points at the input. The three
    // spellings below name one file, and comparing the path strings would catch just the first of
    // them.
    fs::create_symlink("In.pdf", dir / "Alias.pdf");
    for (const char* target : {"In.pdf", "./In.pdf", "Alias.pdf"}) {
        r = run({"compress", "-o", target, "--force", "In.pdf"});
        EXPECT_EQ(r.exitCode, 2) << target;
        EXPECT_NE(r.err.find("never writes over"), std::string::npos) << r.err;
    }
    // Checked after all three attempts, so that damage done by one of them before its refusal
    // would show here.
    EXPECT_EQ(test::readFile(dir / "In.pdf"), input);

    // A folder that is not there.
    r = run({"compress", "-o", "missing/Out.pdf", "In.pdf"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(fs::exists(dir / "In.pdf"));
    // Comparing the full listing also shows that the folder "missing" was not created and that the
    // refused runs left no partial files.
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Alias.pdf", "In.pdf", "Named.pdf", "Taken.pdf", "out"}));
}

TEST_F(CommandLine, FailuresSayWhyExitWithOneAndWriteNothing)
{
    put("Good.pdf", numberedPdf(2));
    put("Broken.pdf", test::bytesOf("%PDF-1.7\nnot really\n"));
    // Unlike Broken.pdf, this file can be opened but has no pages. That gives it other messages:
    // merge finds no pages to work with, and for extract even the default range "1" is not valid.
    put("Empty.pdf", test::makePdf({}));
    const std::vector<std::string> before = entries(dir.path());
    // A range that runs backwards, "3-1", is not understood as a range, while "2-5" is understood
    // but goes past the two pages, and each has its own message. Spaces in a range are accepted
    // elsewhere, as in "1-2, 3", but a newline is not. A missing input counts as a failure of the
    // work, with status 1, not as a wrong argument.
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"merge", "Good.pdf", "Broken.pdf", "Good.pdf"}, "\u201CBroken.pdf\u201D isn\u2019t a PDF Tolva can read."},
        {{"merge", "Empty.pdf"}, "There were no pages to work with."},
        {{"extract", "-p", "3-1", "Good.pdf"},
         "\u201C3-1\u201D isn't a page range Tolva understands. Try something like 1-3, 5."},
        {{"extract", "-p", "1\n", "Good.pdf"}, "isn't a page range"},
        {{"extract", "-p", "2-5", "Good.pdf"}, "\u201C2-5\u201D goes past the last page: the document has 2 pages."},
        {{"extract", "Empty.pdf"}, "\u201C1\u201D isn't a page range"},
        {{"compress", "Broken.pdf"}, "\u201CBroken.pdf\u201D isn\u2019t a PDF Tolva can read."},
        {{"searchable", "Broken.pdf"}, "\u201CBroken.pdf\u201D isn\u2019t a PDF Tolva can read."},
        {{"compress", "Missing.pdf"}, "\u201CMissing.pdf\u201D couldn't be read"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 1) << c.message;
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_EQ(entries(dir.path()), before);
}

// A pipe would keep a reader waiting for a writer for ever and a device such as /dev/zero never
// ends: every command refuses what is not a regular file at once, and says so.
TEST_F(CommandLine, InputsThatAreNoRegularFilesAreRefused)
{
    put("Good.pdf", numberedPdf(1));
    // An ASSERT, because without the pipe the program would complain about a missing file instead
    // and the rows below would test something else. Nothing ever opens the pipe for writing.
    ASSERT_EQ(mkfifo((dir / "pipe.pdf").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero.pdf");
    // The input to be refused must be the last argument of each row, since the loop takes the name
    // it expects in the message from there. The device is given both directly and through a link,
    // so the check has to follow links.
    const std::vector<std::vector<std::string>> cases = {
        {"compress", "pipe.pdf"},          {"extract", "pipe.pdf"},   {"searchable", "zero.pdf"},
        {"merge", "Good.pdf", "/dev/zero"}, {"redact", "--phrase", "x", "pipe.pdf"},
    };
    for (const auto& arguments : cases) {
        // A short limit, so that a command that does start reading is stopped after 20 seconds and
        // shows up as exit code -1 instead of holding up the tests for the default ten minutes.
        const CliRun r = cli(dir.path(), arguments, std::chrono::seconds(20));
        const std::string input = arguments.back();
        EXPECT_EQ(r.exitCode, 1) << input;
        EXPECT_NE(r.err.find("\u201C" + input + "\u201D couldn't be read: it is not a regular file"), std::string::npos)
            << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

TEST_F(CommandLine, WrongArgumentsExitWithTwo)
{
    put("Good.pdf", numberedPdf(1));
    // Quality levels and kinds of personal data are matched by exact case, so "High" and "Email"
    // are refused. Redact needs something to do, and a phrase of spaces does not count. The option
    // --metadata-only excludes a phrase, a kind of data and --keep-metadata. Except for merge, a
    // command takes a single input.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"shrink", "Good.pdf"},
        {"compress"},
        {"compress", "-q", "tiny", "Good.pdf"},
        {"compress", "--quality", "High", "Good.pdf"},
        {"compress", "--colour", "Good.pdf"},
        {"compress", "Good.pdf", "Good.pdf"},
        {"extract", "Good.pdf", "Good.pdf"},
        {"merge"},
        {"searchable", "--languages", "klingon", "Good.pdf"},
        {"searchable", "--languages", "../eng", "Good.pdf"},
        {"redact", "Good.pdf"},
        {"redact", "--phrase", "  ", "Good.pdf"},
        {"redact", "--personal-data", "email,iban", "Good.pdf"},
        {"redact", "--personal-data", "Email", "Good.pdf"},
        {"redact", "--metadata-only", "--phrase", "x", "Good.pdf"},
        {"redact", "--metadata-only", "--personal-data", "ssn", "Good.pdf"},
        {"redact", "--metadata-only", "--keep-metadata", "Good.pdf"},
    };
    for (const auto& arguments : cases) {
        const CliRun r = run(arguments);
        // The first row has no arguments at all, so arguments[0] may be used only after the check
        // for empty.
        EXPECT_EQ(r.exitCode, 2) << (arguments.empty() ? "" : arguments[0]) << ": " << r.err;
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(r.err.empty());
    }
    // Many rows name a readable input, so this shows that the arguments are refused before a
    // result is written.
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"Good.pdf"});
}

TEST_F(CommandLine, HelpNamesEachActionByItsTitle)
{
    // Help that was asked for goes to standard output with status 0, while complaints about wrong
    // arguments go to standard error with status 2.
    const CliRun overview = run({"--help"});
    EXPECT_EQ(overview.exitCode, 0);
    const std::pair<const char*, const char*> titles[] = {{"merge", "Merge PDFs"},
                                                          {"extract", "Extract PDF Pages"},
                                                          {"compress", "Reduce PDF File Size"},
                                                          {"searchable", "Make PDF Searchable"},
                                                          {"redact", "Redact PDF"}};
    for (const auto& [command, title] : titles) {
        EXPECT_NE(overview.out.find(title), std::string::npos) << title;
        const CliRun help = run({command, "--help"});
        EXPECT_EQ(help.exitCode, 0) << command;
        // rfind with position 0 can match only at the very start of the string, so this tests that
        // the help begins with the usage line.
        EXPECT_EQ(help.out.rfind(std::string("Usage: tolva-cli ") + command, 0), 0u) << help.out;
        EXPECT_NE(help.out.find(title), std::string::npos) << command;
        EXPECT_NE(help.out.find("--force"), std::string::npos) << command;
    }
}

TEST_F(CommandLine, CompressThatCannotShrinkGivesTheSameBytes)
{
    put("Text.pdf", numberedPdf(3));
    const CliRun r = run({"compress", "Text.pdf"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The result is still written and the run still succeeds, but the file is a byte-for-byte copy
    // of the input. The remark about it goes to standard error.
    EXPECT_EQ(test::readFile(dir / "Text (Compressed).pdf"), test::readFile(dir / "Text.pdf"));
    EXPECT_NE(r.err.find("couldn't be made smaller"), std::string::npos) << r.err;
}

TEST_F(CommandLine, SearchableMakesAScannedSentenceFindableAndLeavesTextPages)
{
    // Recognition needs Tesseract's English data, which is installed apart from the library, so
    // the test is skipped without it.
    const std::vector<std::string> languages = TesseractRecognizer::installedLanguages();
    if (std::find(languages.begin(), languages.end(), "eng") == languages.end())
        GTEST_SKIP() << "no English Tesseract data";
    const std::string sentence = "The quick brown fox jumps over the lazy dog";
    put("Scan.pdf", test::scannedDocument({{{sentence, "Invoice number 4711 of March"}}}));
    put("Text.pdf", numberedPdf(1, 7));
    // Page 1 of the merged file is the scan and page 2 is the text page that reads "Page 7". The
    // checks below rely on that order. Options may also follow the inputs.
    ASSERT_EQ(run({"merge", "Scan.pdf", "Text.pdf", "-o", "Mixed.pdf"}).exitCode, 0);
    EXPECT_EQ(collapsed(pdftotext(dir / "Mixed.pdf", 1)), "");  // a scan has no text yet

    const CliRun r = run({"searchable", "--languages", "eng", "Mixed.pdf"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Mixed (Searchable).pdf\n");
    const fs::path result = dir / "Mixed (Searchable).pdf";
    EXPECT_NE(collapsed(pdftotext(result, 1)).find(sentence), std::string::npos) << pdftotext(result, 1);
    // A page that already has text must not get a second, recognised layer, which would show here
    // as doubled words.
    EXPECT_EQ(pdftotext(result, 2), pdftotext(dir / "Mixed.pdf", 2));
    // The text page is the very same drawing.
    const auto render = [&](const fs::path& pdf) {
        // Without an output name, pdftoppm writes the picture to standard output. At 30 dots per
        // inch in grey it is small enough to compare as a string.
        return test::runProcess({"pdftoppm", "-f", "2", "-l", "2", "-r", "30", "-gray", pdf.string()}).output;
    };
    EXPECT_EQ(render(result), render(dir / "Mixed.pdf"));

    // A file without scans says so and is written all the same.
    const CliRun none = run({"searchable", "--languages", "eng", "Text.pdf"});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_NE(none.err.find("No page looked scanned"), std::string::npos) << none.err;
}

TEST_F(CommandLine, RedactRemovesThePhraseAndPersonalDataFromEveryByte)
{
    put("Letter.pdf", test::personalDataLetter());
    // The phrase is in lower case but has to remove "Jane" as well, so matching ignores case. The
    // lists of a repeated --personal-data add up, and naming "email" twice does no harm.
    const CliRun r = run({"redact", "--phrase", "jane doe", "--personal-data", "email,phone", "--personal-data",
                          "card,ssn,date,email", "Letter.pdf"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Letter (Redacted).pdf\n");
    EXPECT_NE(r.err.find("Matches removed"), std::string::npos) << r.err;
    const std::vector<uint8_t> bytes = test::readFile(dir / "Letter (Redacted).pdf");
    // traceOf returns an empty string when it finds nothing and otherwise says where the word is,
    // so comparing with "" puts the place into the failure message. Looking for "Jane" alone also
    // catches a name that was only partly removed.
    for (const char* word : {"Jane", test::kLetterEmail, test::kLetterPhone, "4111", test::kLetterSsn,
                             test::kLetterDate, "March 5, 2024", test::kLetterTitle})
        EXPECT_EQ(test::traceOf(bytes, word), "") << word;
    // Guards against the opposite mistake: an emptied page would pass the checks above.
    for (const char* word : test::kLetterKeptWords)
        EXPECT_NE(test::pdftotextOf(bytes).find(word), std::string::npos) << word;
}

// The letter's personal data drawn through groups (form XObjects), as Ghostscript writes a
// PostScript form drawn twice and cairo writes a transparency group: the two writers of such files
// at hand. Empty when the writer is not installed.
std::vector<uint8_t> letterInGroups(const fs::path& folder, const std::string& writer)
{
    const std::string lines[] = {std::string("my name is ") + test::kLetterName + ", write to " + test::kLetterEmail,
                                 std::string("or call ") + test::kLetterPhone + " before " + test::kLetterDate + ".",
                                 std::string("Card ") + test::kLetterCard + " and SSN " + test::kLetterSsn + " attached."};
    if (writer == "ps2pdf") {
        std::string ps = "%!PS\n/Helvetica findfont 12 scalefont setfont\n72 720 moveto (Dear committee,) show\n"
                         "/Letter << /FormType 1 /BBox [0 0 500 80] /Matrix [1 0 0 1 0 0] /PaintProc { pop "
                         "/Helvetica findfont 12 scalefont setfont\n";
        // The baselines lie at 60, 44 and 28, inside the form's box of height 80, so no line is
        // clipped. Moved up by 600, the first copy stands at 660, 644 and 628 on the page; the
        // second copy is 200 points lower.
        for (int k = 0; k < 3; ++k)
            ps += "0 " + std::to_string(60 - 16 * k) + " moveto " + test::pdfLiteral(lines[k]) + " show\n";
        ps += "} >> def\ngsave 72 600 translate Letter execform grestore\n"
              "gsave 72 400 translate Letter execform grestore\n72 300 moveto (Kind regards,) show\nshowpage\n";
        test::writeFile(folder / "letter.ps", std::vector<uint8_t>(ps.begin(), ps.end()));
    } else {
        // An embedded font, so that cairo needs none of the machine's.
        test::PdfBuilder b;
        const std::string font = test::addEmbeddedTrueTypeFont(b, "Liberation Sans:style=Regular", "LiberationSans");
        std::string content;
        for (int k = 0; k < 3; ++k)
            content += "BT /F1 12 Tf 0 " + std::to_string(60 - 16 * k) + " Td " + test::pdfLiteral(lines[k]) + " Tj ET\n";
        // A form looks up its font in its own resources, so /F1 is named here as well as on the
        // page.
        const int group = b.addStream("/Type /XObject /Subtype /Form /BBox [0 0 500 80] /Group << /S /Transparency >> "
                                      "/Resources << /Font << /F1 " + font + " >> >>",
                                      content);
        // The q and Q around the form keep its shift and its opacity of 0.9 away from "Kind
        // regards", which is drawn afterwards at its own place.
        test::writeFile(folder / "source.pdf",
                        test::makePdf(b, {{"BT /F1 12 Tf 72 720 Td (Dear committee,) Tj ET q 1 0 0 1 72 600 cm /GS0 gs "
                                           "/Letter Do Q BT /F1 12 Tf 72 300 Td (Kind regards,) Tj ET",
                                           612, 792, "<< /Font << /F1 " + font + " >> /ExtGState << /GS0 << /ca 0.9 >> >> "
                                           "/XObject << /Letter " + test::ref(group) + " >> >>", {}}}));
    }
    const std::vector<std::string> command =
        writer == "ps2pdf" ? std::vector<std::string>{"ps2pdf", (folder / "letter.ps").string(), (folder / "made.pdf").string()}
                           : std::vector<std::string>{"pdftocairo", "-pdf", (folder / "source.pdf").string(),
                                                      (folder / "made.pdf").string()};
    // The tool is looked for first, so a missing one is not started. Either kind of failure gives
    // an empty result, which the caller reports.
    if (!test::haveTool(command.front()) || test::runProcess(command).exitCode != 0)
        return {};
    return test::readFile(folder / "made.pdf");
}

// Looks at the objects that stand directly on the first page and answers true at the first form
// among them. The lock is held while PDFium is called directly, because PDFium is not thread-safe.
bool drawsThroughGroups(const std::vector<uint8_t>& pdf)
{
    const auto page = EngineDocument::open(pdf)->page(0);
    EngineLock lock;
    for (int i = 0; i < FPDFPage_CountObjects(page->handle()); ++i) {
        if (FPDFPageObj_GetType(FPDFPage_GetObject(page->handle(), i)) == FPDF_PAGEOBJ_FORM)
            return true;
    }
    return false;
}

TEST_F(CommandLine, RedactRemovesPersonalDataThatGhostscriptAndCairoDrawThroughGroups)
{
    for (const std::string writer : {"ps2pdf", "pdftocairo"}) {
        SCOPED_TRACE(writer);
        // The intermediate files go to a folder of their own, apart from the one the program works
        // in.
        test::TempDir work;
        const std::vector<uint8_t> made = letterInGroups(work.path(), writer);
        // A missing writer is a failure here, not a skip, and the loop goes on so that the other
        // writer is still tested.
        if (made.empty()) {
            ADD_FAILURE() << writer << " is missing or failed (scripts/setup.sh installs it)";
            continue;
        }
        // Written through groups indeed, with the data in them.
        ASSERT_TRUE(drawsThroughGroups(made));
        ASSERT_NE(test::pdftotextOf(made).find(test::kLetterEmail), std::string::npos);
        put(writer + ".pdf", made);
        const CliRun r = run({"redact", "--phrase", test::kLetterName, "--personal-data", "email,phone,card,ssn,date",
                              writer + ".pdf"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, writer + " (Redacted).pdf\n");
        const std::vector<uint8_t> bytes = test::readFile(dir / (writer + " (Redacted).pdf"));
        for (const char* word : {"Jane", test::kLetterEmail, test::kLetterPhone, "4111", test::kLetterSsn,
                                 test::kLetterDate})
            EXPECT_EQ(test::traceOf(bytes, word), "") << word;
        const std::string text = test::pdftotextOf(bytes);
        // "write to" and "attached" stand on the same lines as the removed data, inside the form,
        // while the other two are drawn outside it. Together they show that only the data was cut.
        for (const char* word : {"Dear committee", "write to", "Kind regards", "attached"})
            EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
    }
}

TEST_F(CommandLine, RedactSaysWhenNothingMatchedAndFailsWhenTheWordsRemainElsewhere)
{
    put("Letter.pdf", test::personalDataLetter());
    put("Marked.pdf", test::personalDataLetter({.bookmarkTitle = "About Jane Doe"}));

    CliRun r = run({"redact", "--phrase", "nobody", "--keep-metadata", "Letter.pdf"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("Nothing matched"), std::string::npos) << r.err;
    // A run without a match still writes its result, identical to the input. That needs
    // --keep-metadata, since otherwise the document details would be removed and the bytes would
    // differ.
    EXPECT_EQ(test::readFile(dir / "Letter (Redacted).pdf"), test::readFile(dir / "Letter.pdf"));

    r = run({"redact", "--metadata-only", "-o", "Plain.pdf", "Letter.pdf"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Plain.pdf\n");
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_EQ(test::traceOf(test::readFile(dir / "Plain.pdf"), test::kLetterTitle), "");

    // A name that also stands in a bookmark's title is taken out of the title.
    r = run({"redact", "--phrase", "Jane Doe", "Marked.pdf"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The message names the bookmark by what is left of its title: "About Jane Doe" has become
    // "About", so the message does not repeat the removed name.
    EXPECT_NE(r.err.find("Removed from the bookmark \u201CAbout\u201D."), std::string::npos) << r.err;
    EXPECT_EQ(test::traceOf(test::readFile(dir / "Marked (Redacted).pdf"), "Jane Doe"), "");

    // A place that is not cleaned fails the run, naming it, and nothing is written.
    put("Named.pdf", test::secretBesidePage({test::SecretPlace::fieldName}));
    r = run({"redact", "--phrase", test::kBesideSecret, "Named.pdf"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("Redaction couldn't be verified; text remained: \u201CNightingale\u201D in the name of a form field"),
              std::string::npos)
        << r.err;
    // The check of the result comes before the file gets its name, so a failed redaction leaves no
    // output that could be mistaken for a finished one.
    EXPECT_FALSE(fs::exists(dir / "Named (Redacted).pdf"));
}

// The two runs that once said "Matches removed" while the address stayed: set at 90 degrees, where
// the search did not read it, and, in a tagged document, in a named destination's key and an
// attached CSV file, where the check did not look. Each now finds it, removes it, says so and leaves
// it in no byte; or fails.
TEST_F(CommandLine, RedactWithOneKindLeavesNothingOfItWhereverItStands)
{
    const std::string address = "jo.roe@example.org";
    // The matrix 0 1 -1 0 300 200 turns the text a quarter counter-clockwise, so the line starts
    // at (300, 200) and runs up the page.
    put("Turned.pdf", test::makeOnePagePdf("BT /F1 12 Tf 72 720 Td (A line across the page.) Tj ET "
                                           "BT /F1 12 Tf 0 1 -1 0 300 200 Tm (Write to " + address + " today) Tj ET"));
    {
        test::PdfBuilder b;
        // These four objects refer to one another in circles, page to tree and back for instance,
        // so their numbers are reserved first and their contents set once the other numbers are
        // known.
        const int tree = b.reserve(), page = b.reserve(), root = b.reserve(), document = b.reserve();
        // The stream is compressed, so the address does not stand in the file as plain bytes and
        // has to be found in the decoded data.
        const int file = b.addFlateStream("/Type /EmbeddedFile", "name,email\nJo," + address + "\n");
        const int fileSpec = b.add("<< /Type /Filespec /F (list.csv) /UF (list.csv) /EF << /F " + test::ref(file) + " >> >>");
        const int paragraph = b.add("<< /Type /StructElem /S /P /P " + test::ref(document) + " /Pg " + test::ref(page) +
                                    " /K 0 >>");
        b.set(document, "<< /Type /StructElem /S /Document /P " + test::ref(root) + " /K [" + test::ref(paragraph) + "] >>");
        // This ties the page to the structure tree: /StructParents 0 on the page selects entry 0
        // here, and MCID 0 in the page's content selects the first element of that entry, the
        // paragraph.
        b.set(root, "<< /Type /StructTreeRoot /K [" + test::ref(document) + "] /ParentTree << /Nums [0 [" +
                        test::ref(paragraph) + "]] >> >>");
        b.set(page, "<< /Type /Page /Parent " + test::ref(tree) + " /MediaBox [0 0 612 792] /StructParents 0 "
                    "/Resources " + test::standardFontResources() + " /Contents " +
                        test::ref(b.addStream("", "/P <</MCID 0>> BDC BT /F1 12 Tf 72 700 Td (Nothing personal here.) "
                                                  "Tj ET EMC")) + " >>");
        b.set(tree, "<< /Type /Pages /Kids [" + test::ref(page) + "] /Count 1 >>");
        put("Tagged.pdf", b.build(b.add("<< /Type /Catalog /Pages " + test::ref(tree) + " /MarkInfo << /Marked true >> "
                                        "/StructTreeRoot " + test::ref(root) + " /Names << /Dests << /Names [(mail " +
                                        address + ") [" + test::ref(page) + " /Fit]] >> /EmbeddedFiles << /Names "
                                        "[(list.csv) " + test::ref(fileSpec) + "] >> >> >>")));
    }
    const struct {
        const char* file;
        std::vector<std::string> said;
    } cases[] = {
        {"Turned", {"Matches removed: 1."}},
        {"Tagged",
         {"Matches removed: 1.", "Removed from the name of a destination, now \u201CDestination 1\u201D.",
          "Removed the attached file \u201Clist.csv\u201D."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Makes sure that traceOf can see the address before the run; otherwise finding nothing
        // afterwards would prove nothing.
        ASSERT_NE(test::traceOf(test::readFile(dir / (std::string(c.file) + ".pdf")), address), "");
        const CliRun r = run({"redact", "--personal-data", "email", std::string(c.file) + ".pdf"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        for (const std::string& said : c.said)
            EXPECT_NE(r.err.find(said), std::string::npos) << said << " in " << r.err;
        EXPECT_EQ(test::traceOf(test::readFile(dir / (std::string(c.file) + " (Redacted).pdf")), address), "");
    }
}

// End to end: a note whose secret also stands in a bookmark, a comment, a field, the structure
// tree, a destination's name, attached files, the details and a link. The command cleans every
// place, says which, and writes a file that holds the secret in no byte.
TEST_F(CommandLine, RedactTakesTheWordOutOfEveryPlaceBesideThePages)
{
    using test::SecretPlace;
    put("Note.pdf",
        test::secretBesidePage({SecretPlace::bookmark, SecretPlace::comment, SecretPlace::fieldValue,
                                SecretPlace::alternateText, SecretPlace::replacementText, SecretPlace::destinationName,
                                SecretPlace::attachmentContent, SecretPlace::attachmentName, SecretPlace::details,
                                SecretPlace::linkTarget}));
    // The option --keep-metadata keeps the details as a whole, yet the word must still go from
    // them, as one of the messages below confirms.
    const CliRun r = run({"redact", "--phrase", "nightingale", "--keep-metadata", "Note.pdf"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Note (Redacted).pdf\n");
    for (const char* said :
         {"Removed from the bookmark \u201CLetters to\u201D.", "Removed from an annotation.",
          "Removed from a form field.", "Removed from the document details.",
          "Removed the attached file \u201Ccontacts.csv\u201D.", "Removed from the target of a link or action."})
        EXPECT_NE(r.err.find(said), std::string::npos) << said << " in " << r.err;
    const std::vector<uint8_t> bytes = test::readFile(dir / "Note (Redacted).pdf");
    // The phrase was given in lower case while the document writes it with a capital, so both
    // spellings are looked for.
    for (const char* word : {"Nightingale", "nightingale"})
        EXPECT_EQ(test::traceOf(bytes, word), "") << word;
    // The page's other text must survive, which shows that the word was taken out and not the
    // page.
    EXPECT_NE(test::pdftotextOf(bytes).find("file is closed"), std::string::npos);
}

}  // namespace
}  // namespace tolva
