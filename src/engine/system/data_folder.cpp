/*
 * Makes a folder if need be and holds an flock on its descriptor from construction to destruction,
 * which is what turns a second holder away. The default path comes from the environment. Temporary
 * folders take no lock.
 */
#include "engine/system/data_folder.h"

#include "engine/system/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace corvane::engine {

DataFolder::DataFolder(std::filesystem::path folder) : path(std::move(folder))
{
    std::error_code failure;
    create_directories(path, failure);
    if (!failure && access(path.c_str(), W_OK | X_OK) == 0)
        descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The descriptor is still -1 if any step above failed; only create_directories reports through
    // `failure`, the others through errno.
    if (descriptor < 0)
        throw Unusable(fmt::format("{}: the data folder cannot be written: {}", path.string(),
                                   failure ? failure.message() : std::strerror(errno)));
    // The system lets go of the lock however the process ends.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(descriptor);
        throw InUse(path.string() + ": another copy of the game is using this data folder");
    }
}

DataFolder::~DataFolder()
{
    close(descriptor);
}

std::filesystem::path DataFolder::DefaultFor(std::string_view program)
{
    // A relative XDG_DATA_HOME such as "data" is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / program;
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw Unusable("there is no data folder: neither XDG_DATA_HOME nor HOME is set");
    return std::filesystem::path(home) / ".local/share" / program;
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "corvane-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw FileError(fmt::format("{}: cannot be made: {}", pattern, std::strerror(errno)));
    path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    remove_all(path, ignored);
}

} // namespace corvane::engine
