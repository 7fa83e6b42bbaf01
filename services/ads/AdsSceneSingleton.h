#pragma once
// The ads library's scene singleton: a component made later always becomes the instance (the
// one before is not destroyed); Instance() looks the first live T up when none is kept; a
// parentless object is kept across scene loads. Main thread only.

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace vg {

template <class T>
class AdsSceneSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* live = _instance.Get()) return live;
        engine::Runtime* runtime = engine::Runtime::Current();
        T* found = runtime ? runtime->template FindObjectOfType<T>() : nullptr;
        _instance = found;
        return found;
    }
    // "[<dotted type name>] ".
    static std::string Tag() { return "[" + std::string(T::kTypeName) + "] "; }

protected:
    void OnCreate() override {
        _instance = static_cast<T*>(this);
        if (!GetEntity().Parent()) GetEntity().DontDestroyOnLoad();
    }
    void OnDestroy() override {
        if (_instance.Get() == static_cast<T*>(this)) _instance.Reset();
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace vg
