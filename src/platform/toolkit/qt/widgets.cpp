// Makes the widget of each kind of item, and turns its signals into item events.

#include "platform/toolkit/qt/widgets.h"

#include "platform/system/qt_text.h"
#include "platform/system/text.h"
#include "platform/toolkit/qt/toolkit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QValidator>

namespace tracova {
namespace {

// Places that stand for a class of characters; any other character in a picture stands for itself.
constexpr std::string_view kPictureCodes = "U9SHNX";

bool is_code(char place)
{
    return kPictureCodes.find(place) != std::string_view::npos;
}

// H and N take letters of either case, since the capital is compared; a fixed place takes only its
// own character, case included.
bool fits(char place, char character)
{
    const char capital = to_upper(character);
    const bool digit = character >= '0' && character <= '9';
    switch (place) {
    case 'U':
    case '9': return digit;
    case 'S': return digit || character == '-';
    case 'H': return digit || (capital >= 'A' && capital <= 'F');
    case 'N': return digit || (capital >= 'A' && capital <= 'Z') || character == '_';
    case 'X': return true;
    default: return character == place;
    }
}

/// Writes out the repeats: "^3U" is "UUU".
std::string expand_picture(std::string_view picture)
{
    std::string places;
    while (!picture.empty()) {
        std::size_t code = 0;
        // A caret is followed by a count and the character to repeat. When digits run to the end,
        // the last of them is that character: "^12" gives one "2". A lone caret leaves code at 0
        // and stands for itself.
        if (picture[0] == '^')
            code = std::min(picture.find_first_not_of("0123456789", 1), picture.size() - 1);
        const auto count = code > 0 ? leading_number(picture.substr(1, code - 1)).value_or(0) : 1;
        places.append(static_cast<std::size_t>(count), picture[code]);
        picture.remove_prefix(code + 1);
    }
    return places;
}

// Checks a whole text against the picture, place by place. A text that ends early is acceptable
// too, so acceptance does not mean that the field is full.
class PictureValidator : public QValidator {
public:
    PictureValidator(const std::string& places, QObject* parent) : QValidator(parent), places_(places) {}

    State validate(QString& input, int&) const override
    {
        if (places_.empty())
            return Acceptable;
        std::string text = from_qt(input);
        if (text.size() > places_.size())
            return Invalid;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!fits(places_[i], text[i]))
                return Invalid;
            // Only letters at H places become capitals; those at N keep the case typed. The field
            // shows the change because the text goes back through input.
            if (places_[i] == 'H')
                text[i] = to_upper(text[i]);
        }
        input = to_qt(text);
        return Acceptable;
    }

private:
    // Refers to the field's own string, so a new picture counts from the next check on without a
    // new validator.
    const std::string& places_;
};

std::optional<ItemAction> step_of(int slider_action)
{
    switch (slider_action) {
    case QAbstractSlider::SliderSingleStepSub: return ItemAction::LineUp;
    case QAbstractSlider::SliderSingleStepAdd: return ItemAction::LineDown;
    case QAbstractSlider::SliderPageStepSub: return ItemAction::PageUp;
    case QAbstractSlider::SliderPageStepAdd: return ItemAction::PageDown;
    default: return std::nullopt;
    }
}

/// Repeats that come faster than the program can follow must not pile up.
void post_once(Window& window, int item, ItemAction action)
{
    // Only a like event that still waits holds a new one back: a PageDown gets in beside a queued
    // LineDown.
    const auto same = [&](const Event& event) {
        return event.window == &window && event.is_item(item, action);
    };
    if (std::ranges::none_of(toolkit().queue, same))
        toolkit().queue.push_back(
            {.kind = EventKind::Item, .window = &window, .item = item, .action = action});
}

QWidget* make_scroll_bar(Window& window, int number, Qt::Orientation orientation)
{
    auto* bar = new QScrollBar(orientation);
    // Without tracking, a drag changes the value and reports its action only on release.
    bar->setTracking(false);
    bar->setRange(0, 0);
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(bar, &QScrollBar::actionTriggered, [&window, number, bar](int action) {
        // Qt has moved the slider position by now, but takes the value from it only after this
        // handler. At value 5 a line step has made the position 6; putting back 5 leaves the value
        // alone. A thumb event is queued, so its taker finds the new value.
        if (const auto step = step_of(action)) {
            bar->setSliderPosition(bar->value()); // The program does the stepping.
            post_once(window, number, *step);
        } else {
            post_once(window, number, ItemAction::Thumb);
        }
    });
    return bar;
}

