#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace mapgen {

// A fresh, empty folder under the system's temporary one, removed with all
// it holds at the end of the test.
class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The names of the entries in the folder, sorted.
    std::set<std::string> names() const;

  private:
    std::filesystem::path path_;
};

}  // namespace mapgen
