/*
 * Reads what the program shows and uses it to walk back to the desktop or out of the program.
 * look_at() and controls_of() each decode a flat list of words from the agent. back_out() chooses
 * one step from such a snapshot, and the two loops below it look afresh before each step, because
 * closing one layer may uncover another.
 */
#include "rig/situation.h"

namespace tracova {
namespace {

/// Takes the agent's words apart in the order in which survey.cpp puts them together.
class WordReader {
public:
    // A request without an answer becomes an empty list. controls_of() then finds no controls,
    // while the first read in look_at() throws std::out_of_range.
    explicit WordReader(std::optional<Words> words) : words_(std::move(words).value_or(Words())) {}

    bool at_end() const { return next_ == words_.size(); }
    std::string text() { return words_.at(next_++); }

    template <typename Number = int>
    Number number()
    {
        return static_cast<Number>(std::stoi(text()));
    }

private:
    Words words_;
    std::size_t next_ = 0;
};

bool try_button(App& app, const std::string& text)
{
    return app.try_ask({"click", "", "button", text}).has_value();
}

} // namespace

Situation look_at(App& app)
{
    WordReader in(app.try_ask({"situation"}));
    // Initialisers in braces are evaluated from left to right, so the reads take the words in the
    // order sent. As plain function arguments they would have no fixed order.
    Situation situation{
        in.text(), in.number<Layer>(), in.number<bool>(), in.number<bool>(), {in.number(), in.number()}};
    while (!in.at_end())
        situation.documents.push_back({in.text(), in.number<WindowKind>(), in.number<ModelId>()});
    return situation;
}

std::vector<Control> controls_of(App& app)
{
    std::vector<Control> controls;
    for (WordReader in(app.try_ask({"controls"})); !in.at_end();)
        controls.push_back(
            {in.number(), in.number<ItemKind>(), {in.number(), in.number(), in.number(), in.number()}});
    return controls;
}

void back_out(App& app, const Situation& situation)
{
    if (situation.layer == Layer::PopUp)
        app.try_ask({"close menus"});
    else if (situation.layer == Layer::Help)
        app.try_ask({"close help"});
    else if (situation.layer != Layer::Desktop && (situation.dialog != "Warning" || !try_button(app, "No")))
        app.press("Esc");
}

Situation back_to_desktop(App& app)
{
    Situation situation;
    app.wait_until(
        [&] {
            // On the desktop back_out() does nothing, so the situation that ends the wait is still
            // true when it is returned.
            situation = look_at(app);
            back_out(app, situation);
            return situation.layer == Layer::Desktop;
        },
        "the way back to the desktop");
    return situation;
}

int leave_program(App& app)
{
    // The condition is false every time, so the normal way out is the ProgramEnded exception,
    // which carries the exit status.
    const auto on_the_way_out = [&] {
        const Situation situation = look_at(app);
        if (situation.layer == Layer::Desktop)
            app.try_ask({"close desktop"});
        else if (situation.dialog == "Exit Tracova" && situation.layer == Layer::Dialog)
            try_button(app, "Exit");
        else
            back_out(app, situation);
        return false;
    };
    try {
        app.wait_until(on_the_way_out, "the program to end");
    } catch (const ProgramEnded& end) {
        return end.status;
    }
    return -1;
}

} // namespace tracova
