#pragma once
// One named interface sound, and the configuration asset that lists several.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace vg {

struct AudioData {
    std::string Id;
    std::shared_ptr<engine::AudioClip> Audio;
    float Volume = 1;
};

struct AudioDataList {
    std::vector<AudioData> Sounds;
};

}  // namespace vg
