/*
 * Builds or clears a box of blocks between two picked corners, driven by the state in _state.
 * CreateBlock and DestroyBlock don't edit the world here: they record corner A, then corner B, and
 * settle whether the box is filled or cleared. Confirm checks the request and starts BuildProcess,
 * which writes the cells one chunk at a time and returns to WaitingPointA. SetState is the single
 * place where the panel is brought in line with the state, while OnFrame redraws the marker from
 * _blockA and _bounds. Block selection messages change just the preview on the tool.
 */
#include "gameplay/tools/CharacterToolMultiBlock.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "assets/audio/AudioManager.h"
#include "assets/localization/LocationProvider.h"
#include "engine/input/Input.h"
#include "gameplay/marker/CubeSelectionSign.h"
#include "gameplay/player/PlayerTrigger.h"
#include "gameplay/skills/OnBlockCreatedMessage.h"
#include "gameplay/skills/OnBlockDestroyedMessage.h"
#include "gameplay/tools/BlockKindRanges.h"
#include "gameplay/tools/CharacterSoundController.h"
#include "gameplay/tools/CharacterToolPickaxe.h"
#include "gameplay/tools/ToolTwoStepController.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "world/Chunk.h"
#include "world/World.h"
#include "world/WorldHooks.h"

namespace vg {

using engine::Vector3;
using MBState = CharacterToolMultiBlock::MultiBlockState;
using block_kinds::IsHalfOrMixed;
constexpr auto IsModelType = block_kinds::IsModel;

namespace {

// Squared, so comparisons stay in integers and need no root.
int SquaredDistance(const Vector3i& a, const Vector3i& b) {
    const Vector3i d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// A half brick laid over another: the full or mixed brick the two halves make.
BlockType Merge(BlockType cell, BlockType type) {
    // The two halves are sorted by kind, not by which was there first, so the order of placing
    // doesn't matter. HalfTop_BrickB_082 in the cell and HalfBottom_BrickA_081 placed give bottom
    // 081 and top 082, hence Mixed_BrickA_BrickB_084, the same as the other way round.
    const BlockType bottom =
        cell == BlockType::HalfBottom_BrickA_081 || cell == BlockType::HalfBottom_BrickB_083 ? cell : type;
    const BlockType top =
        type == BlockType::HalfTop_BrickA_080 || type == BlockType::HalfTop_BrickB_082 ? type : cell;
    if (bottom == BlockType::HalfBottom_BrickA_081 && top == BlockType::HalfTop_BrickA_080)
        return BlockType::BrickA_006;
    if (bottom == BlockType::HalfBottom_BrickA_081 && top == BlockType::HalfTop_BrickB_082)
        return BlockType::Mixed_BrickA_BrickB_084;
    if (bottom == BlockType::HalfBottom_BrickB_083 && top == BlockType::HalfTop_BrickB_082)
        return BlockType::BrickB_012;
    if (bottom == BlockType::HalfBottom_BrickB_083 && top == BlockType::HalfTop_BrickA_080)
        return BlockType::Mixed_BrickB_BrickA_085;
    // Reached when the pair isn't one bottom and one top, for example two bottoms or an already
    // mixed brick: the new kind replaces the old one.
    return type;
}

// The water fountains around a cell about to change; a full fountain being covered goes.
void UpdateFountains(const Block& cell) {
    // Must run before the cell's type is overwritten, because the test below reads the kind that
    // is still there. The hook is optional and is skipped when unset.
    auto& hooks = WorldHooks::Get();
    if (cell.Type() == BlockType::WaterFountainMax && hooks.registerFountainToRemove)
        hooks.registerFountainToRemove(cell);
    cell.UpdateWaterNeighbor();
}

}  // namespace

void CharacterToolMultiBlock::Setup(CharacterSoundController* soundController,
                                    CharacterOverlapTrigger* overlapTrigger,
                                    CubeSelectionSign* cubeSelectionSign,
                                    ToolTwoStepController* twoStepController,
                                    engine::Transform* cameraTransform,
                                    std::shared_ptr<engine::Texture2D> worldTexture,
                                    std::shared_ptr<engine::Texture2D> emissiveWorldTexture) {
    CharacterTool::Setup(soundController, overlapTrigger, cubeSelectionSign, twoStepController,
                         cameraTransform, worldTexture, emissiveWorldTexture);
    // The bus is handed this object itself, so OnDestroy has to withdraw it before the object goes
    // away.
    MessageBroadcaster::Instance().Subscribe<BlockChangedMessage>(this);
    CharacterToolPickaxe::SetFaceTextures(
        {_topMaterial, _bottomMaterial, _leftMaterial, _rightMaterial, _frontMaterial, _backMaterial},
        worldTexture, emissiveWorldTexture);
}

void CharacterToolMultiBlock::OnDestroy() {
    MessageBroadcaster::Instance().Unsubscribe<BlockChangedMessage>(this);
}

void CharacterToolMultiBlock::OnEnable() {
    // Drops a half-made selection when the tool is taken up again, so a corner from an earlier use
    // can't pair with a new one.
    if (_isInitialized) SetState(MBState::WaitingPointA);
    CharacterTool::OnEnable();
}

bool CharacterToolMultiBlock::CanStartOperation(bool) {
    // Picks are accepted in the other three states, including WaitingConfirmation, where a further
    // pick moves corner B.
    return _state != MBState::Building;
}

void CharacterToolMultiBlock::Feedback(const std::string& key) {
    auto* panel = _twoStepController;
    if (!panel) return;
    // An empty key clears the text without a lookup. Without a LocationProvider the raw key is
    // shown instead of a translation.
    if (key.empty()) {
        panel->SetToolTextFeedback("");
        return;
    }
    auto* texts = LocationProvider::Instance();
    panel->SetToolTextFeedback(texts ? texts->GetLocalizedString(key) : key);
}

// Reports a rejected action by sound and text but leaves _state alone, so the player can pick or
// confirm again from the same point.
void CharacterToolMultiBlock::Refuse(const std::string& key) {
    if (_soundController) _soundController->PlayErrorFeedback();
    Feedback(key);
    if (!_errorSoundKey.empty())
        if (auto* audio = AudioManager::Instance()) audio->Play(_errorSoundKey, false, 1);
}

void CharacterToolMultiBlock::SetState(MBState state) {
    // The state is stored before OnStateChanged runs, so a listener that calls State() sees the
    // new value.
    _state = state;
    if (OnStateChanged) OnStateChanged(state);
    auto* panel = _twoStepController;
    switch (state) {
        case MBState::WaitingPointA:
            // Back at the start both directions are open again; the first corner then narrows
            // these flags to creating or destroying.
            _forceCreate = _forceDestroy = false;
            _canCreateBlock = _canDestroyBlock = true;
            Feedback(UiKey01);
            if (panel) panel->SetConfirmInteractable(false), panel->SetCancelInteractable(false);
            break;
        case MBState::WaitingPointB:
            Feedback(UiKey02);
            if (panel) panel->SetConfirmInteractable(false), panel->SetCancelInteractable(true);
            if (_cubeSelectionSign) _cubeSelectionSign->EnableLightning();
            break;
        case MBState::WaitingConfirmation:
            Feedback("");
            if (panel) panel->SetConfirmInteractable(true), panel->SetCancelInteractable(true);
            break;
        case MBState::Building:
            // Cancel stays enabled during a build, since Cancel() can stop the routine between
            // chunks.
            if (panel) panel->SetConfirmInteractable(false), panel->SetCancelInteractable(true);
            break;
    }
}

engine::Bounds CharacterToolMultiBlock::BoxBounds(const Vector3i& a, const Vector3i& b) {
    const Vector3 span(std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.z - b.z));
    engine::Bounds bounds;
    // Half the box size: the span counts steps between cell centres, so one more cell is added,
    // plus 0.02 to keep the box just outside the block faces. For a.x = 5 and b.x = 3 the span is
    // 2 and the x extent 1.51.
    bounds.extents = (span + Vector3(1.02f)) * 0.5f;
    // The centre is an offset from corner A toward corner B. With a.x = 5 and b.x = 3 it is -1, so
    // the box reaches from -2.51 to 0.51 around A and encloses cells 3 to 5.
    bounds.center =
        Vector3(a.x > b.x ? span.x * -0.5f : span.x * 0.5f, a.y > b.y ? span.y * -0.5f : span.y * 0.5f,
                a.z > b.z ? span.z * -0.5f : span.z * 0.5f);
    return bounds;
}

bool CharacterToolMultiBlock::IsCornerCell(const Block& cell) {
    // Outside the world the indexer hands out one shared bound block at (0, 0, 0): never a corner.
    return cell.GetChunk() && cell.Type() != BlockType::Unknown && cell.Type() != BlockType::WorldBound;
}

bool CharacterToolMultiBlock::PickCornerB(const Block& cell) {
    // The limit is compared with the squared corner distance, not with a cell count or an edge
    // length. Corners 3 apart in x and 4 in y give 25, which passes when _maxBuildSize is 25 or
    // more.
    if (float(SquaredDistance(_pointA, cell.Position())) > _maxBuildSize) {
        Refuse(ErrorTooLarge);
        return false;
    }
    _pointB = cell.Position();
    // Computed before the state changes, because ShowMarker draws _bounds once the state is
    // WaitingConfirmation.
    _bounds = BoxBounds(_pointA, _pointB);
    SetState(MBState::WaitingConfirmation);
    return true;
}

bool CharacterToolMultiBlock::CreateBlock(World& world, Block& resultBlock, BlockType blockType,
                                          std::function<void(Block&)> onBlockCreated) {
    if (!IsCornerCell(resultBlock) || _state == MBState::Building) return false;
    // Remembered for Confirm, which takes no arguments and has to know the world and kind of the
    // last pick.
    _world = &world;
    _blockType = blockType;
    if (_state == MBState::WaitingPointA) {
        // The first corner fixes the direction: destroying is switched off until SetState returns
        // to WaitingPointA.
        _canCreateBlock = true;
        _canDestroyBlock = false;
        _isCreationFlow = true;
        _forceCreate = true;
        _pointA = resultBlock.Position();
        _blockA = resultBlock;
        SetState(MBState::WaitingPointB);
    } else if (!PickCornerB(resultBlock)) {
        // Refused, not placed: corner B stays where it was.
        if (onBlockCreated) onBlockCreated(_blockA);
        return false;
    }
    if (onBlockCreated) onBlockCreated(resultBlock);
    Play();
    return true;
}

engine::Routine CharacterToolMultiBlock::DestroyBlock(World& world, Block selectedBlock,
                                                      BlocksDestroyed onBlocksDestroyed, uint8_t) {
    if (!IsCornerCell(selectedBlock) || _state == MBState::Building) co_return;
    _world = &world;
    if (_state == MBState::WaitingPointA) {
        _isCreationFlow = false;
        _canCreateBlock = false;
        _canDestroyBlock = true;
        _forceDestroy = true;
    }
    // The callback gets the picked kind with a count of 1 although the cell is still in place.
    // Blocks the build really removes are counted in BuildProcess and sent over the bus.
    std::map<BlockType, int> picked{{selectedBlock.Type(), 1}};
    // Air marks a clearing box and passes IsSupported in Confirm, as the kinds refused there are
    // models and water.
    _blockType = BlockType::Air;
    _isCreationFlow = false;
    if (_state == MBState::WaitingPointA) {
        _pointA = selectedBlock.Position();
        _blockA = selectedBlock;
        SetState(MBState::WaitingPointB);
    } else if (!PickCornerB(selectedBlock)) {
        if (onBlocksDestroyed) onBlocksDestroyed(picked);
        co_return;
    }
    if (onBlocksDestroyed) onBlocksDestroyed(picked);
    Play();
}

bool CharacterToolMultiBlock::IsSupported(BlockType type) {
    // Tested ahead of the model range, so Star is accepted however that range classifies it.
    if (type == BlockType::Star) return true;
    if (IsModelType(type)) return false;
    return type != BlockType::WaterFountain0 && type != BlockType::WaterFountain1 &&
           type != BlockType::WaterFountain2 && type != BlockType::WaterFountainMax &&
           type != BlockType::Water;
}

void CharacterToolMultiBlock::Confirm() {
    if (_state != MBState::WaitingConfirmation) return;
    if (!IsSupported(_blockType)) {
        // IsSupported rejects just two groups, so an unsupported kind that isn't a model must be
        // water or a fountain.
        Refuse(IsModelType(_blockType) ? ErrorModelKind : ErrorWaterKind);
        return;
    }
    if (_overlapTrigger && _overlapTrigger->IsInsideCollider()) {
        Refuse(ErrorPlayerInside);
        return;
    }
    World* world = _world;
    // The world may have closed or been replaced since the corners were picked. The stored pointer
    // is compared with the current instance before it is dereferenced.
    if (!world || World::Instance() != world) return;
    Play();
    if (_soundController) {
        if (_isCreationFlow)
            _soundController->PlayCreateBlock();
        else
            _soundController->PlayDestroyBlock();
    }
    StartRoutine(BuildProcess(*world, _isCreationFlow, _blockType), "multi-block build");
    Feedback("");
}

void CharacterToolMultiBlock::Cancel() {
    SetState(MBState::WaitingPointA);
    // Ends a build that is waiting between chunks. Chunks already written keep their changes,
    // since nothing here restores them.
    StopAllRoutines();
    if (auto* marker = _cubeSelectionSign) {
        engine::Bounds empty;
        marker->Setup(_blockA,
                      _isCreationFlow ? CubeSelectionSign::SelectionType::Normal
                                      : CubeSelectionSign::SelectionType::Deletion,
                      empty, false);
    }
}

engine::Routine CharacterToolMultiBlock::BuildProcess(World& world, bool create, BlockType type) {
    SetState(MBState::Building);
    // Taken at the start and compared before each chunk. The routine sleeps between chunks, and a
    // different value on waking means the stored Chunk pointers must not be used.
    const uint64_t generation = World::Generation();
    const Vector3 at = GetTransform().Position();
    const Vector3i p(int(std::floor(at.x)), int(std::floor(at.y)), int(std::floor(at.z)));
    // The build starts at the corner nearer to the tool, so it grows away from the player. Equal
    // distances keep the picked order.
    if (SquaredDistance(_pointB, p) < SquaredDistance(_pointA, p)) {
        std::swap(_pointA, _pointB);
        _blockA = world.Get(_pointA.x, _pointA.y, _pointA.z);
    }
    const Vector3i a = _pointA, b = _pointB;
    // Equal coordinates give a step of -1, which is harmless because the extent is then 0. From
    // a.x = 5 to b.x = 3 the step is -1 and the extent 2, visiting 5, 4, 3.
    const Vector3i step(a.x < b.x ? 1 : -1, a.y < b.y ? 1 : -1, a.z < b.z ? 1 : -1);
    const Vector3i extent(std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.z - b.z));
    std::vector<Vector3i> cells;
    for (int i = 0; i <= extent.x; ++i)
        for (int j = 0; j <= extent.y; ++j)
            for (int k = 0; k <= extent.z; ++k)
                cells.push_back({a.x + i * step.x, a.y + j * step.y, a.z + k * step.z});
    // Chunks are listed in the order the walk first meets them, without duplicates, so the work
    // also proceeds outward from corner A. Cells without a chunk lie outside the world and drop
    // out here.
    std::vector<Chunk*> chunks;
    for (const Vector3i& c : cells)
        if (Chunk* chunk = world.Get(c.x, c.y, c.z).GetChunk();
            chunk && std::find(chunks.begin(), chunks.end(), chunk) == chunks.end())
            chunks.push_back(chunk);

