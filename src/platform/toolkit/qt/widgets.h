#pragma once

// Private to platform/: the Qt widgets that behave differently as items.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include <functional>
#include <string>

namespace tracova {

/// An edit field that admits only what its input picture allows.
class EditField : public QLineEdit {
public:
    EditField();

    void set_picture(std::string_view picture);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// One code for each place; empty allows everything.
    std::string places_;
};

/// Looks like a drop-down list, but shows any text and pops up one of the program's menus.
class ChoiceField : public QComboBox {
public:
    ChoiceField() { addItem({}); }

    std::function<void()> on_pop_up;

    void showPopup() override { on_pop_up(); }
};

/// A list in which one entry always stays selected.
class PickList : public QListWidget {
public:
    QSize sizeHint() const override { return minimumSize(); }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};

} // namespace tracova
