/*
 * Serves dialogs, menus and messages out of a Qt resource file and holds the table that ties
 * procedure names to code. Opening a file registers its bytes with Qt and indexes the dialogs and
 * menus by number; their YAML is parsed only when one is requested, anew each time. Procedures are
 * bound separately by name, and a name without a procedure becomes a fault only once the bindings
 * have been declared complete.
 */
#include "platform/toolkit/qt/resource_file.h"

#include "platform/system/program_faults.h"
#include "platform/system/text.h"
#include "platform/toolkit/desktop.h"
#include "platform/toolkit/items.h"

#include <QDirIterator>
#include <QFile>
#include <QResource>

#include <map>
#include <vector>

#include <fmt/core.h>

namespace tracova {
namespace {

// Registration and each lookup must use the same root; a menu file is then found as
// ":/tracova/menus/name.yaml".
constexpr const char* kRoot = "/tracova";

/// File names without their ending, by the resource's number.
using Index = std::map<int, std::string>;

Index dialog_index;
Index menu_index;

/// The files as read at their opening. Qt would map them, and a file rewritten under a running program, as
/// by an update, would change under its feet; each stays for as long as Qt may read it.
std::vector<QByteArray> opened_files;

/// Finds the numbers without parsing, which for all files would take longer than the rest of start-up.
Index index_folder(const char* folder)
{
    Index index;
    for (QDirIterator file(QString(":%1/%2").arg(kRoot, folder)); file.hasNext();) {
        const std::string name = file.nextFileInfo().completeBaseName().toStdString();
        // The added line break lets a key on the very first line match too. An indented "id:" does
        // not match, so numbers nested deeper in the file are not mistaken for the resource's own.
        const std::string text = '\n' + resource_bytes(fmt::format("{}/{}.yaml", folder, name)).toStdString();
        constexpr std::string_view kKey = "\nid:";
        // A file without the key is left out, one whose value is no number is entered as 0, and of
        // two files with one number the later read replaces the earlier.
        if (const auto at = text.find(kKey); at != std::string::npos)
            index[static_cast<int>(leading_number(text.substr(at + kKey.size())).value_or(0))] = name;
    }
    return index;
}

YAML::Node parse(const std::string& path)
{
    // A malformed file is reported and then treated like a missing one, as a null node.
    try {
        return YAML::Load(resource_bytes(path).toStdString());
    } catch (const YAML::Exception& error) {
        fmt::print(stderr, "tracova: {}: {}\n", path, error.what());
        return {};
    }
}

YAML::Node parse_numbered(const Index& index, const char* folder, int id)
{
    const auto found = index.find(id);
    return found == index.end() ? YAML::Node() : parse(fmt::format("{}/{}.yaml", folder, found->second));
}

template <typename Id>
std::vector<Id> ids_of(const Index& index)
{
    std::vector<Id> ids;
    for (const auto& [id, name] : index)
        ids.push_back(Id{id});
    return ids;
}

std::map<std::string, Procedure, std::less<>>& bindings()
{
    // Created at first use, so that binding works even during static initialization. The
    // transparent comparison lets a string_view be looked up without building a string.
    static std::map<std::string, Procedure, std::less<>> table;
    return table;
}

bool all_bound = false;

} // namespace

bool RSRC_OpenResourceFile(const std::string& path)
{
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Qt keeps pointing at these bytes after registration, so they are stored first and dropped
    // again if it refuses them. Growth of the vector moves the QByteArray objects, not the bytes
    // they hold.
    QByteArray& data = opened_files.emplace_back(file.readAll());
    if (!QResource::registerResource(reinterpret_cast<const uchar*>(data.constData()), kRoot)) {
        opened_files.pop_back();
        return false;
    }
    dialog_index = index_folder("dialogs");
    menu_index = index_folder("menus");
    return true;
}

QByteArray resource_bytes(const std::string& path)
{
    // Files may be stored compressed; QResource::data would hand out the packed bytes.
    return QResource(QString(":%1/%2").arg(kRoot, path.c_str())).uncompressedData();
}

YAML::Node dialog_resource(DialogId id)
{
    return parse_numbered(dialog_index, "dialogs", static_cast<int>(id));
}

YAML::Node menu_resource(MenuId id)
{
    return parse_numbered(menu_index, "menus", static_cast<int>(id));
}

std::optional<MenuId> menu_named(std::string_view name)
{
    // A menu's name is its file name; if names differ only in case, the lowest number wins.
    for (const auto& [id, file] : menu_index) {
        if (equal_ignoring_case(file, name))
            return MenuId{id};
    }
    return std::nullopt;
}

std::vector<DialogId> all_dialog_ids()
{
    return ids_of<DialogId>(dialog_index);
}

std::vector<MenuId> all_menu_ids()
{
    return ids_of<MenuId>(menu_index);
}

std::string resource_text(const YAML::Node& node)
{
    std::string text = node && node.IsScalar() ? display_text(node.Scalar()) : "";
    for (auto at = text.find('&'); at != std::string::npos; at = text.find('&', at + 1)) {
        // In "A && &B" the first pair shrinks to one literal '&', the search resumes behind it,
        // and the '&' before B becomes the marker. At the end of the text, at + 1 reads the
        // string's terminating null, which is allowed.
        if (text[at + 1] == '&')
            text.erase(at, 1);
        else
            text[at] = kMnemonicMarker;
    }
    return text;
}

std::string ALRT_GetErrorMsg(int number)
{
    // Parsed at the first call and kept, so the resource file must be open by then. An unlisted
    // number such as 42 gives "Message 42".
    static const YAML::Node messages = parse("messages.yaml");
    return display_text(messages[number].as<std::string>(fmt::format("Message {}", number)));
}

void RSRC_Add(std::string_view name, Procedure procedure)
{
    // A second binding of the same name replaces the first.
    bindings().insert_or_assign(std::string(name), procedure);
}

const Procedure* RSRC_Find(std::string_view name)
{
    const auto found = bindings().find(name);
    // The pointer stays good while other names are added, as map nodes do not move.
    return found == bindings().end() ? nullptr : &found->second;
}

std::vector<std::string> bound_names()
{
    std::vector<std::string> names;
    for (const auto& [name, procedure] : bindings())
        names.push_back(name);
    return names;
}

void RSRC_BindingsComplete()
{
    all_bound = true;
}

bool RSRC_AllBound()
{
    return all_bound;
}

void call_menu_proc(std::string_view name, const MenuCall& call)
{
    if (name.empty())
        return;
    if (const auto procedure = bound_procedure<MenuProc>(name))
        procedure(call);
    else if (all_bound)
        program_fault(fmt::format("no menu procedure is bound to the name {}", name));
}

void call_menu_proc(std::string_view name, int item)
{
    call_menu_proc(name, MenuCall{.window = WND_Front(), .item = item});
}

} // namespace tracova
