#pragma once

namespace vg {

// A record that a MappedList can index by its id.
template <class S>
class IMappableObject {
public:
    virtual ~IMappableObject() = default;
    virtual S Id() const = 0;
};

}  // namespace vg
