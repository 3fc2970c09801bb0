/*
 * Converts a window slot to one comma-separated line and back. The line holds what identifies the
 * window, its rectangle and state in decimal, a valid flag, a 'y' or 'n' mark and then up to two
 * lists in hexadecimal. The parser takes fields off the front of a shrinking span, so writer and
 * reader must keep the same order of fields. A line that fails a check comes back as a slot that
 * is not valid.
 */
#include "shell/settings/slot_line.h"

#include "platform/system/text.h"

#include <span>

#include <fmt/printf.h>

namespace tracova {
namespace {

using Fields = std::span<const std::string_view>;

// The zeros also cover the valid flag, so parse_fields returns an empty slot for it.
constexpr std::string_view kNoSetting = "0,0,0,0,0,0,0,n ";
constexpr std::string_view kEndOfName = " ,";

/// Takes a 16-bit number off the front.
std::optional<int> take_number(Fields& fields, int base = 10)
{
    const auto number = fields.empty() ? std::nullopt : leading_number(fields.front(), base);
    // Takes signed and unsigned spellings of 16 bits, -32768 to 65535. A failure leaves the field
    // in place, so that parse_fields can still find the ';' at which take_list stopped.
    if (!number || *number < INT16_MIN || *number > UINT16_MAX)
        return std::nullopt;
    fields = fields.subspan(1);
    return static_cast<int>(*number);
}

// Scale and decoding are repeated before each list, so either list can be stored without the
// other.
std::string format_list(const WindowSlot& slot, const IndexList& list)
{
    std::string text =
        fmt::sprintf(",%X,%X", static_cast<std::uint16_t>(slot.wave_scale), int{slot.decoding});
    for (const IndexNode& node : list)
        text += fmt::sprintf(",%X,%X", node.code, node.attribute);
    return text;
}

/// Reads pairs of hexadecimal numbers up to the next field that is none.
IndexList take_list(Fields& fields, WindowSlot& slot)
{
    std::vector<int> numbers;
    while (const auto number = take_number(fields, 16))
        numbers.push_back(*number);
    IndexList list;
    // Numbers 0 and 1 are scale and decoding, so the pairs start at 2. An odd number at the end is
    // dropped, and a code out of range ends the list.
    for (std::size_t i = 2; i + 1 < numbers.size() && numbers[i] >= 0 && numbers[i] <= kCodeEnd; i += 2)
        list.push_back({static_cast<IndexCode>(numbers[i]), static_cast<std::uint16_t>(numbers[i + 1])});
    // The end code shows that the list is complete. Without it, scale and decoding in the slot
    // stay as they were.
    if (list.empty() || list.back().code != kCodeEnd)
        return {};
    slot.wave_scale = numbers[0];
    slot.decoding = numbers[1] != 0;
    return list;
}

/// Everything behind the name.
WindowSlot parse_fields(std::string_view text, SlotForm form)
{
    const std::vector<std::string_view> pieces = split(text, ',');
    Fields fields = pieces;
    bool whole = true;
    // Lets the fields be read in order and judged once at the end: a bad field yields 0 and clears
    // whole for good.
    const auto next = [&] {
        const auto number = take_number(fields);
        whole = whole && number;
        return number.value_or(0);
    };

    WindowSlot slot;
    const bool by_source = form == SlotForm::BySource;
    slot.window.number = by_source ? next() : 0;
    const auto model = to_model_id(static_cast<std::size_t>(next()));
    slot.window.kind = static_cast<WindowKind>(by_source ? next() : 0);
    slot.rect.top = next();
    slot.rect.left = next();
    slot.rect.bottom = next();
    slot.rect.right = next();
    const int state = next();
    slot.valid = next() != 0;
    // The 'y' or 'n' field must still be there, so a line cut right behind the valid flag is
    // refused.
    if (!whole || !slot.valid || !model || fields.empty() || slot.rect.empty())
        return {};
    slot.window.model = *model;
    if (state == static_cast<int>(WindowState::Iconic) || state == static_cast<int>(WindowState::Maximized))
        slot.state = static_cast<WindowState>(state);

    // With only the second list stored, the line goes on with "y ,;,". The first round takes the
    // 'y', stops at ';' and leaves list 0 empty; the second round takes the ';'.
    for (std::size_t list = 0; list < slot.lists.size(); ++list) {
        const std::string_view marker = list == 0 ? "y" : ";";
        if (!fields.empty() && trimmed(fields.front()) == marker) {
            fields = fields.subspan(1);
            slot.lists[list] = take_list(fields, slot);
        }
    }
    return slot;
}

} // namespace

std::string format_slot_line(const WindowSlot& slot, SlotForm form)
{
    if (!slot.valid)
        return std::string(form == SlotForm::ByKind ? "0," : "* ,0,0,0,").append(kNoSetting);

    const RememberedWindow& window = slot.window;
    const int model = model_number(window.model);
    std::string line = form == SlotForm::ByKind ? fmt::sprintf("%d,", model)
                                                : fmt::sprintf("%s ,%d,%d,%d,", window.name, window.number,
                                                               model, static_cast<int>(window.kind));
    const bool has_lists = !slot.lists[0].empty() || !slot.lists[1].empty();
    // A slot by kind with model number 5, top 10, left 20, bottom 210 and right 320 starts with
    // "5,10,20,210,320,".
    line += fmt::sprintf("%d,%d,%d,%d,%d,1,%s ", slot.rect.top, slot.rect.left, slot.rect.bottom,
                         slot.rect.right, static_cast<int>(slot.state), has_lists ? "y" : "n");
    if (!slot.lists[0].empty())
        line += format_list(slot, slot.lists[0]);
    if (!slot.lists[1].empty())
        line += ",;" + format_list(slot, slot.lists[1]);
    return line;
}

WindowSlot parse_slot_line(std::string_view line, SlotForm form)
{
    if (form == SlotForm::ByKind)
        return parse_fields(line, form);
    if (line.starts_with('*'))
        return {};
    // A path may itself hold the mark that ends it.
    for (auto end = line.find(kEndOfName); end != std::string_view::npos;
         end = line.find(kEndOfName, end + 1)) {
        // For a name "a ,b" the line starts "a ,b ,1,". The first try begins at 'b', which is no
        // number, and fails; the second begins at 1 and yields the whole name.
        if (WindowSlot slot = parse_fields(line.substr(end + kEndOfName.size()), form); slot.valid) {
            slot.window.name = line.substr(0, end);
            return slot;
        }
    }
    return {};
}

} // namespace tracova
