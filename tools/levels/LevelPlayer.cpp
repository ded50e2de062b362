/*
 * Plays a level's recorded solutions and wrong attempts in the headless game and gathers the
 * outcome in one report. PlaysOf turns the files beside the template into a list of plays, and
 * Play runs each in a Session with its own game and work folder. A session writes prepared
 * progress, starts the game, waits for the level, feeds it the script's commands and judges the
 * win by both the screen's state and the saved progress. The first play also inspects the level
 * and takes the pictures. Its steps depend on their order, since each uses the objects that the
 * one before it found or made.
 */
#include "levels/LevelPlayer.h"

#include <fstream>
#include <iomanip>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/Constant.h"
#include "core/FindLive.h"
#include "core/GameManager.h"
#include "core/Progress.h"
#include "game/GameSetup.h"
#include "gameplay/GamePlayManager.h"
#include "levels/LevelPicture.h"
#include "levels/LevelRequirements.h"
#include "levels/LevelScripts.h"
#include "platform/assets/Assets.h"
#include "platform/base/Debug.h"
#include "platform/host/App.h"
#include "platform/host/AutomationDriver.h"
#include "platform/host/AutomationScript.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "puzzles/LevelManager.h"

namespace pr {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// The game advances by this fixed step, so waits are counted in game time and not in real time.
constexpr double kFrame = 1.0 / 50.0;
// At most one second of game time for the level to appear.
constexpr int kLevelBuildFrames = 50;
// Lets the level's own start (tweens, animators, the first physics steps) settle before input.
constexpr int kSettleFrames = 25;
// 0.3 s between the next button showing and the win picture.
constexpr int kWinPictureDelayFrames = 15;

// Adding a half rounds to the nearest frame, so a quotient that comes out just under a whole
// number does not lose one: 0.5 s gives 25 frames.
int FramesFor(double seconds) {
    return static_cast<int>(seconds / kFrame + 0.5);
}

// Progress that opens the game straight on the level: every tutorial seen, the rating given
// (no rate popup), the level reached but not yet won.
json PrefsFor(const LevelEntry& level) {
    // The highest level reached starts at the level's own number. WinSaved relies on this: for
    // level 12 the value goes in as 12 and must read 13 after a win.
    json p = {
        {Constant::FIRST_OPEN, 1},    {Constant::KEY_STAR, 5},       {Constant::FIRST_TUT_LV1, 1},
        {Constant::FIRST_TUT_LV2, 0}, {Constant::FIRST_TUT_LV3, 1},  {Constant::FIRST_TUT_LV7, 1},
        {Constant::FIRST_TUT_LV8, 1}, {Constant::FIRST_TUT_LV11, 1}, {Constant::FIRSTTUT_DRAG, 1}};
    if (level.mainSequence()) {
        p[Constant::CURRENT_LEVEL] = level.number;
        p[Constant::MAX_LEVEL] = level.number;
    } else {
        p[ChapterKey(Constant::CURRENT_LEVEL_CHAPTER, level.chapter)] = level.number;
        p[ChapterKey(Constant::MAX_LEVEL_CHAPTER, level.chapter)] = level.number;
        p[ChapterKey(Constant::UNLOCK_CHAPTER, level.chapter)] = 1;
    }
    return p;
}

// Services that never show an ad: nothing fills, and the remote switches are off.
json QuietServices() {
    // The device id and the clock are fixed, so they do not vary from one run to the next.
    const json noFill = {{"fill", false}};
    return {{"deviceId", "level-checker"},
            {"clock", "2026-06-01T10:00:00"},
            {"remoteConfig",
             {{"values", {{"fullads_enable", 0}, {"banner_enable", 0}, {"startapp_enable", 0}}}}},
            {"ads",
             {{"interstitial", noFill},
              {"interstitialStart", noFill},
              {"rewarded", noFill},
              {"banner", noFill}}}};
}

bool WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file);
    out << text;
    return static_cast<bool>(out);
}

std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

