/*
 * Brings the program's picture of the tracer up to date by running a fixed table of queries, one
 * after the other. load_tracer_status walks the table, reports progress through link_events and
 * stops at the first step that fails. The answers go into the model catalogue, the status info and
 * tracer_config, where later steps find them, so the order of the table matters.
 * ask_current_target and read_stored_setups can also be used on their own.
 */
#include "link/status_load.h"

#include "link/comm.h"
#include "link/commands.h"
#include "link/link_events.h"
#include "link/replies.h"
#include "link/requests.h"
#include "link/tracer_status.h"
#include "link/wire/comm_status.h"
#include "platform/system/comm_pump.h"
#include "records/model_catalogue.h"
#include "records/tracer_config.h"

namespace tracova {
namespace {

constexpr int kSettleTicks = 30;
constexpr int kModePolls = 30;
constexpr std::uint8_t kHostMode = 1;
constexpr std::uint32_t kInterfaceLevel = 68;
constexpr std::size_t kMaxStoredName = 27;

std::uint8_t first_byte(ByteReader& in)
{
    return in.u8();
}

// A mode byte of 0 is reported as NoTracer, which sends enter_host_mode on to its mode change.
Msg ask_tracer_mode()
{
    if (const Msg error = send_request(TracerCommand::AskMode, TracerCommand::Mode); error != Msg::None)
        return error;
    const auto reply = wait_for_answer_count(TracerCommand::Mode, kModePolls);
    if (!reply)
        return reply.error();
    return ByteReader((*reply)->data).u8() == 0 ? Msg::NoTracer : Msg::None;
}

/// Takes the tracer out of its terminal mode. It is asked twice, also when the first try succeeds.
Msg enter_host_mode()
{
    // In a usual change of mode the first round gets NoTracer, sends kHostMode and takes a reply
    // other than 0 as success; the second round then asks again to confirm it. When the tracer is
    // off line but can be reached after the search, the next round tries again, and a second such
    // answer is returned as it is.
    Msg result = Msg::None;
    for (int attempt = 0; attempt < 2; ++attempt) {
        result = ask_tracer_mode();
        if (result == Msg::TracerOffLine) {
            // A closed link was closed on purpose, and one at fault is the pump's to mend.
            if (link_usable())
                look_for_tracer();
            if (!tracer_reachable())
                return result;
        } else if (result != Msg::None) {
            const auto taken =
                query_value(TracerCommand::Mode, TracerCommand::ModeSet, first_byte, Bytes{kHostMode});
            if (!taken)
                return taken.error();
            result = *taken == 0 ? Msg::TracerOffLine : Msg::None;
        }
    }
    return result;
}

Msg ask_interface_level()
{
    const auto level = query_value(TracerCommand::AskInterfaceLevel, TracerCommand::InterfaceLevel,
                                   [](ByteReader& in) { return in.be<std::uint32_t>(); });
    // A level that came but differs is an error of its own. Otherwise error() serves both cases:
    // the failure of the query, or Msg::None when the level is right.
    return level && *level != kInterfaceLevel ? Msg::WrongInterfaceLevel : level.error();
}

Msg ask_models_present()
{
    const auto reply = query(TracerCommand::AskModelsPresent, TracerCommand::ModelsPresent);
    if (!reply)
        return reply.error();
    for (ByteReader in(*reply); in.remaining() >= 2;) {
        const auto id = to_model_id(in.u8());
        // Read before the id is tested, because the bytes come in pairs: skipping it for an
        // unknown model would make the next id out of this flag.
        const bool configured = in.u8() != 0;
        if (id) {
            model_info(*id).present = true;
            model_info(*id).configured = configured;
        }
    }
    link_events().models_known();
    return Msg::None;
}

Msg ask_stored_setups()
{
    return query_stream(TracerCommand::AskStoredSetups, TracerCommand::StoredSetups, {}, read_stored_setups);
}

/// Statistics that the tracer ran on while the program knew nothing of them, over an outage or from before
/// the program started, are taken as a run of the program's own: it may halt them, and starts nothing else.
Msg ask_tracer_activity()
{
    if (const Msg error = ask_tracer_state(); error != Msg::None)
        return error;
    // Needs the state that ask_tracer_state has just asked for, so it must not run after a
    // failure.
    for (const BusKind kind : kAllBusKinds) {
        if (get_status_info()[bus_index(kind)] == SamplingState::StatisticsMode)
            set_runflag(kind);
    }
    return Msg::None;
}

Msg ask_tracer_config()
{
    const auto parse = [](ByteReader& in, TracerConfig& config) {
        config.main_product = MainProduct{in.u8()};
        in.read_be(config.option_flags);
        in.read_be(config.option_value);
        in.read_be(config.tracer_id);
    };
    TracerConfig& config = tracer_config();
    const Msg result = query_into(config, TracerCommand::AskConfig, TracerCommand::Config, parse);
    if (result == Msg::None)
        set_piggy(config.option_flags, config.option_value);
    return result;
}

// The listener's result becomes that of the step, so it can end the load here. It runs after
// ask_tracer_config, which brings the option values.
Msg show_option_boards()
{
    return link_events().option_boards_known();
}

Msg exchange_board_data()
{
    const auto eco = get_eco();
    if (!eco)
        return eco.error();
    tracer_config().pcb_revision = eco->pcb_revision;
    tracer_config().eco_level = eco->eco_level;
    link_events().board_revision_known(eco->pcb_revision, eco->eco_level);
    // The last act of the last step, so that the queries before it are done by the time the port
    // settings change.
    set_comm_settings();
    return Msg::None;
}

// percent_done is the progress to show once the step has succeeded. Steps with needs_a_model are
// passed over while the catalogue has no model present.
struct LoadStep {
    Msg (*run)();
    int percent_done;
    bool needs_a_model = false;
};

constexpr std::array<LoadStep, 9> kSteps{{
    {enter_host_mode, 10},
    {ask_interface_level, 20},
    {ask_models_present, 30},
    {ask_current_target, 40, true},
    {ask_stored_setups, 50, true},
    {ask_tracer_activity, 60, true},
    {ask_tracer_config, 80},
    {show_option_boards, 90},
    {exchange_board_data, 100},
}};

} // namespace

Msg load_tracer_status()
{
    EventDelay(kSettleTicks);
    link_events().status_load_progress(0);
    for (const LoadStep& step : kSteps) {
        // Tested anew for each step, as ask_models_present fills in the marks during this same
        // loop. With no model present the progress goes from 30 straight to 80.
        if (step.needs_a_model && std::ranges::none_of(get_all_models_info(), &ModelInfo::present))
            continue;
        const Msg result = step.run();
        // A failure reports 100 too, so the progress display reaches its end before the error is
        // returned.
        link_events().status_load_progress(result == Msg::None ? step.percent_done : 100);
        if (result != Msg::None)
            return result;
    }
    return Msg::None;
}

Msg ask_current_target()
{
    const auto number =
        query_value(TracerCommand::AskCurrentTarget, TracerCommand::CurrentTarget, first_byte);
    // After a failed query or an unknown number id is empty and equals no entry's id, so the loop
    // leaves no model marked as current. The unknown number gives SlotOutOfRange.
    const auto id = number ? to_model_id(*number) : std::nullopt;
    for (ModelInfo& entry : get_all_models_info())
        entry.current = entry.id == id;
    return number && !id ? Msg::SlotOutOfRange : number.error();
}

// Each model has a block of id, name count and a zero byte, followed by its names. Blocks already
// read stay in the catalogue when a later one fails.
Msg read_stored_setups(StreamReader& in)
{
    while (!in.ended() && in.error() == Msg::None) {
        const auto id = to_model_id(in.u8());
        const std::size_t count = in.u8();
        if (!id)
            return Msg::BadModel;
        if (count > kMaxStoredSetups)
            return Msg::SlotOutOfRange;
        if (in.u8() != 0)
            return Msg::BadDelimiter;
        std::vector<std::string> names;
        // The delimiter is taken before the count is tested, so the one behind the last name is
        // used up as well: with a count of 2 the loop takes up to three delimiters and two names.
        // Swapping the tests would leave it in front of the next id.
        while (in.check_dlm() && names.size() < count)
            names.push_back(in.c_string().substr(0, kMaxStoredName));
        if (in.error() == Msg::None)
            model_info(*id).setup_names = std::move(names);
    }
    return in.error();
}

} // namespace tracova
