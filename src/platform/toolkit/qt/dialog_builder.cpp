// Builds a window from its YAML resource; resources/README.md describes the format.

#include "platform/system/program_faults.h"
#include "platform/system/text.h"
#include "platform/toolkit/qt/resource_file.h"
#include "platform/toolkit/qt/toolkit.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <fmt/core.h>

namespace tracova {
namespace {

struct KindKey {
    const char* key;
    ItemKind kind;
};

// The order counts: add_item takes the first entry whose key the node has, and falls back to the
// first entry, the label, when it has none of them.
constexpr KindKey kKindKeys[] = {
    {"label", ItemKind::Label},
    {"button", ItemKind::Button},
    {"check", ItemKind::Check},
    {"radio", ItemKind::Radio},
    {"edit", ItemKind::Edit},
    {"choice", ItemKind::Choice},
    {"picklist", ItemKind::PickList},
    {"text", ItemKind::TextView},
    {"list", ItemKind::List},
    {"area", ItemKind::Area},
    {"scrollbar", ItemKind::VerticalBar},
    {"picture", ItemKind::Picture},
    {"group", ItemKind::Group},
    {"grid", ItemKind::Grid},
};

constexpr int kDialogMargin = 12;
constexpr int kSpacing = 8;
constexpr int kDefaultEditWidth = 12;
constexpr QSize kDefaultClientSize(480, 320);

/// A member of a map; the fallback when the node is no map or lacks it.
template <typename Value>
Value option(const YAML::Node& node, const char* key, Value fallback)
{
    // The node is tested before IsMap, which throws for a node that came from looking up a missing
    // key. The fallback also stands in for a value that does not convert, such as a word where a
    // number belongs or a list of the wrong length for an array.
    return node && node.IsMap() ? node[key].as<Value>(fallback) : fallback;
}

template <typename Family>
Family procedure(const YAML::Node& node, const char* key)
{
    // A missing key quietly gives null. A name without a procedure is a fault only once
    // RSRC_AllBound() is true; before that it gives null too.
    const std::string name = option<std::string>(node, key, "");
    const Family bound = name.empty() ? nullptr : bound_procedure<Family>(name);
    if (!name.empty() && !bound && RSRC_AllBound())
        program_fault(fmt::format("no {} procedure is bound to the name {}", key, name));
    return bound;
}

bool is_set(const YAML::Node& node, const char* key)
{
    return option(node, key, false);
}

/// Gives a list or a text view room for so many characters and lines.
void reserve_text_room(QWidget& widget, const YAML::Node& settings, const QFont& font)
{
    // These are minimums, and the widget may grow beyond them. With digits 8 wide, a width of 40
    // asks for 320 plus 16 for the border plus the scroll bar; with a line spacing of 16, 10 rows
    // ask for 188. A zero or missing value leaves that direction alone.
    const QFontMetrics metrics(font);
    const int border = 2 * kSpacing;
    const int width = option(settings, "width", 0);
    const int rows = option(settings, "rows", 0);
    if (width > 0)
        widget.setMinimumWidth(width * metrics.horizontalAdvance('0') + border + kScrollBarThickness);
    if (rows > 0)
        widget.setMinimumHeight(rows * (metrics.lineSpacing() + 2) + kSpacing);
    widget.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Turns the nodes of one resource into widgets and layouts on the window's surface. Layouts nest
// through fill, make_layout and add_item calling each other; group_set_ carries the current radio
// set down through that recursion.
class Builder {
public:
    explicit Builder(Window& window) : window_(window) {}

    void lay_out(const YAML::Node& nodes)
    {
        auto* column = new QVBoxLayout(window_.surface);
        column->setContentsMargins(kDialogMargin, kDialogMargin, kDialogMargin, kDialogMargin);
        fill(*column, nodes);
        // The size hint covers the items only after they have been added, so this comes last.
        window_.surface->resize(window_.surface->sizeHint());
    }

    void place(const YAML::Node& items)
    {
        for (const YAML::Node& node : items) {
            QWidget* widget = add_item(node);
            // Lifts the minimum that add_item may have set, as for lists and areas; Qt would
            // otherwise enlarge a smaller rectangle to it. An item without a rect ends up with no
            // size at the top left corner.
            widget->setMinimumSize(0, 0);
            const auto rect = option(node, "rect", std::array{0, 0, 0, 0});
            widget->setGeometry(rect[0], rect[1], rect[2], rect[3]);
        }
    }

private:
    void fill(QBoxLayout& box, const YAML::Node& nodes)
    {
        box.setSpacing(kSpacing);
        for (const YAML::Node& node : nodes) {
            // An entry that is no map, such as a bare word, stands for stretching space.
            if (!node.IsMap())
                box.addStretch(1);
            else if (QLayout* inner = make_layout(node))
                box.addLayout(inner);
            else
                box.addWidget(add_item(node));
        }
    }

    /// Null when the node is an item.
    QLayout* make_layout(const YAML::Node& node)
    {
        // Keys are tried in the order form, buttons, row, column, and the first one present
        // decides; the others in the same node are ignored.
        if (node["form"])
            return make_form(node["form"]);
        if (node["buttons"])
            return make_buttons(node["buttons"]);
        if (!node["row"] && !node["column"])
            return nullptr;
        auto* box = new QBoxLayout(node["row"] ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        fill(*box, node["row"] ? node["row"] : node["column"]);
        // What has a width of its own stays at the left instead of being spread out.
        if (node["row"] && !box->expandingDirections().testFlag(Qt::Horizontal) && !holds_frames(node["row"]))
            box->addStretch();
        return box;
    }

    // Such a row gets no stretch at its end, so its groups and columns can share the full width.
    static bool holds_frames(const YAML::Node& nodes)
    {
        return std::any_of(nodes.begin(), nodes.end(), [](const YAML::Node& node) {
            return node.IsMap() && (node["group"] || node["column"]);
        });
    }

    QLayout* make_form(const YAML::Node& rows)
    {
        auto* grid = new QGridLayout;
        grid->setSpacing(kSpacing);
        int row = 0;
        for (const YAML::Node& nodes : rows) {
            int column = 0;
            for (const YAML::Node& node : nodes) {
                // An entry that is no map has a span of 1 and adds nothing, which leaves a cell
                // empty: in a row of a label, a bare word and an edit, the edit lands in column 2.
                const int span = option(node, "span", 1);
                if (QLayout* inner = node.IsMap() ? make_layout(node) : nullptr)
                    grid->addLayout(inner, row, column, 1, span);
                else if (node.IsMap())
                    grid->addWidget(add_item(node), row, column, 1, span,
                                    node["edit"] ? Qt::AlignLeft : Qt::Alignment());
                column += span;
            }
            ++row;
        }
        // The last column takes the spare width, so the columns before it keep the width of their
        // contents. Done after the loop, when the number of columns is known.
        grid->setColumnStretch(grid->columnCount() - 1, 1);
        return grid;
    }

    QLayout* make_buttons(const YAML::Node& buttons)
    {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, kSpacing / 2, 0, 0);
        row->setSpacing(kSpacing);
        // Stretch ahead of the buttons pushes them to the right end.
        row->addStretch();
        for (const YAML::Node& node : buttons) {
            Item& item = make_item(window_, option(node, "item", 0),
                                   {.kind = ItemKind::Button, .text = resource_text(node["text"])});
            apply_common(item, node);
            row->addWidget(item.widget);

            std::string plain = item.text;
            // The mnemonic marker is taken out of a copy, so that a caption with a marked letter
            // still compares equal to the plain word, while the item keeps its text.
            std::erase(plain, kMnemonicMarker);
            // The first button with a number other than 0 becomes the default, unless one is set
            // already.
            if (window_.default_item == 0)
                window_.default_item = item.number;
            // "Cancel" takes the role even from an earlier "Close", while "Close" takes it only
            // when it is free. A lone button gets it whatever its text, so a box with just an OK
            // button has that as both default and cancel item.
            if (plain == "Cancel" || (plain == "Close" && window_.cancel_item == 0) || buttons.size() == 1)
                window_.cancel_item = item.number;
        }
        return row;
    }

    QWidget* add_item(const YAML::Node& node)
    {
        const auto* found = std::ranges::find_if(
            kKindKeys, [&](const KindKey& entry) { return node[entry.key].IsDefined(); });
        const KindKey entry = found == std::end(kKindKeys) ? kKindKeys[0] : *found;
        const YAML::Node settings = node[entry.key];
        // A width inside the item's settings wins over one beside its key, and an edit with
        // neither gets 12. Likewise a radio button's own set wins over that of the group around
        // it.
        ItemSpec spec{.kind = entry.kind,
                      .text = resource_text(settings),
                      .width =
                          option(settings, "width",
                                 option(node, "width", entry.kind == ItemKind::Edit ? kDefaultEditWidth : 0)),
                      .radio_set = option(node, "set", group_set_),
                      .fixed_font = is_set(node, "fixed") || is_set(settings, "fixed")};
        // The table knows one scroll bar kind, the vertical one; its text turns it into the other.
        // This must precede make_item, which is given the kind.
        if (entry.kind == ItemKind::VerticalBar && spec.text == "horizontal")
            spec.kind = ItemKind::HorizontalBar;

        Item& item = make_item(window_, option(node, "item", 0), spec);
        apply_common(item, node);
        apply_settings(item, node, settings);
        return item.widget;
    }

    // The part that buttons in a button row share with other items; apply_settings is not run for
    // the former.
    static void apply_common(Item& item, const YAML::Node& node)
    {
        item.action = procedure<ActionProc>(node, "action");
        item.widget->setEnabled(!is_set(node, "disabled"));
        if (is_set(node, "hidden"))
            item.widget->hide();
    }

    void apply_settings(Item& item, const YAML::Node& node, const YAML::Node& settings)
    {
        // A flag counts whether it is written beside the item's key or inside its settings.
        const auto flag = [&](const char* key) { return is_set(node, key) || is_set(settings, key); };
        QWidget& widget = *item.widget;
        switch (item.kind) {
        case ItemKind::Label:
            wrap_label(static_cast<QLabel&>(widget), option(node, "wrap", 0));
            // Figures in a column line up at their right end.
            if (flag("right"))
                static_cast<QLabel&>(widget).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            break;
        case ItemKind::Edit:
            DLG_SetPicture(window_, item.number, option<std::string>(settings, "picture", ""));
            break;
        case ItemKind::Choice: DLG_SetMenu(window_, item.number, MenuId{option(settings, "menu", 0)}); break;
        case ItemKind::PickList:
            reserve_text_room(widget, settings, widget.font());
            DLG_SetMultiple(window_, item.number, flag("multiple"));
            break;
        case ItemKind::TextView:
            reserve_text_room(widget, settings, widget.font());
            set_up_text_view(static_cast<QPlainTextEdit&>(widget), flag("wrap"), flag("caret"));
            break;
        // Measured with the toolkit's font from qt_font({}) and not the widget's own, unlike the
        // pick list and the text view.
        case ItemKind::List: reserve_text_room(widget, settings, qt_font({})); break;
        case ItemKind::Area:
            widget.setMinimumSize(option(settings, "width", 0), option(settings, "height", 0));
            break;
        case ItemKind::HorizontalBar:
        // Without tracking, Qt reports a new value when the thumb is let go and not during the
        // drag.
        case ItemKind::VerticalBar: static_cast<QScrollBar&>(widget).setTracking(flag("live")); break;
        // The contents are read from a layout key beside the group key, not from within the
        // group's settings.
        case ItemKind::Group: fill_group(widget, node["layout"]); break;
        default: break;
        }
    }

    static void wrap_label(QLabel& label, int characters)
    {
        // A count of 0 means no wrapping and no fixed width. A wrapped label needs the fixed width
        // to know where to break: 40 characters averaging 7 wide give 280.
        label.setWordWrap(characters > 0);
        if (characters > 0)
            label.setFixedWidth(characters * label.fontMetrics().averageCharWidth());
    }

    static void set_up_text_view(QPlainTextEdit& view, bool wrap, bool caret)
    {
        if (wrap)
            view.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        if (caret)
            view.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }

    // Radio buttons inside the group share a set of their own, numbered from the count of items so
    // far: with 7 items it is -7. The outer set is put back at the end, so that after a nested
    // group the remaining radio buttons belong to the enclosing one again.
    void fill_group(QWidget& group, const YAML::Node& nodes)
    {
        // Negative, so that it is no number that a resource or the program gives to a set.
        const int outer = std::exchange(group_set_, -static_cast<int>(window_.items.size()));
        auto* column = new QVBoxLayout(&group);
        fill(*column, nodes);
        column->addStretch();
        group_set_ = outer;
    }

    Window& window_;
    // Outside any group, radio buttons without a set of their own share set 0.
    int group_set_ = 0;
};

} // namespace

// Fills in the window from the resource that its id names and returns the style for the caller to
// apply. If there is no such resource and program_fault returns, the window's fields stay
// untouched and it counts as a dialog.
WindowStyle build_window(Window& window)
{
    const YAML::Node resource = dialog_resource(window.id);
    if (!resource.IsMap()) {
        program_fault(fmt::format("there is no dialog numbered {}", static_cast<int>(window.id)));
        return WindowStyle::Dialog;
    }

    window.title = resource_text(resource["title"]);
    // Only the exact word switches this on; any other value, or none, leaves it off. The busy key
    // works the same way.
    window.always_idle = option<std::string>(resource, "idle", "") == "always";
    window.live_when_busy = option<std::string>(resource, "busy", "") == "live";
    window.own_keys = to_upper(option<std::string>(resource, "keys", ""));
    // Filled by position, so this order must match that of the members.
    window.procs = {procedure<FilterProc>(resource, "filter"), procedure<EventProc>(resource, "event"),
                    procedure<CloseProc>(resource, "close"),   procedure<WindowProc>(resource, "draw"),
                    procedure<WindowProc>(resource, "resize"), procedure<ActivateProc>(resource, "activate")};

    Builder builder(window);
    // A layout arranges and sizes itself, while a list of items is placed by fixed rectangles and
    // gets the default client size. With neither key, an empty node makes the loop in place do
    // nothing.
    if (resource["layout"]) {
        builder.lay_out(resource["layout"]);
    } else {
        builder.place(resource["items"] ? resource["items"] : YAML::Node());
        window.surface->resize(kDefaultClientSize);
    }
    // Comes after both branches, so that a size in the resource overrides the computed one. A
    // width of 0 or less, or a missing size, keeps it.
    if (const auto size = option(resource, "size", std::array{0, 0}); size[0] > 0)
        window.surface->resize(size[0], size[1]);

    // Read after the builder has run, because make_buttons may have chosen both items; its choice
    // is the fallback and a number in the resource replaces it.
    window.default_item = option(resource, "default", window.default_item);
    window.cancel_item = option(resource, "cancel", window.cancel_item);
    window.focus = option(resource, "focus", 0);
    return option<std::string>(resource, "style", "") == "document" ? WindowStyle::Document
                                                                    : WindowStyle::Dialog;
}

} // namespace tracova
