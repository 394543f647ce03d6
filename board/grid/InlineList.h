#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

// A list with room for `Capacity` items that never allocates. The board's searches ask for the neighbours of
// a cell thousands of times a turn, and get them in one of these. It reads like a standard container.
template <typename T, std::size_t Capacity>
class InlineList {
public:
    using value_type = T;
    using const_iterator = const T*;

    void push_back(const T& item) {
        assert(count < Capacity);
        items[count++] = item;
    }

    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }
    const T& operator[](std::size_t index) const { return items[index]; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }

private:
    std::array<T, Capacity> items;
    std::size_t count = 0;
};

// Appends `item` unless the list holds it already, and says whether it did.
template <typename List>
bool AddOnce(List& list, const typename List::value_type& item) {
    if (std::find(list.begin(), list.end(), item) != list.end()) return false;
    list.push_back(item);
    return true;
}
