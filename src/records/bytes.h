#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tracova {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView bytes_of(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view text_of(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The one way to take bytes from a file or the wire apart. A read past the end gives zeros and
/// leaves the reader failed for good, so a run of reads needs a single `ok()` after it.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }
    bool at_end() const { return remaining() == 0; }

    /// The next `count` bytes; empty when there are fewer.
    ByteView take(std::size_t count)
    {
        ok_ = ok_ && count <= remaining();
        if (!ok_)
            return {};
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }

    ByteView take_rest() { return take(remaining()); }

    bool skip(std::size_t count)
    {
        take(count);
        return ok_;
    }

    /// The next number, most significant byte first.
    template <std::integral T>
    T be()
    {
        std::uint64_t value = 0;
        for (const std::uint8_t byte : take(sizeof(T)))
            value = value << 8 | byte;
        return static_cast<T>(value);
    }

    /// The next number, least significant byte first.
    template <std::integral T>
    T le()
    {
        std::uint64_t value = 0;
        int shift = 0;
        for (const std::uint64_t byte : take(sizeof(T))) {
            value |= byte << shift;
            shift += 8;
        }
        return static_cast<T>(value);
    }

    std::uint8_t u8() { return be<std::uint8_t>(); }

    template <std::integral T>
    bool read_be(T& value)
    {
        value = be<T>();
        return ok_;
    }

    template <std::integral T>
    bool read_le(T& value)
    {
        value = le<T>();
        return ok_;
    }

    /// Fills `out`, or leaves it alone when too few bytes are left.
    bool read(std::span<std::uint8_t> out)
    {
        std::ranges::copy(take(out.size()), out.begin());
        return ok_;
    }

    /// The text up to the next NUL, which is consumed. Fails when there is no NUL.
    std::string c_string()
    {
        const std::string_view rest = text_of(bytes_.subspan(position_));
        std::string text(text_of(take(rest.find('\0'))));
        skip(1);
        return text;
    }

private:
    ByteView bytes_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

/// The counterpart of `ByteReader`.
struct ByteWriter {
    Bytes bytes;

    void u8(std::uint8_t value) { bytes.push_back(value); }
    void append(ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    void text(std::string_view more) { append(bytes_of(more)); }

    void c_string(std::string_view more)
    {
        text(more);
        u8(0);
    }

    template <std::integral T>
    void be(T value)
    {
        for (std::size_t i = sizeof(T); i-- > 0;)
            u8(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> 8 * i));
    }

    template <std::integral T>
    void le(T value)
    {
        for (std::size_t i = 0; i < sizeof(T); ++i)
            u8(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> 8 * i));
    }
};

} // namespace tracova
