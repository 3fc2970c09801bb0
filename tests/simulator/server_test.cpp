#include "platform/system/files.h"
#include "support/scratch.h"
#include "support/simulated_tracer.h"

#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

namespace tracova {
namespace {

/// Opens the device, sends a packet without data and tells whether it was acknowledged.
bool call(const std::string& device, std::uint8_t type)
{
    pollfd port{open(device.c_str(), O_RDWR | O_NOCTTY), POLLIN};
    const Bytes header{type, type};
    std::uint8_t answer = 0;
    const bool answered = write(port.fd, header.data(), 2) == 2 && poll(&port, 1, 10'000) == 1 &&
                          read(port.fd, &answer, 1) == 1 && write(port.fd, &answer, 1) == 1;
    close(port.fd);
    return answered && answer == sim::kAck;
}

TEST(Server, KeepsItsStateAcrossConnectionsAndUnplugging)
{
    SimulatedTracer tracer("vme", {.baud = 115'200});
    EXPECT_TRUE(call(tracer.device(), sim::type::kSystemReset));
    EXPECT_TRUE(call(tracer.device(), sim::type::kPing));
    tracer.vanish();
    EXPECT_FALSE(call(tracer.device(), sim::type::kPing));
    tracer.reappear();
    EXPECT_TRUE(call(tracer.device(), sim::type::kSystemReset));

    EXPECT_EQ(tracer.with([](sim::Tracer& served) { return served.firmware.system_resets; }), 2);
    EXPECT_EQ(tracer.received(), std::vector(2, sim::Packet{sim::type::kSystemReset}));
}

TEST(Server, TheProgramServesItsLinkUntilItIsEnded)
{
    const Scratch scratch;
    const std::string link = scratch.path("tracer");
    const std::string command = "exec '" + get_path() + "tracova-sim' --board pci --link '" + link + "'";
    std::FILE* output = popen(command.c_str(), "r");
    int process = 0;
    ASSERT_EQ(std::fscanf(output, "%*[^:]: kill -USR1 %d", &process), 1);

    EXPECT_TRUE(call(link, sim::type::kPing));
    kill(process, SIGTERM);
    EXPECT_EQ(pclose(output), 0);
    EXPECT_FALSE(std::filesystem::is_symlink(link));
}

TEST(Server, NeverReplacesAFile)
{
    const Scratch scratch;
    const std::string path = scratch.write("precious", "contents");
    EXPECT_FALSE(sim::Server(std::move(*sim::make_tracer(*sim::find_board("vme"))), path).plug_in());
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

} // namespace
} // namespace tracova
