/*
 * Draws one row from a table of faults and applies it to the simulated tracer, and later clears
 * whatever was set. Rows with a function change the Tracer that `SimulatedTracer::with` hands
 * them; the row without one takes the device away instead. A fault may last until `end_mischief`,
 * which needs no record of the one chosen, as it resets them all.
 */
#include "rig/link_mischief.h"

#include <filesystem>

namespace tracova {
namespace {

using namespace std::chrono_literals;
using sim::Tracer;

struct Mischief {
    std::string_view name;
    /// Null for the device that vanishes, which is not the tracer's doing.
    void (*start)(Tracer& tracer, Dice& dice);
};

std::uint8_t any_byte(Dice& dice, int highest)
{
    return static_cast<std::uint8_t>(dice.between(0, highest));
}

void refuse_a_request(Tracer& tracer, Dice& dice)
{
    // The count lives in the closure, and pings do not touch it. With 2 drawn, two other requests
    // pass and the third is answered with an error; the count is then below zero, so those after
    // it pass again.
    tracer.faults.intercept = [left = dice.between(0, 5)](Tracer& self, const sim::Packet& request) mutable {
        const bool refused = request.type != sim::type::kPing && left-- == 0;
        if (refused)
            sim::send(self, {sim::type::kError, {16}});
        return refused;
    };
}

void add_noise(Tracer& tracer, Dice& dice)
{
    // The shift makes the second argument 10, 20, 40 and so on up to 2560, each equally likely.
    tracer.faults.line = sim::noisy_line(dice.between(1, 1'000'000), 10U << dice.between(0, 8));
}

void slow_down(Tracer& tracer, Dice&)
{
    tracer.faults.search_time = 300ms;
    tracer.faults.upload_pause = 2ms;
}

// clang-format off
constexpr Mischief kMischiefs[] = {
    {"the device vanishes", nullptr},
    {"silence", [](Tracer& tracer, Dice&) { tracer.faults.silent = true; }},
    {"silence in a while", [](Tracer& tracer, Dice& dice) { tracer.faults.silent_after = dice.between(1, 2000); }},
    {"lost, flipped and doubled bytes", add_noise},
    {"a run of NAKs", [](Tracer& tracer, Dice& dice) { tracer.link.faults.naks = dice.between(1, 60); }},
    {"a run of BUSYs", [](Tracer& tracer, Dice& dice) { tracer.link.faults.busies = dice.between(1, 60); }},
    {"a run of bad CRCs", [](Tracer& tracer, Dice& dice) { tracer.link.faults.bad_crcs = dice.between(1, 60); }},
    {"an error report", [](Tracer& tracer, Dice& dice) { send(tracer, {sim::type::kError, {any_byte(dice, 60)}}); }},
    {"a refused request", refuse_a_request},
    {"an alarm", [](Tracer& tracer, Dice&) { send(tracer, {sim::type::kAlarm}); }},
    {"lost tuning", [](Tracer& tracer, Dice&) { send(tracer, {sim::type::kTuningLost}); }},
    {"a temperature report",
     [](Tracer& tracer, Dice& dice) { send(tracer, {sim::type::kBoardTemperature, {any_byte(dice, 1)}}); }},
    {"the reset button", [](Tracer& tracer, Dice&) { press_reset(tracer); }},
    // A restart that the watchdog cannot see.
    {"the reset button, booting at once", [](Tracer& tracer, Dice&) { press_reset_without_boot(tracer); }},
    {"slow uploads", slow_down},
    {"a quiet bus", [](Tracer& tracer, Dice&) { tracer.script = {{}, sim::AfterScript::Quiet}; }},
};
// clang-format on

} // namespace

std::string_view start_mischief(SimulatedTracer& tracer, Dice& dice)
{
    const Mischief& mischief = dice.one_of(kMischiefs);
    if (mischief.start)
        tracer.with([&](Tracer& served) { mischief.start(served, dice); });
    else
        tracer.vanish();
    return mischief.name;
}

void end_mischief(SimulatedTracer& tracer)
{
    tracer.with([](Tracer& served) {
        served.faults = {};
        served.link.faults = {};
        served.script = {};
    });
    // The path is missing after `vanish`, whether a fault or `exchange_board` called it. A device
    // that is still there is left alone.
    if (!std::filesystem::exists(tracer.device()))
        tracer.reappear();
    // Or a long run would keep every packet.
    tracer.forget_received();
}

void exchange_board(SimulatedTracer& tracer, const sim::Board& board)
{
    tracer.vanish();
    // The new tracer keeps the options of the old one; they are read before the assignment
    // replaces them.
    tracer.with([&](Tracer& served) { served = std::move(**sim::make_tracer(board, served.options)); });
}

} // namespace tracova
