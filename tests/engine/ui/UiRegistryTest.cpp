// The registry the per-frame UI lookups use must answer exactly what a walk of the scenes does.

#include "UiTestFixture.h"
#include "engine/ui/UiRegistry.h"

namespace engine::testing {
namespace {

class UiRegistryTest : public UiFixture {
protected:
    void ExpectSameAsWalk(const char* when) {
        EXPECT_EQ(UiRegistry<Canvas>::Find(rt), rt.FindObjectsOfType<Canvas>()) << when;
        EXPECT_EQ(UiRegistry<EventSystem>::Find(rt), rt.FindObjectsOfType<EventSystem>()) << when;
    }
};

TEST_F(UiRegistryTest, FindsWhatTheSceneWalkFindsInTheSameOrder) {
    ExpectSameAsWalk("fixture");
    // Nested canvases, several on one entity, siblings made out of order, a canvas under a
    // later root that was reparented in front of an earlier one.
    Entity* a = Entity::Create("A");
    Entity* b = Entity::Create("B");
    Canvas* deep = Entity::Create("deep", Entity::Create("mid", b))->AddComponent<Canvas>();
    Canvas* onB = b->AddComponent<Canvas>();
    Canvas* second = b->AddComponent<Canvas>();
    Entity* child = Entity::Create("child", a);
    Canvas* onChild = child->AddComponent<Canvas>();
    Canvas* onA = a->AddComponent<Canvas>();
    ExpectSameAsWalk("built");
    child->SetParent(b, false);
    ExpectSameAsWalk("reparented");

    // Inactive entities and pending destruction drop out; disabled components stay listed.
    child->SetActive(false);
    second->SetEnabled(false);
    ExpectSameAsWalk("inactive and disabled");
    child->SetActive(true);
    rt.Destroy(onB);
    ExpectSameAsWalk("destroy pending");
    rt.Step(1 / 30.f);
    ExpectSameAsWalk("destroyed");
    rt.DestroyImmediate(deep->GetEntity().Parent());
    ExpectSameAsWalk("subtree destroyed");

    // A second event system; the runtime's current one is still the first enabled in the walk.
    auto* es2 = Entity::Create("ES2")->AddComponent<EventSystem>();
    ExpectSameAsWalk("two event systems");
    eventSystem->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), es2);
    (void)onChild;
    (void)onA;
}

TEST_F(UiRegistryTest, ComponentsOfAnotherRuntimeAreNotFound) {
    std::vector<Canvas*> mine = rt.FindObjectsOfType<Canvas>();
    {
        Runtime other;
        Entity::Create("other canvas")->AddComponent<Canvas>();
        EXPECT_EQ(UiRegistry<Canvas>::Find(other), other.FindObjectsOfType<Canvas>());
        EXPECT_EQ(UiRegistry<Canvas>::Find(other).size(), 1u);
    }
    EXPECT_EQ(UiRegistry<Canvas>::Find(rt), mine);
}

}  // namespace
}  // namespace engine::testing
