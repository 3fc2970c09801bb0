// The widgets of the toolbar and the status bar.

#include "platform/system/qt_text.h"
#include "platform/toolkit/events.h"
#include "platform/toolkit/qt/toolkit.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <array>
#include <utility>

namespace tracova {
namespace {

constexpr int kToolPictureSize = 20;
constexpr int kStatusLines = 3;
constexpr int kLedRoom = 17;
constexpr int kCellPadding = 4;

/// Fields mostly show numbers, also hexadecimal ones, whose digits are wider than the average letter.
/// A field as wide as its number of them keeps its place whatever it shows.
int character_room(const QFontMetrics& metrics)
{
    int widest = metrics.averageCharWidth();
    for (const char digit : std::string_view("0123456789ABCDEF"))
        widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
    return widest;
}

/// What the toolbar tells on the status line. It outlives the buttons, as another set of them may come
/// under a pointer at rest: the text of the button under it comes when the pointer moves, and that which
/// stands goes when the pointer leaves.
struct Told {
    bool standing = false;
    QString text;
};

Told told;
ToolbarProcs toolbar_procs;

/// Also under a box or a wait, or the text would stay when the pointer has gone.
void tell_pointer_gone()
{
    if (std::exchange(told.standing, false) && toolbar_procs.hover)
        EVNT_Post([hover = toolbar_procs.hover] { hover(std::nullopt); });
}

class ToolWidget : public QToolButton {
public:
    ToolWidget(int index, const ToolbarProcs& procs) : index_(index), procs_(procs) {}

protected:
    /// A button tells what it does when the pointer moves onto it, not when it comes under a pointer at rest
    /// as the set changes or a menu closes. Also a disabled button gets these, and tells why it is disabled.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && !input_blocked(nullptr) &&
            !(told.standing && told.text == toolTip())) {
            told = {true, toolTip()};
            // By its turn the set may have changed, and another button have this place.
            post_command([hover = procs_.hover, index = index_, button = QPointer(this)] {
                if (button && button->isVisible())
                    hover(index);
            });
        } else if (event->type() == QEvent::Leave && isVisible()) {
            // A button that is taken away with its set has not been left by the pointer.
            tell_pointer_gone();
        }
        return QToolButton::event(event);
    }

    /// A double click acts once.
    void mouseDoubleClickEvent(QMouseEvent*) override {}

    /// Whether a button is down is the program's decision.
    void nextCheckState() override
    {
        // By the click's turn another window may be in front, with another command in this place.
        post_command([click = procs_.click, index = index_, window = WND_Front()] {
            if (window == WND_Front())
                click(index);
        });
    }

private:
    int index_;
    ToolbarProcs procs_;
};

class CellWidget : public QLabel {
public:
    CellWidget(int line, const StatusCell& cell, StatusClickProc click)
        : line_(line), id_(cell.id), click_(click)
    {
        setObjectName(QString("status %1 %2").arg(line).arg(cell.id));
        setTextFormat(Qt::PlainText);
        setIndent(0);
        const int led = cell.has_led ? kLedRoom : 0;
        const int padding = cell.width > 0 ? kCellPadding : 1;
        setContentsMargins(padding + (cell.led_at_right ? 0 : led), 2,
                           padding + (cell.led_at_right ? led : 0), 2);
        room_ = cell.width * character_room(fontMetrics()) + 2 * padding + led;
        setSizePolicy(cell.stretches ? QSizePolicy::Ignored : QSizePolicy::Maximum, QSizePolicy::Fixed);
    }

