/*
 * Reads a settings file into a list of lines, answers queries by searching them, and writes them
 * all back on `save`. Sections and keys are found afresh on each call, so no index has to follow
 * the changes that `set` makes. Lines that are not understood, comments among them, stay in place.
 * Changes live in memory until `save`, and a later save overwrites what another `Profile` has
 * written to the same file since loading.
 */
#include "platform/system/profile.h"

#include "platform/system/files.h"
#include "platform/system/text.h"

#include <algorithm>

#include <fmt/core.h>

namespace tracova {
namespace {

std::optional<std::string_view> section_name(std::string_view line)
{
    line = trimmed(line);
    if (!line.starts_with('['))
        return std::nullopt;
    // For "[devices]" the bracket is at 8, so 7 letters are taken. Without a closing bracket the
    // length is huge and the rest of the line counts as the name.
    return trimmed(line.substr(1, line.rfind(']') - 1));
}

std::optional<std::string_view> key_name(std::string_view line)
{
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || trimmed(line).starts_with(';'))
        return std::nullopt;
    return trimmed(line.substr(0, equals));
}

bool names(std::optional<std::string_view> found, std::string_view wanted)
{
    // Case and outer blanks do not matter. A line without a name matches nothing, not even an
    // empty name.
    return found && equal_ignoring_case(*found, trimmed(wanted));
}

} // namespace

Profile::Profile(std::string_view file_name) : path_(settings_directory().append(file_name))
{
    const std::string contents = read_file(path_).value_or("");
    // Cutting at '\r' accepts both kinds of line ending; `save` writes "\r\n" throughout.
    for (std::string_view line : split(contents, '\n'))
        lines_.emplace_back(line.substr(0, line.find('\r')));
    // The last line break leaves an empty piece behind, which would grow into one more blank line
    // with each save. `split` must give at least one piece even for empty text, as `back` needs
    // it.
    if (lines_.back().empty())
        lines_.pop_back();
}

std::optional<Profile::Range> Profile::section_lines(std::string_view section) const
{
    const auto heading =
        std::ranges::find_if(lines_, [&](auto& line) { return names(section_name(line), section); });
    if (heading == lines_.end())
        return std::nullopt;
    auto end =
        std::find_if(heading + 1, lines_.end(), [](auto& line) { return section_name(line).has_value(); });
    // Leaves out the blank lines before the next heading, so that a new key joins its section's
    // last entry. The loop stops at the heading at the latest, since that is not blank.
    while (trimmed(end[-1]).empty())
        --end;
    return Range{static_cast<std::size_t>(heading + 1 - lines_.begin()),
                 static_cast<std::size_t>(end - lines_.begin())};
}

std::optional<std::size_t> Profile::key_line(std::string_view section, std::string_view key) const
{
    // A missing section is searched as an empty range and so finds nothing.
    const Range range = section_lines(section).value_or(Range{});
    for (std::size_t line = range.first; line < range.end; ++line) {
        if (names(key_name(lines_[line]), key))
            return line;
    }
    return std::nullopt;
}

std::optional<std::string> Profile::find(std::string_view section, std::string_view key) const
{
    const auto line = key_line(section, key);
    if (!line)
        return std::nullopt;
    const std::string_view text = lines_[*line];
    // Only the first '=' divides, so "a=b=c" has the value "b=c".
    return std::string(trimmed(text.substr(text.find('=') + 1)));
}

std::string Profile::get(std::string_view section, std::string_view key, std::string_view fallback) const
{
    return find(section, key).value_or(std::string(fallback));
}

int Profile::get_int(std::string_view section, std::string_view key, int fallback) const
{
    const auto value = find(section, key);
    // The fallback is for a missing key only; a value that does not start with a number gives 0.
    return value ? static_cast<int>(leading_number(*value).value_or(0)) : fallback;
}

std::vector<std::string> Profile::keys(std::string_view section) const
{
    std::vector<std::string> found;
    const Range range = section_lines(section).value_or(Range{});
    for (std::size_t line = range.first; line < range.end; ++line) {
        if (const auto key = key_name(lines_[line]))
            found.emplace_back(*key);
    }
    return found;
}

void Profile::set(std::string_view section, std::string_view key, std::string_view value)
{
    std::string entry = fmt::format("{}={}", key, value);
    // A line break inside the entry would split it in two on the next load, and the second part
    // could pass for a key or a heading.
    std::ranges::replace_if(
        entry, [](char letter) { return letter == '\n' || letter == '\r'; }, ' ');
    if (const auto line = key_line(section, key)) {
        lines_[*line] = entry;
    } else if (const auto range = section_lines(section)) {
        // The key is new but its section exists, so the entry goes after the last line that is not
        // blank.
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(range->end), entry);
    } else {
        // A new section is set off by a blank line, except at the top of an empty file.
        if (!lines_.empty())
            lines_.emplace_back();
        lines_.push_back(fmt::format("[{}]", section));
        lines_.push_back(entry);
    }
}

bool Profile::save() const
{
    std::string contents;
    for (const std::string& line : lines_)
        contents += line + "\r\n";
    return replace_file(path_, contents);
}

bool write_profile(std::string_view file_name, std::string_view section, std::string_view key,
                   std::string_view value)
{
    // Loads the file anew, so the other entries are written back as they are on disk now.
    Profile profile(file_name);
    profile.set(section, key, value);
    return profile.save();
}

} // namespace tracova
