/*
 * Lets the user pick a file and opens it as an exerciser, setup or trace document. open_fnc asks
 * for the path and passes it to open_document, whose message it shows in a box. Each loader
 * reports through a Msg, and Msg::None ends the search, so the order of the attempts decides what
 * a file that several loaders accept becomes.
 */
#include "app/file/file_menu.h"
#include "display/list/list_window.h"
#include "display/trace_view.h"
#include "display/wave/wave_window.h"
#include "exerciser/pci/file_commands.h"
#include "platform/system/files.h"
#include "platform/system/text.h"
#include "records/tracer_config.h"
#include "setup/window/setup_window.h"
#include "shell/dialogs/file_request.h"
#include "shell/messages.h"

namespace tracova {
namespace {

std::vector<FileDialog::Filter> open_filters()
{
    std::vector<FileDialog::Filter> filters{{"Setup/Trace (*.stp;*.trc)", "*.stp;*.trc"},
                                            {"Setup Files (*.stp)", "*.stp"},
                                            {"Trace Files (*.trc)", "*.trc"}};
    if (is_pci_board()) {
        filters.front() = {"(*.stp;*.trc;*.drp)", "*.stp;*.trc;*.drp"};
        filters.push_back({"Exerciser Files (*.drp)", "*.drp"});
    }
    return filters;
}

/// Tries each loader in turn. The contents decide; the extension only chooses whose complaint is shown.
Msg open_document(const std::string& path)
{
    // Without a PCI board the exerciser loader is not run; NotTraceFile then counts as a failure,
    // so that the setup loader gets its turn.
    const Msg exerciser_result = is_pci_board() ? load_exerciser_file(path) : Msg::NotTraceFile;
    if (exerciser_result == Msg::None)
        return Msg::None;
    const Msg setup_result = setupdlog_create(path, 0, ModelId::Dummy, false);
    if (setup_result == Msg::None)
        return Msg::None;

    // The hub belongs to this function until a window takes it over by move; when load_trace_info
    // fails, it is destroyed on return.
    std::unique_ptr<WindowHub> hub = windowhub_create();
    hub->trace->name = path;
    const Msg trace_result = load_trace_info(*hub);
    if (trace_result == Msg::None)
        return hub->kind == WindowKind::Waveform ? wavedlog_create(std::move(hub))
                                                 : listdlog_create(std::move(hub));

    const std::string extension = to_lower(file_extension(path));
    // Without a PCI board a .drp file falls through to the trace loader's message.
    if (extension == ".drp" && is_pci_board())
        return exerciser_result;
    return extension == ".stp" || extension == ".tsp" ? setup_result : trace_result;
}

} // namespace

void open_fnc(const MenuCall&)
{
    FileRequest request{FileMode::Open, "Open a File", open_filters()};
    if (fileopendlog_create(request))
        show_failure(open_document(full_path(request.file_name)), MessageKind::Box);
}

} // namespace tracova
