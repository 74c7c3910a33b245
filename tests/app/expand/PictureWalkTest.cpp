/*
 * Drives a list of picture rows with a virtual clock and a fake HTTP client to pin down how the
 * pictures are fetched. The list asks for one picture at a time, from the first row it holds
 * downwards, and waits 100 ms before each request, counted from the end of the one before.
 * Scrolling holds this walk back, and rows without a usable path cost no wait. The later tests
 * take single rows: the placeholder chosen by size, and what addImg does outside a list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/expand/BaseList.h"
#include "app/expand/LoadImgDefaultListItemRenderer.h"
#include "app/expand/PagedListFixture.h"
#include "app/themes/MyAssetManager.h"
#include "app/themes/ResoucesManager.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace app {
namespace {

using platform::controls::ListCollection;
using platform::runtime::Value;

// Scroll positions turn into rows by this: 450 px is 4.5 rows, so the record with index 4 is the
// first in view, and the 800 px list has room for eight rows.
constexpr double kRowHeight = 100;

// A row as the feature rows are made: its image from the placeholder, the
// picture shown on every commit, the path from its record's "pic".
class PictureRow : public LoadImgDefaultListItemRenderer {
 public:
  PictureRow() { setHeight(kRowHeight); }
  std::string loadUrl() const override { return data()["pic"].asString(); }

 protected:
  void initialize() override {
    LoadImgDefaultListItemRenderer::initialize();
    _img = addChild(std::make_shared<platform::display::Image>(_texture));
  }
  // Rows are reused for other records while the list scrolls, so each commit calls addImg again;
  // otherwise the image could keep the picture of the former record.
  void commitData() override {
    LoadImgDefaultListItemRenderer::commitData();
    addImg();
  }
};

std::string pic(int i) { return "http://pics.test/p" + std::to_string(i) + ".jpg"; }

std::shared_ptr<ListCollection> pictures(int count) {
  platform::runtime::ValueList items;
  for (int i = 0; i < count; ++i) items.push_back(Value::object({{"pic", pic(i)}}));
  return std::make_shared<ListCollection>(std::move(items));
}

class PictureWalkTest : public testing::PagedListFixture {
 protected:
  // A new asset manager for each test holds no picture from an earlier one, so loaded() finds only
  // what this test has answered.
  PictureWalkTest() {
    ResoucesManager::getInstance().setAssets(std::make_shared<MyAssetManager>());
    list = std::make_shared<BaseList>();
    list->setSize(kWidth, 800);
    list->setItemRendererType<PictureRow>();
    add(list);
  }

  void show(std::shared_ptr<ListCollection> items) {
    list->setDataProvider(std::move(items));
    validateAll();
  }
  std::vector<std::string> requested() const {
    std::vector<std::string> urls;
    for (const auto& sent : rt.http.requests()) urls.push_back(sent.request.url);
    return urls;
  }
  // Answers the newest request and steps 1 ms so that the reply is handled. That millisecond
  // already counts towards the next 100 ms wait.
  void answerLast() {
    rt.http.replyBytes(rt.http.last().id, {1, 2, 3});
    advance(1);
  }
  // The index counts the renderers now held, not the records: after scrolling down 450 px, row(0)
  // shows record 4.
  std::shared_ptr<PictureRow> row(int i) const {
    return std::dynamic_pointer_cast<PictureRow>(list->itemRenderers().at(i));
  }
  static std::shared_ptr<platform::display::Texture> loaded(const std::string& url) {
    return ResoucesManager::getInstance().assets()->getLoadedTexture(ResoucesManager::getBriefName(url));
  }

  std::shared_ptr<BaseList> list;
};

TEST_F(PictureWalkTest, LoadsOnePictureAtATimeInRowOrder) {
  show(pictures(3));
  advance(99);
  EXPECT_TRUE(requested().empty()) << "each picture waits 100 ms";
  advance(1);
  ASSERT_EQ(requested(), std::vector<std::string>{pic(0)});
  advance(500);
  EXPECT_EQ(requested().size(), 1u) << "the next waits for this one";

  answerLast();
  ASSERT_NE(loaded(pic(0)), nullptr);
  EXPECT_EQ(row(0)->imgProperty()->texture(), loaded(pic(0)));
  EXPECT_EQ(atlasX(row(1)->imgProperty()->texture()), atlasXOf("loadingbg"));
  advance(98);  // the picture came 1 ms ago
  EXPECT_EQ(requested().size(), 1u);
  advance(1);
  EXPECT_EQ(requested(), (std::vector<std::string>{pic(0), pic(1)}));

  // A failed load leaves the placeholder, and the walk goes on.
  rt.http.fail(rt.http.last().id, platform::testing::FakeHttpClient::ioError());
  advance(100);
  EXPECT_EQ(atlasX(row(1)->imgProperty()->texture()), atlasXOf("loadingbg"));
  EXPECT_EQ(requested(), (std::vector<std::string>{pic(0), pic(1), pic(2)}));
  answerLast();
  EXPECT_EQ(row(2)->imgProperty()->texture(), loaded(pic(2)));

  // New data with a picture loaded already: shown at once, and the walk steps straight on.
  show(std::make_shared<ListCollection>(platform::runtime::ValueList{Value::object({{"pic", pic(0)}}),
                                                                    Value::object({{"pic", pic(7)}})}));
  EXPECT_EQ(row(0)->imgProperty()->texture(), loaded(pic(0)));
  advance(100);
  EXPECT_EQ(requested().back(), pic(7));
}

TEST_F(PictureWalkTest, RowsWithoutAPicturePathKeepThePlaceholderAndAreSkipped) {
  show(std::make_shared<ListCollection>(platform::runtime::ValueList{
      Value::object({{"pic", ""}}), Value::object({{"name", "no picture"}}), Value::object({{"pic", "nodot"}}),
      Value::object({{"pic", pic(3)}})}));
  // One wait of 100 ms reaches the fourth row: an empty path, a missing one and one without a dot
  // add no wait of their own.
  advance(100);
  ASSERT_EQ(requested(), std::vector<std::string>{pic(3)});
  answerLast();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(atlasX(row(i)->imgProperty()->texture()), atlasXOf("loadingbg")) << i;
  EXPECT_EQ(row(3)->imgProperty()->texture(), loaded(pic(3)));
}

TEST_F(PictureWalkTest, StopsWhileTheListScrollsAndRestartsFromTheFirstRowInViewAtTheEnd) {
  show(pictures(30));
  // The scroll lasts one second, so it still runs at 900 ms and has ended by 1200 ms. Without it
  // the first request would go out at 100 ms.
  list->scrollToPosition(std::nan(""), 450, 1.0);
  advance(900);
  EXPECT_TRUE(list->isScrolling());
  EXPECT_TRUE(requested().empty());
  advance(300);
  ASSERT_FALSE(list->isScrolling());
  const std::string firstInView = row(0)->loadUrl();
  EXPECT_EQ(firstInView, pic(4)) << "450 px down, the fifth row is the first one held";
  advance(100);
  EXPECT_EQ(requested(), std::vector<std::string>{firstInView});

  // A picture arriving after its row took another record is not shown there.
  list->scrollToPosition(std::nan(""), 2000, 0);
  // The request for record 4 is still open here. The jump to 2000 px brings record 20 to the top,
  // and validating gives the rows their new records before the answer comes.
  validateAll();
  answerLast();
  for (const auto& r : list->itemRenderers()) {
    auto pr = std::dynamic_pointer_cast<PictureRow>(r);
    if (pr->loadUrl() != firstInView) {
      EXPECT_NE(pr->imgProperty()->texture(), loaded(firstInView));
    }
  }
}

// The cases sit on both sides of each limit: width below 100, 100 to 200, 201 to 400, and above
// 400, where a height of 200 or more turns searchbgimg into grussbg.
TEST(LoadImgDefaultListItemRendererTest, PlaceholderFollowsThePictureSize) {
  struct Case {
    double width, height;
    const char* name;
  };
  const Case cases[] = {{0, 220, "loadingbg"},      {99, 0, "loadingbg"},     {100, 0, "loadingbglist"},
                        {200, 0, "loadingbglist"},  {201, 0, "loadingbg3"},   {400, 0, "loadingbg3"},
                        {401, 199, "searchbgimg"},  {401, 200, "grussbg"}};
  for (const Case& c : cases)
    EXPECT_STREQ(LoadImgDefaultListItemRenderer::placeholderName(c.width, c.height), c.name)
        << c.width << " x " << c.height;
}

class PictureRowTest : public testing::PagedListFixture {};

TEST_F(PictureRowTest, TakesItsPlaceholderFromTheAtlasOrTheCaller) {
  EXPECT_EQ(atlasX(LoadImgDefaultListItemRenderer().texture()), atlasXOf("loadingbg"));
  EXPECT_EQ(atlasX(LoadImgDefaultListItemRenderer(nullptr, 401, 200).texture()), atlasXOf("grussbg"));
  auto own = platform::display::Texture::solid(4, 4, 0xFF0000FFu);
  EXPECT_EQ(LoadImgDefaultListItemRenderer(own, 900, 900).texture(), own);
}

TEST_F(PictureRowTest, AddImgShowsThePlaceholderAndLoadsNothing) {
  ResoucesManager::getInstance().setAssets(std::make_shared<MyAssetManager>());
  auto row = std::make_shared<PictureRow>();
  row->setData(Value::object({{"pic", pic(1)}}));
  add(row);
  validateAll();
  ASSERT_NE(row->imgProperty(), nullptr);
  // Emptied first, so that the check below proves addImg itself sets the placeholder.
  row->imgProperty()->setTexture(nullptr);
  row->addImg();
  EXPECT_EQ(row->imgProperty()->texture(), row->texture());
  advance(1000);
  EXPECT_TRUE(rt.http.requests().empty());
}

}  // namespace
}  // namespace app
