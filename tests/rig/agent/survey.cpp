/*
 * Sums up the program for a test that explores it: which layer is in front, whether the link to
 * the tracer is at work, which documents show and which items of the front window can be operated.
 * The answers are flat lists of words, so the order in which they are appended is the format the
 * reader depends on. It can also replace the program's clock by one that runs faster than real
 * time.
 */
#include "rig/agent/survey.h"

#include "link/replies.h"
#include "link/requests.h"
#include "link/wire/protocol.h"
#include "link/wire/queues.h"
#include "platform/system/qt_text.h"
#include "records/trace_info.h"
#include "rig/agent/screen.h"
#include "rig/layer.h"
#include "shell/documents.h"

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QTextBrowser>

#include <thread>

namespace tracova {
namespace {

// Flags and enumerators pass through int and become decimal words, true being "1". The fold keeps
// the order of the arguments.
template <typename... Numbers>
void append(Words& words, Numbers... numbers)
{
    (words.push_back(std::to_string(static_cast<int>(numbers))), ...);
}

// Checks from the front to the back, so the first match is what lies on top.
Layer top_layer()
{
    if (QApplication::activePopupWidget())
        return Layer::PopUp;
    if (const auto* files = dynamic_cast<QFileDialog*>(front_dialog()))
        return files->acceptMode() == QFileDialog::AcceptSave ? Layer::SaveDialog : Layer::OpenDialog;
    const auto& captures = toolkit().captures;
    // A front dialog that is itself the latest capture does not count as a plain dialog but falls
    // through to Work.
    if (front_dialog() && (captures.empty() || captures.back() != WND_FrontDialog()))
        return Layer::Dialog;
    if (!captures.empty())
        return Layer::Work;
    return help_viewer() ? Layer::Help : Layer::Desktop;
}

bool link_is_busy()
{
    // Without a tracer the link counts as idle, whatever is still queued.
    return tracer_reachable() && (awaiting_answer() || packets_waiting_for_output() > 0 || !protocol_idle());
}

class HurriedClock final : public Clock {
public:
    explicit HurriedClock(int factor) : factor_(factor) {}

    Milliseconds now() override
    {
        // Real time since the start is multiplied: at factor 10, two real seconds move the clock
        // on by twenty.
        return start_ + std::chrono::floor<Milliseconds>((Steady::now() - real_start_) * factor_);
    }
    std::int64_t wall_seconds() override { return wall_start_ + (now() - start_).count() / std::milli::den; }
    void sleep(Milliseconds duration) override { std::this_thread::sleep_for(duration / factor_); }
    Milliseconds system_time(Milliseconds duration) override
    {
        // Rounds up so that a short wait does not become none: 5 ms at factor 10 gives (5 + 9) /
        // 10 = 1 ms.
        return (duration + Milliseconds(factor_ - 1)) / factor_;
    }

private:
    using Steady = std::chrono::steady_clock;

    int factor_;
    // Read while the former clock is still installed, so the new one carries on from its time
    // without a jump.
    Milliseconds start_ = clock_now();
    std::int64_t wall_start_ = tracova::wall_seconds();
    Steady::time_point real_start_ = Steady::now();
};

} // namespace

Words describe_situation()
{
    Words words{front_dialog() ? from_qt(front_dialog()->windowTitle()) : ""};
    const Window* window = WND_FrontDialog() ? WND_FrontDialog() : toolkit().active;
    const QSize size = window ? window->surface->size() : QSize(0, 0);
    // These five numbers follow the title. Without a window the size is 0 by 0, so the count stays
    // the same.
    append(words, top_layer(), tracer_reachable(), link_is_busy(), size.width(), size.height());
    for (Window* document : WND_List()) {
        const WindowHub* hub = hub_of(document);
        if (!document->visible || !hub)
            continue;
        // Each document adds three words: title, kind and model. Where no model is known, Dummy
        // holds the place.
        words.push_back(document->title);
        append(words, hub->kind, hub->trace && hub->trace->model ? hub->trace->model->id : ModelId::Dummy);
    }
    return words;
}

Words describe_controls()
{
    const Window& window = the_window();
    Words words;
    for (const auto& item : window.items) {
        const Rect rect = DLG_GetRect(window, item->number);
        const bool passive = item->kind == ItemKind::Label || item->kind == ItemKind::Picture ||
                             item->kind == ItemKind::Group || item->kind == ItemKind::Grid;
        // Hidden and disabled items are left out, since find_spot() would refuse them anyway.
        if (!passive && !rect.empty() && item->widget->isVisible() && item->widget->isEnabled())
            append(words, item->number, item->kind, rect.left, rect.top, rect.right, rect.bottom);
    }
    return words;
}

QWidget* help_viewer()
{
    const auto* browser = toolkit().desktop->findChild<QTextBrowser*>();
    // A viewer that is hidden rather than destroyed is still found as a child, hence the look at
    // its visibility.
    return browser && browser->isVisible() ? browser->window() : nullptr;
}

void hurry_clock(int factor)
{
    // Never destroyed, as the program asks for the time until its very end.
    set_clock(new HurriedClock(factor));
}

} // namespace tracova
