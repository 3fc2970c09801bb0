/*
 * Puts a Setup window in front, makes the VME model the current one and asks for statistics, which
 * must end in a message and no graph.
 */
#include "monitors/statistics/session.h"
#include "records/model_catalogue.h"
#include "records/trace_info.h"
#include "shell/documents.h"
#include "shell/frame/status_bar.h"
#include "shell/messages.h"
#include "support/running_toolkit.h"

#include <gtest/gtest.h>

namespace tracova {
namespace {

TEST(Session, ATargetWithoutItsSetupWindowOpensNoGraph)
{
    constexpr DialogId kAnyWindow{2002};
    const RunningToolkit toolkit;
    statusbar_create();
    auto hub = windowhub_create();
    hub->kind = WindowKind::Setup;
    hub->trace->model = std::make_shared<ModelRecord>(ModelRecord{.id = ModelId::Vme});
    hub->trace->setup.emplace();
    WND_Select(create_document(kAnyWindow, std::move(hub)));

    // The catalogue is shared by the whole program, so the flag goes back as soon as the command
    // has run.
    model_info(ModelId::Vme).current = true;
    statistics_fnc({});
    model_info(ModelId::Vme).current = false;
    EXPECT_EQ(find_status_field(kMainStatusLine, kMessageField)->text, message_text(Msg::NoSetup));
    EXPECT_EQ(find_window(WindowKind::Statistics), nullptr);
}

} // namespace
} // namespace tracova
