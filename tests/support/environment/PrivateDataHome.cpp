// Linked into every test program as an object of its own, so that it always runs before main: the
// user's data folder (XDG_DATA_HOME, where the application keeps the signatures) is a fresh folder
// of this run under the system's temporary folder, so that no test reads or writes the real one;
// so is the settings folder (XDG_CONFIG_HOME).
// It is removed when the program ends.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

struct PrivateDataHome {
    std::string path;

    PrivateDataHome()
    {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "tolva-test-data-XXXXXX").string();
        if (error || !::mkdtemp(pattern.data()))
            return;
        path = pattern;
        setenv("XDG_DATA_HOME", path.c_str(), 1);
        // The settings too: a test never reads or writes the user's own (their language among
        // them, which tolva-cli would speak).
        const std::string config = path + "/config";
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        // And the texts the tests read are the English ones, whatever language the machine speaks.
        setenv("LANGUAGE", "en", 1);
    }
    ~PrivateDataHome()
    {
        if (path.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const PrivateDataHome kPrivateDataHome;

}  // namespace
