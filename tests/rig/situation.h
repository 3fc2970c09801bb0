#pragma once

// For tests that explore: they look at what is there, where others wait for what they expect.

#include "platform/toolkit/items.h"
#include "records/model_id.h"
#include "records/window_hub.h"
#include "rig/app.h"
#include "rig/layer.h"

namespace tracova {

struct Document {
    std::string title;
    WindowKind kind = WindowKind::Undecided;
    ModelId model = ModelId::Dummy;
};

struct Situation {
    std::string dialog; ///< Its title.
    Layer layer = Layer::Desktop;
    bool on_line = false;
    bool link_busy = false;          ///< A packet is on its way, or an answer is awaited.
    Size size;                       ///< Of the window's client area.
    std::vector<Document> documents; ///< Those that show, front first.
};

/// An item that the user can operate.
struct Control {
    int item = 0;
    ItemKind kind = ItemKind::Label;
    Rect rect;
};

Situation look_at(App& app);

/// Those of the window.
std::vector<Control> controls_of(App& app);

/// Takes one step towards the desktop, as a user who wants nothing done. Changes are not saved.
void back_out(App& app, const Situation& situation);

/// Backs out of everything, and gives the situation in which the desktop was reached.
Situation back_to_desktop(App& app);

/// Exits from wherever the program is, and gives its exit status.
int leave_program(App& app);

} // namespace tracova
