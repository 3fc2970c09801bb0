// The violation monitor's switch, when the link cannot take the command.

#include "link/link_fixture.h"
#include "link/wire/packet.h"
#include "monitors/violations/commands.h"
#include "monitors/violations/window.h"
#include "records/window_hub.h"
#include "shell/frame/status_bar.h"
#include "shell/messages.h"
#include "support/running_toolkit.h"

namespace tracova {
namespace {

constexpr int kPacketsForCommands = 93;

class MonitorSwitch : public LinkTest {
protected:
    void SetUp() override
    {
        // The toolkit's files are fresh ones, without the port of the link's.
        write_comm_settings({.port = 1});
        plug_in("vme-monitor");
        ASSERT_TRUE(connect());
        statusbar_create();
        vqzm_fnc({});
        window_ = get_vqzm_window();
    }

    ~MonitorSwitch() override
    {
        if (window_)
            WND_Dispose(*window_);
    }

    /// Every buffer for a command taken, so that none can go out.
    void fill_the_queue()
    {
        for (int taken = 0; taken < kPacketsForCommands; ++taken)
            held_.push_back(create_buf(TracerCommand::None));
    }

    std::string message() { return find_status_field(kMainStatusLine, kMessageField)->text; }

    RunningToolkit toolkit_;
    Window* window_ = nullptr;
    std::vector<PacketPtr> held_;
};

TEST_F(MonitorSwitch, StaysAsItWasAndSaysSoWhenTheCommandCannotGoOut)
{
    ASSERT_NE(window_, nullptr);
    ViolationStatus& status = violations_of(window_)->status;
    ASSERT_FALSE(status.enabled);

    fill_the_queue();
    vqzmviolenable_func({.window = window_});
    EXPECT_FALSE(status.enabled);
    EXPECT_EQ(message(), message_text(Msg::MissingReply));
    held_.clear();

    vqzmviolenable_func({.window = window_});
    EXPECT_TRUE(status.enabled);
    fill_the_queue();
    vqzmvioldisable_fnc({.window = window_});
    EXPECT_TRUE(status.enabled);
    held_.clear();
    pump(Milliseconds(500));
    EXPECT_THAT(received(TracerCommand::ViolationEnable), testing::SizeIs(1));
}

} // namespace
} // namespace tracova