    void show_cell(const StatusCell& cell)
    {
        cell_ = cell;
        setText(to_qt(cell.text));
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, QColor::fromRgb(cell.enabled ? kBlack : kShadowGrey));
        setPalette(colours);
        update();
    }

    int id() const { return id_; }

    /// A text of wide letters gets more than the field's nominal width, as a cut value would be a wrong one.
    QSize sizeHint() const override
    {
        return {text().isEmpty() ? room_ : std::max(QLabel::sizeHint().width(), room_),
                QLabel::sizeHint().height()};
    }
    QSize minimumSizeHint() const override
    {
        return {std::min(room_, kLedRoom), QLabel::sizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(QColor::fromRgb(kFaceGrey));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        if (!cell_.led)
            return;
        const int inset = (kLedRoom + 2 - cell_.led.size.width) / 2;
        const int x = cell_.led_at_right ? width() - inset - cell_.led.size.width : inset;
        painter.drawImage(x, (height() - cell_.led.size.height) / 2, cell_.led.data->image);
    }

    void mousePressEvent(QMouseEvent* event) override { report(*event, false); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { report(*event, true); }

private:
    void report(const QMouseEvent& event, bool double_click) const
    {
        if (event.button() == Qt::LeftButton && click_)
            post_command(
                [click = click_, line = line_, id = id_, double_click] { click(line, id, double_click); });
    }

    int line_;
    int id_;
    StatusClickProc click_;
    int room_ = 0;
    StatusCell cell_;
};

struct StatusLine {
    QWidget* widget = nullptr;
    std::vector<CellWidget*> cells;
};

QToolBar* toolbar = nullptr;
std::vector<ToolButton> wanted_buttons;
std::vector<ToolButton> shown_buttons;
std::vector<QAction*> tool_actions;
std::array<StatusLine, kStatusLines> status_lines;

void rebuild_toolbar()
{
    for (QAction* action : std::exchange(tool_actions, {})) {
        toolbar->removeAction(action);
        action->deleteLater();
    }
    for (const ToolButton& button : wanted_buttons) {
        if (button.picture.empty()) {
            tool_actions.push_back(toolbar->addSeparator());
            continue;
        }
        auto* widget = new ToolWidget(static_cast<int>(tool_actions.size()), toolbar_procs);
        widget->setObjectName(to_qt(button.picture));
        widget->setAutoRaise(true);
        widget->setCheckable(true);
        widget->setFocusPolicy(Qt::NoFocus);
        widget->setMouseTracking(true);
        widget->setIconSize(toolbar->iconSize());
        if (const Bitmap picture = BM_Load(button.picture))
            widget->setIcon(QPixmap::fromImage(picture.data->image));
        tool_actions.push_back(toolbar->addWidget(widget));
    }
}

void rebuild_status_line(StatusLine& row, int line, const std::vector<StatusCell>& cells,
                         StatusClickProc click)
{
    auto* layout = static_cast<QBoxLayout*>(row.widget->layout());
    while (const std::unique_ptr<QLayoutItem> old{layout->takeAt(0)})
        delete old->widget();
    row.cells.clear();
    for (const StatusCell& cell : cells)
        layout->addWidget(row.cells.emplace_back(new CellWidget(line, cell, click)), cell.stretches ? 1 : 0);
    if (std::ranges::none_of(cells, &StatusCell::stretches))
        layout->addStretch();
    row.widget->setVisible(!cells.empty());
}

} // namespace

void create_bars()
{
    QMainWindow& desktop = *toolkit().desktop;
    toolbar = desktop.addToolBar("Toolbar");
    toolbar->setMovable(false);
    toolbar->setIconSize({kToolPictureSize, kToolPictureSize});

    auto* lines = new QWidget;
    auto* column = new QBoxLayout(QBoxLayout::BottomToTop, lines);
    column->setContentsMargins(0, 0, 2, 0);
    column->setSpacing(2);
    for (StatusLine& line : status_lines) {
        line = {new QWidget};
        auto* row = new QHBoxLayout(line.widget);
        row->setContentsMargins({});
        row->setSpacing(2);
        column->addWidget(line.widget);
        line.widget->hide();
    }
    desktop.statusBar()->setSizeGripEnabled(false);
    desktop.statusBar()->addPermanentWidget(lines, 1);
}

void DESK_SetToolbar(const std::vector<ToolButton>& buttons, const ToolbarProcs& procs)
{
    wanted_buttons = buttons;
    toolbar_procs = procs;
}

bool DESK_ToolbarPressed()
{
    return std::ranges::any_of(tool_actions, [](QAction* action) {
        const auto* widget = dynamic_cast<ToolWidget*>(toolbar->widgetForAction(action));
        return widget && widget->isDown();
    });
}

void sync_toolbar()
{
    if (wanted_buttons == shown_buttons)
        return;
    if (!std::ranges::equal(wanted_buttons, shown_buttons, {}, &ToolButton::picture, &ToolButton::picture))
        rebuild_toolbar();
    shown_buttons = wanted_buttons;
    for (std::size_t i = 0; i < shown_buttons.size(); ++i) {
        const ToolButton& button = shown_buttons[i];
        if (auto* widget = dynamic_cast<ToolWidget*>(toolbar->widgetForAction(tool_actions[i]))) {
            tool_actions[i]->setEnabled(button.enabled);
            widget->setChecked(button.down);
            widget->setAccessibleName(to_qt(button.label));
            widget->setToolTip(to_qt(button.label));
        }
    }
}

void DESK_SetStatusLine(int line, const std::vector<StatusCell>& cells, StatusClickProc click)
{
    if (!toolkit().desktop || line < 1 || line > kStatusLines)
        return;
    StatusLine& row = status_lines[static_cast<std::size_t>(line - 1)];
    if (!std::ranges::equal(cells, row.cells, {}, &StatusCell::id, &CellWidget::id))
        rebuild_status_line(row, line, cells, click);
    for (std::size_t i = 0; i < cells.size(); ++i)
        row.cells[i]->show_cell(cells[i]);
}

} // namespace tracova
