#pragma once

namespace tracova {

/// Fills the slots of `link_events()` that show the link to the user: the status bar, its lamp and the
/// message boxes.
void install_link_view();

} // namespace tracova
