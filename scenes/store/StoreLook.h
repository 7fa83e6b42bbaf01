/*
 * Keeps the palette and the grid cell sizes in one place, so that the store window, its cards and
 * the detail windows, built in separate sources, stay alike.
 */
#pragma once
// The colours and card sizes the store's templates share.

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace vg::store_look {

inline constexpr engine::Color32 kBackdrop{96, 158, 226, 255};
inline constexpr engine::Color32 kPanel{250, 250, 255, 255};
inline constexpr engine::Color32 kWhite{255, 255, 255, 255};
inline constexpr engine::Color32 kInk{40, 44, 60, 255};
inline constexpr engine::Color32 kSoftInk{90, 96, 116, 255};
inline constexpr engine::Color32 kAccent{252, 178, 40, 255};
inline constexpr engine::Color32 kBuy{76, 186, 96, 255};
inline constexpr engine::Color32 kEquip{70, 140, 230, 255};
inline constexpr engine::Color32 kDisabled{170, 176, 190, 255};
inline constexpr engine::Color32 kClose{226, 76, 64, 255};
inline constexpr engine::Color32 kDot{236, 48, 48, 255};
inline constexpr engine::Color32 kTabIdle{62, 112, 184, 255};
// Alpha 60 of 255, about a quarter: the plate brightens the tab's blue instead of hiding it.
inline constexpr engine::Color32 kTabSelected{255, 255, 255, 60};
inline constexpr engine::Color32 kCard{255, 255, 255, 255};
inline constexpr engine::Color32 kNewTag{236, 72, 140, 255};
inline constexpr engine::Color32 kPreviewStage{176, 214, 246, 255};

// Width, then height. Pack cells are the widest because their card holds a background 230 units
// across.
inline const engine::Vector2 kCharacterCell{200, 250};
inline const engine::Vector2 kToolCell{200, 230};
inline const engine::Vector2 kPackCell{260, 230};

}  // namespace vg::store_look
