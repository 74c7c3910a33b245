/*
 * Checks the texts and atlas pictures that AssetsManager hands out, against the packaged assets
 * and against small asset directories written for a single test. The XML files are also parsed
 * here directly with pugixml, so the expected ids and regions do not come from the class under
 * test. Missing resources are judged by the messages gathered in lines. Tests that need other
 * assets fill a directory first, then switch to it with useAssets, and remove it at the end.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "PackagedFixture.h"
#include "platform/display/Texture.h"

namespace {

namespace fs = std::filesystem;
using app::AssetsManager;

class LanguageTest : public app::testing::PackagedFixture {};

TEST_F(LanguageTest, PackagedTableGivesTheTextsAsTheCallersUseThem) {
  EXPECT_EQ(assets().getLanguage("10000027"), "请求超时");
  // Placeholders come back untouched for the caller to fill.
  EXPECT_EQ(assets().getLanguage("10000064"), "{0}(共{1}帖)");
  EXPECT_EQ(assets().getLanguage("10000058"), "{0}次阅读");
  // The clear-cache question holds two line breaks.
  const std::string& question = assets().getLanguage("10000244");
  EXPECT_EQ(std::count(question.begin(), question.end(), '\n'), 2);
  EXPECT_EQ(question.find("[br]"), std::string::npos);
  // An id the table lacks gives a text built from that id, and the empty lines below show that
  // this is not reported, unlike a missing table.
  EXPECT_EQ(assets().getLanguage("19999999"), "error id_19999999");
  EXPECT_TRUE(lines.empty());
}

TEST_F(LanguageTest, PackagedTableHasEachIdOnceWithEightDigitsAndAText) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file((buildAssets() + "/language.xml").c_str()));
  std::set<std::string> ids;
  for (pugi::xml_node item : doc.child("language").children("item")) {
    const std::string id = item.attribute("id").value();
    EXPECT_EQ(id.size(), 8u) << id;
    EXPECT_TRUE(ids.insert(id).second) << "twice: " << id;
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with the error prefix.
    EXPECT_NE(assets().getLanguage(id).rfind("error id_", 0), 0u) << "no text: " << id;
  }
  // If the root or item names did not match, the loop would run zero times and check nothing; the
  // minimum count makes that fail.
  EXPECT_GT(ids.size(), 200u);
}

class LanguageFixtureTest : public app::testing::PackagedFixture {
 protected:
  void SetUp() override {
    PackagedFixture::SetUp();
    // The process id keeps test processes running at the same time out of each other's directory.
    dir_ = fs::temp_directory_path() / ("sorvani-language-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // The stream is a temporary, so it is closed and its content written out at the end of this
    // statement, before useAssets names the directory.
    std::ofstream(dir_ / "language.xml") << R"(<?xml version="1.0" encoding="UTF-8"?>
<language>
  <item id="20000001">
     第一行[br]第二行[br]第三行   </item>
  <item id="20000002">   </item>
  <item id="20000003"/>
  <item id="20000004"><![CDATA[<b>粗体</b>]]></item>
</language>)";
    useAssets(dir_.string());
  }
  void TearDown() override {
    fs::remove_all(dir_);
    PackagedFixture::TearDown();
  }
  fs::path dir_;
};

TEST_F(LanguageFixtureTest, TextsAreTrimmedBrokenAtBrAndEmptyItemsAreErrors) {
  EXPECT_EQ(assets().getLanguage("20000001"), "第一行\n第二行\n第三行");
  EXPECT_EQ(assets().getLanguage("20000002"), "error id_20000002");
  EXPECT_EQ(assets().getLanguage("20000003"), "error id_20000003");
  EXPECT_EQ(assets().getLanguage("20000004"), "<b>粗体</b>");
}

TEST_F(LanguageFixtureTest, TableIsReadOnceAndEachTextKept) {
  const std::string& first = assets().getLanguage("20000001");
  // With the file gone, a right answer below can come only from memory.
  fs::remove(dir_ / "language.xml");
  // The same record from the text cache, and ids not asked yet still come from the kept table.
  EXPECT_EQ(&assets().getLanguage("20000001"), &first);
  EXPECT_EQ(assets().getLanguage("20000004"), "<b>粗体</b>");
  EXPECT_TRUE(lines.empty());
}

TEST_F(LanguageFixtureTest, MissingTableReportsItAndGivesErrorTexts) {
  // SetUp has already called useAssets, so the report expected below shows that the table is read
  // at the first getLanguage and not before.
  fs::remove(dir_ / "language.xml");
  EXPECT_EQ(assets().getLanguage("20000001"), "error id_20000001");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "[AssetsManager] 未找到指定名称的嵌入素材languageData");
}

class AtlasTest : public app::testing::PackagedFixture {
 protected:
  // The sub-texture names of a packaged atlas by their rectangle, to name what a lookup returned.
  std::map<std::tuple<double, double, double, double>, std::string> namesByRegion(const std::string& atlas) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((buildAssets() + "/" + atlas + ".xml").c_str()));
    std::map<std::tuple<double, double, double, double>, std::string> names;
    for (pugi::xml_node s : doc.child("TextureAtlas").children("SubTexture"))
      names[{s.attribute("x").as_double(), s.attribute("y").as_double(), s.attribute("width").as_double(),
             s.attribute("height").as_double()}] = s.attribute("name").value();
    return names;
  }
  // Turns a lookup into names that can be compared in order. A lookup without a result and one
  // with an empty list both give an empty vector.
  std::vector<std::string> lookUp(const std::string& atlas, const std::string& prefix) {
    auto names = namesByRegion(atlas);
    std::vector<std::string> out;
    auto textures = assets().getMCTextures(atlas, prefix);
    if (!textures) return out;
    for (const auto& t : *textures) {
      const auto& r = t->region();
      // A region that matches no rectangle of the XML adds an empty name here, which then shows up
      // as a difference in the comparison.
      out.push_back(names[{r.x, r.y, r.width, r.height}]);
    }
    return out;
  }
};

TEST_F(AtlasTest, PrefixLookupIsExactAndSortedIgnoringCase) {
  EXPECT_EQ(lookUp("uiImg", "list-right-arrow"),
            (std::vector<std::string>{"list-right-arrow", "list-right-arrow-dis", "list-right-arrow-on"}));
  // The digit 3 sorts before the letter l, which puts loadingbg3 ahead of loadingbglist.
  EXPECT_EQ(lookUp("uiImg", "loadingbg"), (std::vector<std::string>{"loadingbg", "loadingbg3", "loadingbglist"}));
  auto two = lookUp("mainIcon", "2");
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0], "2");
  EXPECT_EQ(two[1], "20");
  EXPECT_EQ(lookUp("mainIcon", "video"), (std::vector<std::string>{"video", "videoNews"}));
  // The start is compared with its letter case.
  EXPECT_TRUE(lookUp("mainIcon", "Video").empty());
  EXPECT_TRUE(lookUp("uiImg", "no-such-picture").empty());
  EXPECT_TRUE(lines.empty());
}

TEST_F(AtlasTest, EachAtlasGivesItsOwnPictureOfOneName) {
  auto ui = assets().getTexture("uiImg", "okIcon");
  auto main = assets().getTexture("mainIcon", "okIcon");
  ASSERT_TRUE(ui && main);
  EXPECT_NE(&ui->bitmap(), &main->bitmap());
  EXPECT_NE(ui->width(), main->width());
  // The atlas is made once: a second lookup hands out the same texture.
  EXPECT_EQ(assets().getTexture("uiImg", "okIcon"), ui);
}

TEST_F(AtlasTest, UnknownAtlasReportsBothResourcesOnEveryRequest) {
  for (int round = 1; round <= 2; ++round) {
    EXPECT_FALSE(assets().getMCTextures("themeImg", "okIcon").has_value());
    // Each round must add exactly two messages, so the failure is not remembered: round 1 fills
    // indexes 0 and 1, round 2 indexes 2 and 3. The assertion also guards the indexing below.
    ASSERT_EQ(lines.size(), 2u * round);
    EXPECT_EQ(lines[2 * round - 2], "[AssetsManager] 未找到指定名称的嵌入素材themeImgTexture");
    EXPECT_EQ(lines[2 * round - 1], "[AssetsManager] 未找到指定名称的嵌入素材themeImgData");
  }
  EXPECT_EQ(assets().getTexture("themeImg", "okIcon"), nullptr);
}

TEST_F(AtlasTest, AtlasMissingOnlyItsDescriptionReportsThatEachTime) {
  const fs::path dir = fs::temp_directory_path() / ("sorvani-atlas-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // Overwriting lets the copy succeed even if a picture was left in a directory of the same name.
  fs::copy_file(buildAssets() + "/uiImg.png", dir / "uiImg.png", fs::copy_options::overwrite_existing);
  useAssets(dir.string());
  EXPECT_FALSE(assets().getMCTextures("uiImg", "box2img"));
  EXPECT_FALSE(assets().getMCTextures("uiImg", "box2img"));
  // The picture was found (and kept) the first time; only the description is missing.
  EXPECT_EQ(lines, (std::vector<std::string>(2, "[AssetsManager] 未找到指定名称的嵌入素材uiImgData")));
  fs::remove_all(dir);
}

}  // namespace
