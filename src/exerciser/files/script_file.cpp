#include "exerciser/files/script_file.h"

#include "exerciser/files/text_file.h"
#include "platform/system/text.h"

#include <algorithm>
#include <filesystem>

namespace tracova {
namespace {

bool is_script_line(std::string_view line)
{
    const auto is_control = [](unsigned char byte) { return byte < ' ' && byte != '\t'; };
    return line == "\x1B" || std::ranges::none_of(line, is_control);
}

} // namespace

std::optional<std::vector<std::string>> parse_script(std::string_view contents)
{
    auto lines = lines_of(contents);
    if (!std::ranges::all_of(lines, is_script_line))
        return std::nullopt;
    return lines;
}

bool add_to_scriptfile(const std::string& path, std::string_view line)
{
    return append_to_file(path, std::string(line) + "\n");
}

bool is_script_file(const std::string& path)
{
    std::error_code ignored;
    return to_lower(path).ends_with(".scr") && std::filesystem::is_regular_file(path, ignored);
}

} // namespace tracova
