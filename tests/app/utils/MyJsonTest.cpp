/*
 * Checks merging one keyed object into another, and the trip between JSON text and runtime values.
 * Key order and object identity are checked as well as contents.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/utils/MyJson.h"

using app::MyJson;
using platform::runtime::Value;

TEST(MyJson, ConcatJsonOverwritesAndReturnsTheSameObject) {
  Value page = Value::object({{"page", 1}, {"keep", "k"}});
  const Value request = Value::object({{"page", 3}, {"num", 20}, {"gone", Value()}});
  const Value result = MyJson::concatJson(page, request);
  // The merge writes into its first argument, so page itself changes. An overwritten key keeps its
  // place and new keys are appended in source order.
  EXPECT_EQ(result.identity(), page.identity());
  EXPECT_EQ(page.keys(), (std::vector<std::string>{"page", "keep", "num", "gone"}));
  EXPECT_EQ(page.get("page").toNumber(), 3);
  EXPECT_EQ(page.get("num").toNumber(), 20);
  EXPECT_TRUE(page.has("gone"));  // an undefined value is copied as undefined
  EXPECT_TRUE(page.get("gone").isUndefined());
  EXPECT_EQ(request.keys().size(), 3u);  // the source is left as it was

  const Value alone = Value::object({{"a", 1}});
  // An undefined or null source adds nothing; a null target stays null.
  EXPECT_EQ(MyJson::concatJson(alone, Value()).identity(), alone.identity());
  EXPECT_EQ(MyJson::concatJson(alone, nullptr).stringify(), R"({"a":1})");
  EXPECT_TRUE(MyJson::concatJson(Value(nullptr), request).isNull());
}

TEST(MyJson, ParseAndStringify) {
  EXPECT_TRUE(MyJson::parse("[]").isArray());
  EXPECT_EQ(MyJson::parse("[]").length(), 0u);
  EXPECT_THROW(MyJson::parse("not json"), std::runtime_error);
  // Broken text throws with the second argument set to false too.
  EXPECT_THROW(MyJson::parse("{\"a\":1", false), std::runtime_error);

  const Value reply = MyJson::parse(R"({"zz":1,"array":[{"id":"7","name":"车友"}],"aa":null})");
  // These keys are not in alphabetical order, so sorting them would fail here.
  EXPECT_EQ(reply.keys(), (std::vector<std::string>{"zz", "array", "aa"}));
  EXPECT_EQ(reply.get("array").at(0).get("name").asString(), "车友");

  Value request = Value::object({{"mod", "news"}, {"act", "lists"}, {"page", 1}});
  // A member holding a function is left out of the text, so a request can carry its callback.
  request.set("endList", Value::function([](std::span<const Value>) { return Value(); }));
  EXPECT_EQ(MyJson::stringify(request), R"({"mod":"news","act":"lists","page":1})");
  EXPECT_EQ(MyJson::stringify(MyJson::parse(MyJson::stringify(reply))), MyJson::stringify(reply));
}
