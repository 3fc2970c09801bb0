#pragma once

#include "platform/system/clock.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tracova {

/// The communication settings file. Its section [PORTS] names the devices of "COM1" to "COM4".
inline constexpr std::string_view kCommSettingsFile = "tqvacomm.ini";
inline constexpr int kComPorts = 4;

/// The worst that the receiving hardware has reported.
enum class LineError { None, Other, OverrunOrFraming };

/// An open device with eight data bits, no parity and one stop bit. Tests bring their own.
/// One that has vanished stays silent and swallows what is sent.
class SerialLine {
public:
    virtual ~SerialLine() = default;

    /// The bytes that have arrived; when there are none, the first to arrive within `patience`.
    virtual std::vector<std::uint8_t> receive(Milliseconds patience) = 0;
    virtual void send(std::span<const std::uint8_t> bytes) = 0;
    virtual bool set_speed(int /*baud*/) { return true; }
    virtual void discard_output() {}
    virtual LineError take_error() { return LineError::None; }
};

/// A line with its queue of received bytes.
class SerialPort {
public:
    explicit SerialPort(std::unique_ptr<SerialLine> line) : line_(std::move(line)) {}

    SerialLine& line() { return *line_; }

    /// Queues what has arrived, waiting at most `patience` for the first byte.
    void poll(Milliseconds patience = {});

    /// Tells, once, that bytes were queued and some still wait.
    bool take_news();

    std::size_t waiting() const { return input_.size(); }

    /// Takes the oldest queued byte, of which there must be one.
    std::uint8_t read();
    /// A queued byte, the oldest unless told, left queued; there must be that many.
    std::uint8_t peek(std::size_t at = 0) const { return input_[at]; }

    /// Drops everything that has arrived.
    void flush_input();

private:
    std::unique_ptr<SerialLine> line_;
    std::deque<std::uint8_t> input_;
    bool news_ = false;
};

/// The outcome of opening a port: the line, or why there is none.
struct OpenedLine {
    std::unique_ptr<SerialLine> line;
    bool in_use = false; ///< Another program, or this one, holds the port.
};

/// Opens port 1 to 4 for this program alone. A failure is explained on standard error.
OpenedLine open_com_port(int number, int baud);

/// True when the port could be opened.
bool check_com_port(int number);

/// The device of a port: its entry in the settings, else the next one that the system lists.
std::optional<std::string> com_port_device(int number);

/// Has the ports opened by another procedure; an empty one brings the real devices back.
void set_port_opener(std::function<OpenedLine(int number)> opener);

} // namespace tracova
