#include "shell/dialogs/file_request.h"

#include "platform/system/files.h"
#include "platform/system/text.h"
#include "shell/dialogs/boxes.h"

namespace tracova {
namespace {

bool may_write(const std::string& path)
{
    return !file_exists(path) ||
           dlog_duobutton("Replace File", display_text(path) + " already exists.\nDo you want to replace it?",
                          "\001Yes", "\001No", BoxIcon::Warning) == Answer::First;
}

} // namespace

bool fileopendlog_create(FileRequest& request)
{
    static int last_filter = 0;

    FileDialog dialog{.saving = request.mode == FileMode::SaveAs,
                      .title = request.title,
                      .filters = request.filters,
                      .filter = last_filter < std::ssize(request.filters) ? last_filter : 0,
                      .path = request.file_name,
                      .default_extension = request.default_extension};
    do {
        if (!WX_ChooseFile(dialog)) {
            request.file_name.clear();
            return false;
        }
    } while (dialog.saving && !may_write(dialog.path));
    last_filter = dialog.filter;
    request.chosen_filter = dialog.filter + 1;
    request.file_name = dialog.path;
    const auto mark = dialog.path.find_last_of("./");
    request.extension_offset =
        mark != std::string::npos && dialog.path[mark] == '.' ? mark + 1 : dialog.path.size();
    return true;
}

} // namespace tracova
