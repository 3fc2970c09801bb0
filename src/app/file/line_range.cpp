/*
 * Converts between sample numbers and the line numbers shown in a dialog, which count from the
 * reference sample, so lines before it are negative.
 */
#include "app/file/line_range.h"

#include "platform/system/text.h"
#include "platform/toolkit/items.h"

namespace tracova {

void show_line_range(Window& dialog, RangeFields fields, const TraceInfo& trace, SampleRange range)
{
    DLG_SetText(dialog, fields.first, std::to_string(range.first - reference_sample(trace)));
    DLG_SetText(dialog, fields.last, std::to_string(range.last() - reference_sample(trace)));
}

std::optional<SampleRange> typed_line_range(const Window& dialog, RangeFields fields, const TraceInfo& trace)
{
    const std::optional<long long> first = leading_number(DLG_GetText(dialog, fields.first));
    const std::optional<long long> last = leading_number(DLG_GetText(dialog, fields.last));
    if (!first || !last)
        return std::nullopt;
    // The second value is one past the last line. With reference sample 100, typing -5 and 5 gives
    // 95 and 106, which covers samples 95 to 105.
    return SampleRange{*first + reference_sample(trace), *last + reference_sample(trace) + 1};
}

void select_entered_field(Window& dialog, const Event& event)
{
    if (event.is_item(event.item, ItemAction::Focused))
        DLG_SetFocus(dialog, event.item);
}

} // namespace tracova
