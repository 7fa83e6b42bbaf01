#pragma once
// A list of callbacks that may add or remove callbacks (their own included) while it calls them.

#include <functional>
#include <utility>
#include <vector>

namespace engine::skeleton {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    // Returns the id that Remove takes.
    int Add(Handler handler) {
        int id = ++_lastId;
        _handlers.push_back({id, std::move(handler)});
        return id;
    }
    void Remove(int id) {
        std::erase_if(_handlers, [id](const Slot& s) { return s.id == id; });
    }
    void Clear() { _handlers.clear(); }
    bool Empty() const { return _handlers.empty(); }

    void Invoke(Args... args) const {
        auto handlers = _handlers;  // a handler may edit the list
        for (auto& h : handlers)
            if (Contains(h.id)) h.handler(args...);
    }

private:
    struct Slot {
        int id;
        Handler handler;
    };
    bool Contains(int id) const {
        for (const auto& h : _handlers)
            if (h.id == id) return true;
        return false;
    }
    std::vector<Slot> _handlers;
    int _lastId = 0;
};

}  // namespace engine::skeleton
