/*
 * Replaces the flash contents of a tracer, or has it clear its memory, by holding a text dialogue
 * with its boot monitor. Talk carries the dialogue and remembers the first failure, after which
 * the remaining steps run through without effect. update_firmware reads the banner for the board
 * type, flash type and exerciser, asks which parts to replace, switches both sides to the running
 * speed, and then erases and uploads part by part. The banner is consumed as it streams in, so the
 * functions that read it must be called in the order in which its lines arrive. Images are opened
 * before the erase command that makes room for them.
 */
#include "link/firmware/boot_monitor.h"

#include "link/firmware/raw_port.h"
#include "link/firmware/xmodem.h"
#include "platform/system/comm_pump.h"
#include "platform/system/files.h"
#include "platform/system/text.h"

#include <array>
#include <fmt/core.h>

namespace tracova {
namespace {

constexpr std::string_view kStartPrompt = "CONTINUE: ";
constexpr std::string_view kMonitorPrompt = "QMON> ";
constexpr std::string_view kExerciserPrompt = "PCI: ";
constexpr std::string_view kExerciserMonitorPrompt = "\n\r#";

// The index is CommSettings::running_baud, so its values have to stay within 0 to 3. Index 2, for
// example, sends "speed 19k2".
constexpr std::array<std::string_view, 4> kSpeedNames{"38k4", "38k4", "19k2", "9600"};
constexpr int kOldestBootProm = 2;
constexpr int kMonitorTries = 4;

// Pauses, in ticks.
constexpr int kLongPause = 60;
constexpr int kPause = 30;
constexpr int kShortPause = 5;

/// What differs between the boards. The banner names one by its mark.
struct BoardType {
    // Looked for within the 12 characters that follow the version in the banner. The longest mark
    // has 11, so a longer one may need a longer read in read_board_type.
    std::string_view mark;
    std::string_view image;
    int programming_volts;
    std::string_view jumper;
    std::string_view erasing_sign;
    int erase_seconds;
    std::string_view clear_command;
};

constexpr std::string_view kBoxSign = "THIS MESSAGE BOX IS DISPLAYED";
constexpr std::string_view kClearMemory = "mf 298000 2fffff ffffffff L";
// The order matters. read_board_type searches from the back, and the empty mark of the first entry
// fits any name, so that entry has to stay in front as the fallback. The two pointers below also
// rely on the positions.
constexpr std::array<BoardType, 4> kBoardTypes{{
    {"", "FLASH.BIN", 12, "J67", "'QMERASE' IS DISPLAYED IN THE LED", 60, kClearMemory},
    {"/PCI", "FLASHPCI.BIN", 12, "J9", kBoxSign, 60, kClearMemory},
    {"/PMC", "FLASHPCI.BIN", 5, "J9", kBoxSign, 180, kClearMemory},
    {"/KRN(X)-752", "FLASH752.BIN", 5, "J9", kBoxSign, 180, "mf 118000 1fffff ffffffff L"},
}};
constexpr const BoardType* kVmeBoard = &kBoardTypes.front();
// Points to the last entry, the one marked "/KRN(X)-752", and not to the one marked "/PCI". It is
// the one type that is asked about an exerciser.
constexpr const BoardType* kPciBoard = &kBoardTypes.back();

/// One side of a talk. After its first failure it neither sends nor waits, so that the steps of a
/// procedure can follow each other without tests and nothing is erased after a step that failed.
class Talk {
public:
    explicit Talk(SerialPort& port) : port_(port) {}

    const std::optional<UpdateFailure>& failure() const { return failure_; }
    bool ok() const { return !failure_; }
    SerialPort& port() { return port_; }

    void fail(UpdateFailure failure)
    {
        // Later failures are mostly consequences of the first, so the first is kept and shown.
        if (ok())
            failure_ = std::move(failure);
    }

    void fail(UpdateError error, std::string_view path = {}) { fail({update_error_text(error, path)}); }

    void write(std::string_view text)
    {
        if (ok())
            port_.line().send(bytes_of(text));
    }

    void send(std::string_view line) { write(std::string(line) + '\r'); }

