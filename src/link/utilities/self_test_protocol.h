#pragma once

#include "records/bytes.h"
#include "records/messages.h"

#include <array>
#include <functional>
#include <optional>

namespace tracova {

/// The self test knows one board for each bus kind, and the VMEbus exerciser.
inline constexpr std::size_t kSelfTestBoards = 7;
using SelfTestSelection = std::array<bool, kSelfTestBoards>;
using SelfTestResults = std::array<std::uint8_t, kSelfTestBoards>;

/// A failure of a memory test.
struct MemoryError {
    std::string test;
    std::uint32_t address = 0;
    Bytes first;  ///< What was written; with `written`, what was read.
    Bytes second; ///< What was read; with `written`, the mask.
    std::optional<Bytes> written;
};

/// Who follows a self test. After a failure the test goes on when the answer is true.
struct SelfTestObserver {
    std::function<void(std::string_view text)> progress;
    std::function<bool(std::string_view text)> error;
    std::function<bool(const MemoryError&)> memory_error;
    std::function<void(const SelfTestResults&)> finished;
};

/// Runs the self test to its end, and then resets the tracer.
Msg selftest_tracer(int passes, const SelfTestSelection& boards, const SelfTestObserver& observer);

} // namespace tracova
