/*
 * Turns screen gestures into block edits with the current tool and reports which blocks surround
 * the character. Init wires the touch callbacks and the tools; from then on a tap leads to
 * CreateBlock and a held press to DestroyBlock, and both use GetBlock to turn the screen point
 * into a cell. GetBlock also leaves the picked model, the cell position and the half volume in
 * members that CreateBlock reads afterwards, so no other pick may come between the two. OnFrame
 * works apart from this, comparing the cells around the motor with the last known ones. Finished
 * edits go to the message bus and to the registered listeners.
 */
#include "gameplay/skills/CharacterSkills.h"

#include <algorithm>
#include <cmath>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "engine/core/ActionExtensions.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "gameplay/marker/CubeSelectionSign.h"
#include "gameplay/marker/LongPressFeedBackController.h"
#include "gameplay/skills/OnBlockCreatedMessage.h"
#include "gameplay/skills/OnBlockDestroyedMessage.h"
#include "gameplay/tools/BlockKindRanges.h"
#include "gameplay/tools/CharacterSoundController.h"
#include "gameplay/tools/CharacterTool.h"
#include "gameplay/tools/CharacterToolMultiBlock.h"
#include "gameplay/tools/MultiBlockToolAreaController.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/BlockChangedMessage.h"
#include "vocabulary/messages/ToolChangedMessage.h"
#include "vocabulary/messages/UsingToolMessage.h"
#include "world/BlockBase.h"
#include "world/BlockTypes.h"
#include "world/World.h"
#include "world/controller/IBlockListener.h"
#include "world/models/Custom3DModel.h"

