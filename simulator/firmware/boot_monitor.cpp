/*
 * Plays the serial dialogue of a tracer that is not carrying packets: start-up prompt, boot PROM,
 * monitors, flash erasing and XMODEM downloads. `Firmware::listener` says which prompt is active.
 * Arriving bytes go to a running download, a single-key answer, a command line or the opening of a
 * packet, tried in that order. Work that depends on time is found by `boot_monitor_due` and done
 * by `continue_boot_monitor`, and the two must test their conditions in the same order.
 */
#include "simulator/firmware/boot_monitor.h"

#include "simulator/requests.h"

#include <utility>

#include <fmt/core.h>

namespace tracova::sim {

namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t kEnterBootProm = '@';
constexpr std::uint8_t kFirstPacketType = 0x10;
// A line that has reached this length is dropped whole, and the next byte starts a new one.
constexpr std::size_t kLongestLine = 80;
/// A carriage return that is a terminal key has its complement right behind it.
constexpr Time kLoneReturnPause = 200ms;

// Appends plain bytes behind the output that is already waiting, without packet framing.
void print(Tracer& tracer, std::string_view text)
{
    tracer.link.output.insert(tracer.link.output.end(), text.begin(), text.end());
}

// Packets and Nobody have no prompt, so entering either prints nothing of its own.
std::string_view prompt_of(Listener listener)
{
    switch (listener) {
    case Listener::StartUp: return "\n\rTYPE RETURN TO CONTINUE: ";
    case Listener::ConfirmClear: return "\n\rErase all setups (Y/N)? ";
    case Listener::BootProm: return "\n\rPROM>";
    case Listener::Monitor: return "\n\rQMON> ";
    case Listener::ConfirmErase: return "\n\rType return to erase the flash: ";
    case Listener::ExerciserConsole: return "\n\rPCI: ";
    case Listener::ConfirmExit: return "\n\rLeave the exerciser (y/n) ";
    case Listener::ExerciserMonitor: return "\n\r#";
    case Listener::Packets:
    case Listener::Nobody: break;
    }
    return {};
}

// Switches the listener, forgets a half-typed line, and prints `text` ahead of the new prompt.
// Entering the present listener again simply repeats its prompt.
void enter(Tracer& tracer, Listener listener, std::string_view text = {})
{
    tracer.firmware.listener = listener;
    tracer.firmware.monitor_line.clear();
    print(tracer, text);
    print(tracer, prompt_of(listener));
}

void enter_boot_prom(Tracer& tracer)
{
    const Board& board = tracer.board;
    // Relies on the order of the Product values: everything from PciBoard on gets the PCI board's
    // banner.
    const bool pci_board = board.product >= Product::PciBoard;
    const std::string_view mark = pci_board                                ? "/KRN(X)-752"
                                  : board.product == Product::PciMezzanine ? "/PMC"
                                  : is_pci(board)                          ? "/PCI"
                                                                           : "";
    std::string banner = fmt::format("\n\rBootProm Version {:<4}{:<12}\n\rFLASH device type  : {:<20}",
                                     board.boot_version, mark, board.flash_type);
    if (pci_board)
        banner += fmt::format("\n\rHW detected        : {:<10}",
                              board.option_flags & option::kPciExerciser ? "KRN-752X" : "KRN-752");
    enter(tracer, Listener::BootProm, banner);
}

/// Forgets the packet in progress, but not what a test has set or what is already on its way.
void reset_link(LinkEnd& link)
{
    // Output and faults are carried over; every other member goes back to its default.
    link = {.output = std::move(link.output), .faults = link.faults};
}

// Leaves the monitor for packet traffic. The caller has seen the same header byte twice: the first
// is entered as already heard, the second goes through `hear_byte`, as if the link had been
// listening all along. The link must be reset before `heard` is set, or the first header would be
// lost.
void resume_packets(Tracer& tracer, std::uint8_t header)
{
    if (tracer.firmware.listener != Listener::StartUp)
        restart(tracer);
    reset_link(tracer.link);
    enter(tracer, Listener::Packets);
    tracer.link.heard = {header};
    tracer.link.heard_at = tracer.now;
    if (const std::optional<Packet> packet = hear_byte(tracer.link, header, tracer.now))
        handle_request(tracer, *packet);
}

// `into` selects the flash memory that receives the image. Nothing is stored there until the
// transfer has ended.
void begin_download(Tracer& tracer, Bytes Flash::*into)
{
    // Only the PCI boards have a receiver new enough for CRCs.
    tracer.firmware.download = XmodemReceiver{.use_crc = is_pci(tracer.board)};
    tracer.firmware.download_into = into;
}

void end_download_when_over(Tracer& tracer)
{
    Firmware& firmware = tracer.firmware;
    if (firmware.download->outcome == XmodemReceiver::Outcome::Running)
        return;
    // The receiver is taken out first, so that the next byte goes to the prompt again and not to a
    // finished download.
    XmodemReceiver download = *std::exchange(firmware.download, std::nullopt);
    // A cancelled transfer leaves the flash contents as they were.
    if (download.outcome == XmodemReceiver::Outcome::Cancelled)
        return enter(tracer, firmware.listener, "\n\rTransfer aborted");
    firmware.flash.*firmware.download_into = std::move(download.image);
    // Only an analyzer image with content lifts the erased mark. After an exerciser download the
    // analyzer is still empty, so an erased board stays erased.
    firmware.flash.analyzer_erased = firmware.flash.analyzer_erased && firmware.flash.analyzer.empty();
    enter(tracer, firmware.listener);
}

void forget_setups(Tracer& tracer)
{
    ++tracer.firmware.memory_clears;
    clear_memory(tracer);
}

void monitor_command(Tracer& tracer, std::string_view word)
{
    // No prompt for "speed": it would be sent while the other end is changing its own.
    if (word == "speed")
        return;
    if (word == "fe")
        return enter(tracer, Listener::ConfirmErase);
    if (word == "up")
        return begin_download(tracer, &Flash::analyzer);
    // Without the exerciser option this word is unknown and is answered with a question mark.
    if (word == "trp" && (tracer.board.option_flags & option::kPciExerciser))
        return enter(tracer, Listener::ExerciserConsole);
    if (word == "mf")
        forget_setups(tracer);
    // A bare return, "mf" and "debug" get just the prompt; any other word that comes this far gets
    // a question mark first.
    enter(tracer, Listener::Monitor, word == "mf" || word == "debug" || word.empty() ? "" : "\n\r?");
}

// Unlike the main monitor, this one answers an unknown word with the prompt alone.
void exerciser_monitor_command(Tracer& tracer, std::string_view word)
{
    if (word == "docr")
        return begin_download(tracer, &Flash::exerciser);
    if (word == "mload")
        return begin_download(tracer, &Flash::exerciser_monitor);
    if (word == "quit")
        return enter(tracer, Listener::Monitor);
    if (word == "ef" && tracer.faults.exerciser_flash_locked)
        return enter(tracer, Listener::ExerciserMonitor, "Flash operation failed");
    if (word == "ef")
        tracer.firmware.flash.exerciser.clear();
    enter(tracer, Listener::ExerciserMonitor);
}

void execute(Tracer& tracer, const std::string& line)
{
    // Only the first word counts: "up 1" gives "up". Without a space `find` returns npos, and the
    // whole line is taken.
    const std::string word = line.substr(0, line.find(' '));
    Firmware& firmware = tracer.firmware;
    switch (firmware.listener) {
    case Listener::BootProm: return enter(tracer, word == "debug" ? Listener::Monitor : Listener::BootProm);
    case Listener::Monitor: return monitor_command(tracer, word);
    case Listener::ConfirmErase:
        // Only an empty answer erases; with any other word the monitor prompt returns and the
        // flash is kept.
        if (word.empty()) {
            firmware.flash.analyzer.clear();
            firmware.flash.analyzer_erased = true;
            // The prompt comes when the erasing is over.
            if (tracer.options.erase_time > Time{}) {
                // The listener is set directly because `enter` would print the prompt at once.
                // `continue_boot_monitor` prints it when `erased_at` is reached.
                firmware.listener = Listener::Monitor;
                firmware.erased_at = tracer.now + tracer.options.erase_time;
                return;
            }
        }
        return enter(tracer, Listener::Monitor);
    case Listener::ExerciserConsole:
        return enter(tracer, word == "exit" ? Listener::ConfirmExit : Listener::ExerciserConsole);
    case Listener::ConfirmExit:
        return word == "y" ? enter(tracer, Listener::ExerciserMonitor, "\n\rExit: 0")
                           : enter(tracer, Listener::ExerciserConsole);
    case Listener::ExerciserMonitor: return exerciser_monitor_command(tracer, word);
    // A return at the start-up prompt ends up here and shows that prompt again.
    default: return enter(tracer, firmware.listener);
    }
}

/// The start-up questions are answered by single keys. False for any other.
bool hear_start_up_key(Tracer& tracer, std::uint8_t key)
{
    const Listener listener = tracer.firmware.listener;
    if (listener == Listener::StartUp && key == kEnterBootProm) {
        enter_boot_prom(tracer);
    } else if (listener == Listener::StartUp && key == 'C') {
        enter(tracer, Listener::ConfirmClear);
    } else if (listener == Listener::ConfirmClear && key == 'Y') {
        forget_setups(tracer);
        print(tracer, "\n\rErased. TYPE RETURN TO CONTINUE. ");
        // Set without `enter`, since the text just printed already ends in a prompt of its own.
        tracer.firmware.listener = Listener::StartUp;
    } else if (listener == Listener::ConfirmClear) {
        // Anything but a capital Y counts as a refusal, so the confirmation takes every key and
        // none reaches the command line.
        enter(tracer, Listener::StartUp);
    } else {
        return false;
    }
    return true;
}

} // namespace

