/*
 * Checks the packaged artwork against the names and sizes the code relies on, using real decoded
 * pictures and not fakes. Pictures of the uiImg and mainIcon atlases are looked up through the
 * assets manager, while the theme atlas is built directly from its packaged picture and
 * description. The size checks then compare decoded textures with layout numbers repeated here, so
 * a change to either side has to be made in both. The last test stands apart from the fixture and
 * covers which file names the package reader accepts.
 */
#include <gtest/gtest.h>

#include "PackagedFixture.h"
#include "app/themes/PackagedFiles.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

namespace {

using app::PackagedFiles;
namespace display = platform::display;

class PackagedPicturesTest : public app::testing::PackagedFixture {
 protected:
  // Builds a new atlas on each call, without going through the assets manager. A missing file or a
  // picture that does not decode gives null, so callers assert on the result before looking
  // anything up.
  std::shared_ptr<display::TextureAtlas> themeAtlas() {
    auto picture = PackagedFiles::read(PackagedFiles::kThemeAtlasPicture);
    auto xml = PackagedFiles::readText(PackagedFiles::kThemeAtlasDescription);
    if (!picture || !xml) return nullptr;
    auto bitmap = codec.decode(*picture);
    if (!bitmap) return nullptr;
    // The bitmap is moved into the texture, as nothing else needs the pixels; the XML text
    // supplies the names that getTexture looks up.
    return std::make_shared<display::TextureAtlas>(display::Texture::fromBitmap(std::move(*bitmap)), *xml);
  }
};

// Every picture the screens ask the two packaged atlases for.
TEST_F(PackagedPicturesTest, PackagedAtlasesHoldEveryNameAsked) {
  const char* uiImg[] = {
      "back_on", "set_on", "baiketopbg", "box-bg-img", "box-mid-img", "box-up-img", "box2img", "copyRightImg",
      "erweima2img", "erweimaimg1", "gouwucheIcon", "grussbg", "headImgbg", "jingIcon", "line2Img",
      "list-left-arrow-dis", "list-left-arrow-on", "list-right-arrow", "list-right-arrow-dis", "list-right-arrow-on",
      "listbgImg", "loading-round", "loadingbg", "loadingbg3", "loadingbglist", "morebgimg", "mytopimg", "newstopbg",
      "normal-page-symbol", "oilImg", "okIcon", "payTotalImg", "pdl-yh1Img", "pdl-yh2Img", "repidBgimg", "search_on",
      "searchbgimg", "selected-page-symbol", "shareIcon", "sharebgimg", "shopboximg", "shoucangIcon", "starBgimg",
      "status-line", "status-rightList-bg", "statuslist-on", "statuslist-up", "tablevlineimg", "topban_bg", "topimg",
      "usedcenterIcon", "veryfireImg", "wrightIcon"};
  // EXPECT, with the name printed, lets one run report every missing picture instead of stopping
  // at the first.
  for (const char* name : uiImg) EXPECT_NE(assets().getTexture("uiImg", name), nullptr) << name;

  // back_on, set_on, okIcon and shoucangIcon are in both lists: finding them in uiImg does not
  // cover mainIcon, since a lookup names its atlas.
  const char* mainIcon[] = {
      "IcarIcon", "ablityIcon", "aboutAppIcon", "accountIcon", "activityTitle", "addBtnIcon", "addIcon", "addssIcon",
      "back_on", "set_on", "beijianIcon", "brokenIcon", "btm-hudong", "btm-wode", "btm-yingyong", "btm-zixun",
      "buyPayIcon", "camarsmallIcon", "cameraIcon", "carpotIcon", "catIcon", "catsIcon", "closeIcon", "collectIcon",
      "deleIcon", "downArowIcon", "faceIcon", "gpsIcon", "head1Icon", "head2Icon", "head3Icon", "historyCatIcon",
      "homeNews", "hotAppIcon", "hotIcon", "hotLineIcon", "kcardIcon", "kCoinIcon", "listIcon", "logoIcon",
      "mainCarIcon-off", "mainCarIcon-on", "maintainSearchIcon", "markethuodong", "myfriendIcon", "mygroupIcon",
      "mykboxIcon", "mytipIcon", "newIcon", "newstopIcon", "nomalinfoIcon", "okIcon", "paimingIcon", "pandelIcon",
      "passwordIcon", "phoneIcon", "photoIcon", "photoListIcon", "pingfen2Icon", "qqIcon", "repierIcon",
      "repliesIcon", "seachIcon2", "seviceIcon", "shopIcon", "shoperIcon", "shoucangIcon", "sinaIcon", "starIcon",
      "talkIcon", "tallyIcon", "taobaoIcon", "upArowIcon", "video", "videoNews", "weiboIcon", "dashboardIcon",
      "refitIcon", "breakCostIcon", "crossIcon", "decorateIcon", "incomeIcon", "insuranceIcon", "maintainIcon",
      "washIcon", "oilPayIcon", "parkIcon", "projectCosteIcon", "upkeepIcon"};
  for (const char* name : mainIcon) EXPECT_NE(assets().getTexture("mainIcon", name), nullptr) << name;
  // The faces are named by plain numbers, "1" to "20", with no leading zero.
  for (int n = 1; n <= 20; ++n) {
    auto face = assets().getTexture("mainIcon", std::to_string(n));
    // ASSERT because the next line dereferences the texture; a missing face ends the test here.
    ASSERT_NE(face, nullptr) << n;
    EXPECT_EQ(face->width(), 40);
  }
}

// The pictures whose size a screen states, at that size.
TEST_F(PackagedPicturesTest, PicturesHaveTheSizesTheScreensLayOut) {
  struct Case {
    const char* atlas;
    const char* name;
    double width, height;
  } cases[] = {
      {"uiImg", "headImgbg", 115, 132},   {"uiImg", "loadingbglist", 170, 128}, {"uiImg", "loadingbg3", 278, 206},
      {"uiImg", "shopboximg", 284, 364},  {"uiImg", "veryfireImg", 150, 40},    {"uiImg", "topban_bg", 32, 77},
      {"mainIcon", "catsIcon", 58, 58},   {"mainIcon", "addBtnIcon", 60, 60},   {"mainIcon", "starIcon", 24, 24},
      {"mainIcon", "head1Icon", 120, 120},
  };
  for (const Case& c : cases) {
    auto t = assets().getTexture(c.atlas, c.name);
    ASSERT_NE(t, nullptr) << c.name;
    // Exact comparison of doubles works here because the expected sizes are whole numbers.
    EXPECT_EQ(t->width(), c.width) << c.name;
    EXPECT_EQ(t->height(), c.height) << c.name;
  }
  // The placeholders fall in the width bands that pick them.
  EXPECT_LT(assets().getTexture("uiImg", "loadingbg")->width(), 100);
  // With the sizes above, loadingbglist (170 wide) and loadingbg3 (278 wide) lie between the two
  // outer bounds, 100 and 400.
  EXPECT_GE(assets().getTexture("uiImg", "grussbg")->width(), 400);
  EXPECT_GE(assets().getTexture("uiImg", "grussbg")->height(), 200);
}

// Each skin is larger than the stretchable centre it is cut by, so every cut has
// all nine (or three) parts.
TEST_F(PackagedPicturesTest, SkinsAreLargerThanTheirCuts) {
  auto theme = themeAtlas();
  ASSERT_NE(theme, nullptr);
  // The stretchable centre of a skin: x and y are its top left corner, w and h its size, in the
  // picture's own pixels.
  struct Cut {
    const char* name;
    double x, y, w, h;  // a three-slice cut has h 0
  } cuts[] = {
      {"tabbtn-up", 51, 26, 74, 3},          {"tabbtn-on", 51, 26, 74, 8},
      {"button-up-skin", 10, 10, 40, 40},    {"button-down-skin", 10, 10, 40, 40},
      {"button-disabled-skin", 10, 10, 40, 40}, {"button-selected-up-skin", 10, 10, 40, 40},
      {"button-selected-disabled-skin", 10, 10, 40, 40}, {"redBigbtn-on", 40, 20, 102, 36},
      {"orengeBtn-on", 50, 25, 58, 9},       {"rightArowBtn-on", 54, 22, 100, 38},
      {"background-disabled-skin", 5, 5, 22, 22}, {"background-skin", 5, 5, 22, 22},
      {"buttongrouptopleft-up", 10, 10, 30, 30}, {"buttongrouptopleft-on", 10, 10, 30, 30},
      {"topGroupBtnLeft-on", 20, 20, 48, 18}, {"topGroupBtnLeft_off", 20, 20, 48, 18},
      {"topGroupBtnRight_on", 20, 20, 48, 18}, {"topGroupBtnRight_off", 20, 20, 48, 18},
      {"tab-up-skin", 19, 19, 50, 50},       {"tab-down-skin", 19, 19, 50, 50},
      {"tab-selected-skin", 19, 19, 50, 50}, {"list-item-up-skin", 2, 4, 3, 82},
      {"list-item-selected-skin", 2, 4, 3, 82}, {"list-inset-item-middle-up-skin", 13, 0, 2, 82},
      {"vertical-scroll-bar-thumb-skin", 2, 2, 4, 20},
      {"icarBtn-on", 52, 0, 186, 0},         {"homeNew-up", 69, 0, 62, 0},
      {"videoNew-up", 69, 0, 62, 0},         {"marketNew-up", 69, 0, 62, 0},
      {"sharebtn", 50, 0, 100, 0},           {"sharebtn_on", 50, 0, 100, 0},
      {"topbarbgimg", 50, 0, 34, 0},
  };
  for (const Cut& c : cuts) {
    auto t = theme->getTexture(c.name);
    ASSERT_NE(t, nullptr) << c.name;
    // Strictly greater, since an equal width would leave nothing for the right-hand part. For
    // tabbtn-up the centre ends at 51 + 74 = 125, so the picture must be wider than 125; its
    // height must likewise exceed 26 + 3 = 29.
    EXPECT_GT(t->width(), c.x + c.w) << c.name;
    // A three-slice cut has no vertical division, so its height sets no limit. For icarBtn-on only
    // the width counts, which must exceed 52 + 186 = 238.
    if (c.h > 0) {
      EXPECT_GT(t->height(), c.y + c.h) << c.name;
    }
  }
  // These have no cut listed here, so it is enough that the theme atlas holds them.
  const char* pictures[] = {"primary-background", "alphbtnimg", "driverBbsTop-on", "driverBbsTop-up",
                            "driverGroup-on", "driverGroup-up", "mall-on", "mall-up", "driverActivty-on",
                            "driverActivty-up", "homeNew-on", "videoNew-on", "marketNew-on", "chackbtn-bg",
                            "chackbtn-on", "check-selected-disabled-icon", "radio-selected-up-icon",
                            "radio-selected-disabled-icon", "picker-list-icon", "picker-list-item-selected-icon",
                            "page-indicator-normal-skin", "page-indicator-selected-skin", "callout-arrow-top-skin",
                            "callout-arrow-right-skin", "callout-arrow-bottom-skin", "callout-arrow-left-skin",
                            "addIcon", "minusIcon"};
  for (const char* name : pictures) EXPECT_NE(theme->getTexture(name), nullptr) << name;

  // The packaged atlases' cut pictures too.
  auto box = assets().getTexture("uiImg", "box2img");
  EXPECT_GT(box->width(), 75);
  EXPECT_GT(box->height(), 75);
  auto share = assets().getTexture("uiImg", "sharebgimg");
  EXPECT_GT(share->width(), 100);
  EXPECT_GT(share->height(), 100);
  auto row = assets().getTexture("uiImg", "statuslist-up");
  EXPECT_GT(row->width(), 159);
  EXPECT_GT(row->height(), 55);
  // Only the height matters for this one: it must exceed 295 + 138 = 433.
  EXPECT_GT(assets().getTexture("uiImg", "status-line")->height(), 295 + 138);
}

// Uses a runtime of its own and the source tree's assets folder, where the fixture takes the build
// tree's.
TEST(PackagedFilesTest, RefusesNamesThatLeaveThePackage) {
  platform::testing::TestRuntime rt;
  rt.runtime().settings.assetsDir = std::string(SORVANI_SOURCE_DIR) + "/assets";
  // Shows that the folder is found and readable. Without it, the refusals below would also pass
  // with a wrong assetsDir.
  EXPECT_TRUE(PackagedFiles::read("config.json").has_value());
  // The three refused names try different ways out: a relative step up to a file, an absolute
  // path, and the parent folder itself.
  EXPECT_FALSE(PackagedFiles::read("../CMakeLists.txt").has_value());
  EXPECT_FALSE(PackagedFiles::read("/etc/passwd").has_value());
  EXPECT_FALSE(PackagedFiles::read("..").has_value());
  // A name that stays inside the package but matches no file gives the same empty result.
  EXPECT_FALSE(PackagedFiles::read("no-such-file.png").has_value());
}

}  // namespace