namespace vg {

using engine::Vector2;
using engine::Vector3;
using LongPressState = VoxelInputEvents::LongPressState;
using block_kinds::IsHalfBrick;
using block_kinds::IsHalfOrMixed;
constexpr auto IsModelType = block_kinds::IsModel;

namespace {

// The result for a pick that found nothing: callers recognise it by the type Unknown.
Block Miss() {
    return Block(BlockType::Unknown, 0, 0, 0);
}

// The axis the face normal points along, as a unit step (zero for a degenerate normal).
Vector3 FaceStep(const Vector3& normal) {
    // A unit normal has at least one component of about 0.577 or more, so the 0.5 test catches
    // only zero or badly shortened normals. Otherwise the largest component wins, with ties going
    // to x and then y: (0.1, 0.9, -0.2) becomes (0, 1, 0).
    Vector3 a = glm::abs(normal);
    if (a.x < 0.5f && a.y < 0.5f && a.z < 0.5f) return Vector3(0);
    if (a.x >= a.y && a.x >= a.z) return Vector3(normal.x > 0 ? 1 : -1, 0, 0);
    if (a.y >= a.z) return Vector3(0, normal.y > 0 ? 1 : -1, 0);
    return Vector3(0, 0, normal.z > 0 ? 1 : -1);
}

// Walks up the parents and counts the root itself as a match. A null entity gives false, so a hit
// without an entity is never taken for part of the marker.
bool IsUnder(const engine::Entity* e, const engine::Entity* root) {
    for (; e; e = e->Parent())
        if (e == root) return true;
    return false;
}

}  // namespace

void CharacterSkills::OnCreate() {
    auto& bus = MessageBroadcaster::Instance();
    bus.Subscribe<ChangeToolMessage>(this);
}

void CharacterSkills::OnDestroy() {
    // The callbacks capture this, so they must be cleared before the object goes. The flag limits
    // that to callbacks which Init has set, leaving alone an event source this object never bound.
    if (_eventsBound)
        if (auto* events = _characterEvents.Get()) {
            events->OnTap = nullptr;
            events->OnLongPress = nullptr;
            events->OnLongPressProgress = nullptr;
            events->OnDragEvent = nullptr;
        }
    MessageBroadcaster::Instance().Unsubscribe<ChangeToolMessage>(this);
}

void CharacterSkills::Init(World& world, std::shared_ptr<engine::Material> blockMaterial) {
    _world = &world;
    _blockMaterial = std::move(blockMaterial);
    // Without an event source the tools are still set up, but no gesture reaches them.
    if (auto* events = _characterEvents.Get()) {
        _eventsBound = true;
        events->OnTap = [this](Vector2 p) { Tap(p); };
        events->OnLongPress = [this](LongPressState s, Vector2 p) { LongPressCallback(s, p); };
        events->OnLongPressProgress = [this](float p) { LongPressProgress(p); };
        events->OnDragEvent = [this](Vector2 p) { Drag(p); };
    }
    std::shared_ptr<engine::Texture2D> texture, emissive;
    if (_blockMaterial) {
        texture = _blockMaterial->GetTexture("_MainTex");
        emissive = _blockMaterial->GetTexture("_EmissiveTex");
    }
    engine::Camera* camera = PickCamera();
    // A store try-out names the tool to start with.
    ToolKind toolToTry = _toolToTry;
    // A tool set on the component takes precedence; the scene intent is consulted only when that
    // is None. With neither, None is passed on to SetupTools.
    if (toolToTry == ToolKind::None)
        if (auto* navigation = NavigationManager::Instance())
            if (auto intent = navigation->GetSceneIntentFromStack<BrimvalePlayerSceneIntent>())
                toolToTry = intent->ToolToTry;
    // The tools receive the selection callback, the marker, the sounds, the view transform and the
    // textures in one call. Camera, marker, sounds and textures may all be null here.
    _toolsController.SetupTools([this](ToolKind kind) { OnToolSelected(kind); }, _cubeSelectionSign.Get(),
                                _soundController.Get(), camera ? &camera->GetTransform() : nullptr, texture,
                                emissive, toolToTry);
    _currentBlockSelected = BlockType::Block_001;
    // The tools' previews show the kind a tap places from the start, not the whole atlas.
    MessageBroadcaster::Instance().BroadcastMessage(BlockChangedMessage(_currentBlockSelected));
}

void CharacterSkills::RegisterBlockListener(IBlockListener* listener) {
    // Null is ignored but duplicates are kept: a listener registered twice is called twice per
    // event and has to be unregistered twice. The list holds plain pointers, so a listener must
    // unregister before it is destroyed.
    if (listener) _blockListeners.push_back(listener);
}

void CharacterSkills::UnregisterBlockListener(IBlockListener* listener) {
    auto it = std::find(_blockListeners.begin(), _blockListeners.end(), listener);
    if (it != _blockListeners.end()) _blockListeners.erase(it);
}

ToolKind CharacterSkills::CurrentToolSelected() const {
    auto* tool = _toolsController.CurrentTool();
    return tool ? tool->ToolType() : ToolKind::None;
}

float CharacterSkills::ToolRange() const {
    auto* tool = _toolsController.CurrentTool();
    // With no tool the range is 0, so the ray in GetBlock reaches no further than the distance
    // between camera and character.
    return tool ? tool->Range() : 0;
}

void CharacterSkills::EnterFirstPerson(engine::Entity*) {
    _toolsController.ChangeCharacterView(true);
}

void CharacterSkills::EnterThirdPerson(engine::Entity* toolParent) {
    // The anchor is set before the view changes, so the switch to third person already finds the
    // new parent.
    _toolsController.ChangeThirdPersonAnchor(toolParent);
    _toolsController.ChangeCharacterView(false);
}

void CharacterSkills::UpdateThirdPersonToolsAnchor(engine::Entity* toolParent) {
    _toolsController.ChangeThirdPersonAnchor(toolParent);
}

void CharacterSkills::OnMessageReceived(const ChangeToolMessage& message) {
    _toolsController.EnableTool(message.ToolType);
}

void CharacterSkills::OnMessageReceived(const ChangeBlockMessage& message) {
    _currentBlockSelected = message.BlockType;
    MessageBroadcaster::Instance().BroadcastMessage(BlockChangedMessage(message.BlockType));
}

void CharacterSkills::OnMessageReceived(const WorldCreationFinishedMessage&) {
    // Touch tracking waits for the finished world, and the flag set below likewise holds back the
    // block checks in OnFrame until then.
    if (auto* events = _characterEvents.Get()) events->StartTouchEventTracking();
    _worldCreated = true;
}

void CharacterSkills::OnToolSelected(ToolKind kind) {
    MessageBroadcaster::Instance().BroadcastMessage(ToolChangedMessage(kind));
    if (kind != ToolKind::MultiBlock) return;
    // The area controller is given the tool just selected; the cast yields null if that tool is of
    // another class.
    if (auto* area = _multiBlockToolAreaController.Get())
        area->SetMultiBlockTool(dynamic_cast<CharacterToolMultiBlock*>(_toolsController.CurrentTool()));
}

void CharacterSkills::ConfirmToolAction() {
    // Both the class and the kind are checked, so a tool derived from CharacterToolMultiBlock that
    // reports a different kind ignores the confirmation. CancelToolAction follows the same rule.
    if (auto* tool = dynamic_cast<CharacterToolMultiBlock*>(_toolsController.CurrentTool());
        tool && tool->ToolType() == ToolKind::MultiBlock)
        tool->Confirm();
}

void CharacterSkills::CancelToolAction() {
    if (auto* tool = dynamic_cast<CharacterToolMultiBlock*>(_toolsController.CurrentTool());
        tool && tool->ToolType() == ToolKind::MultiBlock)
        tool->Cancel();
}

engine::Camera* CharacterSkills::PickCamera() const {
    // The configured camera wins, and the main camera stands in when there is none. Picking and
    // tool setup both go through here, so they agree on the view.
    if (auto* camera = _camera.Get()) return camera;
    return engine::Camera::Main();
}

Vector3 CharacterSkills::MotorPosition() const {
    if (auto* motor = _motorTransform.Get()) return motor->GetTransform().Position();
    return GetTransform().Position();
}

void CharacterSkills::OnFrame() {
    Vector3 feet = MotorPosition();
    // Runs before the world checks below, so a fall to height 0 or lower asks for a respawn even
    // while the world is not ready. It fires again in each frame until the motor is above 0.
    if (feet.y <= 0) ActionExtensions::Fire(RespawnPlayer);
    // Comparing the pointer with the current instance reads nothing through it, so this also holds
    // when the world has been replaced since Init.
    if (!_worldCreated || !_world || World::Instance() != _world) return;
    // Feet at (10.4, 5.2, 3.9) give the cell (10, 5, 3): the knees are read there, the block over
    // the player at height 6 and the one below at height 4.
    int x = int(std::trunc(feet.x)), y = int(std::trunc(feet.y)), z = int(std::trunc(feet.z));
    Block over = _world->Get(x, y + 1, z);
    if (over.Type() != _currentBlockOverPlayerType) {
        // The new type is stored before the callback fires, so a handler that asks again sees the
        // current value and the same change is not reported twice. The two checks below keep the
        // same order.
        _currentBlockOverPlayerType = over.Type();
        ActionExtensions::Fire(OnBlockOverPlayerChanged, over.Type());
    }
    // The tool light is left alone while the world's lighting is being computed, as the light read
    // from the cell may still change.
    if (!World::LightningRunning()) _toolsController.UpdateLight(over, engine::Time::DeltaTime());
    BlockType knees = _world->Get(x, y, z).Type();
    if (knees != _currentBlockOnPleyrKnees) {
        _currentBlockOnPleyrKnees = knees;
        ActionExtensions::Fire(OnPlayerKneesBlockTypeChanged, knees);
    }
    BlockType below = _world->Get(x, y - 1, z).Type();
    if (below != _currentBlockBellowPlayerType) {
        _currentBlockBellowPlayerType = below;
        ActionExtensions::Fire(OnBlockBelowPlayerChanged, below);
    }
}

// Casts a ray through the screen point and returns the block hit or, with getNearestNeighbor, the
// cell where a new block would go. creationFlow lets the pick go on past a model that accepts
// attached blocks. On a miss hit stays empty and the result has type Unknown.
Block CharacterSkills::GetBlock(engine::RaycastHit& hit, Vector2 position, bool getNearestNeighbor,
                                bool creationFlow) {
    hit = {};
    engine::Camera* camera = PickCamera();
    if (!camera || !_world || World::Instance() != _world) return Miss();
    engine::Ray ray = camera->ScreenPointToRay(position);
    // The camera's distance from the character is added to the tool range, so pulling the camera
    // back does not shorten the reach: 6 units of distance and a range of 5 give a ray of 11.
    float length = glm::distance(camera->GetTransform().Position(), MotorPosition()) + ToolRange();
    auto hits = engine::Physics::RaycastAll(
        ray.origin, ray.direction, length,
        engine::QueryFilter(PickLayerMask, engine::QueryTriggerInteraction::Ignore));
    // The loop below takes the first acceptable hit as the nearest one, so the hits have to be
    // ordered by distance first.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    const engine::Entity* marker = _cubeSelectionSign ? &_cubeSelectionSign->GetEntity() : nullptr;
    const engine::RaycastHit* found = nullptr;
    for (const auto& h : hits)
        if (!marker || !IsUnder(h.entity, marker)) {
            // Hits on the selection marker are passed over; it lies around the picked block and
            // would otherwise hide that block from the next pick.
            found = &h;
            break;
        }
    if (!found) return Miss();
    engine::Entity* entity = found->entity;
    // A player in front blocks the pick: the ray is not followed to what lies behind.
    if (entity && entity->tag == "Player") return Miss();
    if (entity && entity->tag == "NPC") {
        // The interaction fires from inside the pick, so it happens for any caller whose nearest
        // hit is an NPC, including IsValidTarget. The caller itself just sees a miss.
        ActionExtensions::Fire(PlayInteraction, found->point, false);
        return Miss();
    }
    hit = *found;

    Vector3 step = FaceStep(hit.normal);
    // The cell behind the hit face; a degenerate normal falls back to a step along the ray.
    Vector3 inside = glm::dot(step, step) > 0 ? hit.point - step * 0.01f : hit.point + ray.direction * 1e-4f;
    // A hit lies exactly on a cell border, so the point is moved slightly inwards before rounding.
    // At x = 5 with a normal of +x, 4.99 gives cell 4; with a normal of -x, 5.01 gives cell 5.
    Vector3i cell(int(std::floor(inside.x)), int(std::floor(inside.y)), int(std::floor(inside.z)));

    if (entity && entity->Parent() && entity->Parent()->tag == "Custom3DModel") {
        // The model's own cell: a tall model's upper part lies over other cells.
        Custom3DModel* model = nullptr;
        // The collider may sit several levels below the model component, hence the walk up the
        // parents. If none is found, the cell at the hit is used.
        for (engine::Entity* e = entity; e && !model; e = e->Parent())
            model = e->GetComponent<Custom3DModel>();
        _selected3DModel = model;
        Block modelBlock =
            model ? _world->Get(model->X, model->Y, model->Z) : _world->Get(cell.x, cell.y, cell.z);
        // This return keeps _selected3DModel set, which is how CreateBlock knows that it should
        // work the model instead of placing a block. The position and volume members are not
        // updated on this path.
        if (!creationFlow || modelBlock.CannotAttachBlocks()) return modelBlock;
    }
    // From here on the pick counts as a plain block, so a model remembered from this or an earlier
    // pick must be cleared.
    _selected3DModel = nullptr;
    _collisionPoint = hit.point;
    _selectedBlockPosition = Vector3(cell.x, cell.y, cell.z);
    if (!getNearestNeighbor) return _world->Get(cell.x, cell.y, cell.z);

    Block hitCell = _world->Get(cell.x, cell.y, cell.z);
    Vector3 d = hit.point - _selectedBlockPosition;
    Vector3i target = cell;
    // Finds hits at half the cell's height. The top of a bottom half in the cell at height 7 is
    // hit at 7.5, so d.y is 0.5; the top of a full block is hit at 8, so d.y is 1.
    bool midFace = std::fabs(d.y - 0.5f) < 1e-3f;
    if (midFace && std::fabs(step.y) > 0 && IsHalfBrick(hitCell.Type())) {
        // The open half of a half brick: the same cell takes the other half.
        bool bottom = hitCell.Type() == BlockType::HalfBottom_BrickA_081 ||
                      hitCell.Type() == BlockType::HalfBottom_BrickB_083;
        _blockVolume = bottom ? BlockVolume::HalfTop : BlockVolume::HalfBottom;
    } else {
        // An upper face puts the new block in the cell above, resting on its lower half; a lower
        // face puts it in the cell below, in the upper half. On a side face the height of the hit
        // decides: d.y = 0.3 picks the bottom half and 0.7 the top.
        target = cell + Vector3i(int(step.x), int(step.y), int(step.z));
        if (step.y > 0)
            _blockVolume = BlockVolume::HalfBottom;
        else if (step.y < 0)
            _blockVolume = BlockVolume::HalfTop;
        else if (midFace)
            _blockVolume =
                IsHalfBrick(hitCell.Type()) && (hitCell.Type() == BlockType::HalfBottom_BrickA_081 ||
                                                hitCell.Type() == BlockType::HalfBottom_BrickB_083)
                    ? BlockVolume::HalfTop
                    : BlockVolume::HalfBottom;
        else
            _blockVolume = d.y < 0.5f ? BlockVolume::HalfBottom : BlockVolume::HalfTop;
    }
    _selectedBlockPosition = Vector3(target.x, target.y, target.z);
    Block result = _world->Get(target.x, target.y, target.z);
    // If the chosen cell already holds a full solid block, the cell above is offered instead,
    // provided it is free. Half and mixed bricks are exempt and are returned as they are.
    if (result.IsSolid() && !IsHalfOrMixed(result.Type())) {
        Block above = _world->Get(target.x, target.y + 1, target.z);
        if (!above.IsSolid()) result = above;
    }
    // Foliage is replaced as a whole cell, so no half applies. With a half brick selected, Full
    // makes CreateBlock end up with Unknown and place nothing.
    if (block_kinds::IsFoliage(result.Type())) _blockVolume = BlockVolume::Full;
    return result;
}

bool CharacterSkills::IsValidTarget(Vector2 position) {
    engine::RaycastHit h;
    // A local hit keeps _hit unchanged, but the pick still overwrites the other selection members.
    // Water counts as a target although it is not solid.
    Block b = GetBlock(h, position, false, false);
    return b.Type() != BlockType::Unknown && (b.IsSolid() || b.IsWater());
}

void CharacterSkills::Tap(Vector2 position) {
    // Sent before any check, so listeners hear of the tap even when it places nothing.
    MessageBroadcaster::Instance().BroadcastMessage(UsingToolMessage{});
    CreateBlock(position);
}

void CharacterSkills::Drag(Vector2 position) {
    MessageBroadcaster::Instance().BroadcastMessage(UsingToolMessage{});
    Block b = GetBlock(_hit, position, false, false);
    // A drag only moves the marker and edits no block. Model blocks are skipped.
    if (b.Type() != BlockType::Unknown && !b.HasModelInstance())
        if (auto* marker = _cubeSelectionSign.Get())
            marker->Setup(b, CubeSelectionSign::SelectionType::Normal);
}

void CharacterSkills::CreateBlock(Vector2 position) {
    CharacterTool* tool = _toolsController.CurrentTool();
    // The argument tells the tool which operation is meant: true here for creating, false in
    // DestroyBlock and the long press.
    if (!tool || !_world || !tool->CanStartOperation(true)) return;
    Block target = GetBlock(_hit, position, true, true);
    _nearestNeighborBlock = target;
    if (!target.GetChunk()) return;  // nothing picked, or outside the world
    Vector3 c = target.Center();
    if (_selected3DModel && target.CannotAttachBlocks()) {
        // A door and the like: the tap opens or closes it and places nothing.
        if (Custom3DModel* model = _selected3DModel.Get()) model->PlayInteraction();
        ActionExtensions::Fire(PlayInteraction, c, true);
        return;
    }
    // Measured from one unit above the feet to the centre of the cell, so that a block is not put
    // into the character's own body. A distance equal to the minimum is refused as well.
    if (glm::distance(MotorPosition() + Vector3(0, 1, 0), c) <= _minDistanceToCreateBlock) {
        if (auto* marker = _cubeSelectionSign.Get())
            marker->Setup(target, CubeSelectionSign::SelectionType::Error);
        return;
    }
    if (!tool->CanCreateBlock()) {
        // A tool that cannot build may turn the tap into a removal, and DestroyBlock has the
        // mirrored case with ForceCreate. No tool may refuse both operations while forcing both,
        // or the two methods would keep calling each other.
        if (tool->ForceDestroy()) DestroyBlock(position);
        return;
    }
    BlockType type = _currentBlockSelected;
    // Whichever half is selected, the one placed follows from where the face was hit: a selected
    // top half aimed at the top of a full block becomes the bottom half.
    auto half = [this](BlockType top, BlockType bottom) {
        return _blockVolume == BlockVolume::HalfTop      ? top
               : _blockVolume == BlockVolume::HalfBottom ? bottom
                                                         : BlockType::Unknown;
    };
    switch (type) {
        case BlockType::HalfTop_BrickB_082:
        case BlockType::HalfBottom_BrickB_083:
            type = half(BlockType::HalfTop_BrickB_082, BlockType::HalfBottom_BrickB_083);
            break;
        case BlockType::HalfTop_BrickA_080:
        case BlockType::HalfBottom_BrickA_081:
            type = half(BlockType::HalfTop_BrickA_080, BlockType::HalfBottom_BrickA_081);
            break;
        case BlockType::Mixed_BrickA_BrickB_084:
        case BlockType::Mixed_BrickB_BrickA_085:
            // Mixed bricks cannot be placed directly; Unknown ends the method below.
            type = BlockType::Unknown;
            break;
        default:
            break;
    }
    if (type == BlockType::Unknown) return;
    if (IsModelType(type)) {
        auto* motor = _motorTransform.Get();
        auto& t = motor ? motor->GetTransform() : GetTransform();
        // The selected model type is swapped for the one that fits the character's facing and
        // position. This has to come before the tool call, which places the type it is given.
        type = BlockTypes::GetModelDirection(type, target, t.Forward(), t.Position());
    }
    Block filled = target;
    // The callback writes to a local by reference, so the tool may use it only during this call.
    // If it is not called, filled remains the target and the marker is drawn there.
    bool placed = tool->CreateBlock(*_world, target, type, [&filled](Block& b) { filled = b; });
    if (placed) {
        if (!IsModelType(type))
            if (auto* marker = _cubeSelectionSign.Get())
                marker->Setup(filled, CubeSelectionSign::SelectionType::Normal);
        ActionExtensions::Fire(PlayInteraction, c, true);
        // The multi-block tool is left out of this announcement, as it is in the callback of
        // DestroyBlock.
        if (tool->ToolType() != ToolKind::MultiBlock) AnnounceCreated(type);
    } else if (IsModelType(type)) {
        if (auto* marker = _cubeSelectionSign.Get())
            marker->Setup(filled, CubeSelectionSign::SelectionType::Error, BlockTypes::Get(type).Bounds());
        if (auto* sounds = _soundController.Get()) sounds->PlayErrorFeedback();
    }
}

void CharacterSkills::DestroyBlock(Vector2 position) {
    CharacterTool* tool = _toolsController.CurrentTool();
    if (!tool || !_world) return;
    if (!tool->CanDestroyBlock()) {
        if (tool->ForceCreate()) CreateBlock(position);
        return;
    }
    if (!tool->CanStartOperation(false)) return;
    Block block = GetBlock(_hit, position, false, false);
    if (block.Type() == BlockType::Unknown || !(block.IsSolid() || block.IsWater())) {
        if (auto* face = _faceMarker.Get()) face->GetTransform().SetPosition(Vector3(0));
        return;
    }
    // An indestructible block stops the operation unless the tool shoots a projectile, which may
    // be fired at it all the same.
    if (block.Indestructible() && !tool->CanShootProjectile()) return;
    ActionExtensions::Fire(PlayInteraction, Vector3(block.X(), block.Y(), block.Z()), true);
    engine::RaycastHit front;
    // A second pick reads the light of the cell in front of the hit face, since that is where the
    // removal is seen. It uses its own hit record so that _hit keeps the first result. For a
    // model, creationFlow being false returns the model's own block.
    uint8_t light = GetBlock(front, position, true, false).Light();
    // The removal runs as a routine and may report back later, so the callback holds a Ref and
    // does nothing if this component is gone by then.
    engine::Ref<CharacterSkills> self = this;
    StartRoutine(tool->DestroyBlock(
                     *_world, block,
                     [self](const std::map<BlockType, int>& destroyed) {
                         auto* skills = self.Get();
                         if (!skills) return;
                         if (skills->CurrentToolSelected() != ToolKind::MultiBlock)
                             skills->AnnounceDestroyed(destroyed);
                     },
                     light),
                 "destroy block");
}

void CharacterSkills::LongPressProgress(float progress) {
    if (auto* ring = _longPressFeedBackController.Get()) ring->UpdateProgress(progress);
}

void CharacterSkills::LongPressCallback(LongPressState state, Vector2 position) {
    // A press whose Begin was not accepted is ignored until the next Begin. This also drops the
    // remaining Hold events after the press has been ended early.
    if (state != LongPressState::Begin && !_processLongPress) return;
    MessageBroadcaster::Instance().BroadcastMessage(UsingToolMessage{});
    CharacterTool* tool = _toolsController.CurrentTool();
    auto* ring = _longPressFeedBackController.Get();
    switch (state) {
        case LongPressState::Begin:
            // A pickaxe is accepted even when it is not ready; Hold then waits until it can start.
            if (tool && (tool->CanStartOperation(false) || _toolsController.IsToolPickAxeType()))
                _processLongPress = true;
            break;
        case LongPressState::Hold:
            if (ring) ring->Move(position);
            if (!tool) break;
            if (!tool->CanStartOperation(false)) {
                // While the tool is still busy, the ring shows its animation progress instead of
                // the progress of the press.
                LongPressProgress(tool->AnimationProgress());
            } else if (IsValidTarget(position)) {
                DestroyBlock(position);
                // A tool without continuous removal ends the press after one block. The End call
                // clears the flag, so holding on does not remove another.
                if (!tool->CanContinuousDestroy()) LongPressCallback(LongPressState::End, Vector2(0));
            }
            break;
        case LongPressState::Detected:
            // For a tool that needs a target, neither ring nor start animation appears when the
            // press points at nothing usable.
            if (tool && tool->NeedValidBlockTargetBeforeStart() && !IsValidTarget(position)) break;
            if (ring) ring->Show(position);
            if (tool) tool->PlayLongPressBeginAnimation();
            break;
        case LongPressState::Failed:
            if (ring) ring->Hide();
            if (tool) tool->StopLongPressBeginAnimation();
            break;
        case LongPressState::End:
            _processLongPress = false;
            if (ring) ring->Hide();
            if (tool) tool->StopLongPressBeginAnimation();
            break;
    }
}

void CharacterSkills::AnnounceCreated(BlockType type) {
    MessageBroadcaster::Instance().BroadcastMessage(OnBlockCreatedMessage(type));
    // The loop runs over a copy, so a listener may register or unregister from within its callback
    // without invalidating the iteration. AnnounceDestroyed does the same.
    auto listeners = _blockListeners;
    for (IBlockListener* l : listeners) l->OnBlockCreated(type);
}

void CharacterSkills::AnnounceDestroyed(const std::map<BlockType, int>& destroyed) {
    MessageBroadcaster::Instance().BroadcastMessage(OnBlockDestroyedMessage(destroyed));
    auto listeners = _blockListeners;
    for (IBlockListener* l : listeners) l->OnMultipleBlocksRemoved(destroyed);
}

}  // namespace vg