// One play of the level: a solution or a wrong attempt, or nothing when the level has no
// recorded solution (the level is still opened and inspected).
struct OnePlay {
    // Decides what counts as success: a solution has to win, an attempt must not.
    bool wrong = false;
    bool inspect = false;  // check the level's parts and take its pictures: the first play
    std::string label;     // before the play's own problems: "solution \"b\": "; may be ""
    std::string file;      // the file it comes from, for messages
    // Empty when no solution is recorded; RunScript then reports that instead of playing.
    std::optional<LevelScript> script;
};

// One game from start to quit for one play. It keeps references to the level, options and play, so
// these must outlive it.
class Session {
  public:
    Session(const LevelEntry& level, const PlayOptions& options, const OnePlay& play)
        : level_(level), options_(options), play_(play) {}
    ~Session() {
        // `app_` is still null when Open failed before making it.
        if (app_) app_->Quit();
    }

    // Each step runs only if the ones before it succeeded. A solution whose script failed skips
    // AwaitWin, so the same failure is not reported twice. An attempt is judged even after its
    // script stopped, because it may have won before that.
    LevelReport Run() {
        if (Open() && FindLevel()) {
            Frames(kSettleFrames);
            if (play_.inspect) Inspect();
            if (ReadyToPlay()) {
                if (play_.inspect) Picture(options_.startPicture);
                if (RunScript() && !play_.wrong) AwaitWin();
                if (play_.wrong) JudgeAttempt();
            }
        }
        return std::move(report_);
    }

  private:
    // Problem is for faults of the level or the set-up, PlayProblem for those of one play, which
    // carry the label of the solution or attempt.
    void Problem(std::string text) { report_.problems.push_back(std::move(text)); }
    void PlayProblem(const std::string& text) { Problem(play_.label + text); }
    void Frames(int n) {
        // Once the game asks to quit, further calls do nothing; the callers' loops still end
        // because they count their own turns.
        for (int i = 0; i < n && !app_->quitRequested(); ++i) app_->Frame(kFrame);
    }
    bool Open();
    bool PrepareProgress();
    bool FindLevel();
    void Inspect();
    bool ReadyToPlay();
    bool RunScript();
    void ObserveWin(double startedAt);
    void AwaitWin();
    void JudgeAttempt();
    bool WinSaved() const;
    std::string ProgressKey() const;
    void Picture(const fs::path& file);

    const LevelEntry& level_;
    const PlayOptions& options_;
    const OnePlay& play_;
    LevelReport report_;
    // Declared before the two refs, so it is destroyed after them.
    std::unique_ptr<App> app_;
    Ref<GamePlayManager> screen_;
    Ref<LevelManager> live_;
};

bool Session::Open() {
    const fs::path data = options_.workDir / "data";
    std::error_code ec;
    // The error code is not looked at here: if the folder is missing, writing the files below
    // fails and is reported.
    fs::create_directories(data, ec);
    const fs::path sim = options_.workDir / "sim.json";
    if (!WriteFile(data / "prefs.json", PrefsFor(level_).dump(1)) ||
        !WriteFile(sim, QuietServices().dump(1))) {
        Problem("cannot write the data directory " + data.string());
        return false;
    }
    CommandLine cmd;
    cmd.headless = true;
    cmd.dataDir = data.string();
    cmd.simFile = sim.string();
    cmd.assetsDir = options_.assetsDir;
    cmd.scene = "Splash";  // for the objects that outlive it: game manager, tracker, ads
    cmd.seedGiven = true;
    app_ = std::make_unique<App>(cmd, MakeGameConfig());
    if (auto err = app_->Init()) {
        Problem("the game does not start: " + *err);
        return false;
    }
    // The frame is made larger by the supersample factor, and Picture shrinks it by the same
    // factor. At factor 2, a picture 200 pixels wide is drawn 400 wide.
    LevelPicture::Prepare(app_->world(), options_.pictureWidth * options_.supersample,
                          options_.pictureHeight * options_.supersample);
    // PrepareProgress needs the game manager, which is there only after this frame, and its
    // changes must be in place before the GamePlay scene loads.
    Frames(1);
    if (!PrepareProgress()) return false;
    app_->world().LoadSceneNow("GamePlay");
    return true;
}

