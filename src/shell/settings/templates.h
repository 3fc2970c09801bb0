#pragma once

// Named arrangements of columns or rows: up to eight for each model and type of window.

#include "records/index_list.h"
#include "records/messages.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tracova {

enum class TemplateType { Wave = 1, List = 2, Setup = 3 };

/// Whether the settings file can hold a template of this name.
bool is_valid_template_name(std::string_view name);

/// With `overwrite`, replaces the template of that name.
Msg save_template(std::string_view model, TemplateType type, std::string_view name, const IndexList& list,
                  bool overwrite);

/// Nothing when there is no such template or it is damaged.
std::optional<IndexList> open_template(std::string_view model, TemplateType type, std::string_view name);

void delete_template(std::string_view model, TemplateType type, std::string_view name);

std::vector<std::string> get_template_names(std::string_view model, TemplateType type);

/// Whether there is any template.
bool check_templates(std::string_view model, TemplateType type);

} // namespace tracova
