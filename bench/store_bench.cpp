#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/store/PrefCodec.h"
#include "platform/store/PrefStore.h"

namespace {

// Shaped like a long-played game: 190 integer keys and 10 texts.
pr::PrefMap GameLikeValues() {
    pr::PrefMap values;
    for (int i = 0; i < 190; ++i) values.emplace("MaxLevel_Chapter_Key" + std::to_string(i), i);
    for (int i = 0; i < 10; ++i)
        values.emplace("last_day_play_" + std::to_string(i), "12/23/2024 2:08:00 PM");
    return values;
}

// A store holding GameLikeValues, saved once, in a temp folder of its own.
class BenchStore {
  public:
    BenchStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "prefstore-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) dir_ = pattern;
        store_.Open(dir_ / "prefs.json");
        for (const auto& [key, value] : GameLikeValues()) {
            if (const int* i = std::get_if<int>(&value)) {
                store_.SetInt(key, *i);
            } else {
                store_.SetString(key, std::get<std::string>(value));
            }
        }
        store_.SaveIfDirty();
    }
    ~BenchStore() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    pr::PrefStore& store() { return store_; }

  private:
    std::filesystem::path dir_;
    pr::PrefStore store_;
};

void BM_SaveIfDirty_200KeysOneChange(benchmark::State& state) {
    BenchStore bench;
    int frame = 0;
    for (auto _ : state) {
        bench.store().SetInt("time_play", ++frame);
        bench.store().SaveIfDirty();
    }
    state.counters["writes"] = bench.store().saveCount();
}
BENCHMARK(BM_SaveIfDirty_200KeysOneChange);

void BM_SaveIfDirty_NoChange(benchmark::State& state) {
    BenchStore bench;
    for (auto _ : state) bench.store().SaveIfDirty();
    state.counters["writes"] = bench.store().saveCount();
}
BENCHMARK(BM_SaveIfDirty_NoChange);

// Pause or quit: the same write plus fsync of the file and its folder.
void BM_SaveDurable_200KeysOneChange(benchmark::State& state) {
    BenchStore bench;
    int frame = 0;
    for (auto _ : state) {
        bench.store().SetInt("time_play", ++frame);
        bench.store().SaveDurable();
    }
}
BENCHMARK(BM_SaveDurable_200KeysOneChange)->Iterations(200);

// The CPU part of a save, without the file system.
void BM_EncodePrefs_200Keys(benchmark::State& state) {
    const pr::PrefMap values = GameLikeValues();
    for (auto _ : state) benchmark::DoNotOptimize(pr::EncodePrefs(values));
}
BENCHMARK(BM_EncodePrefs_200Keys);

}  // namespace
