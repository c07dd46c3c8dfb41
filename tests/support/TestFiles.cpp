/*
 * Gives tests their temporary folders, whole-file reads and writes, outside tools, and a
 * searchable view of a PDF's bytes. File helpers throw when a file cannot be opened or written,
 * while runProcess reports failure through an exit code of -1, leaving the caller to decide.
 * haveTool and fontFile are both built on runProcess.
 */
#include "support/TestFiles.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include <zlib.h>

// POSIX leaves this declaration to the program. Handing it to the child passes on variables
// changed earlier with setenv.
extern char** environ;

namespace tolva::test {

TempDir::TempDir()
{
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("tolva-test-" + std::to_string(rd()));
        // create_directory returns false when the folder already exists, so a name that is taken
        // leads to another draw and no two objects share a folder.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("no temporary folder");
}

TempDir::~TempDir()
{
    // With an error code remove_all reports failure instead of throwing, which must not happen in
    // a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::vector<uint8_t> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::filesystem::path> pdfFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::string extension = entry.path().extension().string();
        // tolower is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes; hence the unsigned char parameter.
        std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
        if (entry.is_regular_file() && extension == ".pdf")
            files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting keeps runs comparable.
    std::ranges::sort(files);
    return files;
}

void writeFile(const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// argv needs at least the program's name, which is looked up on PATH. The exit code stays -1 when
// the pipe or the start fails, and is -1 too when a signal ends the child.
ProcessResult runProcess(const std::vector<std::string>& argv)
{
    ProcessResult result;
    int fds[2];
    if (pipe(fds) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its write end before reading: while it is open, read would never
    // see the end of the output and the loop below would hang.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return result;
    }
    char buffer[4096];
    ssize_t n;
    // The output is drained before waitpid, because a child that fills the pipe blocks until
    // someone reads, and waiting for it first would never end.
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        result.output.append(buffer, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

bool haveTool(const std::string& name)
{
    // command -v is built into the shell, so it has to be run through sh.
    return runProcess({"sh", "-c", "command -v " + name}).exitCode == 0;
}

// Walks from one stream keyword to the next, copying what lies between unchanged. Each stream's
// data appears twice, raw and then inflated, so offsets in the result do not match the file's.
std::string inflatedPdfText(std::span<const uint8_t> pdf)
{
    const std::string text(pdf.begin(), pdf.end());
    std::string out;
    size_t pos = 0;
    while (true) {
        const size_t start = text.find("stream", pos);
        if (start == std::string::npos) {
            out.append(text, pos, std::string::npos);
            break;
        }
        // "endstream" also contains "stream": only a keyword that starts a stream counts.
        if (start >= 3 && text.compare(start - 3, 3, "end") == 0) {
            out.append(text, pos, start + 6 - pos);
            pos = start + 6;
            continue;
        }
        // The keyword is followed by CR LF or a lone LF, which is not part of the data; left in,
        // it would spoil the zlib header.
        size_t dataStart = start + 6;
        if (dataStart < text.size() && text[dataStart] == '\r')
            ++dataStart;
        if (dataStart < text.size() && text[dataStart] == '\n')
            ++dataStart;
        const size_t end = text.find("endstream", dataStart);
        if (end == std::string::npos) {
            out.append(text, pos, std::string::npos);
            break;
        }
        out.append(text, pos, dataStart - pos);
        const std::string data = text.substr(dataStart, end - dataStart);
        // Inflate what inflates; keep the raw bytes as well so nothing is hidden by a failed attempt.
        z_stream z{};
        std::string inflated;
        if (inflateInit(&z) == Z_OK) {
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
            z.avail_in = uInt(data.size());
            char chunk[16384];
            int rc;
            do {
                z.next_out = reinterpret_cast<Bytef*>(chunk);
                z.avail_out = sizeof chunk;
                // Z_OK means there may be more to come. The end of the data, damaged input or
                // input that stops short all leave the loop, and whatever was inflated until then
                // is kept.
                rc = inflate(&z, Z_NO_FLUSH);
                inflated.append(chunk, sizeof chunk - z.avail_out);
            } while (rc == Z_OK);
            inflateEnd(&z);
        }
        out += data;
        out += "\n";
        out += inflated;
        out += "\n";
        // Resumes on the endstream keyword itself, which the branch above then recognises and
        // copies to the output.
        pos = end;
    }
    return out;
}

std::optional<std::filesystem::path> fontFile(const std::string& pattern)
{
    // fc-match names the nearest font even when none fits the pattern, so a returned path may
    // belong to another family.
    const ProcessResult r = runProcess({"fc-match", "-f", "%{file}", pattern});
    if (r.exitCode != 0 || r.output.empty())
        return std::nullopt;
    return std::filesystem::path(r.output);
}

}  // namespace tolva::test
