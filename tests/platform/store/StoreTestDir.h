/*
 * Gives file tests a unique temporary folder plus whole-file read and write helpers that work on
 * bytes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace pr::test {

// A fresh folder under the system temp folder, removed with its contents on destruction.
class StoreTestDir {
  public:
    StoreTestDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "prefstore-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place, hence the writable string. On failure the path
        // stays empty for the fixture to check.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~StoreTestDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    StoreTestDir(const StoreTestDir&) = delete;
    StoreTestDir& operator=(const StoreTestDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Lists the top level only.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            names.insert(e.path().filename().string());
        return names;
    }

  private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that can't be opened reads as an empty string.
inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace pr::test
