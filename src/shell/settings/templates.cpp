/*
 * Stores named lists of codes and attributes in the settings file, in a section for each model and
 * type of window. A names entry lists up to eight places, and each place has an index entry with
 * the codes and a flag entry with the attributes. The functions build a Section for each call,
 * look up a place by name and read or rewrite it. A deleted template leaves a free place behind,
 * which the next save can fill.
 */
#include "shell/settings/templates.h"

#include "platform/system/profile.h"
#include "platform/system/text.h"
#include "shell/settings/options.h"

#include <algorithm>

#include <fmt/core.h>

namespace tracova {
namespace {

constexpr std::size_t kPlaces = 8;
constexpr std::string_view kFreePlace = "null";

/// The templates of one model and type of window.
class Section {
public:
    Section(std::string_view model, TemplateType type)
        : name_(fmt::format("templates {} {}", model,
                            type == TemplateType::Wave   ? "wave"
                            : type == TemplateType::List ? "list"
                                                         : "setup")),
          names(entries("names"))
    {
        names.resize(std::min(names.size(), kPlaces));
    }

    /// The place that holds a name, counted from 0; the number of places when there is none.
    std::size_t place_of(std::string_view name) const
    {
        // When there is none, the result equals names.size(), which is also the place where write
        // would append a new name.
        return static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    }

    IndexList read(std::size_t place) const
    {
        IndexList list;
        for (const std::string& code : entries(key(place, "index")))
            list.push_back({static_cast<IndexCode>(leading_number(code).value_or(0))});
        // Missing flags leave the attributes as they were created, and surplus flags are ignored.
        const std::vector<std::string> flags = entries(key(place, "flag"));
        for (std::size_t i = 0; i < std::min(flags.size(), list.size()); ++i)
            list[i].attribute = static_cast<std::uint16_t>(leading_number(flags[i]).value_or(0));
        // Without a flag entry the template counts as damaged, and the empty list makes
        // open_template return nothing.
        return profile_.find(name_, key(place, "flag")) ? list : IndexList();
    }

    bool write(std::size_t place, std::string_view name, const IndexList& list)
    {
        // Appending grows names by one; reusing a place leaves the size alone.
        names.resize(std::max(names.size(), place + 1));
        names[place] = name;
        std::string all_names, codes, flags;
        for (const std::string& entry : names)
            all_names += entry + ',';
        for (const IndexNode& node : list) {
            codes += fmt::format("{},", node.code);
            // Written signed, so 65535 is stored as -1 and becomes 65535 again through the cast in
            // read.
            flags += fmt::format("{},", static_cast<std::int16_t>(node.attribute));
        }
        profile_.set(name_, "names", all_names);
        profile_.set(name_, key(place, "index"), codes);
        profile_.set(name_, key(place, "flag"), flags);
        return profile_.save();
    }

private:
    // Places count from 0 but keys from 1, so place 0 has "temp1.index" and "temp1.flag".
    static std::string key(std::size_t place, std::string_view part)
    {
        return fmt::format("temp{}.{}", place + 1, part);
    }

    /// Each entry of a value is followed by a comma.
    std::vector<std::string> entries(std::string_view key) const
    {
        const std::string value = profile_.get(name_, key);
        const auto pieces = split(value, ',');
        // The comma at the end of "A,B," gives an empty last piece, which is dropped, while "A,B"
        // keeps both. Entries are copied into strings because the pieces point into value.
        return {pieces.begin(), pieces.end() - (pieces.back().empty() ? 1 : 0)};
    }

    // Keep the order of declaration: names is filled by entries() during construction, which needs
    // profile_ and name_ to be ready.
    Profile profile_{kSettingsFile};
    std::string name_;

public:
    std::vector<std::string> names;
};

} // namespace

bool is_valid_template_name(std::string_view name)
{
    // Blanks at the start of a value are lost on reading.
    return !name.empty() && name != kFreePlace && name.find(',') == std::string_view::npos &&
           !name.starts_with(' ');
}

// Does not check the name, so it must already satisfy is_valid_template_name; a comma would split
// it into two places.
Msg save_template(std::string_view model, TemplateType type, std::string_view name, const IndexList& list,
                  bool overwrite)
{
    Section section(model, type);
    std::size_t place = section.place_of(name);
    // Picks the first free place or, if there is none, the one behind the last name. With eight
    // names and none free that is 8, which means full.
    if (!overwrite || place == section.names.size())
        place = section.place_of(kFreePlace);
    if (place == kPlaces)
        return Msg::TemplatesFull;
    return section.write(place, name, list) ? Msg::None : Msg::WriteFailed;
}

std::optional<IndexList> open_template(std::string_view model, TemplateType type, std::string_view name)
{
    const Section section(model, type);
    const std::size_t place = section.place_of(name);
    const IndexList list = place < section.names.size() ? section.read(place) : IndexList();
    // A list without its end code is treated as damaged.
    return !list.empty() && list.back().code == kCodeEnd ? std::optional(list) : std::nullopt;
}

void delete_template(std::string_view model, TemplateType type, std::string_view name)
{
    Section section(model, type);
    // The place is kept because the keys go by position. Deleting B from "A,B,C," leaves
    // "A,null,C,", and C still belongs to temp3.
    if (const std::size_t place = section.place_of(name); place < section.names.size())
        section.write(place, kFreePlace, {});
}

std::vector<std::string> get_template_names(std::string_view model, TemplateType type)
{
    std::vector<std::string> names = Section(model, type).names;
    std::erase(names, kFreePlace);
    return names;
}

// Free places do not count, so the answer is false again once the last template is deleted.
bool check_templates(std::string_view model, TemplateType type)
{
    return !get_template_names(model, type).empty();
}

} // namespace tracova