void start_up(Tracer& tracer)
{
    reset_link(tracer.link);
    // A download left over would swallow whatever is typed at the new prompt.
    tracer.firmware.download.reset();
    if (tracer.firmware.flash.analyzer_erased)
        enter_boot_prom(tracer);
    else
        enter(tracer, Listener::StartUp);
}

void boot(Tracer& tracer, Time booted_at)
{
    // The serial controller is reset too: what it had still to send is lost.
    tracer.link = {.faults = tracer.link.faults};
    // A download or an erase time that survived the boot would act again after start-up, the
    // latter by printing a monitor prompt.
    tracer.firmware.download.reset();
    tracer.firmware.erased_at.reset();
    tracer.firmware.listener = Listener::Nobody;
    tracer.firmware.booted_at = booted_at;
}

void hear_in_boot_monitor(Tracer& tracer, std::uint8_t byte)
{
    Firmware& firmware = tracer.firmware;
    if (firmware.listener == Listener::Nobody)
        return;
    // During a download every byte belongs to XMODEM, so a carriage return or '@' inside an image
    // has no meaning as a key.
    if (firmware.download) {
        if (const std::optional<std::uint8_t> answer = hear_byte(*firmware.download, byte, tracer.now))
            tracer.link.output.push_back(*answer);
        return end_download_when_over(tracer);
    }
    if (hear_start_up_key(tracer, byte))
        return;
    std::string& line = firmware.monitor_line;
    if (byte == '\r')
        return execute(tracer, std::exchange(line, {}));
    // A packet is recognised by its header arriving twice in a row. Outside the start-up prompt
    // only a ping counts, because typed words can contain doubled characters: the "ee" in "speed"
    // lies above 0x10 and would otherwise open a packet. With the analyzer erased no header is
    // accepted, as only the boot PROM can run.
    const bool opens_packet =
        byte == type::kPing || (firmware.listener == Listener::StartUp && byte >= kFirstPacketType);
    if (opens_packet && line.ends_with(static_cast<char>(byte)) && !firmware.flash.analyzer_erased)
        return resume_packets(tracer, byte);
    if (line.size() == kLongestLine)
        line.clear();
    line.push_back(static_cast<char>(byte));
}

