#pragma once

// Modal message boxes. They keep the link served while they wait. Button texts may hold a mnemonic marker.

#include "platform/toolkit/procedures.h"

#include <string>
#include <string_view>

namespace tracova {

enum class BoxIcon { None = 0, Warning = 2, Question = 7 };

/// The button that ended a box.
enum class Answer { First = 0, Second = 1, Third = 2 };

void dlog_singlebutton(std::string_view title, std::string_view text, std::string_view button, BoxIcon icon);
void dlog_singlebutton_below(std::string_view title, std::string_view text, std::string_view button,
                             BoxIcon icon, const Window* below);

/// Escape chooses the second button.
Answer dlog_duobutton(std::string_view title, std::string_view text, std::string_view first,
                      std::string_view second, BoxIcon icon);
Answer dlog_duobutton_below(std::string_view title, std::string_view text, std::string_view first,
                            std::string_view second, BoxIcon icon, const Window* below);

/// For an action that a stray Return must not start: the second button is the default.
Answer dlog_duobutton_cautious(std::string_view title, std::string_view text, std::string_view first,
                               std::string_view second, BoxIcon icon);

/// Return always chooses the first button and Escape the third. With an empty `third` there are only two.
Answer dlog_triplebutton(std::string_view title, std::string_view text, std::string_view first,
                         std::string_view second, std::string_view third, BoxIcon icon);

enum class ValuePicture { Text = 0, Unsigned = 1, Number = 2 };

/// Asks for one value of at most `length` characters. What was typed, if anything, replaces `value`
/// whichever button ends the box.
Answer dlog_getuserdata(std::string_view title, std::string& value, std::string_view first,
                        std::string_view second, BoxIcon icon, int length, ValuePicture picture);

int singlebuttondlog_filterproc(Window& dialog, Event& event);
int duobuttondlog_filterproc(Window& dialog, Event& event);
int triplebuttondlog_filterproc(Window& dialog, Event& event);
int userdatadlog_filterproc(Window& dialog, Event& event);

} // namespace tracova
