/*
 * Checks sharing from two sides: the link text built for Weibo, and the sheet that offers the
 * share buttons. Summary and pictures are set on the WebShareContent singleton, and
 * SinaShare::url() reads them at each call. ShareManager::showShare puts the sheet on the top
 * layer, where the tests move time with advance() and press its buttons. The singletons outlive a
 * test, so both fixtures reset AppServices in their destructors.
 */
#include <string>
#include <vector>

#include "app/core/AppServices.h"
#include "app/core/ShareManager.h"
#include "app/core/WebPageManager.h"
#include "app/core/StageManager.h"
#include "app/expand/UiFixture.h"
#include "app/expand/share/SinaShare.h"
#include "app/expand/share/WebShareContent.h"

namespace app::testing {
namespace {

namespace display = platform::display;

class WeiboLink : public ::testing::Test {
 protected:
  ~WeiboLink() override { AppServices::resetForTests(); }
  // Finds a parameter by "&key=", so it can't see the first one, which follows "?". For "pic" the
  // text "&pic=" has 5 characters, hence key.size() + 2. With no later "&", find returns npos and
  // substr simply runs to the end. "(missing)" keeps an absent parameter apart from an empty one.
  static std::string query(const std::string& link, const std::string& key) {
    const auto at = link.find("&" + key + "=");
    if (at == std::string::npos) return "(missing)";
    const auto from = at + key.size() + 2;
    return link.substr(from, link.find('&', from) - from);
  }
};

TEST_F(WeiboLink, CarriesEveryFieldInOrderWithTheDefaults) {
  auto& content = WebShareContent::getInstance();
  EXPECT_THROW(WebShareContent(), std::logic_error);
  content.summary = "新款上市";
  content.pics = {"https://img.kavlo.com/a.jpg", "https://img.kavlo.com/b.jpg"};
  const std::string site = "https%3A%2F%2Fbbs.kavlo.com%2F";
  // Two pictures are set but the link carries just the first. The site address fills both url and
  // source.
  EXPECT_EQ(SinaShare::url(), SinaShare::weiboShareBaseUrl + "/share/share.php?url=" + site +
                                  "&type=button&ralateUid=" + SinaShare::weiboRelatedUid +
                                  "&language=zh_cn&default_text=&title=%E6%96%B0%E6%AC%BE%E4%B8%8A%E5%B8%82&source=" +
                                  site + "&pic=https%3A%2F%2Fimg.kavlo.com%2Fa.jpg");
  // Without pictures the parameter stays in the link with an empty value.
  content.pics.clear();
  EXPECT_EQ(query(SinaShare::url(), "pic"), "");
}

TEST_F(WeiboLink, ATitleReachesTheSharePageWhole) {
  struct Case {
    std::string summary;
    std::string encoded;
  };
  auto& content = WebShareContent::getInstance();
  // Left raw, the "&" in "A&B" would end the title at "A", and a "#" would turn the rest of the
  // link into a fragment.
  for (const auto& c : {Case{"A&B", "A%26B"}, Case{"#1 车主", "%231%20%E8%BD%A6%E4%B8%BB"},
                        Case{"a=b?c/d", "a%3Db%3Fc%2Fd"}, Case{"100%", "100%25"}, Case{"", ""}}) {
    content.summary = c.summary;
    const std::string link = SinaShare::url();
    EXPECT_EQ(query(link, "title"), c.encoded) << c.summary;
    EXPECT_EQ(link.find('#'), std::string::npos) << c.summary;
  }
  // Built at each read: a change shows in the next link.
  content.summary = "one";
  const std::string before = SinaShare::url();
  content.summary = "two";
  EXPECT_NE(SinaShare::url(), before);
}

class ShareSheet : public UiFixture {
 protected:
  ~ShareSheet() override {
    AppServices::resetForTests();
  }
  ShareContent& sheet() { return *ShareManager::getInstance().shareContent(); }
  bool onTopLayer() { return sheet().parent() == main->topLayer().get(); }
  static void press(platform::controls::Button& button) { button.dispatchEventWith(display::Event::TRIGGERED); }
};

TEST_F(ShareSheet, SlidesUpToShowItsThreeHundredPixelsAndWeChatRunsTheFunction) {
  int shared = 0;
  ShareManager::getInstance().showShare([&] { ++shared; });
  ASSERT_TRUE(onTopLayer());
  EXPECT_DOUBLE_EQ(sheet().y(), 1136);
  // The sheet travels 300 pixels, from 1136 to 836. At 150 it must be strictly between the two,
  // and at 350 in total it must have arrived.
  advance(150);
  EXPECT_GT(sheet().y(), 836);
  EXPECT_LT(sheet().y(), 1136);
  advance(200);
  EXPECT_DOUBLE_EQ(sheet().x(), 0);
  EXPECT_DOUBLE_EQ(sheet().y(), 836);

  validateAll();
  // Each button is 60 high with a gap of 20: 40 + 60 + 20 = 120, then 200. The last ends at 260,
  // which leaves 40 below it in the 300.
  const double tops[] = {40, 120, 200};
  const platform::controls::Button* buttons[] = {sheet().weiboButton().get(), sheet().weixinButton().get(),
                                                 sheet().cancelButton().get()};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(buttons[i]->width(), 480);
    EXPECT_DOUBLE_EQ(buttons[i]->height(), 60);
    EXPECT_DOUBLE_EQ(buttons[i]->x(), 80);
    EXPECT_DOUBLE_EQ(buttons[i]->y(), tops[i]);
  }
  EXPECT_FALSE(sheet().weiboButton()->isSelected());
  EXPECT_FALSE(sheet().weixinButton()->isSelected());
  EXPECT_TRUE(sheet().cancelButton()->isSelected());

