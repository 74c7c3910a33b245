#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/testing/DemoServerProcess.h"

// The demo club server's car encyclopedia, asked as the app asks it.
namespace {

using nlohmann::json;

class DemoServerWikiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = new platform::testing::DemoServerProcess(
        {std::string(SORVANI_BINARY_DIR) + "/tools/demo-server/demo-server", {}, {}});
  }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(server->started()) << server->error(); }

  static json call(const std::string& action, json body = json::object()) {
    const auto slash = action.find('/');
    body["mod"] = action.substr(0, slash);
    body["act"] = action.substr(slash + 1);
    return server->api(body);
  }
  static std::vector<int> dids(const json& reply) {
    std::vector<int> out;
    for (const json& e : reply.value("array", json::array())) out.push_back(e.value("did", 0));
    return out;
  }

  inline static platform::testing::DemoServerProcess* server = nullptr;
};

TEST_F(DemoServerWikiTest, FeaturedEntriesAndPictureSetsComeInPages) {
  const json first = call("kwiki/index", {{"page", 1}, {"num", 20}});
  const json second = call("kwiki/index", {{"page", 2}, {"num", 20}});
  const json third = call("kwiki/index", {{"page", 3}, {"num", 20}});
  EXPECT_EQ(dids(first).size(), 20u) << first.dump();
  EXPECT_EQ(dids(second).size(), 2u);
  EXPECT_TRUE(dids(third).empty());
  for (const json& e : first["array"]) EXPECT_TRUE(e.contains("title") && e.contains("summary")) << e.dump();

  const json tiles = call("kwiki/piclists", {{"page", 1}, {"num", 20}});
  ASSERT_EQ(tiles["array"].size(), 5u) << tiles.dump();
  for (const json& t : tiles["array"])
    EXPECT_EQ(t.value("attachment", "").rfind("attachment/kwiki/", 0), 0u) << t.dump();
}

TEST_F(DemoServerWikiTest, TheTreeHasARecordWithoutAParentAndEachSubCategoryItsEntries) {
  const json tree = call("kwiki/category");
  ASSERT_TRUE(tree.contains("array")) << tree.dump();
  bool orphan = false, bare = false;
  for (const json& node : tree["array"]) {
    if (!node.contains("parent")) orphan = true;
    else if (node.value("child", json::array()).empty()) bare = true;
  }
  EXPECT_TRUE(orphan);
  EXPECT_TRUE(bare);
  const json awd = call("kwiki/lists", {{"cid", 302}, {"page", 1}, {"num", 20}});
  EXPECT_EQ(dids(awd), std::vector<int>{3005}) << awd.dump();
  for (const char* key : {"title", "time", "author", "summary", "views", "edits"})
    EXPECT_TRUE(awd["array"][0].contains(key)) << key;
}

TEST_F(DemoServerWikiTest, SearchFindsTitlesSummariesAndBodiesAndABlankKeywordFindsNothing) {
  const std::vector<int> awd = dids(call("kwiki/search", {{"searchtext", "四驱"}, {"page", 1}, {"num", 20}}));
  EXPECT_NE(std::find(awd.begin(), awd.end(), 3005), awd.end());
  EXPECT_NE(std::find(awd.begin(), awd.end(), 3003), awd.end()) << "the body's text counts too";
  EXPECT_EQ(dids(call("kwiki/search", {{"searchtext", "kavlo e3"}, {"page", 1}, {"num", 20}})).front(), 3014)
      << "ASCII case aside";
  EXPECT_TRUE(dids(call("kwiki/search", {{"searchtext", "  "}, {"page", 1}, {"num", 20}})).empty());
}

TEST_F(DemoServerWikiTest, AnEntryHasItsBodyAndAPictureSetItsPictures) {
  const json doc = call("kwiki/doc", {{"did", 3005}});
  const std::string body = doc["array"].value("content", "");
  EXPECT_NE(body.find("awd-missing.jpg"), std::string::npos) << "one picture of the entry is never delivered";
  EXPECT_NE(body.find("src=\"attachment/kwiki/nodot\""), std::string::npos);
  EXPECT_TRUE(call("kwiki/doc", {{"did", 9}}).contains("error"));
  const json view = call("kwiki/view", {{"imgid", 704}, {"did", 3005}});
  ASSERT_EQ(view["array"]["piclist"].size(), 2u) << view.dump();
  EXPECT_EQ(view["array"].value("author", ""), "<b>Kavlo</b>车主服务站");
}

}  // namespace