template <typename Button>
QWidget* make_button(Window& window, int number)
{
    auto* button = new Button;
    // Qt makes radio buttons with the same parent exclude each other, and make_item gives every
    // item the same one, so separate radio sets would clear each other.
    button->setAutoExclusive(false);
    QObject::connect(button, &Button::clicked, [&window, number] {
        // Without Qt's exclusion, a click on a lit radio button turns it off, so its state is set
        // here, before the program hears of the click.
        if (std::is_same_v<Button, QRadioButton>)
            DLG_SetChecked(window, number);
        post_item_event(window, number, ItemAction::Chosen);
    });
    return button;
}

QWidget* make_edit_field(Window& window, int number)
{
    auto* field = new EditField;
    // Unlike textChanged, this signal stays silent when the program sets the text.
    QObject::connect(field, &QLineEdit::textEdited,
                     [&window, number] { post_item_event(window, number, ItemAction::Changed); });
    return field;
}

QWidget* make_choice(Window& window, int number)
{
    auto* choice = new ChoiceField;
    choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // showPopup calls this without a test, so it must be set before the user can reach the field.
    // The menu is posted, not popped up inside Qt's handling of the press.
    choice->on_pop_up = [&window, number] {
        EVNT_Post([&window, number] { pop_up_choice(window, number); });
    };
    return choice;
}

QWidget* make_pick_list(Window& window, int number)
{
    auto* list = new PickList;
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(list, &QListWidget::itemSelectionChanged,
                     [&window, number] { post_item_event(window, number, ItemAction::Changed); });
    // A double click acts as the default button. That item is looked up each time, so a later
    // change of default_item counts, and a disabled one does nothing.
    QObject::connect(list, &QListWidget::itemDoubleClicked, [&window] {
        if (DLG_IsEnabled(window, window.default_item))
            post_item_event(window, window.default_item, ItemAction::Chosen);
    });
    return list;
}

class TextView : public QPlainTextEdit {
public:
    QSize sizeHint() const override { return minimumSize(); }

protected:
    /// A left press in the selection would let Qt drag the text away, in a loop of its own in which nobody
    /// serves the link. The program has no drag and drop, so the press starts a new selection, as it does
    /// elsewhere.
    void mousePressEvent(QMouseEvent* event) override
    {
        // This is a copy: clearing its selection changes nothing in the view until setTextCursor
        // hands it back. Shift is left to Qt because it extends the selection.
        QTextCursor selection = textCursor();
        const int at = cursorForPosition(event->position().toPoint()).position();
        if (event->button() == Qt::LeftButton && selection.hasSelection() &&
            !event->modifiers().testFlag(Qt::ShiftModifier) && at >= selection.selectionStart() &&
            at <= selection.selectionEnd()) {
            selection.clearSelection();
            setTextCursor(selection);
        }
        QPlainTextEdit::mousePressEvent(event);
    }
};

QWidget* make_text_view()
{
    auto* view = new TextView;
    view->setReadOnly(true);
    view->setUndoRedoEnabled(false);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    // A view that takes no input is still there to be read.
    QPalette palette = view->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    view->setPalette(palette);
    return view;
}

QWidget* make_label()
{
    auto* label = new QLabel;
    // Otherwise Qt guesses the format and may show a text that looks like markup as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(label); // Only a label with a buddy shows its mnemonic.
    return label;
}

QWidget* make_grid()
{
    auto* grid = new QWidget;
    (new QGridLayout(grid))->setContentsMargins({});
    return grid;
}

