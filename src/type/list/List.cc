/*
 * Does the work on lists that does not depend on the type of their items: cutting ranges to size,
 * guarding allocations, shuffling and summarizing. It sees only counts and indices; callers pass
 * functions that allocate, exchange or describe the items themselves.
 */
#include "type/list/List.h"

#include "base/QozLog.h"
#include "type/QozInteger.h"

#include <unistd.h>

#include <cinttypes>

namespace qoz::list {
namespace {

constexpr size_t summaryItemLimit = 20;
constexpr size_t summaryByteLimit = 400;

/// The system promises more memory than it has, and ends the process that takes it at its word.
uint64_t largestAllocation()
{
    static const uint64_t bytes = static_cast<uint64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / 16;
    return bytes;
}

} // namespace

std::pair<size_t, size_t> run(int64_t start, int64_t length, size_t count)
{
    int64_t end;
    if (length <= 0)
        return {0, 0};
    // The length is positive here, so the sum can only overflow upwards.
    if (__builtin_add_overflow(start, length, &end))
        end = INT64_MAX;
    // Both ends are clamped after the addition, so a negative start uses up length: start -2 and
    // length 5 give 0 to 3.
    const auto clamp = [&](int64_t index) { return position(std::max<int64_t>(index, 0), count + 1); };
    return {clamp(start), clamp(end)};
}

bool tryAllocate(uint64_t count, size_t elementSize, const std::function<void()> &allocate)
{
    try {
        // Dividing the limit avoids the overflow that count times size could cause.
        if (count <= largestAllocation() / elementSize) {
            allocate();
            return true;
        }
    } catch (const std::bad_alloc &) {
    }
    QOZ_LOG("Error: Couldn't allocate a list of %" PRIu64 " items.", count);
    return false;
}

void shuffle(size_t count, double amount, const std::function<void(size_t, size_t)> &exchange)
{
    const double share = static_cast<double>(count) * std::min(amount, 1.);
    // Each place draws from itself and those after it, so earlier draws stay put. An amount of 0.5
    // settles the first 5 of 10 items. An empty list never enters the loop, so count - 1 cannot
    // wrap.
    for (size_t i = 0; static_cast<double>(i) < share; ++i)
        exchange(i, QozInteger_random(i, count - 1));
}

char *summarize(size_t count, const std::function<char *(size_t)> &summarizeItem)
{
    if (count == 0)
        return copyString("(empty list)");

    std::string summary = format("List containing %zu item%s: <ul>", count, count == 1 ? "" : "s");
    size_t bytes = 0;
    // The bytes are checked before an item is added, so the one that crosses the limit is still
    // shown whole.
    for (size_t i = 0; i < std::min(count, summaryItemLimit) && bytes <= summaryByteLimit; ++i) {
        const std::string item = takeString(summarizeItem(i));
        const bool isBlank = item.find_first_not_of(' ') == std::string::npos;
        summary += "<li>" + (isBlank ? "&nbsp;" : item) + "</li>";
        bytes += item.size();
    }
    if (count > summaryItemLimit || bytes > summaryByteLimit)
        summary += "<li>…</li>";
    return copyString(summary + "</ul>");
}

} // namespace qoz::list
