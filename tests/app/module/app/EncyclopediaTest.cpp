/*
 * Walks through the encyclopedia pages on a fake HTTP client: search and category results, the
 * category table with its wrapping buttons, the body of an entry and the picture viewer. Requests
 * to the service are answered by action name, while pictures travel over the same client and are
 * answered by answerPictures, which tells the two apart by their URL. Tests of whole pages start
 * at openWiki, then show further screens by id with a value object as their data. The settle calls
 * between a reply and its checks give the page time to build its content.
 */
#include <gtest/gtest.h>

#include "AppTabFixture.h"
#include "app/expand/BaseList.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/TabContentSprite.h"
#include "app/expand/TabTextSprit.h"
#include "app/expand/TopHeader.h"
#include "app/model/app/KwikiCategorySimpleVO.h"
#include "app/model/app/KwikiListSimpleVO.h"
#include "app/model/app/WikiImageListVO.h"
#include "app/module/app/mediator/kwiki/KwikiDocScreenMediator.h"
#include "app/module/app/screen/kwiki/ClassifyWikiListScreen.h"
#include "app/module/app/screen/kwiki/ClassifyWikiScreen.h"
#include "app/module/app/screen/kwiki/ImgInfoScreen.h"
#include "app/module/app/screen/kwiki/KwikiDocScreen.h"
#include "app/module/app/screen/kwiki/WikiTabScreen.h"
#include "app/module/app/view/kwiki/ButtonListRenderer.h"
#include "app/module/app/view/kwiki/TopSearchbar.h"
#include "app/module/interactive/ProductImgInfo.h"
#include "app/net/ServiceList.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Image.h"

namespace app::testing {
namespace {

using platform::runtime::Value;
namespace controls = platform::controls;
namespace display = platform::display;

class Encyclopedia : public AppTabFixture {
 protected:
  // Has to serve the banner before a test goes on: left pending, it would hold up the pictures
  // that the test waits for.
  WikiTabScreen* openWiki() {
    openApplicationTab();
    showScreen(ScreenName::WIKI_TAB_SCREEN);
    // The banner: the picture loader fetches one picture at a time.
    answerPictures(640, 358, true);
    return active<WikiTabScreen>();
  }
  // Gives null when the screen on show is of another type. The pointer does not own the screen,
  // and tests use it again after leaving and coming back, so they rely on the navigator keeping
  // the same object.
  template <class T>
  T* active() const {
    return dynamic_cast<T*>(mainUI()->navigator()->activeScreen().get());
  }
  Value lastSent(const std::string& action) const {
    const auto sent = bodiesOf(action);
    // Calling back on an empty vector is undefined, so an action that was not sent gives an empty
    // Value.
    return sent.empty() ? Value() : sent.back();
  }
  // Names which of the three query keys a body carries, in the order of this list and not of the
  // body. Paging keys are left out: a body with cid, page and num gives just cid, so comparing
  // with a one-element vector proves that no key of another query came along.
  static std::vector<std::string> keysOf(const Value& body) {
    std::vector<std::string> keys;
    for (const char* key : {"searchtext", "cid", "keyWords"})
      if (body.has(key)) keys.push_back(key);
    return keys;
  }
  // Answers the picture requests in flight, and those the loader sends next, with a
  // picture of this size, or fails them.
  void answerPictures(int width, int height, bool ok, int rounds = 1) {
    // The three bytes sent below hold no real picture, so the size has to be set on the fake
    // before the reply.
    rt->images.setSize(width, height);
    // One round answers what is pending now. As the loader sends its next request after a reply, a
    // queue of several pictures needs several rounds.
    for (int round = 0; round < rounds; ++round) {
      rt->advance(0);
      for (const auto& sent : rt->http.requests()) {
        if (sent.state != platform::testing::FakeHttpClient::State::Pending) continue;
        // Service calls go through index.php and stay pending for the test's own answer.
        if (sent.request.url.find("index.php") != std::string::npos) continue;
        if (ok)
          rt->http.replyBytes(sent.id, platform::runtime::Bytes{1, 2, 3});
        else
          rt->http.reply(sent.id, "", 0, 404);
      }
      // Lets the loader take in the reply and send the next request, which the following round
      // then finds.
      settle(50);
    }
  }
  // Counts only pictures under the encyclopedia's own attachment path, so one from elsewhere does
  // not disturb the expected numbers.
  std::vector<std::string> pendingPictures() const {
    std::vector<std::string> urls;
    for (const auto& sent : rt->http.requests())
      if (sent.state == platform::testing::FakeHttpClient::State::Pending &&
          sent.request.url.find("attachment/kwiki/") != std::string::npos)
        urls.push_back(sent.request.url);
    return urls;
  }
};

TEST_F(Encyclopedia, ASearchSendsTheKeywordAsTypedAndACategoryAfterItStartsAFreshQuery) {
  auto* home = openWiki();
  ASSERT_NE(home, nullptr);
  ASSERT_EQ(bodiesOf("kwiki/index").size(), 1u);
  EXPECT_EQ(lastSent("kwiki/index").get("page").toInt32(), 1);
  EXPECT_EQ(lastSent("kwiki/index").get("num").toInt32(), 20);

  // Shown by its id without data, the result list asks nothing.
  showScreen(ScreenName::CLASSIFYWIKI_LIST_SCREEN);
  EXPECT_TRUE(bodiesOf("kwiki/search").empty());
  EXPECT_TRUE(bodiesOf("kwiki/lists").empty());

  showScreen(ScreenName::WIKI_TAB_SCREEN);
  // The spaces around the word are deliberate: title and request must both keep them, so trimming
  // anywhere on the way would fail.
  home->searchBar()->keytextinput->setText(" 四驱 ");
  trigger(*home->searchBar()->searchbtn);
  auto* results = active<ClassifyWikiListScreen>();
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->topHeader()->title(), " 四驱 ");
  ASSERT_EQ(bodiesOf("kwiki/search").size(), 1u);
  EXPECT_EQ(lastSent("kwiki/search").get("searchtext").toString(), " 四驱 ");
  EXPECT_EQ(keysOf(lastSent("kwiki/search")), std::vector<std::string>{"searchtext"});
  ASSERT_TRUE(answer("kwiki/search", R"({"array":[{"did":3005,"title":"S7 智能四驱系统详解"},{"did":3010,"title":"冬季用车"}]})"));
  settle(1000);
  ASSERT_TRUE(results->list()->collection());
  EXPECT_EQ(results->list()->collection()->length(), 2u);

