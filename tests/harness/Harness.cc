/*
 * Polls a condition at short intervals, captures standard error, and compares heap counts around a
 * test.
 */
#include "harness/Harness.h"

#include <thread>

namespace qoz::test {

bool eventually(const std::function<bool()> &condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

std::string logOf(const std::function<void()> &action)
{
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

void LeakChecked::TearDown()
{
    // Other threads may still be releasing blocks when the test body ends, so the count gets three
    // seconds to settle.
    EXPECT_TRUE(eventually([&] { return QozHeap_getLiveCount() <= _liveBefore; }, 3s)) << logOf(QozHeap_report);
}

} // namespace qoz::test
