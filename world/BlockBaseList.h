/*
 * Holds the configured kinds as plain data, which BlockTypes::Init copies into its lookup table by
 * kind.
 */
#pragma once
// The theme's list of block kinds with their configuration and icon.

#include <memory>
#include <string>
#include <vector>

#include "vocabulary/BlockType.h"
#include "world/BlockBase.h"

namespace vg {

struct BlockBaseListItem {
    std::string EditorOnlyName;
    BlockType type = BlockType::Air;
    // Shared with the BlockTypes table; may be null, and BlockName then returns an empty string.
    std::shared_ptr<BlockBase> blockBase;
    std::string icon;  // sprite name; empty for none

    BlockType Type() const { return type; }
    const std::string& Icon() const { return icon; }
    void SetIcon(std::string i) { icon = std::move(i); }
    const std::shared_ptr<BlockBase>& BlockBasePtr() const { return blockBase; }
    std::string BlockName() const { return blockBase ? blockBase->Name() : std::string(); }
    bool IsSelectable() const { return !icon.empty(); }
};

class BlockBaseList {
public:
    std::vector<BlockBaseListItem> list;

    const std::vector<BlockBaseListItem>& ListOfItems() const { return list; }
    // Linear search in which the first of duplicate entries wins. The pointer refers into the
    // vector, so it dangles once the list is resized or reassigned.
    const BlockBaseListItem* GetBlock(BlockType type) const {
        for (auto& item : list)
            if (item.type == type) return &item;
        return nullptr;
    }
};

}  // namespace vg