  // The function runs during the press itself, before the closing slide has been given any time.
  press(*sheet().weixinButton());
  EXPECT_EQ(shared, 1);
  advance(350);
  EXPECT_FALSE(onTopLayer());
  EXPECT_DOUBLE_EQ(sheet().y(), 1136);

  // Without a function the button only closes the sheet.
  ShareManager::getInstance().showShare({});
  advance(350);
  press(*sheet().weixinButton());
  advance(350);
  EXPECT_FALSE(onTopLayer());
  EXPECT_EQ(shared, 1);
}

TEST_F(ShareSheet, TakesTheBackKeyAndEscapeOnlyWhileItIsUp) {
  using platform::runtime::KeyboardEvent;
  // False means that nobody took the key.
  EXPECT_FALSE(keyDown(KeyboardEvent::BACK));  // not shown yet
  for (const std::uint32_t code : {KeyboardEvent::BACK, KeyboardEvent::ESCAPE}) {
    SCOPED_TRACE(code);
    ShareManager::getInstance().showShare({});
    advance(350);
    EXPECT_TRUE(keyDown(code));
    // On its way out the sheet leaves the next key to the screen.
    EXPECT_FALSE(keyDown(KeyboardEvent::BACK));
    advance(350);
    EXPECT_FALSE(onTopLayer());
    EXPECT_DOUBLE_EQ(sheet().y(), 1136);
  }
  // Cancel ends the sheet's hold on the key as well.
  ShareManager::getInstance().showShare({});
  advance(350);
  press(*sheet().cancelButton());
  EXPECT_FALSE(keyDown(KeyboardEvent::BACK));
}

TEST_F(ShareSheet, WeiboOpensTheShareLinkInTheWebPagePanel) {
  WebShareContent::getInstance().summary = "A&B #1";
  ShareManager::getInstance().showShare({});
  advance(350);
  press(*sheet().weiboButton());
  // Stops here when no web view was made, as the next line dereferences it.
  ASSERT_NE(rt.webViews.last(), nullptr);
  EXPECT_EQ(rt.webViews.last()->loads(), (std::vector<std::string>{SinaShare::url()}));
  advance(350);
  EXPECT_FALSE(onTopLayer());
}

}  // namespace
}  // namespace app::testing