    const int topLayer = world.WorldVisibleSizeY() - 1;
    auto& bus = MessageBroadcaster::Instance();
    for (Chunk* chunk : chunks) {
        if (World::Generation() != generation) co_return;  // the world closed mid-build
        std::map<BlockType, int> destroyed;
        bool changed = false;
        Vector3i first{}, last{};
        for (const Vector3i& c : cells) {
            Block cell = world.Get(c.x, c.y, c.z);
            // The whole cell list is scanned again for each chunk, so all edits to one chunk are
            // done before its single refresh.
            if (cell.GetChunk() != chunk) continue;
            if (create) {
                // Nothing is ever placed in the top layer, whichever way it is written.
                if (c.y >= topLayer) continue;
                BlockType next = type;
                if (cell.IsSolid()) {
                    // Existing solid blocks survive a fill. The exception is a half or mixed brick
                    // meeting another, which Merge combines.
                    if (!IsHalfOrMixed(cell.Type()) || !IsHalfOrMixed(type)) continue;
                    next = Merge(cell.Type(), type);
                }
                UpdateFountains(cell);
                cell.SetType(next);
                // Carries the selected kind, not the merged one written to the cell.
                bus.BroadcastMessage(OnBlockCreatedMessage(type));
            } else {
                if (!cell.IsSolid() || cell.Indestructible() || cell.Type() == BlockType::ModelFill) continue;
                // Counted before SetType, while the cell still holds its old kind.
                ++destroyed[cell.Type()];
                UpdateFountains(cell);
                cell.SetType(BlockType::Air);
            }
            if (!changed) first = c;
            last = c;
            changed = true;
        }
        if (!destroyed.empty()) bus.BroadcastMessage(OnBlockDestroyedMessage(destroyed));
        // An untouched chunk needs neither a refresh nor a wait, so the loop goes straight on.
        if (!changed) continue;
        RefreshChangedChunk(world, *chunk, first, last);
        // Spreads a large box over several frames; Cancel or a closing world can take effect here.
        co_await WaitForChunkWork();
    }
    if (_cubeSelectionSign) _cubeSelectionSign->DissolveOut();
    SetState(MBState::WaitingPointA);
}

