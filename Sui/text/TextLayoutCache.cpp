#include "Sui/text/TextLayoutCache.h"

#include <QHashFunctions>

#include <list>
#include <mutex>
#include <unordered_set>

namespace sui {

// A text's hash is its runs' hash with the proposal's: a proposal and the text on its own lines hash the
// runs, their characters and fonts, once between them.
std::size_t hashOfRuns(const std::vector<ResolvedRun> &runs)
{
    std::size_t seed = 0;
    for (const ResolvedRun &run : runs)
        seed = qHashMulti(seed, run.text, run.font);
    return seed;
}

namespace {

std::size_t hashOf(std::size_t runsHash, const TextLayoutOptions &options)
{
    return qHashMulti(runsHash, options.width.value_or(-1), options.height.value_or(-1));
}

// A text's key carries its hash, worked out once: the table asks for it again as it walks a bucket and grows.
struct SharedTextKey {
    std::vector<ResolvedRun> runs;
    TextLayoutOptions options;
    std::size_t hash;
};

// A text looked up by the runs and options it already has, so that a lookup copies nothing.
struct SharedTextProbe {
    const std::vector<ResolvedRun> &runs;
    const TextLayoutOptions &options;
    std::size_t hash;
};

using SharedTextEntry = std::pair<SharedTextKey, std::shared_ptr<const StyledTextLayout>>;
// The table finds the entries in the list by the key each holds, so that a text's runs are kept once.
using SharedTextRef = std::list<SharedTextEntry>::iterator;

struct SharedTextHash {
    using is_transparent = void;
    std::size_t operator()(SharedTextRef entry) const { return entry->first.hash; }
    std::size_t operator()(const SharedTextProbe &probe) const { return probe.hash; }
};

struct SharedTextEqual {
    using is_transparent = void;
    // Each text is in the table once: an entry is only itself.
    bool operator()(SharedTextRef a, SharedTextRef b) const { return a == b; }
    bool operator()(const SharedTextProbe &probe, SharedTextRef entry) const { return same(probe, entry->first); }
    bool operator()(SharedTextRef entry, const SharedTextProbe &probe) const { return same(probe, entry->first); }
    static bool same(const SharedTextProbe &probe, const SharedTextKey &key)
    {
        return probe.hash == key.hash && probe.options == key.options && probe.runs == key.runs;
    }
};

constexpr std::size_t sharedTextCapacity = 2048;

struct SharedTexts {
    std::mutex mutex;
    // Most recently used first.
    std::list<SharedTextEntry> entries;
    std::unordered_set<SharedTextRef, SharedTextHash, SharedTextEqual> index;
};

SharedTexts &sharedTexts()
{
    static SharedTexts cache;
    return cache;
}

} // namespace

std::shared_ptr<const StyledTextLayout> sharedStyledText(const std::vector<ResolvedRun> &runs, const TextLayoutOptions &options,
                                                         std::size_t runsHash)
{
    // Every proposal starts from the text on its own lines, which most proposals leave as it is: those are
    // never kept under their own proposal, so the text on its own lines is looked up first.
    std::shared_ptr<const StyledTextLayout> unbounded;
    if (options.width || options.height) {
        TextLayoutOptions own = options;
        own.width.reset();
        own.height.reset();
        unbounded = sharedStyledText(runs, own, runsHash);
        if (laysOutAsUnbounded(runs, options, *unbounded))
            return unbounded;
    }
    SharedTexts &cache = sharedTexts();
    const TextLayoutOptions deciding = layoutDecidingOptions(runs, options);
    const SharedTextProbe probe{runs, deciding, hashOf(runsHash, deciding)};
    {
        const std::lock_guard lock(cache.mutex);
        if (const auto found = cache.index.find(probe); found != cache.index.end()) {
            cache.entries.splice(cache.entries.begin(), cache.entries, *found);
            return (*found)->second;
        }
    }
    auto laid = std::make_shared<const StyledTextLayout>(layoutStyledText(runs, options, unbounded.get()));
    const std::lock_guard lock(cache.mutex);
    if (cache.index.find(probe) != cache.index.end())
        return laid;
    cache.entries.emplace_front(SharedTextKey{runs, deciding, probe.hash}, laid);
    cache.index.insert(cache.entries.begin());
    if (cache.entries.size() > sharedTextCapacity) {
        cache.index.erase(std::prev(cache.entries.end()));
        cache.entries.pop_back();
    }
    return laid;
}

std::shared_ptr<const StyledTextLayout> sharedStyledText(const std::vector<ResolvedRun> &runs, const TextLayoutOptions &options)
{
    return sharedStyledText(runs, options, hashOfRuns(runs));
}

} // namespace sui