// The game manager lives once the start-up scene has run a frame; the chapter choice is its
// state (the menu sets it), and levels beyond a sequence's size are made reachable for the check.
bool Session::PrepareProgress() {
    GameManager* gm = FindLiveObjectOfType<GameManager>();
    if (!gm) {
        Problem("the start-up scene has no GameManager");
        return false;
    }
    if (level_.mainSequence()) {
        // Only ever raised: with maxLevel 74, level 80 makes it 80 while level 12 leaves it alone.
        if (level_.number > gm->maxLevel) gm->maxLevel = level_.number;
        // Chapters whose unlock level was won before this one are unlocked already.
        for (const DataChapter& row : gm->listChapter)
            if (row.chapter_Name != Chapter::Max &&
                (options_.allChaptersUnlocked || row.level_Unlock < level_.number))
                PlayerPrefs::SetInt(ChapterKey(Constant::UNLOCK_CHAPTER, row.chapter_Name), 1);
        return true;
    }
    // The chapter's value doubles as its row in listChapter, hence the range check before
    // indexing.
    const auto index = static_cast<size_t>(level_.chapter);
    if (index >= gm->listChapter.size()) {
        Problem("the game manager's listChapter has no row for " + ChapterName(level_.chapter));
        return false;
    }
    // A reference, so that the raised size lands in the game manager's own table.
    DataChapter& row = gm->listChapter[index];
    if (level_.number > row.maxLevel) row.maxLevel = level_.number;
    gm->currentChapter = level_.chapter;
    return true;
}

bool Session::FindLevel() {
    // Runs frame by frame and stops as soon as a level is live.
    for (int i = 0; i < kLevelBuildFrames && !LevelManager::Live(); ++i) Frames(1);
    screen_ = FindLiveObjectOfType<GamePlayManager>();
    live_ = LevelManager::Live();
    if (!screen_) {
        Problem("the GamePlay scene has no GamePlayManager");
        return false;
    }
    if (!live_) {
        std::string why = "no level was built";
        // The last matching line of the game's log replaces the general text. A missing template
        // overrides both, as it is the plainest cause.
        for (const std::string& line : Debug::Lines())
            if (line.find("\"" + level_.path + "\"") != std::string::npos ||
                line.find(level_.path + " has no LevelManager") != std::string::npos)
                why = Trim(line);
        if (!Assets::Find(level_.path, {".json"})) why = "no template " + level_.path + ".json";
        Problem(why);
        return false;
    }
    report_.kind = LevelKind(*live_);
    // Checked in the inspecting play alone, so that a level with several plays reports it once.
    if (play_.inspect && screen_->currentLevel != level_.number)
        Problem("the screen opened level " + std::to_string(screen_->currentLevel) +
                " instead of " + std::to_string(level_.number));
    return true;
}

void Session::Inspect() {
    // The level may have vanished during the settle frames. Nothing is said here because
    // ReadyToPlay reports it.
    if (!live_ || !screen_) return;
    std::vector<LevelManager*> components;
    live_->gameObject()->GetComponentsInChildren<LevelManager>(components, true);
    if (components.size() != 1)
        Problem(std::to_string(components.size()) + " LevelManager components, not one");
    for (std::string& p : CheckLevelRequirements(*live_, *screen_)) Problem(std::move(p));
}

bool Session::ReadyToPlay() {
    if (!screen_ || !live_) {
        Problem("the level was gone before it was played");
        return false;
    }
    // A level that solves itself would otherwise make any script look like a working solution.
    if (screen_->gameState != GameState::Playing) {
        PlayProblem("the level was solved before any input (state " +
                    EnumRegistry::NameOf(screen_->gameState) + ")");
        return false;
    }
    return true;
}

