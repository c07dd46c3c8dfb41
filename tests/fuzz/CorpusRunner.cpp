// The corpus test: every PDF under a folder goes through each fuzz target in a process of its own,
// a few at a time, so that a file that crashes (a signal, PDFium's CHECK with SIGTRAP included),
// trips a sanitizer, breaks a save invariant or hangs is named with what happened, and the rest
// still run.
//
//   corpus_runner [--timeout SECONDS] [--jobs N] FOLDER|--folder-from VARIABLE -- TARGET...
//
// The folder is searched recursively for *.pdf; every TARGET is a fuzz replay program. With
// --folder-from the folder is the value of an environment variable; when that is unset the run is
// skipped (exit status 77). Prints one line per failure and "N passed, N failed" at the end; exits
// 1 when anything failed.

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Job {
    std::string target;
    fs::path file;
};

struct Running {
    Job job;
    Clock::time_point started;
    bool killed = false;
};

std::string signalName(int signal)
{
    switch (signal) {
    case SIGTRAP:
        return "SIGTRAP (a failed CHECK)";
    case SIGABRT:
        return "SIGABRT";
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGKILL:
        return "SIGKILL";
    default:
        return "signal " + std::to_string(signal);
    }
}

int usage()
{
    std::fprintf(stderr,
                 "usage: corpus_runner [--timeout SECONDS] [--jobs N] FOLDER|--folder-from VARIABLE -- TARGET...\n");
    return 64;
}

// The cores this process may run on (taskset, a container's limit), not all of the machine's: as
// many files at a time as that.
int usableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0 && CPU_COUNT(&cores) > 0)
        return CPU_COUNT(&cores);
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

int main(int argc, char** argv)
{
    int timeoutSeconds = 120;
    int jobs = usableCores();
    fs::path folder;
    std::vector<std::string> targets;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--timeout") == 0 && i + 1 < argc)
            timeoutSeconds = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--jobs") == 0 && i + 1 < argc)
            jobs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--folder-from") == 0 && i + 1 < argc && folder.empty()) {
            const char* variable = argv[++i];
            const char* value = std::getenv(variable);
            if (!value || !*value) {
                std::printf("skipped: %s is not set (scripts/test.sh sets it)\n", variable);
                return 77;
            }
            folder = value;
        }
        else if (folder.empty())
            folder = argv[i];
        else
            return usage();
    }
    for (++i; i < argc; ++i)
        targets.push_back(argv[i]);
    if (folder.empty() || targets.empty())
        return usage();
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        std::fprintf(stderr, "corpus_runner: %s is no folder\n", folder.c_str());
        return 1;
    }

    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string extension = entry.path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
        if (entry.is_regular_file() && extension == ".pdf")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "corpus_runner: no PDF in %s\n", folder.c_str());
        return 1;
    }
    std::vector<Job> queue;
    for (const auto& file : files) {
        for (const auto& target : targets)
            queue.push_back({target, file});
    }
    std::reverse(queue.begin(), queue.end());

    std::map<pid_t, Running> running;
    int passed = 0;
    std::vector<std::string> failures;
    auto report = [&](const Running& run, int status) {
        const std::string name = fs::relative(run.job.file, folder).string() + " (" +
                                 fs::path(run.job.target).filename().string() + ")";
        if (run.killed) {
            failures.push_back(name + ": still running after " + std::to_string(timeoutSeconds) + " s");
        } else if (WIFSIGNALED(status)) {
            failures.push_back(name + ": crashed with " + signalName(WTERMSIG(status)));
        } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            failures.push_back(name + ": exited with status " + std::to_string(WEXITSTATUS(status)) +
                               " (a sanitizer report or a failed invariant; run the target on the file)");
        } else {
            ++passed;
            return;
        }
        std::printf("FAILED %s\n", failures.back().c_str());
        std::fflush(stdout);
    };

    while (!queue.empty() || !running.empty()) {
        while (!queue.empty() && int(running.size()) < jobs) {
            Job job = queue.back();
            queue.pop_back();
            // A child's standard output is of no interest; its errors (a sanitizer's report) are.
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
            std::vector<char*> childArgs = {job.target.data(), const_cast<char*>(job.file.c_str()), nullptr};
            pid_t pid = 0;
            const int spawned = posix_spawn(&pid, job.target.c_str(), &actions, nullptr, childArgs.data(), environ);
            posix_spawn_file_actions_destroy(&actions);
            if (spawned != 0) {
                std::fprintf(stderr, "corpus_runner: can't run %s: %s\n", job.target.c_str(), std::strerror(spawned));
                return 1;
            }
            running[pid] = {job, Clock::now()};
        }
        int status = 0;
        const pid_t done = waitpid(-1, &status, WNOHANG);
        if (done > 0) {
            auto it = running.find(done);
            if (it != running.end()) {
                report(it->second, status);
                running.erase(it);
            }
            continue;
        }
        const auto now = Clock::now();
        for (auto& [pid, run] : running) {
            if (!run.killed && now - run.started > std::chrono::seconds(timeoutSeconds)) {
                kill(pid, SIGKILL);
                run.killed = true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    std::printf("Corpus %s: %zu files, %zu targets\n", folder.c_str(), files.size(), targets.size());
    for (const auto& failure : failures)
        std::printf("  %s\n", failure.c_str());
    std::printf("%d passed, %zu failed\n", passed, failures.size());
    return failures.empty() ? 0 : 1;
}
