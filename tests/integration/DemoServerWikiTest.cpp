/*
 * Reads the encyclopedia of a real demo server process: paged lists, the category tree, search,
 * single entries and picture sets. The tests compare ids and counts with the data the server
 * starts with. They only look things up, so they share one server state and do not depend on their
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "integration/DemoServerSuite.h"

// The demo club server's car encyclopedia, asked as the app asks it.
namespace {

using nlohmann::json;
using namespace demosuite;

class DemoServerWikiTest : public DemoServerSuite<DemoServerWikiTest> {
 protected:
  // With the reset off, anything a test changed on the server would stay for the tests after it. A
  // test that writes needs the reset back on.
  static void SetUpTestSuite() { startServer({.resetEachTest = false}); }

};

TEST_F(DemoServerWikiTest, FeaturedEntriesAndPictureSetsComeInPages) {
  const json first = call("kwiki/index", {{"page", 1}, {"num", 20}});
  const json second = call("kwiki/index", {{"page", 2}, {"num", 20}});
  const json third = call("kwiki/index", {{"page", 3}, {"num", 20}});
  // The 22 featured entries fill one page of 20 and leave 2 for the next; the page after that is
  // an empty list, not a refusal.
  EXPECT_EQ(idsOf(first, "did").size(), 20u) << first.dump();
  EXPECT_EQ(idsOf(second, "did").size(), 2u);
  EXPECT_TRUE(idsOf(third, "did").empty());
  for (const json& e : first["array"]) EXPECT_TRUE(e.contains("title") && e.contains("summary")) << e.dump();

  const json tiles = call("kwiki/piclists", {{"page", 1}, {"num", 20}});
  ASSERT_EQ(tiles["array"].size(), 5u) << tiles.dump();
  // rfind with position 0 tries only the start of the text, so a result of 0 means the address
  // begins with the folder.
  for (const json& t : tiles["array"])
    EXPECT_EQ(t.value("attachment", "").rfind("attachment/kwiki/", 0), 0u) << t.dump();
}

TEST_F(DemoServerWikiTest, TheTreeHasARecordWithoutAParentAndEachSubCategoryItsEntries) {
  const json tree = call("kwiki/category");
  ASSERT_TRUE(tree.contains("array")) << tree.dump();
  // Two odd shapes the tree must contain: a record with no `parent` at all, and a parent whose
  // `child` list is missing or empty.
  bool orphan = false, bare = false;
  for (const json& node : tree["array"]) {
    if (!node.contains("parent")) orphan = true;
    else if (node.value("child", json::array()).empty()) bare = true;
  }
  EXPECT_TRUE(orphan);
  EXPECT_TRUE(bare);
  const json awd = call("kwiki/lists", {{"cid", 302}, {"page", 1}, {"num", 20}});
  EXPECT_EQ(idsOf(awd, "did"), std::vector<int>{3005}) << awd.dump();
  for (const char* key : {"title", "time", "author", "summary", "views", "edits"})
    EXPECT_TRUE(awd["array"][0].contains(key)) << key;
}

TEST_F(DemoServerWikiTest, SearchFindsTitlesSummariesAndBodiesAndABlankKeywordFindsNothing) {
  const std::vector<int> awd = idsOf(call("kwiki/search", {{"searchtext", "四驱"}, {"page", 1}, {"num", 20}}), "did");
  EXPECT_NE(std::find(awd.begin(), awd.end(), 3005), awd.end());
  EXPECT_NE(std::find(awd.begin(), awd.end(), 3003), awd.end()) << "the body's text counts too";
  // The lower-case keyword must bring entry 3014 first, not merely somewhere in the list.
  EXPECT_EQ(idsOf(call("kwiki/search", {{"searchtext", "kavlo e3"}, {"page", 1}, {"num", 20}}), "did").front(), 3014)
      << "ASCII case aside";
  EXPECT_TRUE(idsOf(call("kwiki/search", {{"searchtext", "  "}, {"page", 1}, {"num", 20}}), "did").empty());
}

TEST_F(DemoServerWikiTest, AnEntryHasItsBodyAndAPictureSetItsPictures) {
  const json doc = call("kwiki/doc", {{"did", 3005}});
  // A refused or empty entry gives an empty text here, and the searches below then fail.
  const std::string body = doc["array"].value("content", "");
  EXPECT_NE(body.find("awd-missing.jpg"), std::string::npos) << "one picture of the entry is never delivered";
  EXPECT_NE(body.find("src=\"attachment/kwiki/nodot\""), std::string::npos);
  EXPECT_TRUE(call("kwiki/doc", {{"did", 9}}).contains("error"));
  const json view = call("kwiki/view", {{"imgid", 704}, {"did", 3005}});
  ASSERT_EQ(view["array"]["piclist"].size(), 2u) << view.dump();
  // The author's name arrives with its markup unescaped, so whoever shows it has to deal with the
  // tags.
  EXPECT_EQ(view["array"].value("author", ""), "<b>Kavlo</b>车主服务站");
}

}  // namespace
