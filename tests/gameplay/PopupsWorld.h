/*
 * Extends the gameplay world with the interface objects the popup code works on, and wires each
 * one into the screen's or game manager's fields before a test runs its first frame. The
 * constructor clears the shared ad state, adds the escape manager that keeps the popup record and
 * the back key component, then builds the groups, parents before children. Popups start inactive,
 * so a test that finds one active knows the code under test opened it. Helpers then read the
 * record and the stars or send a key press through the real input path.
 */
#pragma once
// The gameplay screen of GameplayWorld with its settings panel, rate popup, quit popup,
// developer panel, drag hand, back key and popup record, and the game manager's sound
// sources, each object named after the screen's field.
#include <string>

#include "GameplayWorld.h"
#include "gameplay/BackKey.h"
#include "gameplay/EscapeManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

namespace pr::test {

// Every tutorial flag stored, so a test sees only what it asks for.
inline void SkipTutorials() {
    for (const char* f : {"FirstTutLv1", "FirstTutLv2", "FirstTutLv3", "FirstTutLv7", "FirstTutLv8",
                          "FirstTutLv11"})
        PlayerPrefs::SetInt(f, 1);
}

// Takes the bare name, without folder or extension. Tests compare an image's sprite with the
// screen's field, so both must hold the same loaded object, not two copies of the same picture.
inline std::shared_ptr<Sprite> UiSprite(const std::string& name) {
    return Assets::Load<Sprite>("art/ui/" + name + ".svg");
}

// A test that needs something stored before the screen starts has to store it after construction
// and before its first Frame call, because the constructor builds objects but runs no frame.
struct PopupsWorld : GameplayWorld {
    // By default no interstitial ad is ever filled, so level changes go through at once. A test
    // can pass other simulation settings.
    explicit PopupsWorld(
        const std::string& simJson = R"({"ads": {"interstitial": {"fill": false}}})")
        : GameplayWorld(simJson) {
        // These two are static and outlive a world, so a request or reward callback left by an
        // earlier test would otherwise leak into this one.
        AdsManager::rewardAdsPosition.reset();
        AdsManager::actionRewarded = nullptr;
        escape = Make("EscapeManager", nullptr)->AddComponent<EscapeManager>();
        GameObject* root = screen->gameObject();
        backKey = root->AddComponent<BackKey>();
        // The panel builders below fill fields of the screen, while this one fills fields of the
        // game manager.
        BuildSounds();
        BuildSettings(root);
        BuildRate(root);
        BuildQuit(root);
        // The panel is hidden at first and must exist before the input field, which is created as
        // its child.
        screen->DevMode = Make("DevMode", root, false);
        screen->input = Make("input", screen->DevMode.get())->AddComponent<InputField>();
        screen->modeDrag_Tut = Make("modeDrag_Tut", root, false)->transform();
    }

    CurrentPopup Front() const { return escape->currentPopup; }
    void PressEscape() {
        // The key is only queued here. The frame that follows delivers it, so the reaction is
        // complete when this method returns.
        g.world().input().Inject({InputEvent::Kind::Key, {}, 0, KeyCode::Escape});
        Frame();
    }
    // The sprite each star image shows, 1 for starOn and 0 for starOff.
    std::vector<int> Stars() const {
        std::vector<int> out;
        // Compares by sprite object, so only an image holding exactly the screen's starOn counts
        // as lit.
        for (auto& star : screen->_Star) out.push_back(star->sprite == screen->starOn ? 1 : 0);
        return out;
    }

    // Borrowed pointers: the components belong to the game objects they were added to and must not
    // be deleted here.
    EscapeManager* escape = nullptr;
    BackKey* backKey = nullptr;

  private:
    void BuildSounds() {
        GameObject* sounds = Make("Sounds", gm->gameObject());
        gm->audioBG = Make("audioBG", sounds)->AddComponent<AudioSource>();
        gm->audioButton = Make("audioButton", sounds)->AddComponent<AudioSource>();
        gm->audioNext = Make("audioNext", sounds)->AddComponent<AudioSource>();
        // With automatic playback off, a source that is playing proves that the code under test
        // started it.
        for (AudioSource* s : {gm->audioBG.get(), gm->audioButton.get(), gm->audioNext.get()})
            s->playOnAwake = false;
        gm->audioButton->clip = AudioClip::Load("audio/button.wav");
        // Both calls set volumes on the sources, so they have to come after all three fields are
        // assigned.
        gm->SetupMusic();
        gm->SetupSound();
    }
    // The animator gets only the two named states the tests ask for. The three images receive no
    // sprite here, so whatever they show later was set by the screen.
    void BuildSettings(GameObject* root) {
        GameObject* panel = Make("SettingPanel", root, true, true);
        Animator* animator = panel->AddComponent<Animator>();
        for (const char* state : {"SettingsOn", "SettingsOff"}) {
            Animator::State s;
            s.name = state;
            animator->states.push_back(s);
        }
        screen->settingAnimator = animator;
        screen->music = Make("music", panel, true, true)->AddComponent<Image>();
        screen->sound = Make("sound", panel, true, true)->AddComponent<Image>();
        screen->vibrate = Make("vibrate", panel, true, true)->AddComponent<Image>();
        screen->musicOn = UiSprite("toggle_music_on");
        screen->musicOff = UiSprite("toggle_music_off");
        screen->soundOn = UiSprite("toggle_sound_on");
        screen->soundOff = UiSprite("toggle_sound_off");
        screen->vibrateOn = UiSprite("toggle_vibrate_on");
        screen->vibrateOff = UiSprite("toggle_vibrate_off");
    }
    // The popup is hidden while its content is marked active, so showing the popup shows the
    // rating part straight away. The thanks start hidden. The content is a separate object because
    // the entrance and exit tweens run on it.
    void BuildRate(GameObject* root) {
        screen->popupRate = Make("popupRate", root, false, true);
        GameObject* content = Make("contentPopRate", screen->popupRate.get(), true, true);
        screen->contentPopRate = content->transform();
        screen->Rate = Make("Rate", content, true, true);
        screen->Rate_success = Make("Rate_success", content, false, true);
        screen->starOn = UiSprite("star_on");
        screen->starOff = UiSprite("star_off");
        // The order matters: index i holds star i + 1, so a rating of 4 lights indexes 0 to 3.
        for (int i = 0; i < 5; ++i)
            screen->_Star.emplace_back(
                Make("Star" + std::to_string(i + 1), screen->Rate.get(), true, true)
                    ->AddComponent<Image>());
    }
    // Built like the rate popup, with a separate content object for the tweens, which lets a test
    // count the animations running on it.
    void BuildQuit(GameObject* root) {
        screen->popupQuit = Make("popupQuit", root, false, true);
        screen->contentPopQuit =
            Make("contentPopQuit", screen->popupQuit.get(), true, true)->transform();
    }
};

}  // namespace pr::test
