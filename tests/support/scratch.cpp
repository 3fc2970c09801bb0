/*
 * Makes a uniquely named directory under the system's temporary path, points XDG_CONFIG_HOME into
 * it, and deletes the whole tree on destruction.
 */
#include "support/scratch.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tracova {

Scratch::Scratch() : directory_(std::filesystem::temp_directory_path() / "tracova-test-XXXXXX")
{
    // mkdtemp replaces the X characters in place, so directory_ holds the real name from here on
    // and path() may be used.
    if (!mkdtemp(directory_.data()))
        std::abort();
    setenv("XDG_CONFIG_HOME", path("config").c_str(), 1);
}

Scratch::~Scratch()
{
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
}

std::string Scratch::path(std::string_view name) const
{
    return directory_ + '/' + std::string(name);
}

std::string Scratch::write(std::string_view name, std::string_view contents) const
{
    std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
    // The temporary stream closes at the end of this statement, so the contents are on file before
    // the path is handed out.
    std::ofstream(path(name), std::ios::binary) << contents;
    return path(name);
}

} // namespace tracova
