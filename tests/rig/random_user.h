#pragma once

// A user who does anything at all, but touches no file outside the scratch folder, no printer and no Exit
// button.

#include "rig/dice.h"
#include "rig/situation.h"

namespace tracova {

/// Requests to the agent that make up one thing that a user does, such as a drag or a typed word.
using Gesture = std::vector<Words>;

/// Something that fits the situation. An empty gesture stands for backing out.
Gesture random_gesture(App& app, const Situation& situation, Dice& dice);

} // namespace tracova
