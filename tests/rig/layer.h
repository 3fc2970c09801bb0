#pragma once

namespace tracova {

/// What lies on top and takes the user's input.
enum class Layer {
    Desktop,
    PopUp,
    Dialog,
    OpenDialog,
    SaveDialog,
    Work, ///< It shuts the user out until it is done, with or without a progress bar.
    Help,
};

} // namespace tracova
