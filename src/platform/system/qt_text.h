#pragma once

// Private to platform/: the edge at which Windows-1252 bytes become Qt's strings.

#include <QString>

#include <string>
#include <string_view>

namespace tracova {

QString to_qt(std::string_view text);
std::string from_qt(const QString& text);

} // namespace tracova
