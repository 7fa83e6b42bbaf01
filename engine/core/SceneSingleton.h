#pragma once
// Base of the long-lived managers: one instance per type, found in the loaded scenes on first
// use, kept across scene loads when it sits at the root of its scene, never duplicated.
//
// T derives from SceneSingleton<T> and names itself for log tags:
//     static constexpr std::string_view kTypeName = "TZ.Android.AndroidBackButtonListener";
// Main thread only.

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace vg {

template <class T>
class SceneSingleton : public engine::Component {
public:
    // The registered live instance; else the first active T in the loaded scenes, which is
    // then registered; null when there is none (a later call looks again).
    static T* Instance() {
        if (T* live = _instance.Get()) return live;
        engine::Runtime* runtime = engine::Runtime::Current();
        T* found = runtime ? runtime->template FindObjectOfType<T>() : nullptr;
        _instance = found;
        return found;
    }

    // "[<dotted type name>] ", built once per object.
    const std::string& Tag() const {
        if (_tag.empty()) _tag = "[" + std::string(T::kTypeName) + "] ";
        return _tag;
    }

    // True when the creation step found another live instance and destroyed this copy.
    bool IsDuplicate() const { return _duplicate; }

protected:
    // Derived managers call this first and stop when IsDuplicate() is set.
    void OnCreate() override {
        T* self = static_cast<T*>(this);
        T* registered = _instance.Get();
        // An Instance look-up may already have registered this very object: it is no copy.
        if (registered && registered != self) {
            _duplicate = true;
            engine::Runtime::Get().Destroy(&GetEntity());
            return;
        }
        _instance = self;
        if (!GetEntity().Parent()) GetEntity().DontDestroyOnLoad();
    }

    // A destroyed duplicate leaves the registration alone.
    void OnDestroy() override {
        if (_instance.Get() == static_cast<T*>(this)) _instance.Reset();
    }

private:
    static inline engine::Ref<T> _instance;
    mutable std::string _tag;
    bool _duplicate = false;
};

}  // namespace vg