void CharacterToolMultiBlock::ShowMarker() {
    auto* marker = _cubeSelectionSign;
    if (!marker || _state == MBState::WaitingPointA) return;
    const auto look = _isCreationFlow ? CubeSelectionSign::SelectionType::Normal
                                      : CubeSelectionSign::SelectionType::Deletion;
    // With one corner set there is no box yet, so a cube of one cell is shown on corner A. _bounds
    // may still hold the previous box at this point.
    if (_state == MBState::WaitingPointB) {
        engine::Bounds unit;
        unit.extents = Vector3(0.5f);
        marker->Setup(_blockA, look, unit, true);
    } else {
        marker->Setup(_blockA, look, _bounds, true);
    }
}

void CharacterToolMultiBlock::OnFrame() {
    CharacterTool::OnFrame();
    // Backspace drops the selection, but not during a build, where resetting the state would leave
    // the routine running.
    if (_state != MBState::Building && engine::Input::GetKeyDown(engine::KeyCode::Backspace))
        SetState(MBState::WaitingPointA);
    // The build's last frame dissolves the marker: showing it again would undo that.
    if (_state != MBState::WaitingPointA) ShowMarker();
}

CharacterToolMultiBlock::BlockPreviewMode CharacterToolMultiBlock::PreviewModeFor(BlockType type) {
    if (block_kinds::IsFoliage(type)) return BlockPreviewMode::AsteriskBlock;
    if (IsHalfOrMixed(type)) return BlockPreviewMode::HalfBlock;
    // Model kinds also end up here, as this tool has no preview of their own for them.
    return BlockPreviewMode::FullBlock;
}

void CharacterToolMultiBlock::OnMessageReceived(const BlockChangedMessage& message) {
    // Touches the preview only: the kind to build comes from the argument of CreateBlock.
    _previewMode = PreviewModeFor(message.BlockTypeSelected);
    auto show = [](const std::vector<engine::Ref<engine::Entity>>& objects, bool on) {
        for (const auto& o : objects)
            if (auto* e = o.Get()) e->SetActive(on);
    };
    show(_fullBlocksPreview, _previewMode == BlockPreviewMode::FullBlock);
    show(_halfBlocksPreview, _previewMode == BlockPreviewMode::HalfBlock);
    show(_asteriskBlocksPreview, _previewMode == BlockPreviewMode::AsteriskBlock);
    CharacterToolPickaxe::SetFaceTiles(
        {_topMaterial, _bottomMaterial, _leftMaterial, _rightMaterial, _frontMaterial, _backMaterial},
        message.BlockTypeSelected, _previewMode == BlockPreviewMode::AsteriskBlock);
}

}  // namespace vg
