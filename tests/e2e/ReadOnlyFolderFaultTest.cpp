#include <gtest/gtest.h>

#include "e2e/FaultWalk.h"

namespace e2e::faults {
namespace {

// How the run is kept from changing the data folder: a read-only bind mount for root
// (which ignores file modes), the modes themselves for anyone else. Nothing when root cannot mount here.
std::optional<std::string> readOnlyWrap(const fs::path& data) {
  const std::string d = "'" + data.string() + "'";
  if (::geteuid() != 0) {
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    for (const auto& entry : fs::directory_iterator(data))
      fs::permissions(entry.path(), fs::perms::owner_read);
    return std::string();
  }
  const std::string mount = "mount --bind " + d + " " + d + " && mount -o remount,bind,ro " + d + " " + d;
  if (std::system(("unshare -m sh -c \"" + mount + " && ! touch " + d + "/probe\" 2>/dev/null").c_str()) != 0)
    return std::nullopt;
  return "unshare -m sh -c \"" + mount + " && exec \\\"\\$0\\\" \\\"\\$@\\\"\" ";
}

TEST_F(FaultWalk, AReadOnlyDataFolderIsReadAndTheAppSaysOnceThatNothingCanBeSaved) {
  Device phone("read-only-folder");
  // A first run online: the guide, the news, then to the back (which saves).
  ASSERT_EQ(phone.run("wait 1500\n" + leaveGuide() + "wait 2500\ndeactivate\nwait 300\nquit\n", server->baseUrl()),
            0)
      << phone.log();
  const fs::path data = phone.dir() / "data";
  const std::string storeFile = (data / std::string(SqliteLocalStore::kFileName)).string();
  const auto bytes = [&] {
    std::ifstream in(storeFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = bytes();

  const auto wrap = readOnlyWrap(data);
  if (!wrap) GTEST_SKIP() << "no way to make a read-only folder here";
  const Measured m = runMeasured(phone, walk(phone), server->baseUrl(), *wrap);
  fs::permissions(data, fs::perms::owner_all);  // so that the folder can be cleared later
  report("read-only data folder, online walk", m);
  expectWalkSurvived(phone, m);
  const auto home = readDump(phone.file("home.json"));
  EXPECT_FALSE(home.hasClass("WelcomeUI")) << "not a first start";
  EXPECT_TRUE(home.hasClass("NewsHomeScreen"));
  const std::string log = phone.log();
  const auto first = log.find("nothing can be saved");
  EXPECT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("nothing can be saved", first + 1), std::string::npos) << "said once";
  EXPECT_EQ(bytes(), before) << "the store is untouched";
}

}  // namespace
}  // namespace e2e::faults