    void pause(int ticks)
    {
        if (ok())
            sleep_presenting(ticks * kTick);
    }

    Heard listen(std::string_view first, std::string_view second, int seconds)
    {
        // Once the talk has failed this returns at once, so the long time limits of the later
        // steps are not waited out.
        return ok() ? wait_string(port_, first, second, seconds) : Heard::Nothing;
    }

    Heard expect(std::string_view first, std::string_view second, int seconds)
    {
        const Heard heard = listen(first, second, seconds);
        if (heard == Heard::Nothing)
            fail(UpdateError::TimeOut);
        return heard;
    }

    void expect(std::string_view text, int seconds) { expect(text, {}, seconds); }

    /// Sends a line until a prompt answers it.
    void insist(std::string_view line, std::string_view prompt, int tries)
    {
        constexpr int kSeconds = 3;
        // wait_string allows one second more than it is given, so four tries take about 16 seconds
        // before the talk fails.
        for (; tries > 0; --tries) {
            send(line);
            if (listen(prompt, {}, kSeconds) == Heard::First)
                return;
        }
        fail(UpdateError::TimeOut);
    }

    // The time limit applies to a single byte, not to the whole text. On a failure the text is
    // shorter than count, so callers that index into it must test ok() first.
    std::string read(std::size_t count)
    {
        std::string text;
        while (ok() && text.size() < count) {
            if (const auto byte = GetByte(port_, 1))
                text += static_cast<char>(*byte);
            else
                fail(UpdateError::TimeOut);
        }
        return text;
    }

