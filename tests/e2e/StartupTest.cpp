#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs the real binary headless with a fresh data folder of the test's own
// (the tests run side by side); returns its exit code.
int runApp(const std::string& arguments) {
  const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  const fs::path data = fs::path(E2E_WORK_DIR) / ("data-" + name);
  fs::remove_all(data);
  const std::string command = std::string(SORVANI_BINARY) + " --headless --data-dir '" + data.string() + "' " +
                              arguments + " > '" + E2E_WORK_DIR + "/" + name + ".log' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every class name in the dumped tree, with its text, depth first.
void collect(const nlohmann::json& node, std::vector<std::string>& classes, std::vector<std::string>& texts) {
  if (node.contains("class")) classes.push_back(node["class"].get<std::string>());
  if (node.contains("text")) texts.push_back(node["text"].get<std::string>());
  if (node.contains("children"))
    for (const auto& c : node["children"]) collect(c, classes, texts);
  if (node.is_array())
    for (const auto& c : node) collect(c, classes, texts);
  if (node.is_object())
    for (const auto& [k, v] : node.items())
      if (k != "children" && (v.is_object() || v.is_array())) collect(v, classes, texts);
}

}  // namespace

TEST(Startup, ShotShowsTheStartUpPictureAtWindowSize) {
  const fs::path shot = fs::path(E2E_WORK_DIR) / "start.png";
  fs::remove(shot);
  ASSERT_EQ(runApp("--shot '" + shot.string() + "'"), 0);
  QImage image(QString::fromStdString(shot.string()));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 640);
  EXPECT_EQ(image.height(), 1136);
  // The start-up picture is a dark blue gradient: blue dominates at the top and
  // the picture is not one flat colour.
  const QColor top = image.pixelColor(320, 40);
  EXPECT_GT(top.blue(), top.red());
  EXPECT_NE(image.pixel(320, 40), image.pixel(320, 1100));
}

TEST(Startup, ScriptedRunDumpsTheRootAndTheStartUpPicture) {
  const fs::path dir(E2E_WORK_DIR);
  const fs::path dump = dir / "start.json";
  const fs::path script = dir / "start.script";
  fs::remove(dump);
  {
    std::ofstream out(script);
    out << "# the first screen, then a tap and a dump\n"
        << "wait 200\n"
        << "tap 320 568\n"
        << "dump " << dump.string() << "\n"
        << "quit\n";
  }
  ASSERT_EQ(runApp("--size 480x800 --script '" + script.string() + "'"), 0);
  std::ifstream in(dump);
  ASSERT_TRUE(in.good());
  const auto tree = nlohmann::json::parse(in);
  std::vector<std::string> classes, texts;
  collect(tree, classes, texts);
  EXPECT_NE(std::find(classes.begin(), classes.end(), "Main"), classes.end());
  EXPECT_NE(std::find(classes.begin(), classes.end(), "Image"), classes.end());
}
