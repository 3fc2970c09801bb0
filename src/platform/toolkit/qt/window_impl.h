#pragma once

// Private to platform/: what stands behind a `Window` and its items.

#include "platform/toolkit/items.h"
#include "platform/toolkit/lists.h"
#include "platform/toolkit/windows.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

class QMdiSubWindow;

namespace tracova {

struct Item;

struct ListCell {
    std::string text;
    std::uint8_t flags = 0;
};

struct ListRow {
    int height = 0; ///< 0 is the font's.
    std::vector<ListCell> cells;
};

class List {
public:
    Window* window = nullptr; ///< Null in the stand-in for a missing item.
    int item = 0;
    ListStyle style;
    std::vector<int> widths;
    std::vector<ListRow> rows;
    Cell first{1, 1};
    bool drawing = true;
    bool dirty = true;
};

struct Item {
    int number = 0;
    ItemKind kind = ItemKind::Label;
    QWidget* widget = nullptr;
    /// With its mnemonic marker. Edit fields and text views keep theirs in the widget.
    std::string text;
    ActionProc action = nullptr;
    int radio_set = 0;
    MenuId menu{};
    std::unique_ptr<List> list;
    /// An edit field whose caret the program has placed, so that a dialog opening on it keeps it there.
    bool caret_placed = false;
};

/// A window's client area. It shows the window's image under the widgets of its items.
class Surface : public QWidget {
public:
    explicit Surface(Window& window) : owner(window) {}

    Window& owner;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

class Window {
public:
    ~Window();

    DialogId id{};
    bool open = true;
    bool closing = false;
    bool always_idle = false;
    /// Its buttons end the work that the program waits for, so they act also while it waits.
    bool live_when_busy = false;
    int modal_loops = 0; ///< Of `DLG_SimpleModal` that run it, which take its input themselves.
    /// Upper-case letters that are keys of its own: they act from its text fields too, which take none of
    /// them.
    std::string own_keys;

    Surface* surface = nullptr;
    QMdiSubWindow* subwindow = nullptr; ///< Null for a dialog.
    std::string title;
    bool visible = false;
    WindowState state_when_shown = WindowState::Normal;
    QRect normal_frame;

    /// In the order that Tab visits them.
    std::vector<std::unique_ptr<Item>> items;
    int focus = 0;
    int default_item = 0;
    int cancel_item = 0;

    WindowProcs procs;
    std::shared_ptr<void> record;
    std::any data;
    UiTimer timer;

    QSize laid_out; ///< The client size that the resize procedure last saw.
    bool dirty = true;
    bool painting = false;
    bool drawn_on = false; ///< The image has changes that the screen lacks.
    QImage image;
    QPainter painter; ///< Stays open: opening one for each line takes four times as long.

    bool is_document() const { return subwindow != nullptr; }
    QWidget* frame() const;
};

/// The item with a number, or null.
Item* find_item(const Window& window, int number);

/// The same for an item that code names: a missing one is a fault of the program's.
Item* required_item(const Window& window, int number);

/// The item's widget if it is of this class, or null.
template <typename Widget>
Widget* item_widget(const Window& window, int number)
{
    const Item* item = find_item(window, number);
    return item ? dynamic_cast<Widget*>(item->widget) : nullptr;
}

/// The window that a widget belongs to, or null.
Window* window_of_widget(const QWidget* widget);

enum class WindowStyle { Dialog, Document };

/// Fills a new window from its resource.
WindowStyle build_window(Window& window);

/// Makes an item and its widget, which the caller then places.
Item& make_item(Window& window, int number, const ItemSpec& spec);

bool takes_focus(const Item& item);

/// Gives Qt's focus to the window's focus item, and marks the button that Return would choose.
void show_focus(Window& window);

/// Pops up the menu of a choice item.
void pop_up_choice(Window& window, int item);

/// Makes an entry of its menu the value of a choice item, as the user's doing.
void choose_entry(Window& window, int item, int position);

/// The painter on the window's image, which is first brought to the window's size.
QPainter& painter_of(Window& window);

void paint_list(List& list);

/// Calls the resize procedure if the size has changed since it last ran.
void lay_out_if_resized(Window& window);

/// Repaints what is dirty in one window.
void paint_window(Window& window);

inline Rect from_qt(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.right(), rect.bottom()};
}

inline QRect to_qt(Rect rect)
{
    return {rect.left, rect.top, std::max(rect.width(), 0), std::max(rect.height(), 0)};
}

/// A text with its mnemonic marker as Qt wants it.
QString label_to_qt(std::string_view text);

} // namespace tracova
