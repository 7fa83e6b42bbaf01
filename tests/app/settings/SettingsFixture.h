/*
 * Extends the navigation fixture so that tests can open windows, press their buttons and observe
 * the effects on settings, sound and links. SetUp redirects the global hooks and ends on the test
 * scene; TearDown puts them back around the base's own teardown. Open and Focused hand out the
 * focused controller, or null if it is of another type.
 */
#pragma once
// The shell's navigation over the test scene, with a scratch folder for the stored settings, the
// real audio manager playing a background track, and every opened web address recorded.

#include <memory>
#include <string>
#include <vector>

#include "app/navigation/testviews/TestSceneIntent.h"
#include "assets/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Settings.h"
#include "services/deeplinks/ExternalAppOpener.h"
#include "tests/app/navigation/NavigationFixture.h"
#include "tests/support/TempFolder.h"

namespace vg::testing {

// The factory makes a new opener on each call, so the addresses go to a shared list that outlives
// them.
class RecordingUrlOpener : public IPlatformUrlOpener {
public:
    explicit RecordingUrlOpener(std::shared_ptr<std::vector<std::string>> sink) : _sink(std::move(sink)) {}
    bool Open(const std::string& url) override {
        _sink->push_back(url);
        // Reports success without opening anything, so callers carry on as after a real opening.
        return true;
    }

private:
    std::shared_ptr<std::vector<std::string>> _sink;
};

class SettingsFixture : public NavigationFixture {
protected:
    void SetUp() override {
        // Comes before the base's SetUp, so settings read during it already come from the scratch
        // folder.
        engine::Settings::UseFolder(_folder.Path());
        NavigationFixture::SetUp();
        engine::AudioMixer::Instance().Install(rt);
        engine::Entity* audioRoot = engine::Entity::Create("AudioManager");
        audioRoot->AddComponent<engine::AudioListener>();
        audio = audioRoot->AddComponent<AudioManager>();
        std::vector<float> samples(20000, 0.25f);
        audio->PlayBackgroundMusic(std::make_shared<engine::AudioClip>("theme", samples, 1, 1000));
        PlatformUrlOpenerFactory::Override() = [this] { return std::make_unique<RecordingUrlOpener>(opened); };
        nav->NavigateToNextView(std::make_shared<TestSceneIntent>(), true, false);
        Settle();
    }
    void TearDown() override {
        // The factory's lambda holds this fixture's pointer, so it must not stay installed once
        // the fixture is gone.
        PlatformUrlOpenerFactory::Override() = {};
        NavigationFixture::TearDown();
        engine::Settings::UseFolder("");
    }

    template <class Controller>
    Controller* Open(std::shared_ptr<WindowNavigationIntent> intent) {
        nav->NavigateToNextView(std::move(intent), true, false);
        Settle();
        return dynamic_cast<Controller*>(windows->GetFocusedView());
    }
    template <class Controller>
    Controller* Focused() const {
        return dynamic_cast<Controller*>(windows->GetFocusedView());
    }
    std::shared_ptr<WindowNavigationIntent> TopWindowIntent() const {
        const auto& stack = nav->SceneStack().back()->WindowNavigationIntents();
        return stack.empty() ? nullptr : stack.back();
    }
    static void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick.Invoke();
    }

    AudioManager* audio = nullptr;
    std::shared_ptr<std::vector<std::string>> opened = std::make_shared<std::vector<std::string>>();

private:
    vgtest::TempFolder _folder{"app-settings"};
};

}  // namespace vg::testing
