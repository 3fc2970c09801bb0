#pragma once

#include "platform/toolkit/procedures.h"

namespace tracova {

/// A box without buttons that tells what the tracer is busy with.
class NoticeBox {
public:
    explicit NoticeBox(DialogId id) : id_(id) {}

    /// Shows the box with a text, at once.
    void show(std::string_view text);

    /// Takes the box away and repaints what it covered.
    void remove();

private:
    DialogId id_;
    Window* window_ = nullptr;
};

} // namespace tracova
