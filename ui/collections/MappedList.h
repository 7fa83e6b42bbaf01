#pragma once
// A stored, ordered list of identified records (owned by the subclass, saved in that order)
// with an id index built on first use. A record whose id is already present is refused.

#include <algorithm>
#include <concepts>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/collections/IMappableObject.h"

namespace vg {

template <class S, class T>
requires std::derived_from<T, IMappableObject<S>>
class MappedList {
public:
    virtual ~MappedList() = default;

    // Id -> record in the subclass's list. The pointers stay valid until the next change.
    const std::unordered_map<S, T*>& MappedDictionary() {
        EnsureIndex();
        return _mappedList;
    }

    // Appends the record unless a record with the same id is already listed.
    void Add(T record) {
        EnsureIndex();
        S id = record.Id();
        if (_mappedList.contains(id)) return;
        auto& list = UnmappedList();
        const T* before = list.data();
        list.push_back(std::move(record));
        if (list.data() == before) {
            _mappedList.emplace(std::move(id), &list.back());
        } else {
            Reindex();  // the list moved: every pointer of the index is stale
        }
    }

    void Clear() {
        UnmappedList().clear();
        _mappedList.clear();
        _indexed = true;
    }

protected:
    virtual std::vector<T>& UnmappedList() = 0;

    // Removes the first record with the id; nothing happens when the id is not indexed.
    void Remove(const S& id) {
        EnsureIndex();
        if (!_mappedList.contains(id)) return;
        auto& list = UnmappedList();
        auto it = std::find_if(list.begin(), list.end(), [&](const T& r) { return r.Id() == id; });
        if (it != list.end()) list.erase(it);
        Reindex();
    }

private:
    void EnsureIndex() {
        if (_indexed) return;
        _indexed = true;
        Reindex();
    }

    // A list restored from storage may hold one id twice; the first record wins the index, and
    // a later one takes over only once the first is removed.
    void Reindex() {
        _mappedList.clear();
        for (T& record : UnmappedList()) _mappedList.try_emplace(record.Id(), &record);
    }

    std::unordered_map<S, T*> _mappedList;
    bool _indexed = false;
};

}  // namespace vg
