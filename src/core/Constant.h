/*
 * Keeps the stored key spellings in one place, as compile-time text, so that code writing a
 * preference and code reading it agree. The texts name data already saved on players' devices:
 * changing one makes the value saved under the old text unreachable, while renaming the C++
 * constant alone is harmless.
 */
#pragma once
// Every preference-store key literal of the game, and the version text. No logic.

namespace pr {

class Constant {
  public:
    // The class is a named scope for constants and cannot be constructed.
    Constant() = delete;

    static constexpr const char* VERSION = "1.0.48";

    // Progress. The chapter keys are prefixes: the chapter's name follows directly.
    static constexpr const char* CURRENT_LEVEL = "CurrentLevel";
    static constexpr const char* MAX_LEVEL = "MaxLevel";
    // Ends in an underscore because the name is appended as it stands: with
    // ChapterName(Chapter::Human) the key becomes "CurrentLevel_Chapter_Human". Respelling a
    // registered chapter name therefore changes the key too.
    static constexpr const char* CURRENT_LEVEL_CHAPTER = "CurrentLevel_Chapter_";
    // Begins with the whole text of MAX_LEVEL, so the two must be told apart by full key, not by a
    // prefix match.
    static constexpr const char* MAX_LEVEL_CHAPTER = "MaxLevel_Chapter_";
    static constexpr const char* UNLOCK_CHAPTER = "Unlock_Chapter_";

    // Tutorial flags (presence only).
    static constexpr const char* FIRST_TUT_LV1 = "FirstTutLv1";
    static constexpr const char* FIRST_TUT_LV2 = "FirstTutLv2";
    static constexpr const char* FIRST_TUT_LV3 = "FirstTutLv3";
    // The numbers jump from 3 to 7 here and from 8 to 11 below, so these keys cannot be produced
    // by counting levels.
    static constexpr const char* FIRST_TUT_LV7 = "FirstTutLv7";
    static constexpr const char* FIRST_TUT_LV8 = "FirstTutLv8";
    static constexpr const char* FIRST_TUT_LV11 = "FirstTutLv11";
    // Departs from the spelling pattern of the other tutorial keys; the capitals are part of the
    // key.
    static constexpr const char* FIRSTTUT_DRAG = "FIRSTTUT_Drag";

    // Settings: 0 means on (not muted, vibration allowed).
    static constexpr const char* MUSIC_MUTE = "MusicMute";
    static constexpr const char* SOUND_MUTE = "SoundMute";
    static constexpr const char* VIBRATE_OFF = "VibrateOff";

    // Rating.
    static constexpr const char* KEY_STAR = "KeyStar";

    // Counters and once-only analytics flags.
    static constexpr const char* COUNT_REWARDADS = "count_rewardads";
    static constexpr const char* TALLY_EVENT_SUCCESS_REWARD_3 = "Tally_Event_Success_Reward_3";
    static constexpr const char* TALLY_EVENT_SUCCESS_REWARD_5 = "Tally_Event_Success_Reward_5";
    static constexpr const char* TALLY_EVENT_COMPLETED_LEVEL_90 = "Tally_Event_Completed_Level_90";
    static constexpr const char* TALLY_EVENT_LOGIN_DAY_3 = "Tally_Event_Login_Day_3";
    static constexpr const char* TALLY_EVENT_LOGIN_DAY_5 = "Tally_Event_Login_Day_5";
    static constexpr const char* TIME_PLAY = "time_play";
    // The spelling "sesion" is part of the stored key and must stay, or the saved count is no
    // longer found.
    static constexpr const char* CPA_COUNT_SESION = "cpa_count_sesion";
    static constexpr const char* CPA_COUNT_FULLADS = "cpa_count_fullads";

    // Daily login record.
    static constexpr const char* COUNT_LOGIN = "count_login";
    static constexpr const char* LAST_DAY_PLAY = "last_day_play";
    static constexpr const char* LOGIN_7_CLAIMED = "login_7_claimed";

    // Start-up, menu and developer flags (presence only).
    static constexpr const char* FIRST_OPEN = "FirstOpen";
    static constexpr const char* FIRST_MENU = "FirstMenu";
    static constexpr const char* CHEAT_LEVEL = "CheatLevel";

    // Cached remote configuration.
    static constexpr const char* FULLADS_ENABLE = "fullads_enable";
    static constexpr const char* BANNER_ENABLE = "banner_enable";
    static constexpr const char* STARTAPP_ENABLE = "startapp_enable";
    static constexpr const char* ADS_INTERVAL = "ads_interval";
    // A separate key from ads_interval, so writing one leaves the other as it was.
    static constexpr const char* ADS_INTERVAL_IOS = "ads_interval_ios";
    static constexpr const char* TIME_LOAD_STARTAPP = "time_load_startapp";
    static constexpr const char* LEVEL_NOADS = "level_noads";
};

}  // namespace pr
