/*
 * Reads and writes the link settings through one table of keys, and translates their speed indices
 * for our port and for the tracer. The indices are used unchecked, so the limits in the table also
 * protect the lookups.
 */
#include "link/comm_settings.h"

#include "link/link.h"

#include "platform/system/profile.h"
#include "platform/system/serial_port.h"

#include <array>

namespace tracova {
namespace {

struct SettingKey {
    std::string_view section;
    std::string_view key;
    int CommSettings::*value;
    int highest;
};

constexpr std::array<SettingKey, 6> kKeys{{
    {"PCCOMM", "PORT", &CommSettings::port, kComPorts},
    {"PCCOMM", "RUNNINGBD", &CommSettings::running_baud, kSpeed9600},
    {"HOCOMM", "HOSTBD", &CommSettings::host_baud, kSpeed1200},
    {"HOCOMM", "PARITY", &CommSettings::parity, 2},
    {"HOCOMM", "LENGTH", &CommSettings::length, 3},
    {"HOCOMM", "STOPBIT", &CommSettings::stop_bits, 1},
}};

// Indexed by `running_baud`. Index 0 gives 38400 like index 1, and the four entries match the
// limit `kSpeed9600` of "RUNNINGBD".
constexpr std::array kPortSpeeds{38400, 38400, 19200, 9600};
// Indexed by `Speed`, with one code for each of its seven values.
constexpr std::array<std::uint8_t, 7> kTracerSpeedCodes{8, 7, 0, 1, 2, 3, 4};

} // namespace

CommSettings& get_comm_settings()
{
    return the_link().comm_settings;
}

CommSettings read_comm_settings()
{
    const Profile file(kCommSettingsFile);
    CommSettings settings;
    for (const SettingKey& key : kKeys) {
        // The default already in `settings` stands in for a missing key, and stays when the value
        // is out of range: a "PARITY" of 3 leaves 0.
        const int value = file.get_int(key.section, key.key, settings.*key.value);
        if (value >= 0 && value <= key.highest)
            settings.*key.value = value;
    }
    return settings;
}

bool write_comm_settings(const CommSettings& settings)
{
    Profile file(kCommSettingsFile);
    for (const SettingKey& key : kKeys)
        file.set(key.section, key.key, std::to_string(settings.*key.value));
    return file.save();
}

int port_speed(const CommSettings& settings)
{
    return kPortSpeeds[settings.running_baud];
}

Bytes encode_comm_settings(const CommSettings& settings)
{
    ByteWriter out;
    out.u8(kTracerSpeedCodes[settings.running_baud]);
    out.u8(kTracerSpeedCodes[settings.host_baud]);
    // Length goes before parity here, unlike in the struct. The default settings become the bytes
    // 7, 0, 3, 0, 0.
    for (const int index : {settings.length, settings.parity, settings.stop_bits})
        out.u8(static_cast<std::uint8_t>(index));
    return out.bytes;
}

} // namespace tracova
