/*
 * Checks how a texture atlas cuts named regions out of one picture, either from an XML description
 * or from regions added by hand. Lookups go by exact name or by prefix, and asking twice for a
 * name gives the same texture object. The description counts in pixels while regions and frames
 * come back in points, so the scale of the picture matters. Trimmed and rotated entries must look
 * like their untouched originals, and an unusable description leaves the atlas empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingPainter.h"
#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Diagnostics.h"

namespace platform::display {
namespace {

// The names are picked to collide: some are prefixes of others, as 2 is of 20, and some differ in
// case. The last entry is a trimmed picture, whose negative frame offsets place the 30 by 20
// region 5 right and 4 down inside a 40 by 30 original.
constexpr const char* kAtlasXml = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="uiImg.png">
  <SubTexture name="list-right-arrow-on" x="0" y="0" width="20" height="20"/>
  <SubTexture name="list-right-arrow" x="20" y="0" width="20" height="20"/>
  <SubTexture name="list-right-arrow-dis" x="40" y="0" width="20" height="20"/>
  <SubTexture name="List-right-arrow-big" x="60" y="0" width="20" height="20"/>
  <SubTexture name="loadingbglist" x="0" y="20" width="10" height="10"/>
  <SubTexture name="loadingbg3" x="10" y="20" width="10" height="10"/>
  <SubTexture name="loadingbg" x="20" y="20" width="10" height="10"/>
  <SubTexture name="20" x="30" y="20" width="10" height="10"/>
  <SubTexture name="2" x="40" y="20" width="10" height="10"/>
  <SubTexture name="btnB" x="50" y="20" width="10" height="10"/>
  <SubTexture name="btna" x="60" y="20" width="10" height="10"/>
  <SubTexture name="btnC" x="70" y="20" width="10" height="10"/>
  <SubTexture name="trimmed" x="0" y="40" width="30" height="20" frameX="-5" frameY="-4" frameWidth="40" frameHeight="30"/>
</TextureAtlas>)";

std::vector<std::string> names(const TextureAtlas& atlas, std::string_view prefix) { return atlas.getNames(prefix); }

TEST(TextureAtlasTest, NamesWithAPrefixComparedExactlyAndSortedIgnoringCase) {
  const TextureAtlas atlas(Texture::solid(100, 100, rgb(0)), kAtlasXml);
  using V = std::vector<std::string>;
  EXPECT_EQ(names(atlas, "list-right-arrow"), (V{"list-right-arrow", "list-right-arrow-dis", "list-right-arrow-on"}));
  // Case counts when matching the prefix, so the capital L finds one entry, and that entry is
  // absent from the lower-case result above.
  EXPECT_EQ(names(atlas, "List"), (V{"List-right-arrow-big"}));
  EXPECT_EQ(names(atlas, "loadingbg"), (V{"loadingbg", "loadingbg3", "loadingbglist"}));
  EXPECT_EQ(names(atlas, "2"), (V{"2", "20"}));
  // Case does not count when sorting: plain byte order would put btnB and btnC ahead of btna.
  EXPECT_EQ(names(atlas, "btn"), (V{"btna", "btnB", "btnC"}));
  EXPECT_TRUE(names(atlas, "nothing").empty());
  EXPECT_EQ(atlas.getNames().size(), 13u);

  // The textures come in the order of the sorted names, which makes loadingbg the first.
  const auto textures = atlas.getTextures("loadingbg");
  ASSERT_EQ(textures.size(), 3u);
  EXPECT_EQ(textures[0], atlas.getTexture("loadingbg"));
  EXPECT_EQ(textures[0]->region(), (Rect{20, 20, 10, 10}));
}

TEST(TextureAtlasTest, RegionsAndFramesFromTheDescriptionInPoints) {
  // A picture made at scale 2: the description's pixels are halved.
  const TextureAtlas atlas(Texture::solid(200, 200, rgb(0), 2.0), kAtlasXml);
  EXPECT_EQ(atlas.imagePath(), "uiImg.png");
  auto trimmed = atlas.getTexture("trimmed");
  ASSERT_NE(trimmed, nullptr);
  EXPECT_EQ(trimmed, atlas.getTexture("trimmed"));  // one shared texture
  // The pixels 0, 40, 30, 20 halved; the frame below is -5, -4, 40, 30 halved in the same way.
  EXPECT_EQ(trimmed->region(), (Rect{0, 20, 15, 10}));
  EXPECT_EQ(atlas.getFrame("trimmed"), (Rect{-2.5, -2, 20, 15}));
  // The width is that of the frame, 20, and not the 15 of the region that is really stored.
  EXPECT_EQ(trimmed->width(), 20);
  EXPECT_EQ(atlas.getTexture("missing"), nullptr);
  EXPECT_EQ(atlas.getFrame("2"), std::nullopt);
}

TEST(TextureAtlasTest, RegionsCanBeAddedReplacedAndRemoved) {
  TextureAtlas atlas(Texture::solid(64, 64, rgb(0)));
  atlas.addRegion("icon", {0, 0, 16, 16});
  // The same name again replaces the region instead of adding a second one, so a single removal
  // below leaves no name behind.
  atlas.addRegion("icon", {16, 0, 8, 8});
  EXPECT_EQ(atlas.getTexture("icon")->region(), (Rect{16, 0, 8, 8}));
  atlas.removeRegion("icon");
  EXPECT_EQ(atlas.getTexture("icon"), nullptr);
  EXPECT_TRUE(atlas.getNames().empty());
}

TEST(TextureAtlasTest, ARotatedEntryComesOutUpright) {
  // A 2 x 3 picture stored a quarter turn clockwise as a 3 x 2 block at (1, 1).
  Bitmap sheet(5, 4, 0);
  // The upright pixel (x, y) is stored at (2 - y, x) in the block: (1, 2), for example, is at (0,
  // 1). The added 1 is the block's offset in the sheet.
  auto stored = [&](int x, int y, std::uint32_t v) { sheet.setPixel(1 + x, 1 + y, v); };
  stored(2, 0, 0xFF000001);  // upright (0, 0)
  stored(2, 1, 0xFF000002);  // upright (1, 0)
  stored(1, 0, 0xFF000003);  // upright (0, 1)
  stored(0, 0, 0xFF000004);  // upright (0, 2)
  stored(0, 1, 0xFF000005);  // upright (1, 2)
  // The entry gives the upright size, 2 by 3, although the block it takes from the sheet is 3 wide
  // and 2 high.
  const TextureAtlas atlas(Texture::fromBitmap(std::move(sheet)), R"(<TextureAtlas imagePath="a.png">
      <SubTexture name="turned" x="1" y="1" width="2" height="3" rotated="true"/></TextureAtlas>)");
  auto t = atlas.getTexture("turned");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 2);
  EXPECT_EQ(t->height(), 3);
  const Bitmap& up = t->bitmap();
  EXPECT_EQ(up.pixel(0, 0), 0xFF000001u);
  EXPECT_EQ(up.pixel(1, 0), 0xFF000002u);
  EXPECT_EQ(up.pixel(0, 1), 0xFF000003u);
  EXPECT_EQ(up.pixel(0, 2), 0xFF000004u);
  EXPECT_EQ(up.pixel(1, 2), 0xFF000005u);
}

TEST(TextureAtlasTest, ADescriptionThatDoesNotParseLeavesTheAtlasEmptyWithOneLine) {
  std::vector<std::string> lines;
  // The sink writes into a local vector, so the old one has to return before the test ends. Broken
  // XML and sound XML with another root element each report one line.
  auto old = runtime::setDiagnosticSink([&](std::string_view l) { lines.emplace_back(l); });
  const TextureAtlas broken(Texture::solid(10, 10, rgb(0)), "<TextureAtlas><SubTexture name=");
  const TextureAtlas wrongRoot(Texture::solid(10, 10, rgb(0)), "<Atlas/>");
  runtime::setDiagnosticSink(old);
  EXPECT_TRUE(broken.getNames().empty());
  EXPECT_TRUE(wrongRoot.getNames().empty());
  EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
}  // namespace platform::display
