#pragma once

#include "platform/system/clock.h"

#include <string>
#include <string_view>

namespace tracova {

/// An empty directory for one test, removed with all it holds. The settings directory lies inside it.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    /// The path of a file in the directory.
    std::string path(std::string_view name = {}) const;

    /// Writes a file and gives its path.
    std::string write(std::string_view name, std::string_view contents) const;

private:
    std::string directory_;
};

/// The program's clock for as long as it lives: time passes only by sleeping, which takes none.
class FakeClock : public Clock {
public:
    FakeClock() { set_clock(this); }
    ~FakeClock() override { set_clock(nullptr); }

    Milliseconds now() override { return now_; }
    std::int64_t wall_seconds() override { return kStart + now_.count() / 1000; }
    void sleep(Milliseconds duration) override { now_ += duration; }

private:
    static constexpr std::int64_t kStart = 1'000'000'000;
    Milliseconds now_{0};
};

} // namespace tracova
