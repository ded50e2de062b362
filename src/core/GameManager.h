#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Chapter.h"
#include "core/DataChapter.h"
#include "core/Singleton.h"
#include "platform/object/Ref.h"

namespace pr {

class AudioSource;

// The one object that lives for the whole run: sound sources and volumes, the main sequence's
// length, the chapter table and current chapter, play time, the run counter, scene loading and
// the iOS pause while a full-screen ad shows.
class GameManager : public Singleton<GameManager> {
  public:
    bool buildTest = false;
    // Number of main-sequence levels; shortened once per run on iOS (see Awake).
    std::int32_t maxLevel = 0;
    Ref<AudioSource> audioBG;
    Ref<AudioSource> audioButton;
    Ref<AudioSource> audioWin;
    Ref<AudioSource> audioOutLevel;
    Ref<AudioSource> audioAchieved;
    Ref<AudioSource> audioNext;
    Ref<AudioSource> audioItems;
    // Plays the short answers to a move (one-shots of any clip), at the sound setting's volume.
    Ref<AudioSource> audioEffects;
    bool isIOS = false;
    bool hint_Content_iOS = false;
    std::vector<std::int32_t> listLevelHint_iOS{1,  3,  4,  8,  17,  25,  26,
                                                31, 47, 50, 62, 103, 124, 151};
    Chapter currentChapter = Chapter::Max;
    std::vector<DataChapter> listChapter;
    std::int32_t startTimePlay = 0;
    std::int32_t timePlay = 0;
    // Test override of the current main-sequence level; 0 or less is off.
    std::int32_t leveltest = 0;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void SetupMusic();
    void SetupSound();
    void PlaySoundWin();
    void PLaySoundButton();
    void PlaySoundOutLevel();
    void PlaySoundAchieved();
    void PlaySoundNext();
    void PlaySoundItems();
    void PauseAudioBG(bool pause);
    void LoadScene(std::string name);
    void SaveTimePlay();
    // iOS only: silence every source and stop game time while a full-screen ad shows.
    void PauseGameShowAds(bool pause);
    // A parameterless analytics event, sent only once the tracker is ready.
    void LogEventBeacon(std::string log);
    // A short toast on the device.
    void ShowMessage(std::string msg);

    template <class B>
    static void Reflect(B& t);
};

}  // namespace pr
