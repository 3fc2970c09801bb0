#include "link/utilities/self_test_protocol.h"

#include "link/commands.h"
#include "link/link.h"
#include "link/replies.h"
#include "link/requests.h"

namespace tracova {
namespace {

/// The first byte of a self-test packet.
enum SelfTestCode : std::uint8_t { kStart, kError, kMemoryError, kAnswer, kEnd, kProgress };

constexpr int kMaxPasses = 255;
constexpr std::size_t kMaxBlock = 16;

std::string read_text(ByteReader& in)
{
    std::string text;
    while (const char character = in.be<char>())
        text += character;
    return text;
}

Bytes read_block(ByteReader& in)
{
    const ByteView bytes = in.take(in.u8());
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), kMaxBlock))};
}

/// The tracer waits at a failure until it hears the answer, so what it reported meanwhile is that failure
/// again, sent once more by a tracer unsure that it had arrived: the one answer serves it too.
Msg answer_failure(bool go_on)
{
    return send_request(TracerCommand::SelfTest, TracerCommand::SelfTest, Bytes{kAnswer, !go_on});
}

Msg report_memory_error(ByteReader& in, const SelfTestObserver& observer)
{
    MemoryError error{read_text(in), in.be<std::uint32_t>(), read_block(in), read_block(in)};
    if (in.u8() != 0)
        error.written = read_block(in);
    // The tracer waits for an answer also when its details are incomplete.
    return answer_failure(in.ok() ? observer.memory_error(error) : observer.error(error.test));
}

Msg finish(ByteReader& in, const SelfTestObserver& observer)
{
    SelfTestResults results{};
    const bool complete = in.read(results);
    if (complete)
        observer.finished(results);
    // The reset below restarts the link whether the tracer took this or not, and its result tells.
    ignore(send_command(TracerCommand::Done));
    const Msg reset = reset_tracer();
    return complete ? reset : Msg::MissingReply;
}

/// An error report in between is passed over, but a tracer that then says no more has refused the test.
Result<PacketPtr> next_report()
{
    auto packet = wait_for_answer(TracerCommand::SelfTest);
    if (packet.error() == Msg::MissingReply)
        return wait_for_prompt_answer(TracerCommand::SelfTest);
    return packet;
}

Msg run_self_test(int passes, const SelfTestSelection& boards, const SelfTestObserver& observer)
{
    Bytes request{kStart};
    request.insert(request.end(), boards.begin(), boards.end());
    request.push_back(static_cast<std::uint8_t>(std::min(passes, kMaxPasses)));
    Msg result = send_request(TracerCommand::SelfTest, TracerCommand::SelfTest, request);
    // An error in place of the first report is the tracer's answer to the request: it has refused the test.
    bool begun = false;
    while (result == Msg::None) {
        const auto packet = begun ? next_report() : wait_for_answer(TracerCommand::SelfTest);
        if (!packet)
            return packet.error();
        begun = true;
        ByteReader in((*packet)->data);
        switch (in.u8()) {
        case kProgress: observer.progress(read_text(in)); break;
        case kError: result = answer_failure(observer.error(read_text(in))); break;
        case kMemoryError: result = report_memory_error(in, observer); break;
        case kEnd: return finish(in, observer);
        default: break;
        }
    }
    return result;
}

} // namespace

Msg selftest_tracer(int passes, const SelfTestSelection& boards, const SelfTestObserver& observer)
{
    // Meanwhile no window may switch the target, whatever the test's boxes let through.
    bool& running = the_link().tracer.self_test_running;
    running = true;
    const Msg result = run_self_test(passes, boards, observer);
    running = false;
    return result;
}

} // namespace tracova
