#pragma once

#include "platform/system/program_faults.h"
#include "records/messages.h"

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

namespace tracova {

/// A value, or the message that tells why there is none.
template <typename T>
class [[nodiscard]] Result {
public:
    /// Never taken for a `Result` itself, which the copy and move constructors handle.
    template <std::convertible_to<T> U = T,
              std::enable_if_t<!std::same_as<std::remove_cvref_t<U>, Result>, int> = 0>
    Result(U&& value) : value_(std::forward<U>(value))
    {
    }
    /// A failure. Success without a value would pass for a value that is not there, so it is refused
    /// and becomes an internal error.
    Result(Msg error) : error_(error == Msg::None ? refused_success() : error) {}

    explicit operator bool() const { return value_.has_value(); }

    /// `Msg::None` when there is a value.
    Msg error() const { return error_; }

    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

private:
    static Msg refused_success()
    {
        program_fault("a Result was made from Msg::None, which is no failure");
        return Msg::InternalErrorFirst;
    }

    std::optional<T> value_;
    Msg error_ = Msg::None;
};

/// Drops a result where going on regardless is right. Say why beside each call.
template <typename T>
void ignore(const Result<T>&)
{
}

} // namespace tracova
