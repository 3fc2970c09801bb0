// How close a memory load comes to the pace of the line, with the real program at one end.

#include "exerciser/files/memory_file.h"
#include "figure.h"
#include "rig/app.h"
#include "support/fresh_link.h"

using namespace tracova;

int main()
{
    const tracova::FreshLink link;
    constexpr unsigned kBaud = 38'400;
    constexpr std::uint8_t kConsolePacket = 0xD4;
    constexpr double kBitsPerByte = 10;
    constexpr std::size_t kMemoryBytes = std::size_t{16} * 1024;
    constexpr std::size_t kBytesPerLine = 32;

    std::string file = memory_file_header(MemoryKind::Pci, {0, kMemoryBytes - 1});
    for (std::size_t byte = 1; byte <= kMemoryBytes; ++byte)
        file += fmt::format("{:02X}{}", byte % 251, byte % kBytesPerLine == 0 ? "\n" : "");

    App app({.board = "pci", .options = {.baud = kBaud}});
    app.choose({"Exerciser"});
    app.choose({"Master", "Load Memory"});
    app.choose_file(app.files().write("image.drd", file));
    const double seconds = seconds_of([&] {
        app.click("Execute");
        // Asking the program itself all the time would slow it down.
        for (std::size_t lines = 1; lines <= kMemoryBytes / kBytesPerLine; ++lines)
            app.tracer().wait_for(kConsolePacket, lines);
        app.wait_until([&] { return app.menu_entry({"Master"}).enabled; });
    });
    print_figure("Loading 16 KiB of memory at 38,400 baud / what the file's bytes need",
                 seconds / (static_cast<double>(file.size()) * kBitsPerByte / kBaud), Limit::AtMost, 1.5);
}