  // The category opens the same list screen that just showed the search. Its title, rows, page and
  // query key must all be replaced; a searchtext left in the request would show up in keysOf.
  auto category = std::make_shared<KwikiCategorySimpleVO>();
  category->cid = 302;
  category->name = "智能四驱";
  showScreen(ScreenName::WIKI_TAB_SCREEN);
  showScreen(ScreenName::CLASSIFYWIKI_LIST_SCREEN, Value(category));
  EXPECT_EQ(results->topHeader()->title(), "智能四驱");
  // Before the new reply comes, the list may have no collection or an empty one; both mean that
  // the old rows are gone.
  EXPECT_TRUE(!results->list()->collection() || results->list()->collection()->length() == 0u)
      << "the search's rows do not stay";
  ASSERT_EQ(bodiesOf("kwiki/lists").size(), 1u);
  EXPECT_EQ(lastSent("kwiki/lists").get("cid").toInt32(), 302);
  EXPECT_EQ(lastSent("kwiki/lists").get("page").toInt32(), 1);
  EXPECT_EQ(keysOf(lastSent("kwiki/lists")), std::vector<std::string>{"cid"});
}

// The three groups of the reply cover a parent with children, a parent with an empty child list
// and children without a parent. The last still gets its button row, under an empty title.
TEST_F(Encyclopedia, CategoryRowsWithAndWithoutSubCategoriesOrAParent) {
  auto* home = openWiki();
  ASSERT_NE(home, nullptr);
  home->btnGroup()->setSelectedIndex(1);
  settle();
  ASSERT_EQ(bodiesOf("kwiki/category").size(), 1u);
  ASSERT_TRUE(answer("kwiki/category", R"({"array":[
      {"parent":{"cid":30,"name":"技术解析"},"child":[{"cid":301,"name":"发动机"},{"cid":302,"name":"智能四驱"}]},
      {"parent":{"cid":40,"name":"品牌文化"},"child":[]},
      {"child":[{"cid":501,"name":"车主故事"}]}]})"));
  auto* tab = dynamic_cast<ClassifyWikiScreen*>(home->navigator()->activeScreen().get());
  ASSERT_NE(tab, nullptr);
  ASSERT_TRUE(tab->table());
  settle();
  const auto& rows = tab->table()->rows();
  ASSERT_EQ(rows.size(), 3u);
  const std::pair<std::string, unsigned> expected[] = {
      {"技术解析", TabDataVO::BUTTON_LIST}, {"品牌文化", TabDataVO::CONTENT_TYPE}, {"", TabDataVO::BUTTON_LIST}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->tabContentSprite()->vo().title().toString(), expected[i].first) << i;
    EXPECT_EQ(rows[i]->tabContentSprite()->vo().type, expected[i].second) << i;
  }
  // Two buttons from the first group, none from the second and one from the third.
  EXPECT_EQ(tab->buttonDict().size(), 3u);

  // A sub-category button opens its entries.
  const controls::Button* engine = nullptr;
  for (const auto& [button, category] : tab->buttonDict())
    if (category->cid == 301) engine = button;
  ASSERT_NE(engine, nullptr);
  // The event stands in for a tap. The pointer found above is to a const button, and dispatching
  // needs a mutable one.
  const_cast<controls::Button*>(engine)->dispatchEventWith(display::Event::TRIGGERED);
  settle();
  auto* results = active<ClassifyWikiListScreen>();
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->topHeader()->title(), "发动机");
  EXPECT_EQ(lastSent("kwiki/lists").get("cid").toInt32(), 301);
}

