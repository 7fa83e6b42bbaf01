#pragma once
// The base of everything the engine can destroy: entities and components. An object's
// liveness is read through Ref<T>, a weak handle that turns absent once the object is freed.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class Object {
public:
    Object() = default;
    explicit Object(std::string name) : _name(std::move(name)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::string& GetName() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    // True from the Destroy call until the object is freed at the end of the frame.
    bool IsDestroyPending() const { return _destroyPending; }

    // The liveness token every Ref<T> watches; it dies with the object.
    std::weak_ptr<void> LifeToken() const { return _life; }

protected:
    void MarkDestroyPending() { _destroyPending = true; }
    friend class Runtime;

private:
    std::string _name;
    std::shared_ptr<char> _life = std::make_shared<char>(0);
    bool _destroyPending = false;
};

// A weak handle to an engine object. Reads as absent once the object has been freed.
// Main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* object) {        // NOLINT(google-explicit-constructor)
        if (object) {
            _ptr = object;
            _life = static_cast<const Object*>(object)->LifeToken();
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const std::unique_ptr<U>& owner) : Ref(static_cast<T*>(owner.get())) {}  // NOLINT
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT(google-explicit-constructor)

    T* Get() const { return _ptr && !_life.expired() ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() {
        _ptr = nullptr;
        _life.reset();
    }

    // Two handles are equal when they point at the same object; a dead handle equals null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* _ptr = nullptr;
    std::weak_ptr<void> _life;
};

}  // namespace engine
