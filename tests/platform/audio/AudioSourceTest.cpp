/*
 * Drives audio sources through a world stepped in fixed 0.02 s frames and compares the outcome
 * with two records: the event log of the audio module and the voices held by its silent back end.
 * The fixture adds the module first, wakes each source with a chosen clip, then advances frames so
 * that clip lengths turn into frame counts. Play, pause and stop are checked straight after the
 * call, while volume changes and natural endings are checked after frames have run. Two tests
 * stand outside the fixture: one starts with no audio module, the other opens the SDL mixer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/object/World.h"

namespace pr::test {
namespace {

using Kind = AudioEvent::Kind;

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        audio = world.AddModule(AudioModule::CreateSilent(&world));
        button = AudioClip::Load("audio/button.wav");  // 0.09 s
        win = AudioClip::Load("audio/win.wav");        // 1.2 s
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a null clip.
        ASSERT_TRUE(button && win);
    }
    // Builds the object dormant so that clip, loop and playOnAwake are set before Wake. With
    // playOnAwake left on, waking would start the clip by itself and put an extra Play at the head
    // of the log.
    AudioSource* Source(const char* name, std::shared_ptr<AudioClip> clip, bool loop = false) {
        GameObject* go = GameObject::CreateDormant(name);
        auto* s = go->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        s->loop = loop;
        s->playOnAwake = false;
        world.Wake(go);
        return s;
    }
    // Fifty frames make one second, so 25 frames are 0.5 s and the 1.2 s clip takes 60.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Frame(0.02);
    }
    // Reduces the log to its kinds, in order, and leaves the log itself in place, unlike
    // TakeEvents, which empties it.
    std::vector<Kind> Kinds() const {
        std::vector<Kind> out;
        for (auto& e : audio->events()) out.push_back(e.kind);
        return out;
    }
    World world;
    AudioModule* audio = nullptr;
    std::shared_ptr<AudioClip> button, win;
};

TEST_F(AudioSourceTest, ShippedClipsKnowTheirLength) {
    EXPECT_NEAR(button->length(), 0.09, 0.005);
    EXPECT_NEAR(win->length(), 1.2, 0.005);
    EXPECT_EQ(win->path(), "audio/win.wav");
}

// Two frames before Play put the event at 0.04 s. The 0.09 s clip is then still sounding after
// four frames (0.08 s) and over after the fifth (0.1 s), even with timeScale at 0.
TEST_F(AudioSourceTest, PlayIsRecordedAndLastsTheClipInRealTime) {
    AudioSource* s = Source("audioButton", button);
    Run(2);
    s->volume = 0.5f;
    s->Play();
    ASSERT_EQ(audio->events().size(), 1u);
    const AudioEvent& e = audio->events()[0];
    EXPECT_EQ(e.kind, Kind::Play);
    EXPECT_EQ(e.source, "audioButton");
    EXPECT_EQ(e.clip, "audio/button.wav");
    EXPECT_EQ(e.volume, 0.5f);
    EXPECT_NEAR(e.time, 0.04, 1e-9);
    world.time().timeScale = 0;  // sound does not follow the game clock
    Run(4);
    EXPECT_TRUE(s->isPlaying());
    Run(1);  // 0.1 s played
    EXPECT_FALSE(s->isPlaying());
}

// The 25 frames before the pause and the 34 after it make 59, or 1.18 s of a 1.2 s clip, and the
// 60th ends it. The 200 paused frames count for nothing. The final list also shows that a clip
// running out by itself logs no event.
TEST_F(AudioSourceTest, PauseHoldsThePlaceUnPauseGoesOn) {
    AudioSource* s = Source("audioWin", win);
    s->Play();
    Run(25);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    Run(200);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    Run(34);  // 1.18 s played in all
    EXPECT_TRUE(s->isPlaying());
    Run(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::UnPause}));
}

TEST_F(AudioSourceTest, VolumeAndMuteChangesAreRecordedOncePerChange) {
    AudioSource* bg = Source("audioBG", win, true);
    bg->Play();
    Run(1);
    bg->volume = 0;
    // Three frames at the same volume must still give one Volume event, not one a frame.
    Run(3);
    bg->mute = true;  // muted at volume 0: no change
    Run(1);
    bg->volume = 1;  // still muted: no change either
    Run(1);
    bg->mute = false;
    Run(1);
    std::vector<float> volumes;
    for (auto& e : audio->events())
        if (e.kind == Kind::Volume) volumes.push_back(e.volume);
    EXPECT_EQ(volumes, (std::vector<float>{0, 1}));
    // The cast holds because SetUp built the module with CreateSilent.
    auto* backend = static_cast<SilentAudioBackend*>(&audio->backend());
    ASSERT_EQ(backend->voices().size(), 1u);
    EXPECT_EQ(backend->voices()[0].volume, 1.0f);
}

// A hundred frames are 2 s, more than twenty lengths of the 0.09 s clip, so only looping can keep
// it playing. Switching the object off ends the voice at once, with no frame in between, and logs
// a Stop.
TEST_F(AudioSourceTest, LoopPlaysUntilStoppedOrSwitchedOff) {
    AudioSource* bg = Source("audioBG", button, true);
    bg->Play();
    Run(100);
    EXPECT_TRUE(bg->isPlaying());
    bg->gameObject()->SetActive(false);
    EXPECT_FALSE(bg->isPlaying());
    EXPECT_EQ(audio->events().back().kind, Kind::Stop);
}

// Sets the object up without Source, which would clear playOnAwake; here the flag keeps its
// default. Waking and each later SetActive(true) start the clip without a frame being run.
TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeItIsSwitchedOn) {
    GameObject* go = GameObject::CreateDormant("KeyControl");
    auto* s = go->AddComponent<AudioSource>();
    s->clip = win;
    world.Wake(go);
    EXPECT_TRUE(s->isPlaying());
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play}));
}

TEST_F(AudioSourceTest, PlayRestartsAndOneShotsLayerUntilStop) {
    AudioSource* s = Source("_soundAudio", win);
    s->Play();
    Run(30);
    s->PlayOneShot(button);
    s->PlayOneShot(button, 0.5f);
    auto* backend = static_cast<SilentAudioBackend*>(&audio->backend());
    // The source's own voice and the two one-shots sound side by side.
    EXPECT_EQ(backend->voices().size(), 3u);
    s->Play();
    Run(40);  // 0.8 s since the restart: a continued voice would have ended
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(backend->voices().size(), 1u);  // the one-shots ended by themselves
    s->PlayOneShot(button);
    s->Stop();
    EXPECT_TRUE(backend->voices().empty());
    // Entry 2 is the second one-shot, after Play and the first one-shot; its scale of 0.5 is what
    // the log carries as volume.
    EXPECT_EQ(audio->events()[2].volume, 0.5f);
}

// Source b is paused on its own before the application pause, and the resume must not wake it.
// Source a has played nothing by then, so it needs the full 60 frames afterwards. The application
// pause and resume are logged once each, not once for each source.
TEST_F(AudioSourceTest, ApplicationPauseHoldsEverySoundAndKeepsOwnPauses) {
    AudioSource* a = Source("audioWin", win);
    AudioSource* b = Source("audioNext", win);
    a->Play();
    b->Play();
    b->Pause();
    world.ApplicationPause(true);
    Run(200);
    world.ApplicationPause(false);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    EXPECT_TRUE(b->isPaused());
    Run(59);
    EXPECT_TRUE(a->isPlaying());
    Run(1);
    EXPECT_FALSE(a->isPlaying());
    std::vector<Kind> kinds = Kinds();
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Play, Kind::Play, Kind::Pause, Kind::AppPause,
                                        Kind::AppResume}));
    auto taken = audio->TakeEvents();
    EXPECT_EQ(taken.size(), 5u);
    EXPECT_TRUE(audio->TakeEvents().empty());
}

TEST_F(AudioSourceTest, ClipFieldReadsAnAssetPath) {
    const TypeInfo* type = TypeRegistry::Get().Find("AudioSource");
    ASSERT_NE(type, nullptr);
    const FieldInfo* field = type->FindField("clip");
    ASSERT_NE(field, nullptr);
    // A clip is named by its path and not by a reference to another object, so the context the
    // reader asks for can have empty answers.
    struct NoRefs : LoadContext {
        void AddFixup(std::function<std::optional<std::string>()>) override {}
        GameObject* FindByPath(const std::string&) override { return nullptr; }
    } ctx;
    AudioSource* s = Source("audioItems", nullptr);
    // The reader returns an error text on failure, so nullopt means the value was taken.
    EXPECT_EQ(field->read(*s, nlohmann::json("audio/items.wav"), ctx), std::nullopt);
    ASSERT_TRUE(s->clip);
    EXPECT_EQ(s->clip->path(), "audio/items.wav");
    EXPECT_EQ(field->write(*s), nlohmann::json("audio/items.wav"));
    // A sound that is not there is silence, not a refusal of the file that names it.
    EXPECT_EQ(field->read(*s, nlohmann::json("audio/nothing.wav"), ctx), std::nullopt);
    ASSERT_TRUE(s->clip);
    EXPECT_TRUE(s->clip->file().empty());
    EXPECT_EQ(s->clip->length(), 0.0);
}

// The module is there after Play although nobody added it. The source gets its clip after it was
// added, and the log holds just the one explicit Play.
TEST(AudioModuleTest, SourcesWorkInAWorldWithoutTheModule) {
    World world;
    auto* s = GameObject::Create("Lonely")->AddComponent<AudioSource>();
    s->clip = AudioClip::Load("audio/next.wav");
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    ASSERT_NE(world.GetModule<AudioModule>(), nullptr);
    EXPECT_EQ(world.GetModule<AudioModule>()->events().size(), 1u);
}

// The window's back end, on SDL's dummy driver (the tests' environment): a looping voice
// stays active until stopped, and pauses hold it.
TEST(MixerAudioBackendTest, PlaysPausesAndStopsOnTheDummyDevice) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy";
    std::string error;
    auto mixer = MixerAudioBackend::Open(error);
    if (!mixer) GTEST_SKIP() << "no mixer: " << error;
    auto clip = AudioClip::Load("audio/music_bg.wav");
    ASSERT_TRUE(clip);
    VoiceId v = mixer->Play(*clip, 0.5f, true);
    // Zero is no voice, so the calls below need a nonzero id.
    ASSERT_NE(v, 0u);
    EXPECT_TRUE(mixer->IsActive(v));
    // The voice is paused by itself and then along with everything else; a paused voice still
    // counts as active.
    mixer->SetPaused(v, true);
    mixer->PauseAll(true);
    mixer->PauseAll(false);
    EXPECT_TRUE(mixer->IsActive(v));
    // A second voice of the same clip gets its own id, and stopping the first leaves it running.
    VoiceId w = mixer->Play(*clip, 1.0f, true);
    EXPECT_NE(w, v);
    mixer->Stop(v);
    EXPECT_FALSE(mixer->IsActive(v));
    EXPECT_TRUE(mixer->IsActive(w));
}

}  // namespace
}  // namespace pr::test