TEST_F(Encyclopedia, ButtonRowsWrapWithinTheViewportLessTwoHundredTwenty) {
  openApplicationTab();
  struct Case {
    std::vector<double> widths;
    std::vector<std::pair<double, double>> places;
    int iheight;
  };
  // Buttons stand 10 apart and a line is 50 high. In the first case the second button starts at
  // 200 + 10 = 210 and ends at 360; the third would end at 370 + 100 = 470, beyond 420, and moves
  // to the next line. A button wider than the limit wraps even when it is the first, so 500 lands
  // at y 50. One line gives a height of 50, two give 90.
  const Case cases[] = {
      {{200, 150, 100}, {{0, 0}, {210, 0}, {0, 50}}, 90},
      {{500}, {{0, 50}}, 90},
      {{100, 100, 100}, {{0, 0}, {110, 0}, {220, 0}}, 50},
  };
  for (const auto& c : cases) {
    Value items = Value::array();
    for (std::size_t i = 0; i < c.widths.size(); ++i) items.push(Value::object({{"name", Value("按钮")}}));
    auto row = std::make_shared<ButtonListRenderer>(items);
    ASSERT_EQ(row->widthLimit(), 420);
    // Widths are set by hand before the layout, so the places do not depend on how wide the font
    // draws the text.
    for (std::size_t i = 0; i < c.widths.size(); ++i) row->btnarr[i]->setWidth(c.widths[i]);
    stage()->addChild(row);
    row->validate();
    for (std::size_t i = 0; i < c.places.size(); ++i) {
      EXPECT_EQ(row->btnarr[i]->x(), c.places[i].first) << c.widths.size() << " buttons, #" << i;
      EXPECT_EQ(row->btnarr[i]->y(), c.places[i].second) << c.widths.size() << " buttons, #" << i;
    }
    EXPECT_EQ(row->iheight(), c.iheight);
    stage()->removeChild(row.get());
  }
}

TEST(EncyclopediaBody, LinesAndPictureAddresses) {
  // The body is cut before its tags and after the picture, which puts the picture on a line of its
  // own. Double quotes become single ones, the form in which the address cases below are written.
  // The empty pieces at both ends are kept.
  EXPECT_EQ(KwikiDocScreenMediator::linesOf(R"(<p>one</p><img src="a/b.jpg"/>)"),
            (std::vector<std::string>{"", "<p>one", "</p>", "<img src='a/b.jpg'/>", ""}));
  const std::string base = ServiceList::SERVER_IP();
  // A relative source gets the server's address in front and an https one stays as it is. Other
  // schemes give no address, and neither does a line that merely contains the letters img.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"<img src='a/b.jpg'/>", base + "a/b.jpg"},
      {"<img alt='结构图' src='attachment/kwiki/x.jpg'/>", base + "attachment/kwiki/x.jpg"},
      {"<img src='https://pics.example.cn/s7.jpg'/>", std::string("https://pics.example.cn/s7.jpg")},
      {"<img src='javascript:alert(1)'/>", std::nullopt},
      {"<img src='file:///etc/passwd'/>", std::nullopt},
      {"<p>img 没有图片地址</p>", std::nullopt},
  };
  for (const auto& [line, address] : cases) EXPECT_EQ(KwikiDocScreenMediator::pictureAddressOf(line), address) << line;
}

