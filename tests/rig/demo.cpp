// `tracova-demo BOARD`: plays one acquisition off screen and saves a picture of the result.

#include "rig/app.h"

#include <fmt/core.h>

int main(int argc, char** argv)
{
    try {
        tracova::App app(argc > 1 ? argv[1] : "vme");
        app.click_tool("run");
        app.wait_for_window("Trace on Tracer");
        fmt::print("{}\n{}\n", app.front_window(), app.picture("acquisition"));
        app.exit();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