// Makes the bare widget; make_item adds parent, font and text. The signal handlers copy the
// number, so it must be final, and refer to the window, which must outlive them.
QWidget* make_widget(Window& window, int number, ItemKind kind)
{
    switch (kind) {
    case ItemKind::Label:
    case ItemKind::Picture: return make_label();
    case ItemKind::Button: return make_button<QPushButton>(window, number);
    case ItemKind::Check: return make_button<QCheckBox>(window, number);
    case ItemKind::Radio: return make_button<QRadioButton>(window, number);
    case ItemKind::Edit: return make_edit_field(window, number);
    case ItemKind::Choice: return make_choice(window, number);
    case ItemKind::PickList: return make_pick_list(window, number);
    case ItemKind::TextView: return make_text_view();
    case ItemKind::HorizontalBar: return make_scroll_bar(window, number, Qt::Horizontal);
    case ItemKind::VerticalBar: return make_scroll_bar(window, number, Qt::Vertical);
    case ItemKind::Group: return new QGroupBox;
    case ItemKind::Grid: return make_grid();
    case ItemKind::List:
    case ItemKind::Area: break;
    }
    // These show the window's image through them.
    return new QWidget;
}

} // namespace

EditField::EditField()
{
    setValidator(new PictureValidator(places_, this));
}

void EditField::set_picture(std::string_view picture)
{
    // Text already in the field stays, even if it does not fit the new picture.
    places_ = expand_picture(picture);
}

void EditField::keyPressEvent(QKeyEvent* event)
{
    // Caret moves, deletions and control keys go to Qt, as does everything when there is no
    // picture. The validator still judges the text they leave.
    if (places_.empty() || event->text().size() != 1 || !event->text()[0].isPrint()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const char character = from_qt(event->text())[0];
    std::string typed(1, character);
    // A selection will be replaced, so the key lands at its start. With the picture "99-99" and
    // "12" in the field, a 3 lands at place 2, gets the dash put before it and is tested at place
    // 3; the text becomes "12-3".
    auto place = static_cast<std::size_t>(hasSelectedText() ? selectionStart() : cursorPosition());
    // A fixed character of the picture types itself.
    if (place < places_.size() && !is_code(places_[place]) && places_[place] != character)
        typed.insert(0, 1, places_[place++]);
    if (place >= places_.size() || !fits(places_[place], character)) {
        WX_Beep();
        return;
    }
    // A full field is typed over: in "12-34" with the caret at 2, a 5 becomes "-5" and replaces
    // "-3", which gives "12-54".
    if (!hasSelectedText() && static_cast<std::size_t>(text().size()) >= places_.size())
        setSelection(cursorPosition(), static_cast<int>(typed.size()));
    // In a field that is not full, this pushes the rest along, and the validator may refuse: a 9
    // before "12-3" would put the 2 where the dash belongs, so the text stays as it was.
    insert(to_qt(typed));
}

QItemSelectionModel::SelectionFlags PickList::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const
{
    // Qt's own answer stands except in two cases: an index that is no entry, as for a click on
    // empty space, and a toggle or deselect, as with Ctrl, of the only selected entry. Either
    // could leave nothing selected.
    const auto command = QListWidget::selectionCommand(index, event);
    const bool is_last = selectedIndexes() == QModelIndexList{index};
    const bool takes_away = command.testAnyFlags(QItemSelectionModel::Toggle | QItemSelectionModel::Deselect);
    return !index.isValid() || (is_last && takes_away) ? QItemSelectionModel::NoUpdate : command;
}

Item& make_item(Window& window, int number, const ItemSpec& spec)
{
    // Items that the resource leaves unnumbered get numbers that the program never uses.
    if (number == 0)
        number = -1 - static_cast<int>(window.items.size());
    // The item joins the window before the calls below look it up by number. The vector holds
    // pointers, so this reference survives its growth.
    Item& item = *window.items.emplace_back(std::make_unique<Item>());
    item.number = number;
    item.kind = spec.kind;
    item.radio_set = spec.radio_set;
    // Takes the number as replaced above: a 0 in a window with three items has become -4.
    item.widget = make_widget(window, number, spec.kind);
    item.widget->setParent(window.surface);
    if (spec.fixed_font)
        item.widget->setFont(qt_font({}));
    if (spec.kind == ItemKind::List) {
        item.list = std::make_unique<List>();
        item.list->window = &window;
        item.list->item = number;
    }
    DLG_SetText(window, number, spec.text);
    if (spec.width > 0)
        DLG_SetWidth(window, number, spec.width);
    return item;
}

} // namespace tracova
