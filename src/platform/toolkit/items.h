#pragma once

// The numbered items of a window; resources/README.md lists the kinds. Changing an item that does not
// exist does nothing, and reading one gives zero. Changes made from code raise no event.

#include "platform/toolkit/procedures.h"

#include <string>
#include <string_view>
#include <vector>

namespace tracova {

/// Marks the letter after it as the mnemonic of a label, button or menu item. Resources write it as '&'.
constexpr char kMnemonicMarker = '\x01';

constexpr int kScrollBarThickness = 15;

/// Runs a dialog until its filter gives an item. A dialog that is disposed of meanwhile gives its cancel
/// item.
int DLG_SimpleModal(Window& dialog);

/// Lets the items act on an event, and gives the item that the user has chosen with it, else 0.
/// Return chooses the default button (the focused one, if a button has the focus), Escape and the close box
/// the cancel button, Space the focused item; Tab moves the focus. A mnemonic works as `DLG_IsMnemonicKey`
/// says; one that leads to a choice opens its menu, as Space, Down and Up on the choice do.
int DLG_StdFilter(Window& dialog, Event& event);

/// Whether a key may choose an item by its letter: with Alt always, without it only while no text field or
/// pick list has the focus, so that a letter typed into one never acts elsewhere; and always for a key of the
/// dialog's own.
bool DLG_IsMnemonicKey(const Window& dialog, const Event& event);

/// Whether a key is one of the letters that the dialog's resource gives as `keys`: those are keys of its own,
/// which none of its text fields takes, so they act wherever the focus is.
bool DLG_IsOwnKey(const Window& dialog, const Event& event);

bool DLG_HasItem(const Window& window, int item);

/// The item at a point, or 0.
int DLG_FindItem(const Window& window, Point where);

/// The text of a label, button, edit field, choice or text view; the name of a picture.
std::string DLG_GetText(const Window& window, int item);
void DLG_SetText(Window& window, int item, std::string_view text);

/// The state of a check box or radio button (setting a radio button clears the others of its set).
bool DLG_IsChecked(const Window& window, int item);
void DLG_SetChecked(Window& window, int item, bool checked = true);

bool DLG_IsEnabled(const Window& window, int item);
void DLG_SetEnabled(Window& window, int item, bool enabled);

/// A hidden item keeps its text and gives up its room in the layout.
bool DLG_IsVisible(const Window& window, int item);
void DLG_SetVisible(Window& window, int item, bool visible);

void DLG_SetTextColour(Window& window, int item, Colour colour);

Rect DLG_GetRect(const Window& window, int item);

/// Only for windows whose code places their items.
void DLG_SetRect(Window& window, int item, Rect rect);

/// The size that the item's text asks for.
Size DLG_NaturalSize(const Window& window, int item);

/// Gives an edit field, label or choice room for so many characters.
void DLG_SetWidth(Window& window, int item, int characters);

int DLG_GetFocus(const Window& window);

/// An edit field gets its whole text selected.
void DLG_SetFocus(Window& window, int item);

void DLG_SetDefault(Window& window, int item);

/// The button that Escape and the close box choose; 0 for none.
void DLG_SetCancel(Window& window, int item);

void DLG_SetAction(Window& window, int item, ActionProc action);

/// Whether the item is a push button.
bool DLG_IsButton(const Window& window, int item);

/// Says what may be typed into an edit field, one code for each place: 'U' or '9' a digit, 'S' a digit or
/// '-', 'H' a hexadecimal digit (shown in upper case), 'N' a letter, digit or '_', 'X' any character; others
/// stand for themselves. "^8H" repeats a code. Typing into a full field overwrites. Empty allows all.
void DLG_SetPicture(Window& window, int item, std::string_view picture);

/// Character offsets from 0; the caret stands at `end`.
struct TextRange {
    int start = 0;
    int end = 0;

    bool operator==(const TextRange&) const = default;
};

/// The selection of an edit field or text view. Setting it scrolls it into view, and a dialog that opens on
/// the field keeps it in place of selecting the whole text.
TextRange DLG_GetSelection(const Window& window, int item);
void DLG_SetSelection(Window& window, int item, TextRange range);

/// The offset of the character of an edit field or text view at a point of the window.
int DLG_OffsetAt(const Window& window, int item, Point where);

/// Where the character at an offset of a text view lies in the window.
Rect DLG_CharacterRect(const Window& window, int item, int offset);

/// Replaces part of a text view and leaves the caret, in view, behind the new text.
void DLG_ReplaceText(Window& window, int item, TextRange range, std::string_view text);

/// The menu that a choice item pops up. The chosen entry's text goes into the item, then the menu's
/// procedure is called, then the item counts as chosen.
void DLG_SetMenu(Window& window, int item, MenuId menu);

/// The entries of a pick list. It widens to the longest one.
void DLG_SetEntries(Window& window, int item, const std::vector<std::string>& entries);

/// The selected entries of a pick list, counted from 0. A double click on one chooses the default button.
std::vector<int> DLG_GetPicked(const Window& window, int item);
void DLG_SetPicked(Window& window, int item, int entry);

/// Lets several entries of a pick list be selected.
void DLG_SetMultiple(Window& window, int item, bool multiple);

struct ScrollRange {
    int minimum = 0;
    int maximum = 0;
    int page = 1;
};

/// The mouse wheel steps a window's vertical scroll bar, or with Shift its horizontal one.
ScrollRange SCRLBR_GetRange(const Window& window, int item);
void SCRLBR_SetRange(Window& window, int item, ScrollRange range);
int SCRLBR_GetValue(const Window& window, int item);
void SCRLBR_SetValue(Window& window, int item, int value);

/// Steps a bar by a line or a page as an action asks, and gives its value.
int SCRLBR_Update(Window& window, int item, ItemAction action);

enum class ItemKind {
    Label,
    Button,
    Check,
    Radio,
    Edit,
    Choice,
    PickList,
    TextView,
    List, ///< A table of cells; see lists.h.
    Area, ///< Room that the program draws on.
    HorizontalBar,
    VerticalBar,
    Picture,
    Group, ///< A titled frame around other items.
    Grid,  ///< Rows and columns that code fills with items.
};

/// An item made at run time.
struct ItemSpec {
    ItemKind kind = ItemKind::Label;
    std::string text;
    /// In characters; 0 is what the text needs.
    int width = 0;
    /// Radio buttons with the same number exclude each other.
    int radio_set = 0;
    bool fixed_font = false;
};

/// A place in a grid item, counted from 0.
struct GridPlace {
    int grid = 0;
    int row = 0;
    int column = 0;
    int column_span = 1;
};

/// Adds an item, or replaces the one with that number.
void DLG_AddItem(Window& window, int item, const ItemSpec& spec, GridPlace place);
void DLG_AddItem(Window& window, int item, const ItemSpec& spec, Rect rect);
void DLG_RemoveItem(Window& window, int item);

} // namespace tracova
