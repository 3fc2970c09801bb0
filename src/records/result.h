#pragma once

#include "records/messages.h"

#include <concepts>
#include <optional>
#include <utility>

namespace tracova {

/// A value, or the message that tells why there is none.
template <typename T>
class [[nodiscard]] Result {
public:
    template <std::convertible_to<T> U = T>
    Result(U&& value) : value_(std::forward<U>(value))
    {
    }
    Result(Msg error) : error_(error) {}

    explicit operator bool() const { return value_.has_value(); }

    /// `Msg::None` when there is a value.
    Msg error() const { return error_; }

    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

private:
    std::optional<T> value_;
    Msg error_ = Msg::None;
};

} // namespace tracova
