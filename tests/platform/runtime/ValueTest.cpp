/*
 * Checks that Value, a dynamically typed value, follows JavaScript's conversions to numbers and
 * text, and covers its equality, identity, key order and JSON forms. Conversions and comparisons
 * run from tables, while sharing, cloning and visiting are tested step by step. Copies of an
 * object, array or function refer to the same thing, so a change through one shows in the other. A
 * value placed inside itself forms a cycle, which the tests break by hand before they end so the
 * memory can be freed. Failed parses and cycles met while producing JSON surface as
 * std::runtime_error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Value.h"

using platform::runtime::NativeObject;
using platform::runtime::Value;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The smallest possible native object: it supplies only the class name, which turns up in the text
// "[object Picture]".
struct Picture : NativeObject {
  std::string className() const override { return "Picture"; }
};

// Plain equality is not enough here: NaN never equals itself, and 0 equals -0. NaN is therefore
// tested separately and the sign is compared as well.
void expectSameNumber(double expected, double actual, const std::string& what) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << what << " gave " << actual;
  } else {
    EXPECT_EQ(expected, actual) << what;
    EXPECT_EQ(std::signbit(expected), std::signbit(actual)) << what << " sign";
  }
}

}  // namespace

// After trimming, the whole text must form a number, so "12abc" is NaN, while blank text counts as
// 0. Hex digits take no sign. Decimal values out of range become infinity or 0 instead of failing.
TEST(Value, TextToNumber) {
  struct Case {
    const char* text;
    double number;
  };
  const Case cases[] = {
      {"", 0},
      {"   ", 0},
      {" 12 ", 12},
      {"\t\n 7\r", 7},
      {"\xC2\xA0" "5\xE3\x80\x80", 5},  // no-break and ideographic spaces trim too
      {"0x1F", 31},
      {"0X1f", 31},
      {"0x", kNaN},
      {"-0x10", kNaN},
      {"0x1G", kNaN},
      {"1e3", 1000},
      {"-1.5E-2", -0.015},
      {"+.5", 0.5},
      {"5.", 5},
      {".", kNaN},
      {"1e", kNaN},
      {"e5", kNaN},
      {"-0", -0.0},
      {"Infinity", kInf},
      {"-Infinity", -kInf},
      {"infinity", kNaN},
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1e-400", 0},
      {"0.0000001e-400", 0},
      {"12abc", kNaN},
      {"abc", kNaN},
      {"1 2", kNaN},
      {"007", 7},
      {"123456789012345678901234567890", 1.2345678901234568e29},
  };
  // The quotes make blank and padded inputs visible in a failure message.
  for (const auto& c : cases) expectSameNumber(c.number, Value(c.text).toNumber(), std::string("\"") + c.text + "\"");
}

TEST(Value, ToNumberOfOtherKinds) {
  expectSameNumber(kNaN, Value().toNumber(), "undefined");
  expectSameNumber(0, Value(nullptr).toNumber(), "null");
  expectSameNumber(1, Value(true).toNumber(), "true");
  // Arrays convert through their text: [] becomes "" and so 0, ["5"] becomes "5" and so 5, but
  // [1,2] becomes "1,2", which is no number.
  expectSameNumber(0, Value::array().toNumber(), "[]");
  expectSameNumber(5, Value::array({"5"}).toNumber(), "[\"5\"]");
  expectSameNumber(kNaN, Value::array({1, 2}).toNumber(), "[1,2]");
  expectSameNumber(kNaN, Value::object().toNumber(), "{}");
}

// The text is the shortest that reads back as the same double. Exponents appear from 1e21 upwards
// and below 0.000001, so 1e20 is written out in full while 1e-7 is not. Negative zero loses its
// sign.
TEST(Value, NumberToText) {
  struct Case {
    double number;
    const char* text;
  };
  const Case cases[] = {
      {1, "1"},
      {-0.0, "0"},
      {0.1, "0.1"},
      {-2.5, "-2.5"},
      {100, "100"},
      {1e21, "1e+21"},
      {1e20, "100000000000000000000"},
      {1.2345678901234568e20, "123456789012345680000"},
      {1.5e-7, "1.5e-7"},
      {1e-7, "1e-7"},
      {0.000001, "0.000001"},
      {0.000123, "0.000123"},
      {123.456, "123.456"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {5e-324, "5e-324"},
      {-1e-7, "-1e-7"},
      {0.1 + 0.2, "0.30000000000000004"},
      {4294967296.0, "4294967296"},
      {kNaN, "NaN"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(Value(c.number).toString(), c.text) << c.text;
}

// The fraction is cut towards zero, then the number wraps modulo 2^32. So -3.9 becomes -3, which
// is 4294967293 unsigned, and 2147483648 turns negative when signed. NaN and the infinities give
// 0, and text goes through its number first.
TEST(Value, ToInt32AndToUint32) {
  struct Case {
    Value in;
    std::int32_t i32;
    std::uint32_t u32;
  };
  const Case cases[] = {
      {3.9, 3, 3},
      {-3.9, -3, 4294967293u},
      {2147483648.0, -2147483648, 2147483648u},
      {4294967296.0 + 5, 5, 5},
      {-4294967296.0 - 1, -1, 4294967295u},
      {1e20, 1661992960, 1661992960u},
      {kNaN, 0, 0},
      {kInf, 0, 0},
      {-kInf, 0, 0},
      {"0x10", 16, 16},
      {" -7 ", -7, 4294967289u},
      {"abc", 0, 0},
      {true, 1, 1},
      {Value(), 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.in.toInt32(), c.i32) << c.in.toString();
    EXPECT_EQ(c.in.toUint32(), c.u32) << c.in.toString();
  }
}

TEST(Value, BooleanAndTextForms) {
  EXPECT_FALSE(Value("").toBoolean());
  // Text is judged by whether it is empty, not by its number, so "0" is true although it converts
  // to 0.
  EXPECT_TRUE(Value("0").toBoolean());
  EXPECT_FALSE(Value(0).toBoolean());
  EXPECT_FALSE(Value(kNaN).toBoolean());
  EXPECT_FALSE(Value().toBoolean());
  EXPECT_FALSE(Value(nullptr).toBoolean());
  EXPECT_TRUE(Value::object().toBoolean());
  EXPECT_TRUE(Value::array().toBoolean());

  EXPECT_EQ(Value().toString(), "undefined");
  EXPECT_EQ(Value(nullptr).toString(), "null");
  EXPECT_EQ(Value(false).toString(), "false");
  EXPECT_EQ(Value::object({{"a", 1}}).toString(), "[object Object]");
  // Undefined and null join as empty text, which leaves three commas in a row, and the nested list
  // adds its own comma without brackets.
  EXPECT_EQ(Value::array({1, Value(), nullptr, "x", Value::array({2, 3})}).toString(), "1,,,x,2,3");
  EXPECT_EQ(Value(std::make_shared<Picture>()).toString(), "[object Picture]");
  Value loop = Value::array({1});
  loop.push(loop);  // joins as empty where it holds itself
  EXPECT_EQ(loop.toString(), "1,");
  loop.setAt(1, nullptr);  // breaks the loop so the list can be freed
  // A null pointer, whether to a native object or to text, becomes the null value, so no later
  // call has to deal with an empty pointer.
  EXPECT_EQ(Value(std::shared_ptr<Picture>()).type(), Value::Type::Null);
  EXPECT_EQ(Value(static_cast<const char*>(nullptr)).type(), Value::Type::Null);
}

// Numbers, texts and booleans are compared through their numbers, except that two texts compare as
// texts. Objects and arrays equal only themselves: unlike in JavaScript, [1] does not equal 1.
// Undefined and null equal each other, but not 0, "" or false.
TEST(Value, LooseEquality) {
  // Held in variables so that one row can put the same object on both sides; building it again in
  // the row would give a different identity.
  const Value obj = Value::object({{"a", 1}});
  const Value list = Value::array({1});
  const Value fn = Value::function([](std::span<const Value>) { return Value(); });
  const auto pic = std::make_shared<Picture>();
  struct Case {
    Value a, b;
    bool equal;
  };
  const Case cases[] = {
      {Value(), Value(nullptr), true},
      {Value(nullptr), Value(nullptr), true},
      {Value(nullptr), 0, false},
      {Value(), "", false},
      {Value(nullptr), false, false},
      {1, 1.0, true},
      {0.0, -0.0, true},
      {kNaN, kNaN, false},
      {"1", 1, true},
      {" 1 ", 1, true},
      {"", 0, true},
      {"abc", kNaN, false},
      {"0x10", 16, true},
      {true, 1, true},
      {true, "1", true},
      {false, "", true},
      {true, 2, false},
      {"a", "a", true},
      {"a", "b", false},
      {"1", "1.0", false},  // two texts compare as texts
      {obj, obj, true},
      {obj, obj.clone(), false},  // a new object differs even with the same contents
      {list, list, true},
      {list, Value::array({1}), false},
      {list, 1, false},
      {Value::array(), "", false},
      {Value::array(), Value(nullptr), false},
      {obj, "[object Object]", false},
      {fn, fn, true},
      {Value(pic), Value(pic), true},
      {Value(pic), Value(std::make_shared<Picture>()), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a.looseEquals(c.b), c.equal) << c.a.toString() << " == " << c.b.toString();
    // Each row also runs with its sides swapped, so a rule handled for only one order of kinds is
    // noticed.
    EXPECT_EQ(c.b.looseEquals(c.a), c.equal) << c.b.toString() << " == " << c.a.toString() << " (swapped)";
  }
}

// Without conversion, "1" differs from 1 and undefined from null. Text compares by contents,
// whichever constructor made it.
TEST(Value, StrictEqualityKeepsKinds) {
  EXPECT_FALSE(Value("1").strictEquals(1));
  EXPECT_FALSE(Value().strictEquals(nullptr));
  EXPECT_TRUE(Value("ab") == Value(std::string("ab")));
  EXPECT_FALSE(Value(kNaN) == Value(kNaN));
}

TEST(Value, ReferenceKindsShareIdentityAcrossCopies) {
  Value a = Value::object();
  Value b = a;
  b.set("x", 1);
  EXPECT_EQ(a.get("x").toNumber(), 1);
  EXPECT_EQ(a.identity(), b.identity());

  Value list = Value::array();
  Value alias = list;
  alias.push("p");
  alias.setAt(3, 9);  // grows with undefined
  // The list had one element; writing index 3 through the alias makes the length 4 and leaves
  // undefined at 1 and 2.
  ASSERT_EQ(list.length(), 4u);
  EXPECT_TRUE(list.at(1).isUndefined());
  EXPECT_EQ(list.at(3).toNumber(), 9);
  EXPECT_TRUE(list.at(99).isUndefined());

  // clone is deep for objects and arrays, shared for functions.
  int calls = 0;
  // Captures calls by reference, so the counter has to outlive every use of the function.
  Value fn = Value::function([&](std::span<const Value> args) {
    ++calls;
    return Value(args.empty() ? 0.0 : args[0].toNumber() * 2);
  });
  Value nested = Value::object({{"inner", Value::object({{"k", 1}})}, {"fn", fn}});
  nested.get("inner").set("self", nested);  // a loop survives the copy as a loop
  Value copy = nested.clone();
  // Changes the copy only; the original's inner object must keep its 1, or the clone was shallow.
  copy.get("inner").set("k", 2);
  EXPECT_EQ(nested.get("inner").get("k").toNumber(), 1);
  // The copied loop must lead back to the copy. Pointing at the original would tie the two
  // structures together.
  EXPECT_EQ(copy.get("inner").get("self").identity(), copy.identity());
  EXPECT_EQ(copy.get("fn").identity(), fn.identity());
  // The clone shares the function, so a call through the copy doubles 21 and raises the one
  // counter.
  EXPECT_EQ(copy.get("fn")({21}).toNumber(), 42);
  EXPECT_EQ(calls, 1);
  // The original and its clone each hold a loop of their own, so both must be broken.
  nested.get("inner").remove("self");
  copy.get("inner").remove("self");

  // Reads and writes on the wrong kind are harmless.
  Value text = "t";
  text.set("a", 1);
  text.push(1);
  EXPECT_TRUE(text.get("a").isUndefined());
  EXPECT_EQ(text.length(), 0u);
  EXPECT_TRUE(text.call().isUndefined());
  EXPECT_TRUE(Value(5).items().empty());
}

// Repeats the same steps with 5 and with 300 keys, so that order and lookup are checked at both
// sizes.
TEST(Value, KeysKeepInsertionOrderSmallAndLarge) {
  for (const int count : {5, 300}) {
    Value o = Value::object();
    std::vector<std::string> expected;
    for (int i = count - 1; i >= 0; --i) {
      // 7 shares no factor with 5 or 300, so the keys are all different but out of order. For 5
      // they come as k3, k1, k4, k2, k0, which neither sorting nor counting would produce.
      const std::string key = "k" + std::to_string(i * 7 % count);
      o.set(key, i);
      expected.push_back(key);
    }
    o.set(expected[1], "again");  // overwriting keeps the place
    EXPECT_EQ(o.keys(), expected) << count;
    EXPECT_EQ(o.get(expected[1]).asString(), "again");
    EXPECT_TRUE(o.remove(expected[0]));
    // A second removal finds nothing and says so with false.
    EXPECT_FALSE(o.remove(expected[0]));
    expected.erase(expected.begin());
    EXPECT_EQ(o.keys(), expected);
    // Looks up each remaining key after the first was taken out, which would expose positions that
    // were not moved along.
    for (std::size_t i = 1; i < expected.size(); ++i) {
      ASSERT_TRUE(o.has(expected[i])) << expected[i];
    }
    EXPECT_FALSE(o.has("missing"));
    EXPECT_TRUE(o.get("missing").isUndefined());
    EXPECT_EQ(o.length(), expected.size());
  }
}

TEST(Value, ForEachSurvivesChangesFromTheVisitor) {
  Value o = Value::object({{"a", 1}, {"b", 2}});
  std::vector<std::string> seen;
  o.forEach([&](const std::string& key, const Value& v) {
    seen.push_back(key + "=" + v.toString());
    // Only the visit to "a" adds entries. The loop reads key again after each set, so the key
    // passed to the visitor must stay valid while the entry list grows.
    for (int i = 0; i < 50 && key == "a"; ++i) o.set("n" + std::to_string(i), i);  // grows the entry list
  });
  // The two original entries plus the 50 added during the visit: new entries are visited too, in
  // insertion order.
  ASSERT_EQ(seen.size(), 52u);
  EXPECT_EQ(seen[0], "a=1");
  EXPECT_EQ(seen[1], "b=2");
  EXPECT_EQ(seen[51], "n49=49");
}

// As an object member, a function, a native object or undefined is left out together with its key.
// In an array the function and undefined become null so that later positions do not shift. NaN and
// infinity become null in both places.
TEST(Value, StringifyLeavesOutWhatHasNoJsonForm) {
  const Value fn = Value::function([](std::span<const Value>) { return Value(); });
  Value body = Value::object({{"mod", "login"},
                              {"uid", 123},
                              {"back", fn},
                              {"pic", Value(std::make_shared<Picture>())},
                              {"gone", Value()},
                              {"none", nullptr},
                              {"nan", kNaN},
                              {"inf", -kInf},
                              {"ratio", 0.5},
                              {"big", 1e21},
                              {"list", Value::array({fn, Value(), kNaN, true, "q\"\\\n\x01"})},
                              {"bytes", Value::bytes({0, 255})},
                              {"名", "中文"}});
  EXPECT_EQ(body.stringify(),
            R"({"mod":"login","uid":123,"none":null,"nan":null,"inf":null,"ratio":0.5,"big":1e+21,)"
            R"("list":[null,null,null,true,"q\"\\\n\u0001"],"bytes":[0,255],"名":"中文"})");
  // The function stays in the object itself.
  EXPECT_TRUE(body.get("back").isFunction());
  EXPECT_EQ(Value("a\xFF" "b").stringify(), "\"a\xEF\xBF\xBD" "b\"");  // never writes broken UTF-8

  Value loop = Value::object();
  loop.set("self", loop);
  // A cycle has no finite text, so both conversions throw instead of recursing without end.
  EXPECT_THROW(loop.stringify(), std::runtime_error);
  EXPECT_THROW(loop.toJson(), std::runtime_error);
  loop.remove("self");
}

// Integers beyond 2^53 round to the nearest double: -9007199254740993 becomes -9007199254740992,
// and the 20-digit number keeps 17 digits followed by zeros.
TEST(Value, ParseKeepsDocumentOrderAndRoundTrips) {
  const std::string text =
      R"({"zeta":1,"alpha":{"y":[1,2.5,"x",null,true],"b":false},"mid":"\u4e2d","big":12345678901234567890,)"
      R"("neg":-9007199254740993,"dup":1,"dup":2})";
  const Value v = Value::parse(text);
  EXPECT_EQ(v.keys(), (std::vector<std::string>{"zeta", "alpha", "mid", "big", "neg", "dup"}));
  EXPECT_EQ(v.get("alpha").keys(), (std::vector<std::string>{"y", "b"}));
  EXPECT_EQ(v.get("mid").asString(), "中");
  ASSERT_TRUE(v.get("big").isNumber());
  EXPECT_EQ(v.get("big").toNumber(), 12345678901234567890.0);
  EXPECT_EQ(v.get("neg").toNumber(), -9007199254740992.0);
  EXPECT_EQ(v.get("dup").toNumber(), 2);  // the later one wins, in the first one's place
  EXPECT_TRUE(v.get("alpha").get("y").at(3).isNull());

  const std::string again = v.stringify();
  EXPECT_EQ(again,
            R"({"zeta":1,"alpha":{"y":[1,2.5,"x",null,true],"b":false},"mid":"中","big":12345678901234567000,)"
            R"("neg":-9007199254740992,"dup":2})");
  // Rounding and merged duplicates cost something only the first time; parsing the output again
  // reproduces it exactly.
  EXPECT_EQ(Value::parse(again).stringify(), again);

  EXPECT_TRUE(Value::parse("[]").isArray());
  EXPECT_EQ(Value::parse("[]").length(), 0u);
  EXPECT_EQ(Value::parse(" \"s\" ").asString(), "s");
  EXPECT_EQ(Value::parse("-0").toString(), "0");
}

TEST(Value, ParseErrorsReachTheCaller) {
  // Covers empty and cut-off input, a trailing comma, text after the document, single quotes and a
  // byte that is not UTF-8. Each must throw, not yield a partial value.
  for (const char* bad : {"", "{", "{\"a\":}", "[1,]", "nope", "{} x", "{'a':1}", "\"\xFF\""}) {
    EXPECT_THROW(Value::parse(bad), std::runtime_error) << bad;
  }
  try {
    Value::parse("{\"a\" 1}");
    // Reached only if parse returned normally.
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("parse error"), std::string::npos) << e.what();
  }
  // A hostile nesting depth is refused instead of exhausting the stack.
  EXPECT_THROW(Value::parse(std::string(100000, '[') + std::string(100000, ']')), std::runtime_error);
  // Ordinary deep nesting must still work, so the depth limit has to lie somewhere from 500 up to
  // below 100000.
  EXPECT_NO_THROW(Value::parse(std::string(500, '[') + std::string(500, ']')));
}

// The ordered tree keeps insertion order, while the plain nlohmann document sorts its keys. The
// function member is missing from both.
TEST(Value, NlohmannTreesBothWays) {
  const Value v = Value::object({{"b", 1}, {"a", Value::array({2.5, "t", nullptr})}, {"f", Value::function({})}});
  const nlohmann::ordered_json ordered = v.toOrderedJson();
  EXPECT_EQ(ordered.dump(), R"({"b":1,"a":[2.5,"t",null]})");
  EXPECT_EQ(v.toJson().dump(), R"({"a":[2.5,"t",null],"b":1})");  // the sorted document sorts
  // Whole numbers are handed over as integers; nlohmann would print a floating-point 1 as "1.0".
  EXPECT_TRUE(ordered["b"].is_number_integer());

  const auto parsed = nlohmann::ordered_json::parse(R"({"z":{"q":[1,{"r":2}]},"a":"x"})");
  const Value back = Value::fromJson(parsed);
  EXPECT_EQ(back.keys(), (std::vector<std::string>{"z", "a"}));
  EXPECT_EQ(back.get("z").get("q").at(1).get("r").toNumber(), 2);
  EXPECT_EQ(Value::fromJson(nlohmann::json::parse("[true,3]")).stringify(), "[true,3]");
}

TEST(Value, NativesAndFunctions) {
  auto pic = std::make_shared<Picture>();
  const Value v = pic;
  EXPECT_TRUE(v.isNative());
  // as gives back the very object that was stored, not a copy of it.
  EXPECT_EQ(v.as<Picture>(), pic);
  EXPECT_EQ(v.native()->className(), "Picture");
  // Asking a number for its native object gives a null pointer, so callers can test the result.
  EXPECT_EQ(Value(3).native(), nullptr);

  const Value add = Value::function([](std::span<const Value> args) {
    double sum = 0;
    for (const auto& a : args) sum += a.toNumber();
    return Value(sum);
  });
  // The arguments are converted one by one, so 1, "2" and true add up to 4 and no text is joined.
  EXPECT_EQ(add({1, "2", true}).toNumber(), 4);
  // A function value without a body can still be called and gives undefined.
  EXPECT_TRUE(Value::function({}).call().isUndefined());
}
