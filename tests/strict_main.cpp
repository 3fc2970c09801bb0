// The main of every test program: a fault of the program's wiring ends the test that meets it.

#include "platform/system/program_faults.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    tracova::set_strict_faults(true);
    return RUN_ALL_TESTS();
}