void continue_boot_monitor(Tracer& tracer)
{
    const std::optional<Time> due = boot_monitor_due(tracer);
    if (!due || tracer.now < *due)
        return;
    // `exchange` clears the time as it tests it, so each of these events happens once.
    if (std::exchange(tracer.firmware.booted_at, std::nullopt))
        return start_up(tracer);
    if (std::exchange(tracer.firmware.erased_at, std::nullopt))
        return enter(tracer, Listener::Monitor);
    // With no boot, erase or download pending, the due time can only have come from a lone
    // carriage return.
    if (!tracer.firmware.download)
        return start_up(tracer);
    if (const std::optional<std::uint8_t> byte = invitation(*tracer.firmware.download, tracer.now))
        tracer.link.output.push_back(*byte);
    end_download_when_over(tracer);
}

// Booting goes before erasing, and erasing before a download. A lone return heard at 1000 ms is
// due at 1200 ms, unless another byte arrives first.
std::optional<Time> boot_monitor_due(const Tracer& tracer)
{
    if (tracer.firmware.booted_at)
        return tracer.firmware.booted_at;
    if (tracer.firmware.erased_at)
        return tracer.firmware.erased_at;
    if (tracer.firmware.download)
        return tracer.firmware.download->invite_at;
    const LinkEnd& link = tracer.link;
    // Within a packet's length or data, a carriage return is content and not a key.
    const bool inside_packet = link.state == LinkEnd::State::Length || link.state == LinkEnd::State::Data;
    if (link.heard == Bytes{'\r'} && !inside_packet)
        return link.heard_at + kLoneReturnPause;
    return std::nullopt;
}

} // namespace tracova::sim
