#pragma once
// A pile of coins in one of several sizes: only the chosen pile shows.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"

namespace vg {

class CoinsPreviewBig : public engine::Component {
public:
    std::vector<engine::Ref<engine::Entity>> _coinsPack;

    // Shows the pile at 1-based position `packEnabled`; 0 or a position past the end hides all.
    void ChangeStatus(int packEnabled) {
        for (std::size_t i = 0; i < _coinsPack.size(); ++i)
            if (auto* pile = _coinsPack[i].Get()) pile->SetActive(packEnabled > 0 && i + 1 == static_cast<std::size_t>(packEnabled));
    }
};

}  // namespace vg