bool Session::RunScript() {
    if (!play_.script) {
        Problem("no recorded solution (" + play_.file + ")");
        return false;
    }
    std::istringstream in(play_.script->text);
    ScriptParseResult script = ParseScript(in);
    if (script.error) {
        PlayProblem(play_.file + " does not parse: " + *script.error);
        return false;
    }
    // An attempt without commands would be refused without trying anything.
    if (play_.wrong && script.commands.empty()) {
        PlayProblem("the attempt holds no commands");
        return false;
    }
    // The driver's output is caught here; the error text becomes part of the problem if a command
    // fails.
    std::ostringstream printed, errors;
    AutomationDriver driver(*app_, printed, errors);
    // Taken after the settle frames, so wonAfter measures from the start of the input, in game
    // time.
    const double startedAt = Time::time();
    for (const ScriptCommand& command : script.commands) {
        // A wrong attempt that has won is over: what follows may need the level it left.
        if (play_.wrong && report_.won) return true;
        // Commands are passed singly so that the win can be looked for after each one. The time
        // noted is therefore that of the end of the command during which the level was won.
        if (driver.Run(std::vector<ScriptCommand>{command}) != 0) {
            PlayProblem((play_.wrong ? "the attempt stopped: " : "the solution stopped: ") +
                        Trim(errors.str()));
            return false;
        }
        ObserveWin(startedAt);
    }
    // A win may follow the last input with a delay, so both kinds of play get this extra time. It
    // ends at the first win seen, and an attempt that wins this late still counts as won.
    for (int i = 0; i < FramesFor(LevelPlayer::kWinWait) && !report_.won; ++i) {
        Frames(1);
        ObserveWin(startedAt);
    }
    return true;
}

void Session::ObserveWin(double startedAt) {
    // Only the first win is recorded; later calls must not move its time.
    if (report_.won || !screen_) return;
    // A wrong attempt also counts as won when the win got saved without the screen showing it.
    if (screen_->gameState != GameState::Win && !(play_.wrong && WinSaved())) return;
    report_.won = true;
    report_.wonAfter = Time::time() - startedAt;
}

// For solutions only, after the script ran to its end. Three things are required in turn: the win
// itself, the saved progress and a visible next button.
void Session::AwaitWin() {
    if (!report_.won) {
        const std::string state =
            screen_ ? EnumRegistry::NameOf(screen_->gameState) : std::string("gone");
        PlayProblem("not won: the game state is " + state + " " +
                    std::to_string(static_cast<int>(LevelPlayer::kWinWait)) +
                    " s after the solution");
        return;
    }
    // The win is saved at once: the player who leaves now resumes after this level.
    if (!WinSaved())
        PlayProblem("won, but " + ProgressKey() + " is " +
                    std::to_string(PlayerPrefs::GetInt(ProgressKey(), 0)) + ", not " +
                    std::to_string(level_.number + 1));
    const int wait = FramesFor(LevelPlayer::kNextButtonWait);
    // The wait ends on the button's own active flag, while the check after it also asks for its
    // parents. A button switched on under a hidden parent therefore fails.
    for (int i = 0; i < wait && screen_ && !(screen_->btnNext && screen_->btnNext->activeSelf());
         ++i)
        Frames(1);
    if (!screen_ || !screen_->btnNext || !screen_->btnNext->activeInHierarchy()) {
        PlayProblem("won, but the next button did not show within " +
                    std::to_string(static_cast<int>(LevelPlayer::kNextButtonWait)) + " s");
        return;
    }
    if (play_.inspect && !options_.winPicture.empty()) {
        Frames(kWinPictureDelayFrames);
        Picture(options_.winPicture);
    }
}

void Session::JudgeAttempt() {
    // The saved progress is read again because ObserveWin does nothing once the screen is gone. A
    // win found only here leaves wonAfter as it was.
    if (!report_.won && !WinSaved()) return;
    std::ostringstream after;
    after << std::fixed << std::setprecision(1) << report_.wonAfter;
    report_.won = true;
    PlayProblem("a wrong attempt won (after " + after.str() + " s)");
}

// The main sequence has a single key, while each chapter has its own; PrefsFor fills the same
// keys.
std::string Session::ProgressKey() const {
    return level_.mainSequence() ? std::string(Constant::MAX_LEVEL)
                                 : ChapterKey(Constant::MAX_LEVEL_CHAPTER, level_.chapter);
}

bool Session::WinSaved() const {
    // Exactly one more than the starting value, so a jump by two levels does not pass as this
    // level's win.
    return PlayerPrefs::GetInt(ProgressKey(), 0) == level_.number + 1;
}

void Session::Picture(const fs::path& file) {
    // An empty path means that no picture is wanted.
    if (file.empty()) return;
    if (auto err = LevelPicture::Take(options_.supersample, file)) Problem("picture: " + *err);
}

