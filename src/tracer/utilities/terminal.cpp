/*
 * Runs a terminal window on the tracer's console. Key presses go to the tracer through send_key
 * and are not put into the text, which grows only through transparant_window. There is at most one
 * such window, found by its WindowKind.
 */
#include "tracer/utilities/terminal.h"

#include "link/commands.h"
#include "platform/toolkit/items.h"
#include "shell/documents.h"

namespace tracova {
namespace {

constexpr DialogId kTerminalWindow{2222};
constexpr int kTextItem = 1;
constexpr int kScrollback = 32'000; // Characters.

void send_key(const Event& event)
{
    char typed = event.character;
    if (typed == 0)
        return;
    // Folds letters into control characters, so Ctrl+C, 0x43, goes out as 0x03. Ctrl with Alt is
    // left alone, since Windows reports AltGr that way for ordinary characters.
    if (event.ctrl && !event.alt && typed >= '@')
        typed = static_cast<char>(typed & 0x1F);
    // A key that the link cannot take is lost with the link, which the pump reports.
    ignore(put_to_host(typed == 0 ? std::string() : std::string(1, typed)));
}

} // namespace

void transparent_fnc(const MenuCall&)
{
    if (Window* open = find_window(WindowKind::Terminal))
        return raise_document(*open);
    auto hub = windowhub_create(true);
    // The kind has to be set before the hub is moved into the document, as later calls find the
    // window by it.
    hub->kind = WindowKind::Terminal;
    Window& window = create_document(kTerminalWindow, std::move(hub));
    show_document(window, get_window_setting(window));
}

void transparant_window(ByteView text)
{
    Window* window = find_window(WindowKind::Terminal);
    if (!window)
        return;
    int end = static_cast<int>(DLG_GetText(*window, kTextItem).size());
    // Trims only at twice the limit, so that a full terminal is not cut on every call: at 64,001
    // characters the first 32,001 go and 32,000 stay.
    if (end > 2 * kScrollback) {
        DLG_ReplaceText(*window, kTextItem, {0, end - kScrollback}, "");
        end = kScrollback;
    }
    // A backspace first takes from the new text and then, once that is empty, from the text
    // already shown. With 10 characters shown, two backspaces and "ok" lower kept to 8, and the
    // range from 8 to 10 is replaced by "ok". Other control characters are dropped.
    int kept = end;
    std::string added;
    for (const char character : text_of(text)) {
        if (character == '\n' || (character >= ' ' && character <= '~'))
            added += character;
        else if (character == '\b' && !added.empty())
            added.pop_back();
        else if (character == '\b' && kept > 0)
            --kept;
    }
    DLG_ReplaceText(*window, kTextItem, {kept, end}, added);
}

// Key presses and releases never reach the standard filter, otherwise the field could edit its own
// text beside the tracer's echo.
void transparentdlog_filterproc(Window& window, Event& event)
{
    if (event.kind == EventKind::KeyDown)
        send_key(event);
    else if (event.kind != EventKind::KeyUp)
        DLG_StdFilter(window, event);
}

bool transparentdlog_closeproc(Window& window)
{
    release_document(window);
    return true;
}

void transparentdlog_activateproc(Window& window, bool active)
{
    if (active)
        menubar_adjust(&window, hub_of(window));
}

} // namespace tracova
