// Reference counts for heap blocks that have more than one holder. Every function may be called from any thread.
//
// A block is registered once, by its maker, and handed out with a count of 0. Whoever keeps it retains it; the last
// release destroys it, on the releasing thread. A block's destroy function also serves as its kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <source_location>
#include <vector>

extern "C" {

using QozDestroyFunction = void (*)(void *);

/// The last four arguments are for the report; they may be null, and must otherwise outlive the block.
int QozRegisterF(const void *block, QozDestroyFunction destroy, const char *file, unsigned int line,
                 const char *function, const char *variable);

/// Registers a block that is never destroyed. A block that is registered already keeps its kind.
int QozRegisterSingletonF(const void *block, const char *file, unsigned int line, const char *function,
                          const char *variable);

/// Both return the new count. Null is ignored; an unknown block, or a release at count 0, is logged. These give -1.
int QozRetain(const void *block);
int QozRelease(const void *block);

/// The live block of that kind at `address`, or null. For addresses that come from outside; see `qoz::AddressLease`.
void *QozHeap_resolve(uintptr_t address, QozDestroyFunction kind);

/// How many blocks are alive, not counting those that are never destroyed.
size_t QozHeap_getLiveCount();

/// Logs the blocks that `QozHeap_getLiveCount` counts, if there are any.
void QozHeap_report();
}

namespace qoz {

/// The destroy function, and so the kind, of blocks made with `new T`.
template <class T>
void deleteBlock(void *block)
{
    delete static_cast<T *>(block);
}

/// Registers `block` and returns it.
template <class T>
T *registered(T *block, const char *variable, QozDestroyFunction destroy = deleteBlock<T>,
              std::source_location where = std::source_location::current())
{
    QozRegisterF(block, destroy, where.file_name(), where.line(), where.function_name(), variable);
    return block;
}

/// Exempts `block` from destruction and returns it.
template <class T>
T *neverFreed(T *block, const char *variable, std::source_location where = std::source_location::current())
{
    QozRegisterSingletonF(block, where.file_name(), where.line(), where.function_name(), variable);
    return block;
}

/// Closes the gap between resolving an address and retaining the block, in which another thread could destroy it.
/// While a lease lives, `QozHeap_resolve` on its thread finds only blocks that someone holds, and keeps them alive.
class AddressLease {
public:
    AddressLease();
    AddressLease(const AddressLease &) = delete;
    AddressLease &operator=(const AddressLease &) = delete;
    ~AddressLease();

    /// Whether `block` is a live block of that kind, held or not. If so, this thread's lease, if it has one, keeps it.
    static bool cover(const void *block, QozDestroyFunction kind);

private:
    friend void * ::QozHeap_resolve(uintptr_t, QozDestroyFunction);

    AddressLease *_outer;
    std::vector<const void *> _blocks;
};

} // namespace qoz
