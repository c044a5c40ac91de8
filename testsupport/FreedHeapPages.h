#pragma once

#include <cstddef>
#include <vector>

// What a closed window's page leaves in the heap: the given bytes freed in blocks, between blocks still in
// use (one in each megabyte, the last one at the top), so that the heap, which gives back only what is free
// at its top, keeps all of it. The blocks in use go with the object.
class FreedHeapPages {
public:
    explicit FreedHeapPages(std::size_t bytes);
    ~FreedHeapPages();
    FreedHeapPages(const FreedHeapPages &) = delete;
    FreedHeapPages &operator=(const FreedHeapPages &) = delete;

    // The process's resident memory, from the system.
    static std::size_t residentBytes();

private:
    std::vector<void *> m_inUse;
};

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool addressSanitized = true;
#elif defined(__has_feature)
inline constexpr bool addressSanitized = __has_feature(address_sanitizer);
#else
inline constexpr bool addressSanitized = false;
#endif
