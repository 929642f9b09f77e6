/*
 * Turns text into images and caches them by text, font and backing scale. QozImage_makeText()
 * looks in the cache first, rasterizes outside its lock on a miss, and then adds the result. A
 * finding renews an entry's time stamp, and a timer drops entries that have gone unused for longer
 * than `lifetime`.
 */
#include "library/graphics/QozImageText.h"

#include "library/graphics/TextBlock.h"
#include "platform/core/Immortal.h"
#include "platform/core/Process.h"
#include "platform/core/Timer.h"

#include <map>

using namespace qoz;
using namespace qoz::platform;

QOZ_MODULE_DETAILS(QozImageText, R"({
    "title" : "QozImageText", "dependencies" : [ "QozImage", "QozFont", "ApplicationServices.framework" ] })");

namespace {

constexpr Seconds lifetime{1};

// Retains its font, so that the pointer stays valid for comparisons as long as the entry exists.
struct Key {
    std::string text;
    Retained<QozFont> font;
    float backingScaleFactor;

    // A map needs a consistent order, which a NaN scale would break; QozImage_makeText() turns NaN
    // away beforehand.
    bool operator<(const Key &other) const
    {
        if (text != other.text)
            return text < other.text;
        if (backingScaleFactor != other.backingScaleFactor)
            return backingScaleFactor < other.backingScaleFactor;
        return QozFont_isLessThan(font, other.font);
    }
};

/// Stays usable after it has been emptied; the timer runs only while there are entries.
class Cache {
public:
    QozImage find(const Key &key)
    {
        std::lock_guard lock{_mutex};
        const auto found = _entries.find(key);
        return found == _entries.end() ? nullptr : found->second.use();
    }

    /// If another thread was quicker its image stays, since that thread may be using it.
    QozImage add(Key key, const Retained<QozImage> &image)
    {
        std::lock_guard lock{_mutex};
        // try_emplace() leaves an existing entry untouched, and use() then returns the image that
        // is in the map, which may not be the one passed in.
        QozImage cached = _entries.try_emplace(std::move(key), Entry{image}).first->second.use();
        scheduleCleanup();
        return cached;
    }

    void clear()
    {
        std::lock_guard lock{_mutex};
        _entries.clear();
    }

private:
    struct Entry {
        Retained<QozImage> image;
        Clock::time_point lastUsed;

        QozImage use()
        {
            lastUsed = Clock::now();
            return image;
        }
    };

    // Call with the mutex held. The flag allows one pending timer at a time, and that timer
    // captures `this`, so the cache has to outlive it.
    void scheduleCleanup()
    {
        if (!_entries.empty() && !std::exchange(_isCleanupScheduled, true))
            runAfter(lifetime, [this] { cleanUp(); });
    }

    // An entry used .4 seconds before a pass survives it and goes at the next one, about 1.4
    // seconds after its last use.
    void cleanUp()
    {
        std::lock_guard lock{_mutex};
        std::erase_if(_entries,
                      [now = Clock::now()](const auto &item) { return now - item.second.lastUsed > lifetime; });
        // Reset before rescheduling, which would otherwise do nothing.
        _isCleanupScheduled = false;
        scheduleCleanup();
    }

    std::mutex _mutex;
    std::map<Key, Entry> _entries;
    bool _isCleanupScheduled = false;
};

Immortal<Cache> cache;

} // namespace

QozImage QozImage_makeText(QozText text, QozFont font, float backingScaleFactor)
{
    // Written as a negation so that NaN is rejected too.
    if (!text || !*text || !(backingScaleFactor > 0))
        return nullptr;

    static std::once_flag finiRegistration;
    std::call_once(finiRegistration, [] {
        // Looked up at run time; where the symbol is absent, nothing is registered.
        if (auto *addFiniCallback = findSymbol<void(void (*)())>("qozAddCompositionFiniCallback"))
            addFiniCallback(QozImageTextCache_fini);
    });

    Key key{text, Retained{font}, backingScaleFactor};
    if (QozImage cached = cache->find(key))
        return cached;
    const Retained image{rasterizeText(text, font, backingScaleFactor)};
    // A failure isn't cached, so the next call rasterizes again.
    return image ? cache->add(std::move(key), image) : nullptr;
}

QozRectangle QozImage_getTextRectangle(QozText text, QozFont font)
{
    return {{0, 0}, text && *text ? measureText(text, font, 1) : QozPoint2d{}};
}

void QozImageTextCache_fini()
{
    cache->clear();
}
