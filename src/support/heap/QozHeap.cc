/*
 * Counts holders in records kept beside the blocks, in 64 maps that each have their own mutex.
 * Registering adds a record at count 0, `withBlock` finds it for retaining and releasing, and the
 * release that ends at 0 erases it before the block is destroyed. Leases form a stack per thread,
 * headed by `currentLease`; what a lease resolves or covers is retained for it and released when
 * it ends.
 */
#include "support/heap/QozHeap.h"

#include "base/QozLog.h"
#include "base/Strings.h"
#include "platform/core/Immortal.h"

#include <array>
#include <mutex>
#include <unordered_map>
#include <utility>

using namespace qoz;

namespace {

struct Block {
    QozDestroyFunction destroy;
    const char *file;
    unsigned int line;
    const char *function;
    const char *variable;
    int count = 0;
    bool isNeverFreed = false;
};

/// The blocks are spread over shards by address, so that threads working on different values rarely meet.
struct alignas(64) Shard {
    std::mutex mutex;
    std::unordered_map<const void *, Block> blocks;
};

constexpr unsigned shardBits = 6;

std::array<Shard, 1 << shardBits> &shards()
{
    static Immortal<std::array<Shard, 1 << shardBits>> instance;
    return *instance;
}

// The top six bits of the product pick the shard. They depend on high and low address bits alike,
// so aligned blocks still spread out: addresses 16 and 32 go to shards 56 and 49.
Shard &shardOf(const void *address)
{
    constexpr uint64_t goldenRatio = 0x9e3779b97f4a7c15;
    return shards()[reinterpret_cast<uintptr_t>(address) * goldenRatio >> (64 - shardBits)];
}

/// Calls `action` with the block's record, or with null if there is none, while nobody else can change it.
template <class Action>
auto withBlock(const void *address, Action action)
{
    Shard &shard = shardOf(address);
    std::lock_guard lock{shard.mutex};
    const auto found = shard.blocks.find(address);
    return action(found == shard.blocks.end() ? nullptr : &found->second);
}

// `action` runs under the shard's lock, so it must not call back into the heap. The shards are
// visited one after the other, not at one instant.
template <class Action>
void forEachMortalBlock(Action action)
{
    for (Shard &shard : shards()) {
        std::lock_guard lock{shard.mutex};
        for (const auto &[address, block] : shard.blocks)
            if (!block.isNeverFreed)
                action(address, block);
    }
}

// The result is positive in both cases, so callers can use it as a success flag. A block that is
// never freed isn't counted.
int countUp(Block &block)
{
    return block.isNeverFreed ? 1 : ++block.count;
}

thread_local AddressLease *currentLease;

} // namespace

int QozRegisterF(const void *block, QozDestroyFunction destroy, const char *file, unsigned int line,
                 const char *function, const char *variable)
{
    if (!block)
        return -1;
    Shard &shard = shardOf(block);
    std::unique_lock lock{shard.mutex};
    if (shard.blocks.try_emplace(block, Block{destroy, file, line, function, variable}).second)
        return 0;
    lock.unlock();
    QOZ_LOG("Error: %p (%s, from %s:%u) is already registered.", block, orElse(variable), orElse(file), line);
    return -1;
}

int QozRegisterSingletonF(const void *block, const char *file, unsigned int line, const char *function,
                          const char *variable)
{
    if (!block)
        return -1;
    Shard &shard = shardOf(block);
    std::lock_guard lock{shard.mutex};
    shard.blocks.try_emplace(block, Block{nullptr, file, line, function, variable}).first->second.isNeverFreed = true;
    return 0;
}

int QozRetain(const void *block)
{
    if (!block)
        return -1;
    const int count = withBlock(block, [](Block *record) { return record ? countUp(*record) : -1; });
    if (count < 0)
        QOZ_LOG("Error: Couldn't retain %p, since it isn't registered.", block);
    return count;
}

int QozRelease(const void *block)
{
    if (!block)
        return -1;
    QozDestroyFunction destroy = nullptr;
    const int count = withBlock(block, [&](Block *record) {
        if (record && record->isNeverFreed)
            return 1;
        if (!record || record->count == 0)
            return -1;
        if (--record->count > 0)
            return record->count;
        destroy = record->destroy;
        // The record goes before the block does: once freed, the address may be reused and
        // registered by another thread.
        shardOf(block).blocks.erase(block);
        return 0;
    });
    // The shard is unlocked by now. A destroy function may release further blocks, and one in the
    // same shard would otherwise deadlock.
    if (count < 0)
        QOZ_LOG("Error: Couldn't release %p, since it isn't registered or isn't retained.", block);
    else if (destroy)
        destroy(const_cast<void *>(block));
    return count;
}

void *QozHeap_resolve(uintptr_t address, QozDestroyFunction kind)
{
    void *block = reinterpret_cast<void *>(address);
    if (!currentLease)
        return withBlock(block, [&](Block *record) { return record && record->destroy == kind ? block : nullptr; });
    // Checking and counting under one lock leaves no moment for another thread's last release. A
    // block at count 0 is refused, since the lease's own release would destroy it.
    const bool isRetained = withBlock(block, [&](Block *record) {
        return record && record->destroy == kind && (record->count > 0 || record->isNeverFreed) && countUp(*record);
    });
    if (!isRetained)
        return nullptr;
    currentLease->_blocks.push_back(block);
    return block;
}

size_t QozHeap_getLiveCount()
{
    size_t count = 0;
    forEachMortalBlock([&](const void *, const Block &) { ++count; });
    return count;
}

void QozHeap_report()
{
    std::string report;
    forEachMortalBlock([&](const void *address, const Block &block) {
        report += format("\n\t%p  count %d  %s  %s:%u  %s", address, block.count, orElse(block.variable),
                         orElse(block.file), block.line, orElse(block.function));
    });
    if (!report.empty())
        QOZ_LOG("Blocks that are still alive:%s", report.c_str());
}

AddressLease::AddressLease() : _outer{std::exchange(currentLease, this)} {}

AddressLease::~AddressLease()
{
    // This comes first, so that a destroy function that resolves addresses can't add to the list
    // being walked.
    currentLease = _outer;
    for (const void *block : _blocks)
        QozRelease(block);
}

// Unlike resolving under a lease, this accepts a block at count 0. The lease's reference is then
// the first, and the block dies with the lease unless someone else retains it.
bool AddressLease::cover(const void *block, QozDestroyFunction kind)
{
    const bool isLive = withBlock(
        block, [&](Block *record) { return record && record->destroy == kind && (!currentLease || countUp(*record)); });
    if (isLive && currentLease)
        currentLease->_blocks.push_back(block);
    return isLive;
}
