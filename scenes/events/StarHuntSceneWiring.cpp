/*
 * Connects the star hunt to the rest of the game in three places: start-up, the world selection
 * screen and the player scene. Start-up creates the single EventsControl, which the later steps
 * reach through EventWindows::StarHunt and which may be absent. The event button and the run
 * interface receive their actions as callbacks that build an intent and pass it to Navigate, so
 * the controllers are given no navigation object. In the player scene, the star template and the
 * collector are set up for all worlds, while the run interface follows only after IsEventWorld has
 * accepted the world being played.
 */
#include "scenes/events/StarHuntSceneWiring.h"

#include <memory>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/BrimvalePlayerSceneIntent.h"
#include "app/navigation/intents/CountdownWindowIntent.h"
#include "assets/loading/Resources.h"
#include "economy/events/EventsControl.h"
#include "economy/events/StarHuntNavigationHelper.h"
#include "economy/events/StarHuntWindowIntents.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Slider.h"
#include "gameplay/interface/ingame/TrialButtonController.h"
#include "gameplay/interface/ingame/UiController.h"
#include "gameplay/interface/starhunt/StarHuntButtonController.h"
#include "gameplay/interface/starhunt/StarHuntInGameController.h"
#include "gameplay/interface/starhunt/windows/StarHuntTexts.h"
#include "gameplay/interface/worldselection/WorldSelectionList.h"
#include "gameplay/starhunt/EventStar3DModel.h"
#include "gameplay/starhunt/StarBlockCollector.h"
#include "scenes/UiBuild.h"
#include "scenes/events/EventWindows.h"
#include "scenes/player/PlayerScene.h"
#include "world/data/WorldData.h"

