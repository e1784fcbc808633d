// A machine with only some fonts installed, for one test: a fontconfig file
// in a fresh folder that scans only the given folders and otherwise keeps
// the system's rules (its aliases for "serif", "Times New Roman" and the
// like), with its cache in the same folder.
#pragma once

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/platform/temp_folder.h"

namespace quorvil::testing {

// The files of the faces that fontconfig lists for a pattern such as
// "Liberation Sans:style=Regular", wherever a package version put them; a
// failure that names the package to install when there are none.
inline std::vector<std::string> FaceFiles(const char* pattern, const char* package) {
  std::vector<std::string> files;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  FcObjectSet* fileOnly = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* found = FcFontList(nullptr, wanted, fileOnly);
  for (int i = 0; found != nullptr && i < found->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
      files.emplace_back(reinterpret_cast<const char*>(file));
    }
  }
  if (found != nullptr) FcFontSetDestroy(found);
  FcObjectSetDestroy(fileOnly);
  FcPatternDestroy(wanted);
  std::sort(files.begin(), files.end());
  if (files.empty()) ADD_FAILURE() << "no font \"" << pattern << "\" found: install " << package;
  return files;
}

// The folders that hold the files of these families.
inline std::vector<std::string> FamilyFolders(std::initializer_list<const char*> families, const char* package) {
  std::vector<std::string> folders;
  for (const char* family : families) {
    for (const std::string& file : FaceFiles(family, package)) {
      const std::string folder = std::filesystem::path(file).parent_path();
      if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
  }
  return folders;
}

// What fonts-dejavu-core brings, as on a clean Debian desktop.
inline std::vector<std::string> DejaVuFolders() {
  return FamilyFolders({"DejaVu Serif", "DejaVu Sans"}, "fonts-dejavu-core");
}

// The faces with the widths of Times New Roman and Arial.
inline std::vector<std::string> LiberationFolders() {
  return FamilyFolders({"Liberation Serif", "Liberation Sans"}, "fonts-liberation2");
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
