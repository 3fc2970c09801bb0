#pragma once

// Help is a few Markdown pages beside the program. A keyword is the start of a heading.

#include "platform/toolkit/procedures.h"
#include "records/window_hub.h"

#include <string_view>

namespace tracova {

enum class HelpRequest { Contents = 0, Topic = 1, UsingHelp = 2 };

void create_help(HelpRequest request);

/// Opens the help on the exerciser's commands at a command word.
void help_key(std::string_view keyword);

/// Opens the help on the sequencer at a heading.
void help_key_sequencer(std::string_view keyword);

/// Opens the help on the violation monitor at a rule's title.
void help_key_wqnqzm(std::string_view keyword);

/// Enables the context-help button where the window has context help.
void help_toolbar_adjust(Window* window);

/// Shows the About box.
void aboutdlog_create();
int FltProcAbout(Window& dialog, Event& event);

void helpmenu_itemproc(const MenuCall& call);
void helpindex_fnc(const MenuCall& call);
void helptopic_fnc(const MenuCall& call);
void helpusing_fnc(const MenuCall& call);
void helpabout_fnc(const MenuCall& call);

/// Help on the rule that a violation monitor explains, or on the command under a console's caret.
void helpcontext_fnc(const MenuCall& call);

} // namespace tracova
