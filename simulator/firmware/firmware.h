#pragma once

#include "simulator/firmware/xmodem.h"

#include <array>
#include <deque>
#include <string>

namespace tracova::sim {

constexpr std::size_t kSelfTestBoards = 7;

/// The real-time clock and its alarm.
struct RealTimeClock {
    std::chrono::seconds offset{}; ///< From the time of day at power-on to the time that was set.
    int weekday_shift = 0;         ///< The weekday is set apart from the date, and may disagree with it.
    std::array<std::uint8_t, 5> alarm{}; ///< Seconds, minutes, hours, weekday, day.
    std::optional<Time> alarm_at;
};

struct SelfTest {
    struct Step {
        std::size_t board = 0;
        Packet report;
    };

    std::deque<Step> steps; ///< What is still to be told.
    std::array<std::uint8_t, kSelfTestBoards> results{};
    std::optional<Time> next_at; ///< Not set while a failure waits for its answer.
    bool running = false;
};

/// Who listens on the serial port.
enum class Listener {
    Packets,
    Nobody, ///< The board is booting: what arrives is lost.
    StartUp,
    ConfirmClear,
    BootProm,
    Monitor,
    ConfirmErase,
    ExerciserConsole,
    ConfirmExit,
    ExerciserMonitor,
};

/// The flash memories, as far as they have been written since power-on.
struct Flash {
    bool analyzer_erased = false; ///< Only the boot PROM can run.
    Bytes analyzer;
    Bytes exerciser;
    Bytes exerciser_monitor;
};

/// Everything of the tracer that has nothing to do with a bus.
struct Firmware {
    std::uint8_t mode = 1;
    Bytes port_settings; ///< As last sent: running speed, host speed, length, parity, stop bits.
    std::uint8_t display_mode = 0;
    std::string display_text;
    int resets = 0;
    int memory_clears = 0;
    int system_resets = 0;
    RealTimeClock clock;
    SelfTest self_test;
    std::string terminal_line;

    Listener listener = Listener::Packets;
    std::optional<Time> booted_at; ///< While the board boots, when it stands at its start-up prompt.
    std::string monitor_line;
    std::optional<Time> erased_at; ///< While the flash is being erased, when that ends.
    std::optional<XmodemReceiver> download;
    Bytes Flash::*download_into = nullptr;
    Flash flash;
};

} // namespace tracova::sim