// The body mixes a picture that loads, one that answers 404 and one whose source gives no address.
// Text follows each of them, so a page that stopped at any of the three would lack its last
// paragraph.
TEST_F(Encyclopedia, AnEntryGoesOnPastAPictureThatFailsOrHasNoAddress) {
  openWiki();
  auto entry = std::make_shared<KwikiListSimpleVO>();
  entry->did = 3005;
  entry->title = "S7 智能四驱系统详解";
  showScreen(ScreenName::KWIKI_DOC_SCREEN, Value(entry));
  auto* doc = active<KwikiDocScreen>();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->topHeader()->title(), "S7 智能四驱系统详解");
  ASSERT_EQ(lastSent("kwiki/doc").get("did").toInt32(), 3005);
  ASSERT_TRUE(answer("kwiki/doc",
                     R"({"array":{"did":3005,"title":"S7 智能四驱系统详解","content":"<p>第一段</p><img src=\"attachment/kwiki/ok.jpg\" /><p>第二段</p><img alt=\"图\" src=\"attachment/kwiki/gone.jpg\" /><p>第三段</p><img src=\"attachment/kwiki/nodot\" /><p>最后一段</p>"}})"));
  settle(3000);
  // One request although the body names three pictures: the next goes out after this one is
  // answered.
  ASSERT_EQ(pendingPictures().size(), 1u);
  EXPECT_NE(pendingPictures()[0].find("attachment/kwiki/ok.jpg"), std::string::npos);
  answerPictures(200, 100, true);
  settle(1000);
  ASSERT_EQ(pendingPictures().size(), 1u);
  EXPECT_NE(pendingPictures()[0].find("attachment/kwiki/gone.jpg"), std::string::npos) << "the source, not the alt text";
  answerPictures(0, 0, false);
  settle(3000);
  // The third picture, nodot, is passed over without a request.
  EXPECT_TRUE(pendingPictures().empty());

  std::vector<std::string> texts;
  int pictures = 0;
  double lastBottom = 0;
  const auto& content = *doc->scroll();
  for (int i = 0; i < content.numContent(); ++i) {
    auto* child = content.getContentAt(i);
    if (auto* label = dynamic_cast<controls::Label*>(child)) texts.push_back(label->text());
    if (dynamic_cast<display::Image*>(child)) ++pictures;
    // Half a unit is allowed for rounding. The first block is measured from 0, so it too must
    // start about 10 down.
    EXPECT_GE(child->y(), lastBottom + 10 - 0.5) << "blocks stand 10 apart";
    lastBottom = child->y() + child->height();
  }
  EXPECT_EQ(pictures, 1);
  ASSERT_FALSE(texts.empty());
  // The last label belongs to the body's end, so the final paragraph is looked for in the one
  // before it.
  EXPECT_NE(texts[texts.size() - 2].find("最后一段"), std::string::npos)
      << "the text after the missing pictures is laid out, and the body's end with it";
}

TEST_F(Encyclopedia, TheViewerFillsItsTableFromThePictureOnShow) {
  openWiki();
  // Only the two ids are handed over; the texts in the viewer's table come from the reply.
  auto set = std::make_shared<WikiImageListVO>();
  set->imgid = 704;
  set->did = 3005;
  showScreen(ScreenName::KWIKI_IMGVIEW_SCREEN, Value(set));
  auto* viewer = active<ImgInfoScreen>();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(lastSent("kwiki/view").get("imgid").toInt32(), 704);
  EXPECT_EQ(lastSent("kwiki/view").get("did").toInt32(), 3005);
  ASSERT_TRUE(answer("kwiki/view", R"({"array":{"did":3005,"title":"智能四驱结构","summary":"<b>四驱</b>示意图",
      "author":"<b>Kavlo</b>车主服务站","piclist":[
        {"imgid":7040,"description":"四驱布局","filetype":"jpg","attachment":"attachment/kwiki/awd-layout.jpg","filesize":23040},
        {"imgid":7041,"description":"后桥离合器","filetype":"png","attachment":"attachment/kwiki/awd-clutch.jpg","filesize":24000}]}})"));
  settle(1000);
  EXPECT_EQ(viewer->ImgList->pageCount(), 2);
  // Sent by hand, as no finger scrolls the list here; the table takes its values from the picture
  // on show.
  viewer->ImgList->imageList()->dispatchEventWith(display::Event::SCROLL);
  answerPictures(640, 480, true, 4);
  // Measured from the loaded picture, as the reply gives no dimensions. The values below are those
  // of the first entry: 23040 and jpg, not 24000 and png.
  EXPECT_EQ(viewer->imgsize->text(), "640x480px");
  EXPECT_EQ(viewer->description->text(), "四驱布局");
  EXPECT_EQ(viewer->filesize->text(), "23040");
  EXPECT_EQ(viewer->filetype->text(), "jpg");
  EXPECT_TRUE(viewer->summary->isHTML());
  EXPECT_FALSE(viewer->author->isHTML()) << "the author's markup shows as written";
  EXPECT_EQ(viewer->author->text(), "<b>Kavlo</b>车主服务站");
}

}  // namespace
}  // namespace app::testing
