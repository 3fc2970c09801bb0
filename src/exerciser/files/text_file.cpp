#include "exerciser/files/text_file.h"

#include "platform/system/files.h"
#include "platform/system/text.h"

namespace tracova {

std::vector<std::string> lines_of(std::string_view contents)
{
    constexpr char kEndOfFileMark = 0x1A;
    auto pieces = split(contents.substr(0, contents.find(kEndOfFileMark)), '\n');
    if (!pieces.empty() && pieces.back().empty())
        pieces.pop_back();

    std::vector<std::string> lines;
    for (std::string_view line : pieces) {
        while (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

bool append_to_file(const std::string& path, std::string_view text)
{
    const File file = open_file(path, "ab");
    return file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
           std::fflush(file.get()) == 0;
}

} // namespace tracova
