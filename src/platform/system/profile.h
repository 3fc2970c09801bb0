#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tracova {

/// A file of "[section]" and "key=value" lines in the settings directory. Sections and keys ignore
/// case, values are stored as they are and trimmed on reading, and lines that mean nothing are kept.
class Profile {
public:
    /// Reads the file; one that is missing or unreadable is empty.
    explicit Profile(std::string_view file_name);

    std::optional<std::string> find(std::string_view section, std::string_view key) const;
    std::string get(std::string_view section, std::string_view key, std::string_view fallback = {}) const;

    /// The number that the value starts with: `fallback` without the key, 0 when it is no number.
    int get_int(std::string_view section, std::string_view key, int fallback) const;

    std::vector<std::string> keys(std::string_view section) const;

    /// Line ends in a value become blanks, as they would start another entry.
    void set(std::string_view section, std::string_view key, std::string_view value);

    /// Replaces the file safely.
    bool save() const;

private:
    struct Range {
        std::size_t first;
        std::size_t end;
    };
    std::optional<Range> section_lines(std::string_view section) const;
    std::optional<std::size_t> key_line(std::string_view section, std::string_view key) const;

    std::string path_;
    std::vector<std::string> lines_;
};

/// Sets one key and saves the file.
bool write_profile(std::string_view file_name, std::string_view section, std::string_view key,
                   std::string_view value);

} // namespace tracova
