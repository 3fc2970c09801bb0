/*
 * Lets the user choose the serial port and its speeds, and opens or closes the link. One table
 * ties the dialog's six combos to the settings, for showing as well as reading. Each choice in a
 * menu reads all the combos, corrects a host speed that does not go with the running speed and
 * shows the whole set again. After Ok the settings are stored and applied; the link itself is
 * reset or closed only if the port has changed.
 */
#include "tracer/utilities/port_dialog.h"

#include "link/comm.h"
#include "platform/system/serial_port.h"
#include "platform/system/text.h"
#include "platform/toolkit/menus.h"
#include "records/tracer_config.h"
#include "shell/dialogs/controls.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/progress.h"
#include "shell/frame/status_bar.h"

#include <utility>

namespace tracova {
namespace {

constexpr DialogId kPortDialog{2030};
constexpr MenuId kPortMenu{2029};
constexpr MenuId kHostSpeedMenu{2031};
constexpr MenuId kRunningSpeedMenu{2045};
constexpr MenuId kParityMenu{2032};
constexpr MenuId kLengthMenu{2033};
constexpr MenuId kStopBitsMenu{2034};
enum Item {
    HostGroup = 2,
    Ok = 9,
    Cancel,
    Port,
    RunningSpeed,
    HostSpeed,
    Parity,
    Length,
    StopBits,
    Device = 23
};

/// A setting with its field. The speed menus run from slow to fast, against their indices.
struct Choice {
    Item item;
    MenuId menu;
    int CommSettings::*value;
    bool reversed = false;

    // Positions count from 1 and indices from 0. In a reversed menu of eight entries index 0 is at
    // position 8 and index 7 at position 1. The two functions undo each other and have to change
    // together.
    int position_of(int index) const { return reversed ? MENU_ItemCount(menu) - index : index + 1; }
    int index_at(int position) const { return reversed ? MENU_ItemCount(menu) - position : position - 1; }
};

constexpr Choice kHostSpeed{HostSpeed, kHostSpeedMenu, &CommSettings::host_baud, true};
constexpr std::array<Choice, 6> kChoices{{
    {Port, kPortMenu, &CommSettings::port},
    {RunningSpeed, kRunningSpeedMenu, &CommSettings::running_baud, true},
    kHostSpeed,
    {Parity, kParityMenu, &CommSettings::parity},
    {Length, kLengthMenu, &CommSettings::length},
    {StopBits, kStopBitsMenu, &CommSettings::stop_bits},
}};

CommSettings read_choices(const Window& dialog)
{
    CommSettings settings;
    for (const Choice& choice : kChoices)
        settings.*choice.value = choice.index_at(get_combo_value(dialog, choice.menu, choice.item));
    return settings;
}

/// The tracer's two ports share a baud-rate generator, in which 38400 excludes most other speeds.
bool host_speed_fits(int host, int running)
{
    if (running != kSpeed38400)
        return host != kSpeed38400;
    return host == kSpeed115200 || host == kSpeed38400 || host == kSpeed9600;
}

void commmportmenu_adjuststate(CommSettings& settings)
{
    // Indices grow as speeds fall, so this runs from the fastest speed to the slowest. It depends
    // on the running speed alone, and so has to be repeated when that changes.
    for (int speed = kSpeed115200; speed <= kSpeed1200; ++speed)
        MENU_SetItemEnable(kHostSpeedMenu, kHostSpeed.position_of(speed),
                           host_speed_fits(speed, settings.running_baud));
    const bool fastest_beside_38400 =
        settings.running_baud == kSpeed38400 && settings.host_baud == kSpeed115200;
    // Taking over the running speed gives a pair that fits in any case, as equal speeds pass
    // `host_speed_fits()`. A host speed of 38400 beside a running speed of 9600 becomes 9600.
    if (fastest_beside_38400 || !host_speed_fits(settings.host_baud, settings.running_baud))
        settings.host_baud = settings.running_baud;
}

// The correction is made on a copy and reaches the caller only through the combos, from which
// `read_choices()` takes it after Ok.
void show_choices(Window& dialog, CommSettings settings)
{
    commmportmenu_adjuststate(settings);
    for (const Choice& choice : kChoices)
        set_combo_value(dialog, choice.menu, choice.item, choice.position_of(settings.*choice.value));
    // Port 0 means no port. It leaves the device field empty, as does a port for which no device
    // is found.
    const auto device = settings.port == 0 ? std::nullopt : com_port_device(settings.port);
    DLG_SetText(dialog, Device, display_text(device.value_or("")));
}

void offer_available_ports(int current)
{
    statusbar_adjustmess("Checking for available COM ports...");
    update_status_line();
    // Port 0 has the menu's first position, so port 1 is at position 2. The current port stays
    // available without being checked.
    for (int port = 1; port <= kComPorts; ++port)
        MENU_SetItemEnable(kPortMenu, port + 1, port == current || check_com_port(port));
    statusbar_adjustmess("");
}

std::optional<CommSettings> ask_for_settings(const CommSettings& settings)
{
    Dialog dialog(kPortDialog);
    // A PCI board with an exerciser has no host port.
    DLG_SetVisible(dialog, HostGroup, !(is_pci_board() && isPiggy(piggy::kOffLineOrExerciser)));
    offer_available_ports(settings.port);
    show_choices(dialog, settings);
    return dialog.run() == Ok ? std::optional(read_choices(dialog)) : std::nullopt;
}

} // namespace

void commportdlog_create()
{
    const auto chosen = ask_for_settings(get_comm_settings());
    if (!chosen)
        return;
    cursor_busy();
    EVNT_FlushAll();
    // `set_comm_settings()` takes no arguments, so the new settings have to be in place before it
    // is called. The exchange saves the old port for the comparison below.
    const int old_port = std::exchange(get_comm_settings(), *chosen).port;
    set_comm_settings();
    if (chosen->port == old_port)
        return;
    if (chosen->port == 0)
        exit_comm();
    else
        reset_comm();
}

void commconnect_fnc(const MenuCall&)
{
    cursor_busy();
    // A link that is still open is closed first, so the command also serves to connect anew.
    exit_comm();
    init_comm();
}

void commdisconnect_fnc(const MenuCall&)
{
    cursor_busy();
    exit_comm();
}

void commportset_fnc(const MenuCall&)
{
    commportdlog_create();
}

// Serves all six menus by showing every combo again, since one choice can change another field.
// Choosing 38400 as running speed beside a host speed of 1200 turns the host speed into 38400 at
// once.
void commportmenu_itemproc(const MenuCall& call)
{
    if (call.window && !call.opening())
        show_choices(*call.window, read_choices(*call.window));
}

} // namespace tracova
