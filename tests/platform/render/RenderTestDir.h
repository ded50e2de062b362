/*
 * Ties a uniquely named directory to the lifetime of one object, which deletes the whole tree when
 * it goes. Copying is disabled because two owners would delete the same folder.
 */
#pragma once
// A fresh temporary folder for render tests, removed with its contents afterwards.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace pr::test {

class RenderTestDir {
  public:
    RenderTestDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "render-XXXXXX").string();
        // mkdtemp fills in the X's in place. If it fails, path_ stays empty and the destructor
        // removes nothing.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~RenderTestDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    RenderTestDir(const RenderTestDir&) = delete;
    RenderTestDir& operator=(const RenderTestDir&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
        return path_ / name;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace pr::test
