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

/// The extension of a path's file name, from its last dot; empty when it has none.
std::string file_extension(const std::string& path);

/// The path with another extension, which is given with its dot.
std::string with_extension(const std::string& path, std::string_view extension);

/// The absolute form of a path, without links and dots, by which two names of a file compare equal.
std::string full_path(const std::string& path);

/// Whether both paths lead to one existing file.
bool is_same_file(const std::string& a, const std::string& b);

/// The path itself if it exists, else that of a file beside it whose name differs only in case, if any.
std::string find_file_ignoring_case(const std::string& path);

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
    /// With a `backup` path the old file is moved there, and may then be write-protected.
    explicit FileReplacement(const std::string& path, std::string backup = {});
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
    std::string backup_;
    std::string temporary_;
    File file_;
    bool failed_ = false;
};

/// Replaces a file safely in one step.
[[nodiscard]] bool replace_file(const std::string& path, std::string_view contents);

} // namespace tracova
