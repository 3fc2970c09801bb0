#pragma once

// Private to platform/: the files of the open resource file.

#include "platform/toolkit/procedures.h"

#include <yaml-cpp/yaml.h>

#include <QByteArray>

#include <optional>

namespace tracova {

/// The contents of a file by its path below resources/; empty when there is none.
QByteArray resource_bytes(const std::string& path);

/// These are null nodes when there is no such resource.
YAML::Node dialog_resource(DialogId id);
YAML::Node menu_resource(MenuId id);

std::optional<MenuId> menu_named(std::string_view name);

std::vector<DialogId> all_dialog_ids();
std::vector<MenuId> all_menu_ids();

/// Every name that a procedure is bound to.
std::vector<std::string> bound_names();

/// A text of the resource file as the program holds it: Windows-1252, with '&' turned into the marker.
std::string resource_text(const YAML::Node& node);

} // namespace tracova
