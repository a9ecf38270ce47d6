#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/win/filesearch.h"
#include "host/win/lasterror.h"
#include "support/paths.h"
#include "win_files.h"

namespace fs = std::filesystem;
using wintest::utf8;

namespace {

struct Entry {
  std::string name;
  DWORD attributes;
  unsigned long long size;
};

std::vector<Entry> findAll(const std::string& pattern) {
  std::vector<Entry> out;
  WIN32_FIND_DATA d;
  HANDLE h = FindFirstFile(pattern.c_str(), &d);
  if (h == INVALID_HANDLE_VALUE) return out;
  do {
    out.push_back({d.cFileName, d.dwFileAttributes,
                   (static_cast<unsigned long long>(d.nFileSizeHigh) << 32) | d.nFileSizeLow});
  } while (FindNextFile(h, &d));
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
  EXPECT_TRUE(FindClose(h));
  return out;
}

std::vector<std::string> names(const std::vector<Entry>& entries) {
  std::vector<std::string> out;
  for (const Entry& e : entries) out.push_back(e.name);
  return out;
}

class FileSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    block = tmp.path() / "Support" / "Block";
    fs::create_directories(block);
    for (const char* gbk : {"tk_dl_2.dwg", "tkgkjt.dwg", "TK横.dwg", "tk誠.dwg", "Tk.DWG",
                            "atk.dwg", "tk1.dwgx", "JBL.dwg"})
      wintest::writeBytes(block / utf8(gbk), "12345");
    fs::create_directory(block / "tk_dir.dwg");
    folder = wintest::winPath(tmp.path()) + "\\support\\BLOCK\\";
  }
  testsupport::TempDir tmp;
  fs::path block;
  std::string folder;
};

TEST_F(FileSearch, MatchesWithoutRegardToCaseInNameOrder) {
  const std::vector<Entry> found = findAll(folder + "tk*.dwg");
  EXPECT_EQ(names(found), (std::vector<std::string>{"Tk.DWG", "tk_dir.dwg", "tk_dl_2.dwg",
                                                     "tkgkjt.dwg", "TK横.dwg", "tk誠.dwg"}));
  for (const Entry& e : found) {
    if (e.name == "tk_dir.dwg") {
      EXPECT_EQ(e.attributes & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);
    } else {
      EXPECT_EQ(e.attributes & FILE_ATTRIBUTE_DIRECTORY, 0u) << e.name;
      EXPECT_EQ(e.size, 5u) << e.name;
    }
  }
}

TEST_F(FileSearch, PatternsWithoutWildcardsAndOtherFolderForms) {
  EXPECT_EQ(names(findAll(folder + "jbl.DWG")), std::vector<std::string>{"JBL.dwg"});
  EXPECT_EQ(names(findAll(folder + "tk?.dwg")), (std::vector<std::string>{"TK横.dwg", "tk誠.dwg"}));
  EXPECT_EQ(findAll(folder + "*.*").size(), 11u);  // the nine entries, "." and ".."

  const fs::path before = fs::current_path();
  fs::current_path(block);
  EXPECT_EQ(names(findAll("j*")), std::vector<std::string>{"JBL.dwg"});
  EXPECT_EQ(names(findAll("C:j*")), std::vector<std::string>{"JBL.dwg"});
  fs::current_path(before);
}

TEST_F(FileSearch, FailuresSayWhy) {
  WIN32_FIND_DATA d;
  EXPECT_EQ(FindFirstFile((folder + "none*.dwg").c_str(), &d), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(FindFirstFile((folder + "Missing\\*.dwg").c_str(), &d), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(FindFirstFile(folder.c_str(), &d), INVALID_HANDLE_VALUE);
  EXPECT_EQ(FindFirstFile(nullptr, &d), INVALID_HANDLE_VALUE);
  EXPECT_EQ(FindFirstFile("*", nullptr), INVALID_HANDLE_VALUE);

  HANDLE h = FindFirstFile((folder + "jbl.dwg").c_str(), &d);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(FindNextFile(h, &d));
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
  EXPECT_TRUE(FindClose(h));
  // A closed or made-up handle is refused, not followed.
  EXPECT_FALSE(FindNextFile(h, &d));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(FindClose(h));
  EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
  EXPECT_FALSE(FindNextFile(reinterpret_cast<HANDLE>(0x1234), &d));
}

TEST_F(FileSearch, FileAttributes) {
  EXPECT_EQ(GetFileAttributes((folder + "TK_DIR.DWG").c_str()), FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(GetFileAttributes((folder + "tk誠.DWG").c_str()), FILE_ATTRIBUTE_NORMAL);
  fs::permissions(block / "JBL.dwg", fs::perms::owner_read);
  EXPECT_EQ(GetFileAttributes((folder + "jbl.dwg").c_str()), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(GetFileAttributes((folder + "nothing").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(GetFileAttributes(nullptr), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
