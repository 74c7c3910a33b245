/*
 * Pins down exact results of small runtime helpers: Base64, zlib compression, character sets,
 * UTF-16 indexing and local time. Most tests walk a table of inputs and expected results and name
 * the input when a check fails. Bad input is expected to come back as a value instead of an
 * exception: an empty optional, a result with ok false, -1, or a moment marked invalid. The time
 * tests change TZ for the whole process, so their fixture has to put it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Utf16.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Compression.h"
#include "platform/runtime/LocalTime.h"
#include "platform/runtime/TextEncoding.h"

using platform::runtime::Base64;
using platform::runtime::Compression;
using platform::runtime::LocalTime;
using platform::runtime::TextEncoding;
using platform::runtime::Utf16;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The conversion to unsigned bytes makes "\xFF" 255 whether or not char is signed.
Bytes bytesOf(std::string_view s) { return Bytes(s.begin(), s.end()); }

}  // namespace

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  struct Case {
    // A std::string, because one case contains a zero byte and gives its length of 4 explicitly; a
    // plain C string would end after two bytes.
    std::string plain;
    const char* encoded;
  };
  const Case cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xFF\xFE\x00\x3F", 4), "//4APw=="},
      {"\xE4\xB8\xAD", "5Lit"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64::encode(c.plain), c.encoded) << c.encoded;
    EXPECT_EQ(Base64::decode(c.encoded), bytesOf(c.plain)) << c.encoded;
  }
  // A long input stays on one line.
  const std::string long_(1000, 'x');
  // 1000 bytes make 334 groups of four, 1336 characters, well past the 76 at which MIME encoders
  // break lines.
  EXPECT_EQ(Base64::encode(long_).find('\n'), std::string::npos);
  EXPECT_EQ(Base64::decode(Base64::encode(long_)), bytesOf(long_));
}

TEST(Base64, DecodingIsLenientOnlyAboutBreaksAndPadding) {
  EXPECT_EQ(Base64::decode("Zg"), bytesOf("f"));
  EXPECT_EQ(Base64::decode("Zm9v\r\nYmFy"), bytesOf("foobar"));
  // "Z" and "Zm9vY" end in a lone character, whose 6 bits cannot fill a byte. Padding may be
  // absent but not partial, excessive or followed by data, and the URL-safe characters "-" and "_"
  // are refused.
  for (const char* bad : {"Z", "Zm9vY", "Zm9v!", "Zg=a", "Zg===", "Zm9vYg=", "=Zg=", "Zm-_"}) {
    EXPECT_EQ(Base64::decode(bad), std::nullopt) << bad;
  }
}

TEST(Compression, ZlibRoundTripAndFormat) {
  const Bytes empty = Compression::compress({});
  EXPECT_EQ(empty, (Bytes{0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}));  // zlib header, empty block, Adler-32
  EXPECT_EQ(Compression::uncompress(empty), Bytes{});

  Bytes text;
  // The literal has seven characters including its space, so the index 0 to 6 never reaches the
  // terminating zero.
  for (int i = 0; i < 20000; ++i) text.push_back(static_cast<std::uint8_t>("record "[i % 7]));
  Bytes noise;
  // A fixed seed gives the same noise on every run. The arithmetic wraps modulo 2^32, and the top
  // byte is taken because the low bits of such a generator repeat quickly.
  std::uint32_t seed = 12345;
  for (int i = 0; i < 300000; ++i) {
    seed = seed * 1103515245u + 12345u;
    noise.push_back(static_cast<std::uint8_t>(seed >> 24));
  }
  for (const Bytes* data : {&text, &noise}) {
    const Bytes packed = Compression::compress(*data);
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(packed[0], 0x78);
    // With the header 0x78 0x9C this is 30720 + 156 = 30876, which is 996 times 31.
    EXPECT_EQ((packed[0] * 256 + packed[1]) % 31, 0);  // the zlib header check
    EXPECT_EQ(Compression::uncompress(packed), *data);
  }
  // The repeating text must shrink to under 1000 bytes from 20000.
  EXPECT_LT(Compression::compress(text).size(), text.size() / 20);
}

TEST(Compression, RefusesBrokenOrOversizedStreams) {
  Bytes data(5000, 'a');
  const Bytes packed = Compression::compress(data);
  // Cuts into the four checksum bytes at the end, so the data is complete but cannot be verified.
  Bytes truncated(packed.begin(), packed.end() - 3);
  Bytes corrupt = packed;
  corrupt[corrupt.size() - 1] ^= 0xFF;  // the checksum no longer matches
  Bytes trailing = packed;
  trailing.push_back(0);
  EXPECT_EQ(Compression::uncompress(truncated), std::nullopt);
  EXPECT_EQ(Compression::uncompress(corrupt), std::nullopt);
  EXPECT_EQ(Compression::uncompress(trailing), std::nullopt);
  EXPECT_EQ(Compression::uncompress(bytesOf("not zlib at all")), std::nullopt);
  // The limit counts unpacked bytes and is inclusive: 5000 bytes fail at 4999 and pass at 5000.
  EXPECT_EQ(Compression::uncompress(packed, 4999), std::nullopt);
  EXPECT_EQ(Compression::uncompress(packed, 5000), data);
}

// Set names match regardless of case, as "cn-gb" and "CN-GB" show. In the GB sets ASCII stays one
// byte and a Chinese character takes two, so "A1中" gives four bytes.
TEST(TextEncoding, WritesNamedSets) {
  struct Case {
    const char* text;
    const char* charset;
    Bytes bytes;
  };
  const Case cases[] = {
      {"中文", "cn-gb", {0xD6, 0xD0, 0xCE, 0xC4}},
      {"A1中", "CN-GB", {0x41, 0x31, 0xD6, 0xD0}},
      {"车友会", "gb2312", {0xB3, 0xB5, 0xD3, 0xD1, 0xBB, 0xE1}},
      {"中文", "utf-8", {0xE4, 0xB8, 0xAD, 0xE6, 0x96, 0x87}},
      {"", "cn-gb", {}},
      {"é", "iso-8859-1", {0xE9}},
  };
  for (const auto& c : cases) {
    const auto r = TextEncoding::encode(c.text, c.charset);
    EXPECT_TRUE(r.ok) << c.text << " " << c.charset << ": " << r.error;
    EXPECT_EQ(r.bytes, c.bytes) << c.text << " " << c.charset;
  }
}

// Offsets in the messages count bytes of the input from zero: the emoji after "a" is at byte 1,
// and a cut-off sequence is reported where it starts. A suffix such as "//TRANSLIT", which iconv
// takes as leave to approximate, makes the name unknown.
TEST(TextEncoding, ErrorsAreResultsWithAReason) {
  struct Case {
    std::string text;
    const char* charset;
    const char* reasonHas;
  };
  const Case cases[] = {
      {"ab", "klingon", "unknown character set \"klingon\""},
      {"ab", "", "unknown character set"},
      {"ab", "GBK//TRANSLIT", "unknown character set"},
      {"a\xF0\x9F\x98\x80", "cn-gb", "U+1F600 at byte 1"},
      {"ok\xFF", "cn-gb", "not valid UTF-8 at byte 2"},
      {"\xE4\xB8", "utf-8", "not valid UTF-8 at byte 0"},
  };
  for (const auto& c : cases) {
    const auto r = TextEncoding::encode(c.text, c.charset);
    EXPECT_FALSE(r.ok) << c.charset;
    // Nothing partial is returned, not even the "a" that could be encoded before the emoji.
    EXPECT_TRUE(r.bytes.empty());
    EXPECT_NE(r.error.find(c.reasonHas), std::string::npos) << r.error;
  }
}

TEST(Utf16, CountsAndCutsInCodeUnits) {
  const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600, two units
  struct LengthCase {
    std::string text;
    std::size_t units;
  };
  // A broken byte counts as one unit. Its literal is split because "\xFFa" would be read as a
  // single hex escape.
  const LengthCase lengths[] = {{"", 0}, {"abc", 3}, {"中文", 2}, {emoji, 2}, {"a" + emoji + "b", 4}, {"\xFF" "a", 2}};
  for (const auto& c : lengths) EXPECT_EQ(Utf16::length(c.text), c.units) << c.text;

  struct CutCase {
    std::string text;
    std::size_t start, end;
    std::string part;
  };
  // Positions past the end are clamped, so 9 to 12 in a text of five units gives an empty string.
  const CutCase cuts[] = {
      {"hello", 1, 3, "el"},
      {"hello", 3, 1, "el"},  // swapped, as String.substring does
      {"hello", 2, Utf16::npos, "llo"},
      {"hello", 9, 12, ""},
      {"车友会员", 1, 3, "友会"},
      {"a" + emoji + "b", 1, 3, emoji},
      {"a" + emoji + "b", 0, 2, "a\xEF\xBF\xBD"},  // half a pair comes out as U+FFFD
      {"a" + emoji + "b", 3, 4, "b"},
  };
  for (const auto& c : cuts) EXPECT_EQ(Utf16::substring(c.text, c.start, c.end), c.part) << c.text;

  struct CodeCase {
    std::string text;
    std::size_t index;
    int code;
  };
  // U+1F600 splits into 0xD83D and 0xDE00. With the "a" before it the text has units 0 to 2, so
  // index 3 is outside and gives -1.
  const CodeCase codes[] = {{"A", 0, 65}, {"中", 0, 0x4E2D}, {"a" + emoji, 1, 0xD83D},
                            {"a" + emoji, 2, 0xDE00}, {"a" + emoji, 3, -1}, {"", 0, -1}};
  for (const auto& c : codes) EXPECT_EQ(Utf16::charCodeAt(c.text, c.index), c.code) << c.text << "@" << c.index;

  const std::string mixed = "x中" + emoji;
  EXPECT_EQ(Utf16::toUtf16(mixed), (std::u16string{u'x', u'中', 0xD83D, 0xDE00}));
  EXPECT_EQ(Utf16::fromUtf16(Utf16::toUtf16(mixed)), mixed);
  // A low surrogate without its partner cannot be written as UTF-8 and becomes U+FFFD, so such
  // text does not survive the round trip.
  EXPECT_EQ(Utf16::fromUtf16(std::u16string{0xDE00, u'a'}), "\xEF\xBF\xBD" "a");
}

namespace {

// Runs each test in a fixed zone and puts the process's zone back afterwards.
class LocalTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied, because a later setenv may invalidate the pointer from getenv.
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    // Makes the C library read the restored TZ again; useZone needs the same call after its
    // change.
    tzset();
  }
  static void useZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

 private:
  // Empty means that TZ was not set at all, which TearDown restores differently from an empty
  // value.
  std::optional<std::string> saved_;
};

}  // namespace

// POSIX zone strings count westwards, so "CST-8" is eight hours ahead of UTC and moment 0 falls at
// 08:00. Months start at 1 and weekdays at 0 for Sunday. The moment -1 must round down to
// 23:59:59.999 of the day before, not towards zero.
TEST_F(LocalTimeTest, BreaksMomentsIntoLocalFieldsAndBack) {
  struct Case {
    const char* zone;
    double epochMs;
    int year, month, day, hours, minutes, seconds, ms, weekday;
  };
  const Case cases[] = {
      {"CST-8", 0, 1970, 1, 1, 8, 0, 0, 0, 4},
      {"CST-8", 1393978029000, 2014, 3, 5, 8, 7, 9, 0, 3},
      {"CST-8", 1393978029123, 2014, 3, 5, 8, 7, 9, 123, 3},
      {"UTC0", -1, 1969, 12, 31, 23, 59, 59, 999, 3},
      {"UTC0", 951782400000, 2000, 2, 29, 0, 0, 0, 0, 2},
      {"EST5EDT,M3.2.0,M11.1.0", 1404230400000, 2014, 7, 1, 12, 0, 0, 0, 2},  // summer time: UTC-4
      {"EST5EDT,M3.2.0,M11.1.0", 1388595600000, 2014, 1, 1, 12, 0, 0, 0, 3},  // winter: UTC-5
  };
  for (const auto& c : cases) {
    useZone(c.zone);
    const LocalTime t = LocalTime::fromEpochMs(c.epochMs);
    const std::string what = std::string(c.zone) + " " + std::to_string(c.epochMs);
    ASSERT_TRUE(t.valid) << what;
    EXPECT_EQ(t.year, c.year) << what;
    EXPECT_EQ(t.month, c.month) << what;
    EXPECT_EQ(t.day, c.day) << what;
    EXPECT_EQ(t.hours, c.hours) << what;
    EXPECT_EQ(t.minutes, c.minutes) << what;
    EXPECT_EQ(t.seconds, c.seconds) << what;
    EXPECT_EQ(t.milliseconds, c.ms) << what;
    EXPECT_EQ(t.weekday, c.weekday) << what;
    EXPECT_EQ(t.toEpochMs(), c.epochMs) << what;
  }
}

TEST_F(LocalTimeTest, FieldsCarryOverAndInvalidMomentsStayInvalid) {
  useZone("CST-8");
  LocalTime t;
  t.year = 2014;
  t.month = 1;
  // January 32 is February 1, and hour 25 carries one more day, giving February 2 at 01:00.
  t.day = 32;
  t.hours = 25;
  const LocalTime normal = LocalTime::fromEpochMs(t.toEpochMs());
  EXPECT_EQ(normal.month, 2);
  EXPECT_EQ(normal.day, 2);
  EXPECT_EQ(normal.hours, 1);

  // 9e15 is finite, but lies beyond the 8.64e15 milliseconds at which JavaScript dates end.
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 9e15}) {
    const LocalTime invalid = LocalTime::fromEpochMs(bad);
    EXPECT_FALSE(invalid.valid) << bad;
    EXPECT_TRUE(std::isnan(invalid.toEpochMs()));
  }
}