// The sections of a recorded file beside the template; nothing when there is no such file.
// Problems of its headers go to `problems`, named after the file.
std::optional<std::vector<LevelScript>> ReadScripts(const std::string& path,
                                                    LevelScripts::Kind kind,
                                                    std::vector<std::string>& problems) {
    const std::string extension = kind == LevelScripts::Kind::Solutions ? ".solution" : ".wrong";
    const auto file = Assets::Find(path, {extension});
    // No value means there is no such file, while an empty list means the file gave no sections.
    // PlaysOf treats the two differently for wrong attempts.
    if (!file) return std::nullopt;
    std::ifstream in(*file);
    if (!in) {
        problems.push_back("cannot read " + path);
        return std::vector<LevelScript>{};
    }
    LevelScripts split = LevelScripts::Split(in, kind);
    for (const std::string& p : split.problems) problems.push_back(path + " " + p);
    if (split.scripts.empty())
        problems.push_back(path + " holds no \"## " + LevelScripts::Word(kind) + " <name>\"");
    // A member is not moved from implicitly on return, hence the explicit move.
    return std::move(split.scripts);
}

// Sections without a name get no label, so their problems appear bare.
std::string Label(const char* word, const LevelScript& script) {
    return script.name.empty() ? "" : std::string(word) + " \"" + script.name + "\": ";
}

// The plays of a level in order: its solutions, the first of which inspects the level, then
// its wrong attempts.
std::vector<OnePlay> PlaysOf(const LevelEntry& level, const PlayOptions& options,
                             std::vector<std::string>& problems) {
    // Two solutions and one attempt give three plays, with only the first inspecting. Without a
    // solution one play with no script stands in, so the level is still opened and inspected.
    std::vector<OnePlay> plays;
    auto solutions = ReadScripts(level.solutionPath(), LevelScripts::Kind::Solutions, problems);
    if (!solutions || solutions->empty())
        plays.push_back({false, true, "", level.solutionPath(), std::nullopt});
    else
        for (const LevelScript& s : *solutions)
            plays.push_back({false, plays.empty(), Label("solution", s), level.solutionPath(), s});
    auto wrong = ReadScripts(level.wrongPath(), LevelScripts::Kind::WrongAttempts, problems);
    if (wrong)
        for (const LevelScript& s : *wrong)
            plays.push_back({true, false, Label("attempt", s), level.wrongPath(), s});
    else if (options.requireWrong && !level.onboarding())
        problems.push_back("no wrong attempts (" + level.wrongPath() + ")");
    return plays;
}

}  // namespace

LevelReport LevelPlayer::Play(const LevelEntry& level, const PlayOptions& options) {
    LevelReport total;
    // The recorded files are found in the roots the game will use.
    if (auto err = Assets::ConfigureRoots(options.assetsDir)) {
        total.problems.push_back(*err);
        return total;
    }
    std::vector<std::string> fileProblems;
    const std::vector<OnePlay> plays = PlaysOf(level, options, fileProblems);
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const OnePlay& play = plays[i];
        PlayOptions own = options;
        // Each play gets its own folder, here "1", "2" and "3-wrong" for two solutions and an
        // attempt, so progress saved by one cannot reach the next.
        own.workDir = options.workDir / (std::to_string(i + 1) + (play.wrong ? "-wrong" : ""));
        // The session is a temporary: its game has quit by the end of this statement, before the
        // next play starts one.
        LevelReport r = Session(level, own, play).Run();
        // The level's kind and win come from the first play alone; later solutions show in the
        // counts and problems.
        if (play.inspect) {
            total.kind = r.kind;
            total.won = r.won;
            total.wonAfter = r.wonAfter;
        }
        if (play.wrong) {
            ++total.attempts;
            // Any problem keeps an attempt from counting as refused, including a script that
            // stopped halfway.
            total.attemptsRefused += r.problems.empty();
        } else if (play.script) {
            ++total.solutions;
            // Counts the win by itself: a solution that won but showed no next button is included
            // here, and its problem is still listed.
            total.solutionsWon += r.won;
        }
        for (std::string& p : r.problems) total.problems.push_back(std::move(p));
    }
    // Problems of the recorded files come after those met in play.
    for (std::string& p : fileProblems) total.problems.push_back(std::move(p));
    return total;
}

}  // namespace pr
