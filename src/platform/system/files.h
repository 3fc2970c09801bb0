#pragma once

// Paths are the system's own bytes, with '/' between their parts.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tracova {

/// The directory in which the executable really lies, with a trailing '/'. Nothing is written there.
/// TRACOVA_PROGRAM_DIR overrides it.
std::string get_path();

/// The per-user directory of the settings files, with a trailing '/'; created when missing.
std::string settings_directory();

/// The part of a path after its last '/'; nothing for a bare name.
std::optional<std::string> get_filename(std::string_view path);

bool file_exists(const std::string& path);
bool remove_file(const std::string& path);
bool rename_file(const std::string& from, const std::string& to);

/// The free bytes of the file system on which `path` would be created; nothing when that cannot be told.
std::optional<std::uint64_t> free_disk_space(const std::string& path);

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// Opens a file with a mode of `fopen`; null when it cannot be opened or is a directory.
File open_file(const std::string& path, const char* mode);

/// The whole file; nothing when it cannot be read or is longer than `max_size`.
std::optional<std::string> read_file(const std::string& path, std::size_t max_size = std::size_t{64} << 20);

/// Writes a file beside the one it replaces and renames it on `commit`, so that the old contents
/// survive every failure. Without a commit nothing is left behind.
class FileReplacement {
public:
    explicit FileReplacement(const std::string& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    /// False once opening or any write has failed.
    bool ok() const { return file_ && !failed_; }

    bool write(std::string_view text);
    bool write(std::span<const std::uint8_t> bytes);

    /// Forces the new contents to disk and puts them in place.
    [[nodiscard]] bool commit();

private:
    std::string path_;
    std::string temporary_;
    File file_;
    bool failed_ = false;
};

/// Replaces a file safely in one step.
[[nodiscard]] bool replace_file(const std::string& path, std::string_view contents);

} // namespace tracova
