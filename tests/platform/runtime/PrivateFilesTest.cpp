/*
 * Checks that private folders and files end up open to their owner alone, on a real folder tree
 * under the system's temporary path. Both functions return an empty string on success and a
 * message on failure. Each test starts from an empty root, sets modes and links by hand, makes the
 * call and reads the modes back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/runtime/PrivateFiles.h"

namespace platform::runtime {
namespace {

namespace fs = std::filesystem;

// symlink_status() looks at a link itself and does not follow it to its target.
fs::perms modeOf(const fs::path& p) { return fs::symlink_status(p).permissions() & fs::perms::all; }

std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class PrivateFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs that happen at the same time apart.
    root = fs::temp_directory_path() / ("sorvani-private-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override {
    std::error_code ec;
    // A test may leave this folder at 0500, and its entries cannot be deleted until the owner can
    // write again. The error code swallows the case where no such folder exists.
    fs::permissions(root / "data", fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root);
  }
  fs::path root;
};

TEST_F(PrivateFilesTest, FoldersAndTheirFilesBecomeTheMembersAlone) {
  // Made anew, with missing parents.
  const fs::path fresh = root / "a" / "b" / "data";
  EXPECT_EQ(makePrivateFolder(fresh.string()), "");
  EXPECT_EQ(modeOf(fresh), fs::perms(0700));

  // Left open by an earlier version: the folder and its files are taken back, a link's
  // target outside is not touched through it.
  const fs::path open = root / "data";
  fs::create_directories(open);
  fs::permissions(open, fs::perms(0755));
  std::ofstream(open / "store.db") << "x";
  fs::permissions(open / "store.db", fs::perms(0644));
  std::ofstream(root / "outside") << "y";
  fs::permissions(root / "outside", fs::perms(0644));
  fs::create_symlink(root / "outside", open / "link");
  // Rights of group and others are cut: 0755 becomes 0700 and 0644 becomes 0600.
  EXPECT_EQ(makePrivateFolder(open.string()), "");
  EXPECT_EQ(modeOf(open), fs::perms(0700));
  EXPECT_EQ(modeOf(open / "store.db"), fs::perms(0600));
  EXPECT_EQ(modeOf(root / "outside"), fs::perms(0644));

  // A folder the member made read-only stays so: only others' rights are taken.
  fs::permissions(open, fs::perms(0555));
  EXPECT_EQ(makePrivateFolder(open.string()), "");
  // 0555 without the rights of group and others is 0500; no write right is added for the owner.
  EXPECT_EQ(modeOf(open), fs::perms(0500));
}

TEST_F(PrivateFilesTest, AWrittenFileIsTheMembersAloneAndReplacesALinkWithoutFollowingIt) {
  const fs::path file = root / "picture.pic";
  std::ofstream(file) << "old";
  fs::permissions(file, fs::perms(0644));
  EXPECT_EQ(writePrivateFile(file.string(), "head\n", "body"), "");
  EXPECT_EQ(contents(file), "head\nbody");
  EXPECT_EQ(modeOf(file), fs::perms(0600));

  std::ofstream(root / "target") << "keep";
  const fs::path link = root / "link.pic";
  fs::create_symlink(root / "target", link);
  EXPECT_EQ(writePrivateFile(link.string(), "", "new"), "");
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(contents(link), "new");
  EXPECT_EQ(contents(root / "target"), "keep");

  // Unlike makePrivateFolder(), writing a file does not create missing parents.
  EXPECT_NE(writePrivateFile((root / "missing" / "x.pic").string(), "", "z"), "");
}

}  // namespace
}  // namespace platform::runtime
