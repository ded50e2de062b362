/*
 * Kills a saving process again and again on one preference file and checks what is left. A round
 * forks a child that goes on from the stored frame number, kills it after a random delay, and
 * collects the reports from the pipe. The parent then opens the file with a new store and works
 * out from the frame number alone what each key must hold. The file is the only state passed from
 * one child to the next, so damage would carry over into later rounds.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/store/PrefStore.h"
#include "platform/store/StoreTestDir.h"

// A child process sets values frame after frame and reports each ended frame through a pipe; the
// parent kills it at random moments. Whatever the moment, the file must parse and hold every
// value of every reported frame.
namespace pr {
namespace {

// The two counts differ so that integer and text keys are rewritten at different rates; an old
// value then stays in the file for up to 49 or 3 further frames and must survive those saves.
constexpr int kIntKeys = 50;
constexpr int kTextKeys = 4;

struct CrashCase {
    const char* name;
    int rounds;
    int minDelayUs;
    int maxDelayUs;
    size_t textSize;
    int durableEvery;  // 0: only SaveIfDirty; n: SaveDurable every n-th frame
};

void PrintTo(const CrashCase& c, std::ostream* os) {
    *os << c.name;
}

std::string SlotKey(char kind, int slot) {
    std::string key(1, kind);
    key += std::to_string(slot);
    return key;
}

std::string FrameText(int frame, size_t size) {
    // Frame 27 with size 16 gives "27:" and thirteen times b, as 27 % 26 is 1. The max keeps the
    // number whole when the size is smaller than the prefix, and the number in front tells apart
    // frames with the same letter.
    std::string text = std::to_string(frame) + ":";
    text.resize(std::max(size, text.size()), static_cast<char>('a' + frame % 26));
    return text;
}

// Frame f writes "frame" = f, one of the integer keys and one of the text keys.
void ApplyFrame(PrefStore& store, int frame, size_t textSize) {
    store.SetInt("frame", frame);
    store.SetInt(SlotKey('n', frame % kIntKeys), frame);
    store.SetString(SlotKey('s', frame % kTextKeys), FrameText(frame, textSize));
}

// The last frame in 1..last that wrote the key with index `slot` of `keys`, or 0 if none did.
int LastWriter(int last, int slot, int keys) {
    if (last < slot) return 0;
    // Steps back from the last frame to the nearest one with the right remainder. For last 120,
    // slot 30 and 50 keys: (120 - 30) % 50 is 40, and 120 - 40 gives frame 80. For slot 0 and last
    // 20 the result is 0, which no child writes because frames start at 1.
    const int frame = last - (last - slot) % keys;
    return frame >= 1 ? frame : 0;
}

void ExpectFramesUpTo(const PrefStore& store, int last, size_t textSize) {
    for (int slot = 0; slot < kIntKeys; ++slot) {
        const std::string key = SlotKey('n', slot);
        const int writer = LastWriter(last, slot, kIntKeys);
        if (writer == 0) {
            EXPECT_FALSE(store.HasKey(key)) << key;
        } else {
            // The fallback of -1 is no possible frame number, so a missing key cannot pass as a
            // match.
            EXPECT_EQ(store.GetInt(key, -1), writer) << key;
        }
    }
    for (int slot = 0; slot < kTextKeys; ++slot) {
        const std::string key = SlotKey('s', slot);
        const int writer = LastWriter(last, slot, kTextKeys);
        if (writer == 0) {
            EXPECT_FALSE(store.HasKey(key)) << key;
        } else {
            EXPECT_EQ(store.GetString(key), FrameText(writer, textSize)) << key;
        }
    }
}

// Leaves only through _exit or a signal. A normal return or exit would run the parent's copied
// test code and exit handlers in the child.
[[noreturn]] void RunChild(const std::filesystem::path& file, int reportFd, const CrashCase& c) {
    try {
        PrefStore store;
        store.Open(file, [](const std::string&) {});
        // A missing "frame" reads as 0, so the first child starts at frame 1 and later ones
        // continue after the last stored frame.
        for (int frame = store.GetInt("frame") + 1;; ++frame) {
            ApplyFrame(store, frame, c.textSize);
            if (c.durableEvery > 0 && frame % c.durableEvery == 0) {
                store.SaveDurable();
            } else {
                store.SaveIfDirty();
            }
            // The report must come after the save, because it is the child's claim that the frame
            // is in the file. A write this small to a pipe is atomic, so the parent does not see
            // half a number.
            if (::write(reportFd, &frame, sizeof frame) != sizeof frame) ::_exit(3);
        }
    } catch (...) {
        ::_exit(2);
    }
}

// Runs one child for `delay`, kills it and returns the last frame it reported (0 if none).
int RunAndKill(const std::filesystem::path& file, const CrashCase& c,
               std::chrono::microseconds delay) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe failed";
        return 0;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        RunChild(file, fds[1], c);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        ADD_FAILURE() << "fork failed";
        return 0;
    }
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The child loops without end, so a normal exit means it failed: status 2 for an exception, 3
    // for a broken report.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended by itself, status " << status;

    // Reports written before the kill remain in the pipe. The loop ends at end of file, which
    // needs both write ends closed: the parent closed its own above, and the child's went with the
    // process.
    int last = 0, frame = 0;
    while (::read(fds[0], &frame, sizeof frame) == sizeof frame) last = frame;
    ::close(fds[0]);
    return last;
}

class PrefStoreCrash : public ::testing::TestWithParam<CrashCase> {};

TEST_P(PrefStoreCrash, KillAtAnyMomentKeepsEveryEndedFrame) {
    const CrashCase& c = GetParam();
    test::StoreTestDir dir;
    ASSERT_FALSE(dir.path().empty());
    const auto file = dir / "prefs.json";
    // The seed depends on the case alone, so the delays repeat from run to run, though the point a
    // child reaches within a delay does not.
    std::mt19937 rng(12345u + static_cast<unsigned>(c.textSize) + c.rounds);
    std::uniform_int_distribution<int> delayUs(c.minDelayUs, c.maxDelayUs);

    int stored = 0, cutMidSave = 0;
    for (int round = 0; round < c.rounds; ++round) {
        const auto delay = std::chrono::microseconds(delayUs(rng));
        SCOPED_TRACE("round " + std::to_string(round) + ", delay " + std::to_string(delay.count()) +
                     " us");
        const int reported = RunAndKill(file, c, delay);
        for (const auto& name : dir.Names())
            if (name.rfind("prefs.json.tmp", 0) == 0) ++cutMidSave;

        std::vector<std::string> log;
        PrefStore check;
        EXPECT_TRUE(check.Open(file, [&log](const std::string& l) { log.push_back(l); }));
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty log.
        EXPECT_TRUE(log.empty()) << log.front();
        const int previous = stored;
        stored = check.GetInt("frame");
        EXPECT_GE(stored, reported) << "a reported frame was lost";
        // A kill between the save and the report leaves one frame more than reported. With 40
        // stored before and 45 reported, 45 or 46 is right; with nothing reported, reported is 0
        // and the earlier 40 sets the limit at 41.
        EXPECT_LE(stored, std::max(reported, previous) + 1)
            << "only the frame being saved may be unreported";
        EXPECT_GE(stored, previous) << "an earlier round's frames were lost";
        ExpectFramesUpTo(check, stored, c.textSize);
        // The next child would continue from the faulty file and only repeat the failure.
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(dir.Names().count("prefs.json.corrupt-1"), 0u);
    std::cout << c.name << ": " << c.rounds << " kills, " << stored << " frames saved, "
              << cutMidSave << " kills left a cut-off temp file\n";
}

// The delays of the first row begin at 0, so a kill can come before the child has saved anything.
// Larger texts make a save longer and a hit in the middle likelier: four values of 16384
// characters are 64 KiB for each file. The last row mixes in a durable save at every tenth frame.
INSTANTIATE_TEST_SUITE_P(Table, PrefStoreCrash,
                         ::testing::Values(CrashCase{"DuringStartUp", 20, 0, 1000, 16, 0},
                                           CrashCase{"SmallValues", 50, 500, 8000, 16, 0},
                                           CrashCase{"KilobyteValues", 40, 500, 8000, 1024, 0},
                                           CrashCase{"LargeValues", 40, 2000, 20000, 16384, 0},
                                           CrashCase{"WithDurableSaves", 30, 1000, 15000, 1024,
                                                     10}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pr
