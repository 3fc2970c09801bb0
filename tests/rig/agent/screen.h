#pragma once

// What the agent can find on the screen.

#include "platform/toolkit/qt/toolkit.h"
#include "rig/channel.h"

class QMenu;

namespace tracova {

/// Thrown when a request cannot be met as things are. The test may ask again.
struct Refusal {
    std::string reason;
};

/// A point of a widget.
struct Spot {
    QWidget* widget;
    QPoint point;
};

/// The front dialog, or else the front document window.
Window& the_window();
Item& the_item(const std::string& number);
List& the_list(const std::string& number);

/// A modal window of Qt's own, else the front dialog; null when there is none.
QWidget* front_dialog();

/// The pop-up menu that is open, else the menu bar.
QWidget* open_menu_widget();

/// A label without its mnemonic, its dots and its key.
std::string plain_label(const QString& text);

/// "x,y".
QPoint to_point(const std::string& word);

/// Finds what a test wants to click, such as {"button", "OK"}.
Spot find_spot(const Words& target);

/// All windows as they lie on the screen.
QImage screen_picture();

} // namespace tracova
