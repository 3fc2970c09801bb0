#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tracova {

/// The unread part of a program text. Whatever does not match leaves it as it was.
struct Scanner {
    std::string_view rest;

    void skip_space()
    {
        take_while([](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    }

    bool accept(std::string_view word)
    {
        if (!rest.starts_with(word))
            return false;
        rest.remove_prefix(word.size());
        return true;
    }

    /// Takes both or neither, so that a word is never mistaken for the start of a longer one.
    bool accept(std::string_view word, std::string_view following)
    {
        if (!rest.starts_with(word) || !rest.substr(word.size()).starts_with(following))
            return false;
        rest.remove_prefix(word.size() + following.size());
        return true;
    }

    /// The index of the first of `words` that comes next together with `following`; the lists are short
    /// enough for a byte.
    template <typename Words>
    std::optional<std::uint8_t> one_of(const Words& words, std::string_view following)
    {
        for (std::size_t index = 0; index < words.size(); ++index) {
            if (accept(words[index], following))
                return static_cast<std::uint8_t>(index);
        }
        return std::nullopt;
    }

    std::string_view name()
    {
        return take_while([](char c) {
            return is_digit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        });
    }

    std::optional<std::int32_t> number()
    {
        const std::string_view digits = take_while(is_digit);
        if (digits.empty())
            return std::nullopt;
        std::uint32_t value = 0;
        for (const char digit : digits)
            value = value * 10 + (digit - '0');
        return static_cast<std::int32_t>(value);
    }

private:
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }

    template <typename Test>
    std::string_view take_while(Test test)
    {
        const std::string_view taken = rest.substr(0, std::ranges::find_if_not(rest, test) - rest.begin());
        rest.remove_prefix(taken.size());
        return taken;
    }
};

} // namespace tracova
