#pragma once

// The menus, boxes and the expression dialog through which the sequencer editor asks the user.

#include "platform/toolkit/procedures.h"
#include "setup/sequencer/prompts.h"

namespace tracova {

/// Prompts whose menus pop up at the selection of a window's text item.
SeqPrompts dialog_prompts(Window& window, int text_item);

/// The procedure of the pop-up menu.
void seqcommandmenu_itemproc(const MenuCall& call);

/// Turns keys and clicks in the expression dialog into commands.
int seqeditdlog_filterproc(Window& dialog, Event& event);

/// Makes OK the default button again when the focus returns to the expression.
void seqedited_actionproc(Window& dialog, int item, ItemAction action);

/// Selects a stretch of a text item and scrolls it into view.
void select_span(Window& window, int item, TextSpan span);

} // namespace tracova
