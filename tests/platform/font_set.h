// A machine with only some fonts installed, for one test: a fontconfig file
// in a fresh folder that scans only the given folders and otherwise keeps
// the system's rules (its aliases for "serif", "Times New Roman" and the
// like), with its cache in the same folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/temp_folder.h"

namespace quorvil::testing {

// What fonts-dejavu-core brings, as on a clean Debian desktop.
inline std::vector<std::string> DejaVuFolders() { return {"/usr/share/fonts/truetype/dejavu"}; }

// The faces with the widths of Times New Roman and Arial: fonts-liberation,
// and fonts-liberation2 where that is installed too.
inline std::vector<std::string> LiberationFolders() {
  std::vector<std::string> folders;
  for (const char* folder : {"/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/liberation2"}) {
    if (std::filesystem::is_directory(folder)) folders.emplace_back(folder);
  }
  if (folders.empty()) ADD_FAILURE() << "fonts-liberation is not installed";
  return folders;
}

class FontSet {
 public:
  // No folders at all: a machine without a single font.
  explicit FontSet(const std::vector<std::string>& folders) {
    std::ofstream conf(ConfigFile());
    conf << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
         << "<fontconfig>\n";
    for (const std::string& fonts : folders) conf << "  <dir>" << fonts << "</dir>\n";
    conf << "  <cachedir>" << folder_.path() << "/cache</cachedir>\n"
         << "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
         << "</fontconfig>\n";
    for (const std::string& fonts : folders) {
      if (!std::filesystem::is_directory(fonts)) ADD_FAILURE() << "no fonts installed in " << fonts;
    }
  }

  std::string ConfigFile() const { return folder_ / "fonts.conf"; }
  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
};

}  // namespace quorvil::testing
