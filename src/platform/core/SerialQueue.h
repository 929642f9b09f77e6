// A queue whose work runs one item at a time, in the order it arrived.
#pragma once

#include "platform/core/Work.h"

#include <memory>
#include <string>

namespace qoz::platform {

/// A queue owns no thread. It may be destroyed at any time, even by its own work; what is queued still runs.
class SerialQueue {
public:
    explicit SerialQueue(std::string label);
    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    /// Runs `work` in the background when its turn comes.
    void async(Work work);

    /// Waits for its turn, runs `work` on the calling thread and returns its result.
    /// Called from this queue's own work, it runs `work` at once.
    template <class Function>
    decltype(auto) sync(Function &&work)
    {
        const Turn turn{_state};
        return work();
    }

private:
    class State;

    class Turn {
    public:
        explicit Turn(const std::shared_ptr<State> &state);
        Turn(const Turn &) = delete;
        Turn &operator=(const Turn &) = delete;
        ~Turn();

    private:
        std::shared_ptr<State> _state; ///< Null if this thread had the turn already.
    };

    std::shared_ptr<State> _state;
};

} // namespace qoz::platform
