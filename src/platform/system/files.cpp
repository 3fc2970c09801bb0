/*
 * Wraps the system's file calls so that failures come back as empty results, null or false.
 * Replacing a file goes through `FileReplacement`: the constructor opens a temporary file beside
 * the target, the writes fill it, and `commit` renames it into place. Until that rename has
 * succeeded the destructor removes the temporary file. The directory functions end their results
 * with '/', so a file name can be appended directly.
 */
#include "platform/system/files.h"

#include "platform/system/text.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace tracova {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The permissions that a replacement must get: those of the old file, else those of a new one.
mode_t permissions_for(const std::string& path)
{
    if (struct stat old{}; stat(path.c_str(), &old) == 0)
        return old.st_mode & ALLPERMS;
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 turns 0666
    // into 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return DEFFILEMODE & ~mask;
}

/// Renaming would get round a file's write protection, and would put a plain file in a device's place.
bool may_replace(const std::string& path)
{
    struct stat old {};
    return stat(path.c_str(), &old) != 0 || (S_ISREG(old.st_mode) && access(path.c_str(), W_OK) == 0);
}

} // namespace

std::string get_path()
{
    // Made whole once, as the file dialogs move the current directory.
    static const std::string path = [] {
        std::error_code ignored;
        // Joining with an empty name adds the trailing '/'.
        if (const std::string chosen = environment("TRACOVA_PROGRAM_DIR"); !chosen.empty())
            return std::string(fs::absolute(chosen, ignored) / "");
        return std::string(fs::read_symlink("/proc/self/exe", ignored).parent_path() / "");
    }();
    return path;
}

std::string settings_directory()
{
    fs::path base = environment("XDG_CONFIG_HOME");
    if (base.empty())
        base = fs::path(environment("HOME")) / ".config";
    std::error_code ignored;
    fs::create_directories(base / "tracova", ignored);
    return base / "tracova" / "";
}

std::optional<std::string> get_filename(std::string_view path)
{
    // "a/b" gives "b" and "a/" gives an empty name, which differs from the nothing that a bare "b"
    // gives.
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    return std::string(path.substr(slash + 1));
}

std::string file_extension(const std::string& path)
{
    return fs::path(path).extension();
}

std::string with_extension(const std::string& path, std::string_view extension)
{
    return fs::path(path).replace_extension(extension);
}

std::string full_path(const std::string& path)
{
    std::error_code error;
    // The weak form also accepts a path whose last parts do not exist yet, so a file can be
    // compared before it is created.
    const fs::path full = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? path : full.string();
}

bool is_same_file(const std::string& a, const std::string& b)
{
    std::error_code ignored;
    return fs::equivalent(a, b, ignored);
}

std::string find_file_ignoring_case(const std::string& path)
{
    if (file_exists(path))
        return path;
    const fs::path wanted(path);
    std::error_code error;
    fs::directory_iterator entry(wanted.has_parent_path() ? wanted.parent_path() : ".", error);
    // The first match in the directory's own order wins. Without one, or when the directory cannot
    // be read, the path comes back unchanged, so that opening it fails under the name that was
    // asked for.
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        if (equal_ignoring_case(entry->path().filename().native(), wanted.filename().native()))
            return entry->path();
    }
    return path;
}

bool file_exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

bool remove_file(const std::string& path)
{
    return unlink(path.c_str()) == 0;
}

bool rename_file(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::optional<std::uint64_t> free_disk_space(const std::string& path)
{
    const fs::path directory = fs::path(path).parent_path();
    std::error_code error;
    const fs::space_info space = fs::space(directory.empty() ? "." : directory, error);
    if (error)
        return std::nullopt;
    return space.available;
}

File open_file(const std::string& path, const char* mode)
{
    // `fopen` can open a directory for reading and fails only at the first read, so directories
    // are turned away here.
    std::error_code ignored;
    return File(fs::is_directory(path, ignored) ? nullptr : std::fopen(path.c_str(), mode));
}

std::optional<std::string> read_file(const std::string& path, std::size_t max_size)
{
    const File file = open_file(path, "rb");
    if (!file)
        return std::nullopt;
    std::string contents;
    std::array<char, BUFSIZ> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        contents.append(block.data(), count);
        // Checked after each block, so an oversized file is given up early; one of exactly
        // `max_size` bytes still passes.
        if (contents.size() > max_size)
            return std::nullopt;
    }
    // `fread` returns 0 at the end and on an error alike; only this tells a whole file from a
    // broken read.
    if (std::ferror(file.get()))
        return std::nullopt;
    return contents;
}

FileReplacement::FileReplacement(const std::string& path, std::string backup) : backup_(std::move(backup))
{
    // A link keeps pointing at the replaced file.
    std::error_code error;
    path_ = fs::weakly_canonical(path, error);
    // With a backup the old file is moved, not overwritten, so its write protection does not
    // matter.
    if (error || (backup_.empty() && !may_replace(path_)))
        return;
    // In the same directory, because a rename cannot cross file systems.
    std::string name = fs::path(path_).replace_filename(".tracova-XXXXXX");
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0)
        return;
    // Set only once the file exists, so the destructor never removes a name that was not created
    // here.
    temporary_ = name;
    // `mkstemp` makes a file that only its owner can use, which would otherwise become the
    // permissions of the replacement.
    fchmod(descriptor, permissions_for(path_));
    file_.reset(fdopen(descriptor, "wb"));
}

FileReplacement::~FileReplacement()
{
    // Runs before `file_` is closed. The name goes at once, and the system frees the contents on
    // closing.
    if (!temporary_.empty())
        remove_file(temporary_);
}

bool FileReplacement::write(std::string_view text)
{
    // A failure sticks, since `ok` is false from then on and later writes are skipped. Callers may
    // write many pieces and check only `commit`.
    if (ok() && !text.empty())
        failed_ = std::fwrite(text.data(), 1, text.size(), file_.get()) != text.size();
    return ok();
}

bool FileReplacement::write(std::span<const std::uint8_t> bytes)
{
    return write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool FileReplacement::commit()
{
    // The data must be on disk before the rename, or a crash could leave the new name with
    // incomplete contents. `release` hands the file over to `fclose`, so that it is not closed a
    // second time.
    const bool written = ok() && std::fflush(file_.get()) == 0 && fsync(fileno(file_.get())) == 0;
    if (!written || std::fclose(file_.release()) != 0)
        return false;
    // The old file must exist when a backup is asked for, as a failed move ends the commit. If the
    // second rename fails, the old file is moved back.
    if (!backup_.empty() && !rename_file(path_, backup_))
        return false;
    if (!rename_file(temporary_, path_)) {
        if (!backup_.empty())
            rename_file(backup_, path_);
        return false;
    }
    // The temporary name now belongs to nothing, so the destructor has nothing to remove.
    temporary_.clear();
    return true;
}

bool replace_file(const std::string& path, std::string_view contents)
{
    FileReplacement file(path);
    return file.write(contents) && file.commit();
}

} // namespace tracova
