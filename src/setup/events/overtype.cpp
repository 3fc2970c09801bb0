/*
 * Moves a caret through a pattern text and replaces the characters under it, keeping the caret off
 * dashes and brackets. Callers check a key with fits_hex_pattern before overwrite, which stores
 * what it gets. Except when expand_digit puts one digit into brackets, the text keeps its length.
 */
#include "setup/events/overtype.h"

#include "platform/system/text.h"
#include "setup/events/pattern_syntax.h"

namespace tracova {
namespace {

constexpr std::string_view kPunctuation = "-()";
// Equal to what the string searches return on failure, so their results can be passed on
// unchanged.
constexpr std::size_t kNowhere = std::string::npos;

std::size_t destination(const Overtype& edit, CaretMove move)
{
    switch (move) {
    case CaretMove::Left:
        // At caret 0 the subtraction would wrap to npos and start the search from the end of the
        // text.
        return edit.caret == 0 ? kNowhere : edit.text.find_last_not_of(kPunctuation, edit.caret - 1);
    case CaretMove::Right: return edit.text.find_first_not_of(kPunctuation, edit.caret + 1);
    case CaretMove::Home: return edit.text.find_first_not_of(kPunctuation);
    case CaretMove::End: return edit.text.find_last_not_of(kPunctuation);
    }
    return kNowhere;
}

} // namespace

bool move_caret(Overtype& edit, CaretMove move)
{
    const std::size_t caret = destination(edit, move);
    if (caret == kNowhere || caret == edit.caret)
        return false;
    edit.caret = caret;
    return true;
}

// Searches forward, but backward from ")" or when nothing follows. In "A(1X0X)" position 1 gives
// 2, position 6 gives 5 and position 20 gives 5. A text without digits gives 0.
void place_caret(Overtype& edit, std::size_t position)
{
    const bool closing = position < edit.text.size() && edit.text[position] == ')';
    std::size_t caret = closing ? kNowhere : edit.text.find_first_not_of(kPunctuation, position);
    if (caret == kNowhere)
        caret = edit.text.find_last_not_of(kPunctuation, position);
    edit.caret = caret == kNowhere ? 0 : caret;
}

// The next bracket at or after the caret decides: in "(10XX)3" caret 2 meets ")" and is inside,
// while caret 6 meets none.
bool caret_in_group(const Overtype& edit)
{
    const std::size_t bracket = edit.text.find_first_of("()", edit.caret);
    return bracket != kNowhere && edit.text[bracket] == ')';
}

bool fits_hex_pattern(const Overtype& edit, char character)
{
    // The bounds of a range have to be whole numbers, so "x" is refused once the text has a dash.
    if (is_dont_care(character))
        return edit.text.find('-') == kNowhere;
    return caret_in_group(edit) ? character == '0' || character == '1'
                                : hex_digit_value(character).has_value();
}

void overwrite(Overtype& edit, char character)
{
    if (edit.caret >= edit.text.size())
        return;
    // Don't care is "x" as a digit but "X" as a bit in brackets. On the last digit the caret
    // stays, and the next key replaces the same character.
    edit.text[edit.caret] = is_dont_care(character) && !caret_in_group(edit) ? 'x' : to_upper(character);
    move_caret(edit, CaretMove::Right);
}

void expand_digit(Overtype& edit)
{
    if (edit.caret >= edit.text.size())
        return;
    const auto value = hex_digit_value(edit.text[edit.caret]);
    // "5" becomes "(0101)", while "x" and "$" have no value and become "(XXXX)". The caret must be
    // outside brackets, or groups would nest.
    edit.text.replace(edit.caret, 1, group_text({value.value_or(0), value ? kWholeDigit : 0}));
    ++edit.caret;
}

} // namespace tracova
