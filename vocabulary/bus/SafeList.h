#pragma once
// A list whose every operation holds its lock, so any thread may use it; walking it walks a
// copy taken under the lock.

#include <algorithm>
#include <initializer_list>
#include <mutex>
#include <span>
#include <stdexcept>
#include <vector>

namespace vg {

template <class T>
class SafeList {
public:
    SafeList() = default;
    explicit SafeList(std::vector<T> items) : _list(std::move(items)) {}
    SafeList(std::initializer_list<T> items) : _list(items) {}
    SafeList(const SafeList&) = delete;
    SafeList& operator=(const SafeList&) = delete;

    void Add(T item) {
        std::lock_guard lock(_lock);
        _list.push_back(std::move(item));
    }
    // Removes the first item equal to it; false when there is none.
    bool Remove(const T& item) {
        std::lock_guard lock(_lock);
        auto it = std::find(_list.begin(), _list.end(), item);
        if (it == _list.end()) return false;
        _list.erase(it);
        return true;
    }
    bool Contains(const T& item) const {
        std::lock_guard lock(_lock);
        return std::find(_list.begin(), _list.end(), item) != _list.end();
    }
    bool TryAdd(T item) {
        Add(std::move(item));
        return true;
    }
    // Gives the last item and removes the first item equal to it; on an empty list gives the
    // default value (null) and false.
    bool TryTake(T& item) {
        std::lock_guard lock(_lock);
        if (_list.empty()) {
            item = T{};
            return false;
        }
        item = _list.back();
        _list.erase(std::find(_list.begin(), _list.end(), item));
        return true;
    }
    std::vector<T> ToArray() const {
        std::lock_guard lock(_lock);
        return _list;
    }
    // Copies the items into array from index on; throws when they do not fit.
    void CopyTo(std::span<T> array, size_t index) const {
        std::lock_guard lock(_lock);
        if (index > array.size() || array.size() - index < _list.size())
            throw std::out_of_range("SafeList::CopyTo: the array is too small");
        std::copy(_list.begin(), _list.end(), array.begin() + static_cast<std::ptrdiff_t>(index));
    }
    size_t Count() const {
        std::lock_guard lock(_lock);
        return _list.size();
    }
    // A copy taken under the lock, to walk without it.
    std::vector<T> GetEnumerator() const { return ToArray(); }
    bool IsSynchronized() const { return true; }
    // Recursive, so a caller holding it may still use the list.
    std::recursive_mutex& SyncRoot() const { return _lock; }

private:
    mutable std::recursive_mutex _lock;
    std::vector<T> _list;
};

}  // namespace vg
