// What most tests need: waiting for a condition, reading the log, and noticing leaked heap blocks.
#pragma once

#include "base/Strings.h"
#include "support/heap/Retained.h"

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <string>

namespace qoz::test {

using namespace std::chrono_literals;

/// Whether `condition` comes true in time. The limit is generous, since it is only ever reached by a failing test.
bool eventually(const std::function<bool()> &condition, std::chrono::milliseconds limit = 20s);

/// What is written to standard error, by any thread, while `action` runs.
std::string logOf(const std::function<void()> &action);

/// A fixture that fails if the test leaves more heap blocks alive than it found.
class LeakChecked : public testing::Test {
protected:
    void TearDown() override;

private:
    size_t _liveBefore = QozHeap_getLiveCount();
};

} // namespace qoz::test
