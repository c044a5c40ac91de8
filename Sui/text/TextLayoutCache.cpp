#include "Sui/text/TextLayoutCache.h"

#include <QHashFunctions>

#include <list>
#include <mutex>
#include <unordered_map>

namespace sui {

namespace {

// A text's hash is its runs' hash with the proposal's: a proposal and the text on its own lines hash the
// runs, their characters and fonts, once between them.
std::size_t hashOfRuns(const std::vector<ResolvedRun> &runs)
{
    std::size_t seed = 0;
    for (const ResolvedRun &run : runs)
        seed = qHashMulti(seed, run.text, run.font);
    return seed;
}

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

struct SharedTextKeyHash {
    using is_transparent = void;
    std::size_t operator()(const SharedTextKey &key) const { return key.hash; }
    std::size_t operator()(const SharedTextProbe &probe) const { return probe.hash; }
};

struct SharedTextKeyEqual {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A &a, const B &b) const
    {
        return a.hash == b.hash && a.options == b.options && a.runs == b.runs;
    }
};

constexpr std::size_t sharedTextCapacity = 2048;

struct SharedTexts {
    using Entry = std::pair<SharedTextKey, std::shared_ptr<const StyledTextLayout>>;
    std::mutex mutex;
    // Most recently used first.
    std::list<Entry> entries;
    std::unordered_map<SharedTextKey, std::list<Entry>::iterator, SharedTextKeyHash, SharedTextKeyEqual> index;
};

SharedTexts &sharedTexts()
{
    static SharedTexts cache;
    return cache;
}

std::shared_ptr<const StyledTextLayout> sharedStyledText(const std::vector<ResolvedRun> &runs,
                                                         const TextLayoutOptions &options, std::size_t runsHash)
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
    const SharedTextProbe probe{runs, options, hashOf(runsHash, options)};
    {
        const std::lock_guard lock(cache.mutex);
        if (const auto found = cache.index.find(probe); found != cache.index.end()) {
            cache.entries.splice(cache.entries.begin(), cache.entries, found->second);
            return found->second->second;
        }
    }
    auto laid = std::make_shared<const StyledTextLayout>(layoutStyledText(runs, options, unbounded.get()));
    const std::lock_guard lock(cache.mutex);
    if (cache.index.find(probe) != cache.index.end())
        return laid;
    cache.entries.emplace_front(SharedTextKey{runs, options, probe.hash}, laid);
    cache.index.emplace(cache.entries.front().first, cache.entries.begin());
    if (cache.entries.size() > sharedTextCapacity) {
        cache.index.erase(cache.entries.back().first);
        cache.entries.pop_back();
    }
    return laid;
}

} // namespace

std::shared_ptr<const StyledTextLayout> sharedStyledText(const std::vector<ResolvedRun> &runs,
                                                         const TextLayoutOptions &options)
{
    return sharedStyledText(runs, options, hashOfRuns(runs));
}

} // namespace sui
