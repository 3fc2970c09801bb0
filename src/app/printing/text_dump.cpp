/*
 * Writes the title line and the rows of a state list to a file, through a replacement that takes
 * effect only on commit.
 */
#include "app/printing/text_dump.h"

#include "app/printing/list_table.h"
#include "platform/system/files.h"

namespace tracova {
namespace {

constexpr int kSamplesPerLoad = 100;

Msg write_list_text(FileReplacement& file, WindowHub& hub, SampleRange range)
{
    const auto write_line = [&](const std::string& line) {
        return file.write(line + "\r\n") ? Msg::None : Msg::CannotOpenFile;
    };
    const Result<std::vector<TableColumn>> columns = table_columns(hub);
    if (!columns)
        return columns.error();
    if (const Msg result = write_line(title_line(*columns)); result != Msg::None)
        return result;
    return for_each_row(hub, *columns, range, kSamplesPerLoad, "Converting data ...",
                        [&](const TableRow& row) { return write_line(row_line(*columns, row)); });
}

} // namespace

Msg ascii_dump(const WindowHub& hub, const std::string& path, SampleRange range)
{
    // The rows are read from the trace while the file is written, so the trace itself cannot be
    // the target.
    if (is_same_file(path, hub.trace->name))
        return Msg::CannotOpenFile;
    const bool is_new = !file_exists(path);
    FileReplacement file(path);
    if (!file.ok())
        return Msg::CannotOpenFile;

    const Msg result = write_list_text(file, *copy_for_output(hub), range);
    // A cancelled dump to a new path is committed as well, but the caller still gets
    // UserCancelled.
    const bool keep = result == Msg::None || (result == Msg::UserCancelled && is_new);
    return keep && !file.commit() ? Msg::CannotOpenFile : result;
}

} // namespace tracova
