// Tests run as the composition does: on a background thread, while the main thread serves its event loop.

#include "platform/core/MainLoop.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");

    int status = 0;
    std::atomic<bool> isDone = false;
    std::thread tests{[&] {
        status = RUN_ALL_TESTS();
        isDone = true;
        qoz::platform::wakeMainLoop();
    }};
    while (!isDone)
        qoz::platform::runMainLoopTurn(true);
    tests.join();
    return status;
}
