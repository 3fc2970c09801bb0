#include "platform/system/serial_port.h"

#include "platform/system/profile.h"

#include <QFile>
#include <QSerialPort>
#include <QSerialPortInfo>

#include <algorithm>
#include <cerrno>
#include <fmt/core.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tracova {
namespace {

constexpr qint64 kOutputQueue = 1024;
constexpr int kOutputPatienceMs = 300;

std::function<OpenedLine(int)> port_opener;

class DeviceLine final : public SerialLine {
public:
    explicit DeviceLine(std::string device) : device_(std::move(device))
    {
        port_.setPortName(QFile::decodeName(device_.c_str()));
    }

    bool open()
    {
        if (!port_.open(QIODevice::ReadWrite))
            return false;
        QObject::connect(&port_, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError error) {
            if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError &&
                error != QSerialPort::WriteError)
                return;
            if (hung_up())
                loss_ = cause_of_loss();
            else
                port_.clearError();
        });
        take_error();
        return true;
    }

    /// Qt reports a held port and a forbidden one alike.
    bool held_by_another() const
    {
        return port_.error() == QSerialPort::PermissionError && access(device_.c_str(), R_OK | W_OK) == 0;
    }

    std::string failure() const { return fmt::format("{}: {}", device_, port_.errorString().toStdString()); }

    std::vector<std::uint8_t> receive(Milliseconds patience) override
    {
        if (!alive()) {
            clock_sleep(patience);
            return {};
        }
        // Asking the system first spares an idle line Qt's report of a time-out on every pass.
        pollfd device{static_cast<int>(port_.handle()), POLLIN, 0};
        const int limit = port_.bytesAvailable() > 0 ? 0 : static_cast<int>(patience.count());
        if (limit > 0 || port_.bytesToWrite() > 0 || ::poll(&device, 1, 0) > 0)
            port_.waitForReadyRead(limit);
        const QByteArray bytes = port_.readAll();
        return {bytes.begin(), bytes.end()};
    }

    void send(std::span<const std::uint8_t> bytes) override
    {
        // A peer that has stopped reading must not hang us; the protocol repeats what is dropped.
        if (!alive() ||
            (port_.bytesToWrite() > kOutputQueue && !port_.waitForBytesWritten(kOutputPatienceMs)))
            return;
        port_.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
        port_.flush();
    }

    bool set_speed(int baud) override { return alive() && port_.setBaudRate(baud); }

    void discard_output() override
    {
        if (alive())
            port_.clear(QSerialPort::Output);
    }

    LineError take_error() override
    {
        serial_icounter_struct counts{};
        if (!counts_errors_ || !alive())
            return LineError::None;
        if (ioctl(static_cast<int>(port_.handle()), TIOCGICOUNT, &counts) != 0) {
            // A pseudo-terminal has no line errors; asking again would only leave a stale errno.
            counts_errors_ = errno != ENOTTY;
            return LineError::None;
        }
        const serial_icounter_struct before = std::exchange(counts_, counts);
        if (counts.overrun != before.overrun || counts.buf_overrun != before.buf_overrun ||
            counts.frame != before.frame)
            return LineError::OverrunOrFraming;
        return counts.parity != before.parity || counts.brk != before.brk ? LineError::Other
                                                                          : LineError::None;
    }

private:
    /// A hang-up reads as nothing, for which Qt reports whatever errno last held.
    std::string cause_of_loss() const
    {
        if (access(device_.c_str(), F_OK) != 0)
            return "the device is gone";
        return port_.errorString().toStdString();
    }

    /// Qt also reports a read that found nothing, as when the bytes that woke it were taken by a wait of
    /// ours meanwhile; the line is lost only if it has gone or hung up.
    bool hung_up() const
    {
        pollfd device{static_cast<int>(port_.handle()), POLLIN, 0};
        return access(device_.c_str(), F_OK) != 0 || ::poll(&device, 1, 0) < 0 ||
               (device.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    }

    /// Closes a device that has vanished, as Qt would otherwise spin on it.
    bool alive()
    {
        if (loss_ && port_.isOpen()) {
            fmt::print(stderr, "tracova: lost {}: {}\n", device_, *loss_);
            port_.close();
        }
        return port_.isOpen();
    }

    std::string device_;
    std::optional<std::string> loss_;
    serial_icounter_struct counts_{};
    bool counts_errors_ = true;
    QSerialPort port_;
};

/// Opens a port; `failure` receives the reason when that fails.
OpenedLine open_line(int number, std::string& failure)
{
    if (port_opener)
        return port_opener(number);
    const auto device = com_port_device(number);
    if (!device) {
        failure = fmt::format("COM{}: no device; name one under [PORTS] in {}", number, kCommSettingsFile);
        return {};
    }
    auto line = std::make_unique<DeviceLine>(*device);
    if (line->open())
        return {std::move(line)};
    failure = line->failure();
    return {.in_use = line->held_by_another()};
}

} // namespace

void SerialPort::poll(Milliseconds patience)
{
    const auto bytes = line_->receive(patience);
    input_.insert(input_.end(), bytes.begin(), bytes.end());
    news_ = news_ || !bytes.empty();
}

bool SerialPort::take_news()
{
    return std::exchange(news_, false) && !input_.empty();
}

std::uint8_t SerialPort::read()
{
    const std::uint8_t byte = input_.front();
    input_.pop_front();
    return byte;
}

void SerialPort::flush_input()
{
    poll();
    input_.clear();
}

OpenedLine open_com_port(int number, int baud)
{
    std::string failure;
    OpenedLine opened = open_line(number, failure);
    if (opened.line && !opened.line->set_speed(baud)) {
        failure = fmt::format("COM{}: cannot run at {} baud", number, baud);
        opened = {};
    }
    if (!failure.empty())
        fmt::print(stderr, "tracova: cannot open {}\n", failure);
    return opened;
}

bool check_com_port(int number)
{
    std::string failure;
    return open_line(number, failure).line != nullptr;
}

std::optional<std::string> com_port_device(int number)
{
    const Profile settings(kCommSettingsFile);
    const auto entry = [&](int port) { return settings.get("PORTS", fmt::format("COM{}", port)); };
    if (std::string named = entry(number); !named.empty())
        return named;

    std::vector<std::string> unnamed;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        unnamed.push_back(QFile::encodeName(info.systemLocation()).toStdString());
    std::size_t taken = 0;
    for (int port = 1; port <= kComPorts; ++port) {
        const std::string named = entry(port);
        std::erase(unnamed, named);
        if (named.empty() && port < number)
            ++taken;
    }
    return taken < unnamed.size() ? std::optional(unnamed[taken]) : std::nullopt;
}

void set_port_opener(std::function<OpenedLine(int)> opener)
{
    port_opener = std::move(opener);
}

} // namespace tracova
