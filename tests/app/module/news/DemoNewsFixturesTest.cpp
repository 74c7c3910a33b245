#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The demo server's news, read as the server sends it: what a member sees on the
// carousel agrees with its pictures, and every official article reads as its own.
namespace {

using nlohmann::json;

json readDemo(const std::string& relative) {
  std::ifstream in(std::filesystem::path(SORVANI_SOURCE_DIR) / "tools/demo-server" / relative);
  return json::parse(in, nullptr, false);
}

// The words a picture shows: its title and the pieces of its subtitle, split at spaces
// and "·", without the spaces that only set them apart on the picture.
std::vector<std::string> wordsOf(const json& picture) {
  std::vector<std::string> words;
  std::string title = picture.value("title", "");
  std::erase(title, ' ');
  if (!title.empty()) words.push_back(title);
  std::string subtitle = picture.value("subtitle", "");
  const std::string dot = "·";
  for (std::size_t at; (at = subtitle.find(dot)) != std::string::npos;) subtitle.replace(at, dot.size(), " ");
  std::size_t from = 0;
  while (from < subtitle.size()) {
    const std::size_t space = subtitle.find(' ', from);
    const std::size_t end = space == std::string::npos ? subtitle.size() : space;
    if (end > from) words.push_back(subtitle.substr(from, end - from));
    from = end + 1;
  }
  return words;
}

TEST(DemoNewsFixturesTest, CarouselPicturesShowWhatTheirCaptionsSay) {
  const json recommend = readDemo("fixtures/news/recommend.json");
  const json pictures = readDemo("pictures.json");
  const json details = readDemo("fixtures/news/detail.json");
  ASSERT_TRUE(recommend.is_object() && pictures.is_array() && details.is_object());
  std::map<std::string, json> byPath;
  for (const auto& p : pictures) byPath[p.value("path", "")] = p;

  ASSERT_FALSE(recommend["array"].empty());
  bool oneNeedsACut = false;
  for (const auto& entry : recommend["array"]) {
    const std::string imgurl = entry.value("imgurl", "");
    std::string caption = entry.value("name", "");
    SCOPED_TRACE(imgurl + " " + caption);
    const auto picture = byPath.find(imgurl);
    ASSERT_NE(picture, byPath.end()) << "the server draws every carousel picture";
    std::erase(caption, ' ');
    const auto words = wordsOf(picture->second);
    ASSERT_FALSE(words.empty());
    for (const auto& word : words) EXPECT_NE(caption.find(word), std::string::npos) << "the caption lacks " << word;
    const int aid = entry.value("aid", 0);
    if (aid != 0) {
      EXPECT_TRUE(details["cases"].contains(std::to_string(aid))) << "the picture opens an article";
    }
    // The carousel's band holds about 19 Chinese characters of its bold 32-pixel caption.
    const auto characters = std::count_if(caption.begin(), caption.end(), [](char c) { return (c & 0xC0) != 0x80; });
    oneNeedsACut = oneNeedsACut || characters > 24;
  }
  EXPECT_TRUE(oneNeedsACut) << "one caption is long enough to be cut in its band";
}

TEST(DemoNewsFixturesTest, EveryOfficialArticleHasABodyOfItsOwn) {
  const json index = readDemo("fixtures/news/index.json");
  const json lists = readDemo("fixtures/news/lists.json");
  const json details = readDemo("fixtures/news/detail.json");
  ASSERT_TRUE(index.is_object() && lists.is_object() && details.is_object());
  std::set<int> official;
  for (const auto& a : index["array"]) official.insert(a.value("aid", 0));
  for (const auto& a : lists["cases"]["1"]["array"]) official.insert(a.value("aid", 0));
  ASSERT_GE(official.size(), 20u);

  std::map<std::string, int> bodies;  // body -> the first official aid that has it
  for (int aid : official) {
    SCOPED_TRACE(aid);
    const std::string key = std::to_string(aid);
    ASSERT_TRUE(details["cases"].contains(key)) << "an official article without a body";
    const json& article = details["cases"][key]["array"][0];
    EXPECT_EQ(article.value("aid", 0), aid);
    const std::string body = article.value("content", "");
    EXPECT_FALSE(body.empty());
    const auto [first, added] = bodies.emplace(body, aid);
    EXPECT_TRUE(added) << "the same body as article " << first->second;
  }
  // Nor does an official article borrow the body of a video, a lesson or an activity.
  for (const auto& [key, reply] : details["cases"].items()) {
    if (official.contains(std::stoi(key))) continue;
    const std::string body = reply["array"][0].value("content", "");
    EXPECT_EQ(bodies.count(body), 0u) << "article " << key << " has an official article's body";
  }
}

}  // namespace