    /// Reads up to a character, for as long as the tracer goes on talking.
    void skip_to(char last)
    {
        constexpr int kSeconds = 3;
        constexpr int kLongestText = 4096;
        // The limit on the length ends the loop when the tracer keeps sending without the
        // character ever coming, since the time limit alone would start afresh with each byte.
        for (int count = 0; ok(); ++count) {
            const auto byte = GetByte(port_, kSeconds);
            if (byte == last)
                return;
            if (!byte || count == kLongestText)
                fail(UpdateError::TimeOut);
        }
    }

private:
    SerialPort& port_;
    std::optional<UpdateFailure> failure_;
};

struct Image {
    std::string path;
    std::string contents;
};

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

UpdateFailure hardware_advice(std::string_view text)
{
    return {fmt::format("{}\nSelect continue to exit firmware upgrade.", text), true};
}

UpdateFailure no_programming_power(int volts, std::string_view remedy)
{
    return hardware_advice(fmt::format("The flash EPROMs have no {}V programming power supply.\n"
                                       "{} and try again (see the manual for details).",
                                       volts, remedy));
}

/// Reads an image before anything is erased for it.
Image open_image(Talk& talk, const std::string& directory, std::string_view name)
{
    Image image{directory + std::string(name)};
    if (auto contents = read_file(image.path))
        image.contents = std::move(*contents);
    else
        talk.fail(UpdateError::FileNotFound, image.path);
    // An image no longer than one XMODEM block counts as empty. For a missing file the contents
    // are empty too, but the failure reported first stands.
    if (image.contents.size() <= kXmodemBlock)
        talk.fail(UpdateError::EmptyFile, image.path);
    return image;
}

void notice(Talk& talk, const UpdateObserver& observer, std::string_view text)
{
    if (talk.ok())
        observer.notice(text);
}

void upload(Talk& talk, std::string_view command, const Image& image, std::string_view title,
            const UpdateObserver& observer)
{
    // This test is needed because xmSendFile works on the port directly and would send even after
    // a failed step.
    if (!talk.ok())
        return;
    observer.notice({});
    observer.progress(title, 0);
    talk.send(command);
    talk.pause(kLongPause);
    // Drops what has arrived since the command was sent, so that the transfer does not take it for
    // an answer to its blocks.
    talk.port().flush_input();
    const UpdateError error = xmSendFile(talk.port(), bytes_of(image.contents),
                                         [&](int percent) { observer.progress(title, percent); });
    // Reported after a failed transfer as well, so that the observer sees the progress come to its
    // end.
    observer.progress(title, 100);
    if (error != UpdateError::None)
        talk.fail(error, image.path);
}

void call_up_banner(Talk& talk)
{
    talk.pause(kLongPause);
    // With a limit of 0 this looks just at what the pause has let in. Silence is met with carriage
    // returns until the start prompt appears. At the prompt, "@" calls up the banner; if
    // "BootProm" was seen, the banner is already on its way and no key is sent.
    const Heard heard = talk.listen(kStartPrompt, "BootProm", 0);
    if (heard == Heard::Nothing)
        talk.insist("", kStartPrompt, 2);
    if (heard != Heard::Second)
        talk.write("@");
    talk.pause(kPause);
}

const BoardType& read_board_type(Talk& talk)
{
    talk.expect("Version ", 1);
    std::string version = talk.read(4);
    // If no digit follows "Version ", the number is looked for after "BOOT) " instead. ok() guards
    // version[0], as a failed read may return an empty text.
    if (talk.ok() && (version[0] < '0' || version[0] > '9')) {
        talk.expect("BOOT) ", 1);
        version = talk.read(4);
    }
    // A text without a leading number counts as version 0 and is refused as too old.
    if (leading_number(version).value_or(0) < kOldestBootProm)
        talk.fail(UpdateError::OldBootProm);

    const std::string name = talk.read(12);
    // The search cannot come up empty, because the empty mark is found even in an empty name.
    // After a failure the result is thus still a valid reference, to the first entry.
    return *std::find_if(kBoardTypes.rbegin(), kBoardTypes.rend(),
                         [&](const BoardType& type) { return contains(name, type.mark); });
}

void check_flash(Talk& talk, const BoardType& board)
{
    // The limit of 0 relies on the pause at the end of call_up_banner, by which time this line of
    // the banner has to be in.
    talk.expect("FLASH device type  :", 0);
    const std::string flash = talk.read(20);
    // "Default" is tested first: without programming voltage the type is not known, so the test
    // for F020 would give the wrong advice.
    if (contains(flash, "Default")) {
        talk.fail(no_programming_power(board.programming_volts, fmt::format("Move jumper {}", board.jumper)));
    } else if (&board == kVmeBoard && !contains(flash, "F020")) {
        talk.fail(hardware_advice("This version of Tracova does not support 1Mbit flash EPROMs.\n"
                                  "Please, contact your dealer for upgrade of the flash EPROMs."));
    }
}

bool has_exerciser(Talk& talk, const BoardType& board)
{
    // Other boards return before anything is read; skip_to in update_firmware passes over the rest
    // of their banner.
    if (&board != kPciBoard)
        return false;
    talk.expect("HW detected        : ", 0);
    return contains(talk.read(10), "752X");
}

void enter_monitor(Talk& talk, const CommSettings& settings)
{
    talk.insist("debug", kMonitorPrompt, kMonitorTries);
    // The command still goes out at the old speed. The pause gives it time to leave and take
    // effect before this side changes over, and the flush drops what arrived garbled in between.
    talk.send(fmt::format("speed {}", kSpeedNames[settings.running_baud]));
    talk.pause(kLongPause);
    if (talk.ok() && !talk.port().line().set_speed(port_speed(settings)))
        talk.fail(UpdateError::BadSettings);
    talk.port().flush_input();
}

void update_analyzer(Talk& talk, const BoardType& board, const Image& image, const UpdateObserver& observer)
{
    talk.send("fe");
    talk.pause(kPause);
    talk.send("");
    notice(talk, observer,
           fmt::format(
               "Erasing the Flash Memory...\n\nDO NOT TURN OFF THE POWER OR\nRESET THE TRACER AS LONG AS\n"
               "{}!\n\nIt may take up to {} seconds to complete.",
               board.erasing_sign, board.erase_seconds));
    // The prompt is the sign that erasing is done. If it does not come within the board's limit,
    // the upload is not started.
    talk.expect(kMonitorPrompt, board.erase_seconds);
    upload(talk, "up", image, "Uploading Firmware...", observer);
    notice(talk, observer, "Clearing Nonvolatile Memory...");
    talk.expect(kMonitorPrompt, 5);
    talk.send(board.clear_command);
    talk.expect(kMonitorPrompt, 10);
}

/// Sends a command that changes who listens, and wakes the new listener.
void change_over(Talk& talk, std::string_view command)
{
    talk.send(command);
    talk.pause(kPause);
    talk.send("");
    talk.pause(kShortPause);
    talk.send("");
}

void enter_exerciser_monitor(Talk& talk)
{
    change_over(talk, "trp");
    // "PCI: " means that the exerciser's firmware answers and has to be left first, with a
    // confirmation. The "#" prompt means that its monitor is already listening, and nothing more
    // is sent.
    if (talk.expect(kExerciserPrompt, kExerciserMonitorPrompt, 3) == Heard::First) {
        talk.send("exit");
        talk.expect("(y/n)", 1);
        talk.send("y");
        talk.expect("Exit: 0\n\r#", 10);
    }
    // Each carriage return has drawn a prompt, and none of them may pass for the end of the erasing.
    talk.pause(kShortPause);
    talk.port().flush_input();
}

void update_exerciser(Talk& talk, const std::string& directory, const UpdateObserver& observer)
{
    constexpr std::string_view kMonitorImage = "KRNMON";
    // Opened before the erase command, so that a missing file fails the talk while the flash still
    // holds its old contents.
    const Image firmware = open_image(talk, directory, "PD752");
    enter_exerciser_monitor(talk);
    notice(talk, observer, "Erase Exerciser Flash...");
    talk.send("ef fe080000 40000");
    // The error text arrives ahead of the next prompt, so hearing the prompt first means that the
    // erasing went through.
    if (talk.expect("operation failed", kExerciserMonitorPrompt, 3) == Heard::First)
        talk.fail(no_programming_power(12, "Check jumper J17 and J18"));
    upload(talk, "docr", firmware, "Uploading Exerciser Firmware...", observer);
    talk.expect(kExerciserMonitorPrompt, 10);
    // The monitor image is optional: without the file this step is left out and the update still
    // succeeds.
    if (file_exists(directory + std::string(kMonitorImage))) {
        upload(talk, "mload", open_image(talk, directory, kMonitorImage), "Uploading Exerciser Monitor...",
               observer);
        notice(talk, observer, "Writing to Exerciser flash...");
        talk.expect(kExerciserMonitorPrompt, 15);
    }
    talk.pause(kLongPause);
    change_over(talk, "quit");
}

} // namespace

// The port has to come in at kBootSpeed, the speed at which the monitor starts, and is left at the
// running speed once enter_monitor has succeeded. An empty result means success; a failure with an
// empty text means that neither part was chosen.
std::optional<UpdateFailure> update_firmware(SerialPort& port, const CommSettings& settings,
                                             const std::string& directory, const UpdateObserver& observer)
{
    Talk talk(port);
    call_up_banner(talk);
    const BoardType& board = read_board_type(talk);
    check_flash(talk, board);
    const bool exerciser_fitted = has_exerciser(talk, board);
    talk.skip_to('>');
    // Ends before the user is asked, so that no choice is offered for a board that cannot be
    // updated.
    if (!talk.ok())
        return talk.failure();

    const FirmwareParts parts = exerciser_fitted ? observer.choose_parts() : FirmwareParts();
    if (!parts.analyzer && !parts.exerciser)
        return UpdateFailure();
    const Image image = parts.analyzer ? open_image(talk, directory, board.image) : Image();
    enter_monitor(talk, settings);
    if (parts.analyzer)
        update_analyzer(talk, board, image, observer);
    if (parts.exerciser)
        update_exerciser(talk, directory, observer);
    // Takes the last notice away after a failure too, since notice() stays silent by then.
    observer.notice({});
    return talk.failure();
}

std::optional<UpdateFailure> clear_memory_at_boot(SerialPort& port)
{
    constexpr int kSeconds = 5;
    Talk talk(port);
    talk.send("");
    talk.expect(kStartPrompt, kSeconds);
    // "C" and "Y" are single keys, written without the carriage return that send would add.
    talk.write("C");
    talk.expect("(Y/N)? ", kSeconds);
    talk.write("Y");
    talk.expect("CONTINUE. ", kSeconds);
    return talk.failure();
}

} // namespace tracova
