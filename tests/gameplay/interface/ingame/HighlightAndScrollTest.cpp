// The highlight that marks a button when something new arrives, the premium blocks' form of it,
// and the scroll that shows a long list from its end and slides it to its start.

#include "InGameFixture.h"
#include "engine/math/AnimationCurve.h"
#include "engine/storage/Settings.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/interface/panels/HighlightNewPremiumBlocksEffect.h"
#include "gameplay/interface/panels/HighlightNewsEffectButtonBase.h"
#include "gameplay/interface/panels/ListScrollAnimation.h"
#include "scenes/UiBuild.h"
#include "tests/support/TempFolder.h"

namespace ingametest {
namespace {

struct NewsMessage : vg::IMessage {};

// Both hooks switch the two objects together through SetObjectsActiveState. The counter shows how
// often the disable hook ran, which the objects alone can't tell, since hiding a hidden object
// changes nothing visible.
class NewsHighlight : public vg::HighlightNewsEffectButtonBase<NewsMessage> {
public:
    int disabled = 0;

protected:
    void OnDisableHighlight() override {
        ++disabled;
        SetObjectsActiveState(false);
    }
    void OnEnableHighlight() override { SetObjectsActiveState(true); }
};

class Highlight : public InGameFixture {
protected:
    // Both objects start inactive, so Shown can turn true only after the highlight has switched
    // them on. With withButton false the deactivation button stays unset, which gives a highlight
    // that can't be tapped.
    NewsHighlight* Make(bool withButton) {
        engine::Entity* root = engine::Entity::Create("Highlight");
        auto* h = root->AddComponent<NewsHighlight>();
        h->_objects = {engine::Entity::Create("Glow", root), engine::Entity::Create("Dot", root)};
        for (auto& o : h->_objects) o->SetActive(false);
        if (withButton) h->_deactivationButton = root->AddComponent<engine::Button>();
        return h;
    }
    // Shown and Hidden each need both objects to agree. With one object on and the other off, both
    // helpers return false, so a half-switched highlight fails either check.
    static bool Shown(const NewsHighlight* h) { return h->_objects[0]->ActiveSelf() && h->_objects[1]->ActiveSelf(); }
    static bool Hidden(const NewsHighlight* h) { return !h->_objects[0]->ActiveSelf() && !h->_objects[1]->ActiveSelf(); }
};

TEST_F(Highlight, NewsShowsEveryHighlightAndATapHidesItAtOnceAndTheOthersOnDelivery) {
    NewsHighlight* tapped = Make(true);
    NewsHighlight* other = Make(false);
    Step();
    vg::MessageBroadcaster::Instance().BroadcastMessage(NewsMessage{});
    Step();
    ASSERT_TRUE(Shown(tapped) && Shown(other)) << "a highlight without a button reacts too";
    tapped->_deactivationButton->Press();
    EXPECT_TRUE(Hidden(tapped)) << "at once";
    EXPECT_TRUE(Shown(other)) << "the notification is still on its way";
    Step();
    EXPECT_TRUE(Hidden(other));
    // The tap hides this highlight at once and its own broadcast reaches it a frame later. A hook
    // that ran for both would leave 2 here.
    EXPECT_EQ(tapped->disabled, 1) << "the sender hears its own notification";
    EXPECT_EQ(other->disabled, 1);
}

TEST_F(Highlight, NewPremiumBlocksFollowTheStoredFlagOnceAnInventoryWasFetched) {
    vgtest::TempFolder folder("highlight", false);
    engine::Settings::UseFolder(folder.Path());
    // The flag alone isn't enough: the first row has it set but no inventory fetched, and the glow
    // must stay off.
    const struct {
        bool fetched, flag, shown;
    } cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        // The flag is written before the component exists, so whatever the highlight reads in its
        // first frame belongs to this row and not to the one before.
        vg::BrimbleCloudsUserInventory::SetNewBlocksFlag(c.flag);
        engine::Entity* root = engine::Entity::Create("Premium");
        auto* h = root->AddComponent<vg::HighlightNewPremiumBlocksEffect>();
        // The lambda refers to the loop's row, so the component has to be gone before the next
        // pass. The Destroy and Step at the bottom see to that.
        h->_inventoryFetched = [&] { return c.fetched; };
        engine::Entity* glow = engine::Entity::Create("Glow", root);
        h->_objects = {glow};
        Step();
        EXPECT_EQ(glow->ActiveSelf(), c.shown) << c.fetched << c.flag;
        if (c.fetched) {
            h->DeactivateHighlight();
            Step();
            EXPECT_FALSE(glow->ActiveSelf());
            EXPECT_FALSE(vg::BrimbleCloudsUserInventory::NewBlocksFlag()) << "looked at: stored";
        }
        rt.Destroy(root);
        Step();
    }
    engine::Settings::UseFolder("");
}

class Scroll : public InGameFixture {
protected:
    // A viewport of 500 and its content of `width`, anchored at the viewport's left edge.
    void Make(float width) {
        engine::Canvas* canvas = vg::ui_build::ScreenCanvas("Canvas", 0);
        auto& viewport = vg::ui_build::Rect("Viewport", &canvas->GetEntity(), {0, 0}, {500, 100});
        auto& content = vg::ui_build::Rect("Content", &viewport.GetEntity(), {0, 0}, {width, 100});
        // Equal horizontal anchors make sizeDelta.x the width, while the vertical anchors stretch
        // the height with the viewport. With the pivot at the left edge, OffsetMin().x is the
        // scroll offset and OffsetMax().x is that offset plus the width.
        content.anchorMin = {0, 0};
        content.anchorMax = {0, 1};
        content.pivot = {0, 0.5f};
        content.sizeDelta = {width, 0};
        content.SetAnchoredPosition({0, 0});
        // The animation is a plain member of the fixture and not a component on an entity, so its
        // routines are started on this one.
        host = viewport.GetEntity().AddComponent<engine::CanvasGroup>();
        scroll._viewPortRectTransform = &viewport;
        scroll._contentRectTransform = &content;
        this->content = &content;
    }
    engine::RectTransform* content = nullptr;
    engine::CanvasGroup* host = nullptr;
    vg::ListScrollAnimation scroll;
};

TEST_F(Scroll, ALongListIsShownFromItsEndAndSlidesToItsStartInOneAndAHalfSeconds) {
    Make(1100);
    host->StartRoutine(scroll.Setup());
    EXPECT_EQ(content->OffsetMin().x, 0) << "nothing moves before the next frame";
    Step();
    // End-aligned means that the right edges meet: content of 1100 ends at 500, so its left edge
    // lies at 500 - 1100 = -600.
    EXPECT_FLOAT_EQ(content->OffsetMax().x, 500);
    EXPECT_FLOAT_EQ(content->OffsetMin().x, -600);
    host->StartRoutine(scroll.AnimateListIfPossible());
    EXPECT_FLOAT_EQ(content->OffsetMin().x, -600) << "the first step applies the start";
    const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1.5f, 1);
    // A single frame of half a second, a third of the way through. Both edges travel the same 600,
    // so the width stays 1100 all along.
    Step(1, 0.5f);
    EXPECT_NEAR(content->OffsetMin().x, -600 * (1 - curve.Evaluate(0.5f)), 1e-2);
    EXPECT_NEAR(content->OffsetMax().x, 500 + 600 * curve.Evaluate(0.5f), 1e-2);
    // 0.5 + 1.0 reaches the full 1.5 seconds, where the result no longer depends on the curve and
    // can be compared exactly.
    Step(1, 1.0f);
    EXPECT_FLOAT_EQ(content->OffsetMin().x, 0) << "the end values exactly";
    EXPECT_FLOAT_EQ(content->OffsetMax().x, 1100);
}

TEST_F(Scroll, AListNoWiderThanItsViewportIsNotScrolled) {
    Make(400);
    host->StartRoutine(scroll.ReanimateList());
    Step(2);
    const engine::Vector2 placed = content->OffsetMin();
    // The same end alignment as for a long list: 500 - 400 = 100. The extra second that follows
    // would expose a slide, had one been started.
    EXPECT_FLOAT_EQ(placed.x, 100) << "set at its end, which for a short list is its start moved right";
    Step(1, 1.0f);
    EXPECT_EQ(content->OffsetMin(), placed);
}

}  // namespace
}  // namespace ingametest