namespace vg {

namespace {

using engine::Color32;
using engine::Entity;
namespace b = ui_build;

const Color32 kGold{255, 199, 0, 255};

// Works on its own copy, byte by byte. The cast to unsigned char is needed because std::tolower is
// undefined for negative values, which a plain char can hold for non-ASCII text.
std::string Lower(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

Entity* MeshChild(const std::string& name, Entity* parent, Color32 color, engine::Vector3 scale,
                  engine::Vector3 euler = {0, 0, 0}) {
    Entity* e = Entity::Create(name, parent);
    e->GetTransform().SetLocalScale(scale);
    e->GetTransform().SetLocalEulerAngles(euler);
    e->AddComponent<engine::MeshFilter>()->mesh = engine::MeshPrimitives::Cube(color);
    // A fresh material for each mesh, so recolouring one part leaves the others alone. The colour
    // channels go from 0..255 to 0..1 (green 199 becomes about 0.78), and alpha is fixed at 1
    // whatever the colour passed in.
    auto material = std::make_shared<engine::Material>(engine::shaders::kModelLit);
    material->SetColor("_Color", engine::Vector4(color.r / 255.f, color.g / 255.f, color.b / 255.f, 1));
    e->AddComponent<engine::MeshRenderer>()->sharedMaterials = {material};
    return e;
}

// The star: two crossed golden plates turned on their corners, and the trigger the player
// walks into.
void BuildStar(Entity& root) {
    // The plates hang under a child of their own, so the model component can work on the visible
    // shape while the trigger stays on the root.
    Entity* shape = Entity::Create("Shape", &root);
    MeshChild("PlateA", shape, kGold, {0.55f, 0.55f, 0.12f}, {0, 0, 45});
    MeshChild("PlateB", shape, kGold, {0.12f, 0.55f, 0.55f}, {45, 0, 0});
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {0.9f, 0.9f, 0.9f};
    auto* model = root.AddComponent<EventStar3DModel>();
    model->_model = shape;
}

StarHuntEventController* StarHunt() {
    return EventWindows::StarHunt();
}

// One way out for all the callbacks below. Without a navigation manager the intent is dropped and
// nothing opens.
void Navigate(std::shared_ptr<NavigationIntent> intent) {
    if (auto* nav = NavigationManager::Instance()) nav->NavigateToNextView(std::move(intent), false, false);
}

// The run's interface on its own canvas: count and slider at the top, the three progress stars
// beside them, the timer at the top right and the leave button at the top left.
void BuildRunInterface(Entity& character, Entity& camera) {
    engine::Canvas* canvas = b::ScreenCanvas("StarHuntInterface", 20);
    Entity& root = canvas->GetEntity();
    auto* controller = root.AddComponent<StarHuntInGameController>();

    // Along the bottom, over the event world's panel: the top holds the block panel and the countdown.
    Entity& bar = b::Panel("StarBar", &root, {0, -320}, {520, 56}, Color32{34, 40, 92, 220})->GetEntity();
    auto* slider = bar.AddComponent<engine::Slider>();
    auto& fillRect = b::Stretch("Fill", &bar);
    auto* fill = fillRect.GetEntity().AddComponent<engine::Image>();
    fill->color = kGold;
    fill->raycastTarget = false;
    slider->fillRect = &fillRect;
    // The slider only displays progress; the player must not be able to drag it.
    slider->interactable = false;
    controller->_slider = slider;
    controller->_countText =
        b::Label("Count", &bar, "0/0", {0, 0}, {500, 50}, 32, Color32{255, 255, 255, 255});
    for (int i = 0; i < 3; ++i) {
        // The stars stand at x -400, -350 and -300. The bar is 520 wide and begins at -260, so
        // even the last star, about 48 wide when turned, stays clear of it.
        auto* star = b::Panel("ProgressStar" + std::to_string(i + 1), &root, {-400.f + 50.f * i, -320},
                              {34, 34}, kGold);
        star->raycastTarget = false;
        star->GetEntity().GetTransform().SetLocalEulerAngles({0, 0, 45});
        controller->_progressStars.emplace_back(&star->GetEntity());
    }

    // The run's time counts down on the in-game interface's countdown widget, in gameplay mode.
    engine::Ref<TrialButtonController> countdown = engine::Runtime::Get().FindObjectOfType<TrialButtonController>();
    // Holds an engine reference instead of a raw pointer and checks it on each call, because the
    // widget may be missing or gone by the time the run starts. onFinish is moved into the widget,
    // so the end of the run is reported through it alone.
    controller->_startTimer = [countdown](float seconds, std::function<void()> onFinish) {
        if (auto* widget = countdown.Get()) widget->Setup(true, seconds, {}, std::move(onFinish), true);
    };

    // The hint arrow floats above the character's head; in first person it hangs before the eye.
    Entity* thirdPerson = Entity::Create("ArrowThirdPerson", &character);
    thirdPerson->GetTransform().SetLocalPosition({0, 2.4f, 0});
    Entity* firstPerson = Entity::Create("ArrowFirstPerson", &camera);
    firstPerson->GetTransform().SetLocalPosition({0, -0.3f, 1.2f});
    Entity* arrow = Entity::Create("HintArrow", thirdPerson);
    // A separate level between the arrow and its meshes, so the visible part can be moved or
    // hidden without touching the arrow's own transform.
    Entity* visual = Entity::Create("Visual", arrow);
    MeshChild("Shaft", visual, Color32{250, 120, 60, 255}, {0.12f, 0.12f, 0.6f});
    // Turned 45 degrees about y, the flat square points a corner along z, so the arrow's forward
    // direction is +z. For a unit cube the head's half diagonal is about 0.21; centred at 0.35 it
    // runs from about 0.14 to 0.56 and overlaps the shaft, which ends at 0.3.
    MeshChild("Head", visual, Color32{250, 120, 60, 255}, {0.3f, 0.12f, 0.3f}, {0, 45, 0})
        ->GetTransform()
        .SetLocalPosition({0, 0, 0.35f});
    controller->_arrow = arrow;
    controller->_arrowVisual = visual;
    controller->_player = &character;
    controller->_thirdPersonParent = thirdPerson;
    controller->_firstPersonParent = firstPerson;
    controller->_arrowHintLayer = PlayerScene::ToolsLayer;
    controller->_defaultLayer = 0;

    controller->_eventController = StarHunt;
    // Back comes before `then`: it has to close the countdown itself. If `then` opened another
    // view first, Back would close that one instead. The inner lambda keeps its own copy of
    // `then`, since it runs long after this call has returned.
    controller->_openCountdown = [](std::function<void()> then) {
        Navigate(std::make_shared<CountdownWindowIntent>([then] {
            if (auto* nav = NavigationManager::Instance()) nav->Back();
            then();
        }));
    };
    controller->_openScoreWindow = [] {
        Navigate(std::make_shared<StarHuntScoreWindowIntent>(StarHuntScoreWindowTrigger::InGame));
    };
}

}  // namespace

bool StarHuntSceneWiring::IsEventWorld(const std::string& worldId) {
    // Only the incoming id is lowered here, so EventWorldId must itself stay in lower case.
    // "StarHunt" and "starhunt" both match, and this test needs no running event.
    if (Lower(worldId) == EventWorldId) return true;
    auto* events = StarHunt();
    // The conditional yields a temporary optional; binding it to a const reference keeps it alive
    // until the function ends.
    const auto& info = events ? events->CurrentEventInfo() : std::nullopt;
    // The check for an empty map id comes before the comparison, as otherwise an edition without a
    // map would match a world with an empty id.
    return info && !info->MapId.empty() && Lower(info->MapId) == Lower(worldId);
}

void StarHuntSceneWiring::BuildEventsControl() {
    // Makes the call repeatable: an existing control is kept with its state, and its hooks are not
    // set again.
    if (EventsControl::Instance()) return;
    auto* control = Entity::Create("EventsControl")->AddComponent<EventsControl>();
    control->_showCoinAnimation = StarHuntNavigationHelper::ShowCoinAnimation;
    control->_showEventEndedPopup = StarHuntNavigationHelper::ShowEventEndedPopup;
}

void StarHuntSceneWiring::BuildEventButton(Entity& parent) {
    std::vector<std::shared_ptr<WorldSelectionConfig>> worlds;
    // A missing or broken world list must not take the selection screen down with it. The error is
    // logged, `worlds` stays empty and the button is still built. The list is resolved before its
    // configs are taken, so a failure in resolving leaves no half-ready entries.
    try {
        if (auto list =
                Resources::LoadFromAssetBundle<WorldSelectionList>(EventWorldsAsset, EventWorldsBundle)) {
            list->ResolveWorlds();
            worlds = list->Configs();
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[StarHuntSceneWiring] No event worlds: ") + error.what());
    }
    BuildEventButton(parent, std::move(worlds));
}

void StarHuntSceneWiring::BuildEventButton(Entity& parent,
                                           std::vector<std::shared_ptr<WorldSelectionConfig>> worlds) {
    // The controller sits on the holder and not on the button, so the button can be hidden or
    // changed while the controller's own entity stays active.
    Entity& holder = b::Rect("StarHuntEvent", &parent, {435, -100}, {220, 110}).GetEntity();
    auto* button =
        b::LabeledButton("StarHuntButton", &holder, StarHuntTexts::Get("StarhuntPopupStartTitleKey"), {0, 0},
                         {220, 110}, kGold);
    auto* controller = holder.AddComponent<StarHuntButtonController>();
    controller->_button = button;
    controller->_worldConfigs = std::move(worlds);
    controller->_eventController = StarHunt;
    // The config chosen by the controller travels in the intent, so the start window knows which
    // world to open.
    controller->_openStartWindow = [](std::shared_ptr<WorldSelectionConfig> config) {
        Navigate(std::make_shared<InitStarHuntEventWindowIntent>(std::move(config)));
    };
    controller->_openScoreWindow = [] {
        // The score window is the same one the run opens; the trigger tells it that it was reached
        // from the world selection and not from inside the game.
        Navigate(std::make_shared<StarHuntScoreWindowIntent>(StarHuntScoreWindowTrigger::WorldSelection));
    };
    controller->_showEventEndedPopup = StarHuntNavigationHelper::ShowEventEndedPopup;
    controller->_back = [] {
        if (auto* nav = NavigationManager::Instance()) nav->Back();
    };
}

void StarHuntSceneWiring::BuildInPlayerScene(Entity& character, Entity& camera) {
    auto& runtime = engine::Runtime::Get();
    // The player scene can be built more than once in a runtime, so the template is registered
    // only if it is not there yet.
    if (!runtime.HasTemplate(StarModelTemplate)) runtime.RegisterTemplate(StarModelTemplate, BuildStar);
    // The skills clear a touched star's block in every world.
    Entity::Create("StarBlockCollector")->AddComponent<StarBlockCollector>();
    auto* nav = NavigationManager::Instance();
    // The world being played is read from the intent that opened the scene. With no navigation
    // manager, no such intent or no world config, the scene counts as an ordinary world and gets
    // no run interface.
    auto intent = nav ? nav->GetSceneIntentFromStack<BrimvalePlayerSceneIntent>() : nullptr;
    if (!intent || !intent->WorldSelectionConfig ||
        !IsEventWorld(intent->WorldSelectionConfig->WorldData.WorldId))
        return;
    // The star hunt's world is an event map, however it was opened: the interface's back button
    // asks before leaving, and the pause menu stays away.
    intent->WorldSelectionConfig->IsGamePlayMap = true;
    // The hook is set only where an in-game interface exists; the run interface below is built
    // either way.
    if (auto* ui = runtime.FindObjectOfType<UiController>())
        ui->_openEventBackConfirmation = [] {
            Navigate(std::make_shared<InGameEventBackConfirmationWindowIntent>());
        };
    BuildRunInterface(character, camera);
}

}  // namespace vg
