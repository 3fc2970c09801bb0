/*
 * Builds the text of the memory window from the tracer's packets and works out the next address to
 * ask for. Display commands replace the text with a whole page, while the others add one line per
 * unit. Both leave the view's address just behind the bytes shown and their number in shown;
 * step_memory_view needs the two to find its way back. A step therefore follows the showing of the
 * data.
 */
#include "exerciser/vme/model/memory_view.h"

#include "exerciser/hex_text.h"

#include <algorithm>

#include <fmt/core.h>

namespace tracova {
namespace {

constexpr std::uint32_t kLocalMemoryMask = 0x3FFFF;
constexpr std::uint32_t kPageBytes = 256;
constexpr std::uint32_t kLineBytes = 16;
constexpr std::ptrdiff_t kMostUnitLines = 16;

// Local memory wraps at 256 KB, so 0x40000 becomes 0. Other addresses wrap at their number of
// digits: with four, 0x10000 becomes 0.
std::uint32_t wrapped(const MemoryView& view, std::uint32_t address)
{
    if (view.command == VmeCommand::ReadWriteLocal)
        return address & kLocalMemoryMask;
    return static_cast<std::uint32_t>(low_digits(address, view.digits));
}

// The line break comes first, so the number of breaks in the text equals the number of lines,
// which add_unit counts.
void begin_line(MemoryView& view)
{
    view.text += fmt::format("\n {:0{}X} : ", view.address, view.digits);
}

// A packet holds a big-endian address and, unless the cycle only writes, one unit of data. If it
// cannot be read, the line keeps the address that the view had reached.
void add_unit(MemoryView& view, const Bytes& packet)
{
    ByteReader in(packet);
    const auto address = in.be<std::uint32_t>();
    const bool reads = view.cycle != VmeCycle::Write;
    Bytes value(reads ? view.unit : 0);
    if (in.read(value))
        view.address = address;

    // Drops the oldest line once 16 are present. The search starts at 1 to pass over the break
    // that opens the text.
    if (std::ranges::count(view.text, '\n') >= kMostUnitLines)
        view.text.erase(0, view.text.find('\n', 1));
    begin_line(view);
    for (const std::uint8_t byte : value)
        view.text += fmt::format("{:02X}", byte);
    view.text += "  ";
    view.shown = view.unit;
    view.address = wrapped(view, view.address + view.unit);
}

void add_page_line(MemoryView& view, ByteView bytes)
{
    begin_line(view);
    // A short line is padded with blanks, and each unit is followed by as many spaces as it has
    // bytes. The hex part is thus 48 characters wide for units of 1, 2 or 4, and the character
    // column lines up.
    for (std::uint32_t column = 0; column < kLineBytes; ++column) {
        view.text += column < bytes.size() ? fmt::format("{:02X}", bytes[column]) : "  ";
        if ((column + 1) % view.unit == 0)
            view.text.append(view.unit, ' ');
    }
    view.text += ": ";
    for (const std::uint8_t byte : bytes)
        view.text += byte >= ' ' && byte <= '~' ? static_cast<char>(byte) : '.';
    view.address = wrapped(view, view.address + static_cast<std::uint32_t>(bytes.size()));
    view.shown += static_cast<std::uint32_t>(bytes.size());
}

// Each packet brings an address, the size of the page and up to 16 bytes. A page of 40 bytes takes
// lines of 16, 16 and 8.
void add_page(MemoryView& view, const MemorySource& receive)
{
    view.text.clear();
    view.shown = 0;
    std::uint32_t total = 0;
    do {
        const Bytes packet = receive();
        ByteReader in(packet);
        const auto address = in.be<std::uint32_t>();
        total = in.be<std::uint32_t>();
        // The inner minimum keeps the unsigned subtraction from wrapping when a packet names a
        // total below what is already shown.
        const auto left = [&] { return std::min(total - std::min(total, view.shown), kLineBytes); };
        Bytes bytes(left());
        if (in.read(bytes)) {
            view.address = address;
        } else {
            // An unreadable packet gives a line of zeros and sets the total to a full page, so the
            // loop still advances and ends.
            total = kPageBytes;
            bytes.assign(left(), 0);
        }
        add_page_line(view, bytes);
    } while (view.shown < total);
}

} // namespace

MemoryView::MemoryView(VmeCommand shown_command, const VmeCycleParams& params)
    : command(shown_command), cycle(params.cycle), unit(unit_bytes(params.data_size)),
      digits(address_digits(params.address_size)), address(params.start)
{
}

void show_memory(MemoryView& view, const MemorySource& receive)
{
    if (view.shows_pages())
        add_page(view, receive);
    else
        add_unit(view, receive());
}

void show_access_status(MemoryView& view, VmeError error)
{
    if (view.shows_pages())
        view.text += "\n  ";
    if (error != VmeError::None)
        view.text += fmt::format("<{}> ", vme_error_text(error));
}

// After a full page at 0x1000, address is 0x1100 and shown 0x100: Previous gives 0x0F00 and Next
// 0x1100. Going below zero wraps in 32 bits and is then cut by wrapped. Quit leaves the address at
// 0.
std::uint32_t step_memory_view(MemoryView& view, MemoryStep step, std::uint32_t typed)
{
    const std::uint32_t first_shown = view.address - view.shown;
    const std::uint32_t stride = view.shows_pages() ? kPageBytes : view.unit;
    std::uint32_t address = 0;
    if (step == MemoryStep::Previous)
        address = first_shown - stride;
    else if (step == MemoryStep::Next)
        address = first_shown + stride;
    else if (step == MemoryStep::Same)
        address = typed == view.address ? first_shown : typed;
    return view.address = wrapped(view, address);
}

} // namespace tracova
