#pragma once

namespace vg {

// Told after each jump a vertical movement performs.
class IJumpListener {
public:
    virtual ~IJumpListener() = default;
    virtual void OnJump() = 0;
};

}  // namespace vg
