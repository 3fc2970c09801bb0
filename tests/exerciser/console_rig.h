#pragma once

#include "exerciser/commands/status_echo.h"
#include "exerciser/console/editor.h"
#include "exerciser/console/feeder.h"
#include "exerciser/console/reports.h"
#include "platform/system/text.h"

#include <utility>

namespace tracova {

using Texts = std::vector<std::string>;

/// A console without window or link, at the command prompt. It notes what it sends and shows.
struct ConsoleRig {
    ConsoleRig() { prompt(); }
    ConsoleRig(const ConsoleRig&) = delete;
    ConsoleRig& operator=(const ConsoleRig&) = delete;

    ConsoleRecord record;
    PciSettings settings;
    bool on_line = true;
    bool agrees = true;
    std::optional<std::string> chosen_file;
    std::function<void()> during_box = [] {};
    Texts outbox;
    Texts boxes;

    void box(std::string_view text)
    {
        boxes.emplace_back(text);
        during_box();
    }

    ConsoleHost host = {
        .on_line = [this] { return on_line; },
        .wants_more = [] { return true; },
        .send =
            [this](std::string_view text, LineEnd end) {
                outbox.push_back(std::string(text) + (end == LineEnd::None ? "" : "\r"));
            },
        .report = [this](Msg message) { box(std::to_string(static_cast<int>(message))); },
        .tell = [this](auto, std::string_view text, auto) { box(text); },
        .ask =
            [this](std::string_view title, auto, auto, auto) {
                box(title);
                return agrees;
            },
        .choose_memory_file = [this](auto, auto) { return chosen_file; },
    };
    Console console{record, settings, host};

    /// What was sent since the last call.
    Texts sent() { return std::exchange(outbox, {}); }

    /// The exerciser starts a line, writes a text and prompts.
    void prompt(char mode = '0', std::string_view text = kCommandPrompt, std::string_view arguments = {})
    {
        if (!trimmed(line()).empty())
            receive_text(console, "", '\n');
        receive_text(console, text, ' ');
        receive_prompt(console, mode, arguments);
    }

    void press(Key key, bool shift = false, bool ctrl = false, bool insert_mode = true)
    {
        Event event;
        event.key = key;
        event.shift = shift;
        event.ctrl = ctrl;
        console_key(console, event, insert_mode);
    }

    void type(std::string_view text, bool insert_mode = true)
    {
        for (const char character : text) {
            Event event;
            event.key = character == '\r' ? Key::Return : character == '\x1B' ? Key::Escape : Key::None;
            event.character = character;
            console_key(console, event, insert_mode);
        }
    }

    /// Lets the feeder do all that it would do before the exerciser answers.
    void idle()
    {
        for (int pass = 0; pass < 10; ++pass)
            drive_idle_feeder(console);
    }

    /// A line without its trailing blanks, counted back from the input line.
    std::string line(int back = 0) const
    {
        const std::string_view text = console_line(record, record.cursor.line - back);
        return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
    }
};

} // namespace tracova
