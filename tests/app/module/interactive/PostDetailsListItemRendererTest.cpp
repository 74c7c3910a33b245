/*
 * Tests the list row that shows one post of a thread: floor, name, car, time, portrait and a body
 * built from the post's markup. The fixture puts a real list on the stage with this renderer, and
 * show() turns plain records into value objects, hands them over as a new collection and runs
 * validation and frames until the row can be read through row(). Picture traffic goes through the
 * runtime's HTTP log, which the tests read from a remembered position and answer by hand. The
 * order matters: the body of a post with a fetchable portrait appears only after that request has
 * been answered, well or badly. The last test needs no stage and calls the markup filter directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/expand/PagedListFixture.h"
#include "app/model/interactive/CommunityThemePostVO.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/interactive/PostDetailsListItemRenderer.h"
#include "app/module/interactive/TextAndImageSprite.h"
#include "app/mvc/BaseMediator.h"
#include "app/themes/MyAssetManager.h"
#include "app/themes/ResoucesManager.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/ListCollection.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace app {
namespace {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;
using Row = PostDetailsListItemRenderer;

// Defaults describe a plain first-floor post without a portrait, so a test sets only the fields it
// is about.
struct Post {
  int item = 1;
  std::string author = "老王爱自驾";
  std::string carname = "Kavlo S7";
  std::string authorimg;
  std::string message = "提车一个月，分享一下用车感受。";
  int dateline = 1404950400;
};

// Builds a new object per call, so showing an equal post again still hands the list different
// data.
Value postValue(const Post& p) {
  auto vo = std::make_shared<CommunityThemePostVO>();
  vo->item = p.item;
  vo->author = p.author;
  vo->carname = p.carname;
  vo->authorimg = p.authorimg;
  vo->message = p.message;
  vo->dateline = p.dateline;
  return Value(vo);
}

// A thread detail's tab page as far as its rows see it.
class FakePostPage : public display::Sprite, public PostListLayout {
 public:
  // Counts the layouts a row asks for; nothing is really laid out.
  void initList() override { ++layouts; }
  int layouts = 0;
};

class PostDetailsListItemRendererTest : public testing::PagedListFixture {
 protected:
  PostDetailsListItemRendererTest() {
    rt.runtime().settings.server = "https://club.test/";
    // The flag is static and outlives a test, so it is set again for each one rather than relying
    // on what an earlier test left.
    BaseMediator::can_request = true;
    ResoucesManager::getInstance().setAssets(std::make_shared<MyAssetManager>());
    list = std::make_shared<controls::List>();
    list->setSize(kWidth, 1000);
    list->setItemRendererType<Row>();
    add(list);
  }
  // Empties the stage while the base fixture and its runtime still exist, since a derived
  // destructor's body runs before the base is torn down.
  ~PostDetailsListItemRendererTest() override { stage()->removeChildren(0, -1, true); }

  // Replaces the list's data and lets it settle. The second validation picks up changes the rows
  // made to their size or content during the three frames.
  void show(const std::vector<Post>& posts) {
    platform::runtime::ValueList items;
    for (const auto& p : posts) items.push_back(postValue(p));
    list->setDataProvider(std::make_shared<controls::ListCollection>(std::move(items)));
    validateAll();
    advanceFrames(3);
    validateAll();
  }
  // Searches by index instead of taking the i-th renderer, so the order of itemRenderers() does
  // not matter. Null when no renderer has that index or it is of another type, hence the ASSERT_NE
  // in the callers.
  std::shared_ptr<Row> row(int i) const {
    for (const auto& r : list->itemRenderers())
      if (r->index() == i) return std::dynamic_pointer_cast<Row>(r);
    return nullptr;
  }
  // The texts the body shows, piece by piece (a line break or a bare tag is an empty piece).
  static std::vector<std::string> bodyTexts(const Row& r) {
    // Looks at direct children only and skips labels with nothing but whitespace. A row without a
    // body gives an empty list, the same as a body without text.
    std::vector<std::string> out;
    if (!r.textAndImg()) return out;
    for (const auto& c : r.textAndImg()->children())
      if (auto* l = dynamic_cast<controls::Label*>(c.get());
          l && l->visibleText().find_first_not_of(" \n\r\t") != std::string::npos)
        out.push_back(l->visibleText());
    return out;
  }
  static int bodyPictures(const Row& r) {
    // Counts the direct children that are images; zero when the row has no body.
    int n = 0;
    if (r.textAndImg())
      for (const auto& c : r.textAndImg()->children()) n += dynamic_cast<display::Image*>(c.get()) != nullptr;
    return n;
  }
  // The addresses requested after the first `from` requests.
  std::vector<std::string> requested(std::size_t from = 0) const {
    // Taking the log's size before an action and passing it as `from` leaves out earlier requests,
    // as the log keeps growing through a test.
    std::vector<std::string> urls;
    const auto& sent = rt.http.requests();
    for (std::size_t i = from; i < sent.size(); ++i) urls.push_back(sent[i].request.url);
    return urls;
  }

  std::shared_ptr<controls::List> list;
};

// Four rows cover the variants: item 1 reads "楼主" and has no top line, other items read as number
// plus "楼" with the line shown, long texts are cut, and tags count in the message but not in the
// car name.
TEST_F(PostDetailsListItemRendererTest, LaysOutEachKindOfRecord) {
  Post starter;  // no picture, the first floor
  Post longName;
  longName.item = 2;
  longName.author = "一位名字特别特别长的老车主从二零零八年就开始开车了还在论坛里";
  longName.carname = "Kavlo S7 2014款 2.0T 四驱旗舰版 珍珠白 全景天窗 真皮座椅";
  Post manyReplies;
  manyReplies.item = 12345;
  Post tagged;
  tagged.item = 3;
  tagged.carname = "<i>S5</i>";
  tagged.message = "<b>加粗</b>的正文";
  show({starter, longName, manyReplies, tagged});

  struct Expect {
    int index;
    std::string floor;
    bool topLine;
    std::string name;  // empty: checked for its cut instead
    std::string car;
    std::vector<std::string> body;
  };
  // In the last row "<i>S5</i>" stays as typed, while "<b>加粗</b>的正文" splits into two pieces at the
  // tag's end.
  const std::vector<Expect> table = {
      {0, "楼主", false, "老王爱自驾", "爱车 :Kavlo S7", {"提车一个月，分享一下用车感受。"}},
      {1, "2楼", true, "", "", {"提车一个月，分享一下用车感受。"}},
      {2, "12345楼", true, "老王爱自驾", "爱车 :Kavlo S7", {"提车一个月，分享一下用车感受。"}},
      {3, "3楼", true, "老王爱自驾", "爱车 :<i>S5</i>", {"加粗", "的正文"}},
  };
  // Checks only the shape of the time, not which moment the dateline becomes.
  const std::regex time(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");
  for (const auto& e : table) {
    SCOPED_TRACE("row " + std::to_string(e.index));
    auto r = row(e.index);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->typeText()->text(), e.floor);
    EXPECT_EQ(r->topLine()->visible(), e.topLine);
    if (!e.name.empty()) {
      EXPECT_EQ(r->nameText()->text(), e.name);
      EXPECT_EQ(r->titleText()->text(), e.car);
    } else {
      for (const auto& label : {r->nameText(), r->titleText()}) {
        const std::string& t = label->text();
        // The length is asserted first because size() - 3 on a shorter text would wrap around and
        // make substr throw.
        ASSERT_GE(t.size(), 3u);
        EXPECT_EQ(t.substr(t.size() - 3), "...") << t;
        // Ending in dots is not enough: the cut text, dots included, must fit the column.
        EXPECT_LE(label->naturalWidth(), Row::TEXTWIDTH) << t;
      }
    }
    EXPECT_TRUE(std::regex_match(r->timeText()->text(), time)) << r->timeText()->text();
    EXPECT_EQ(bodyTexts(*r), e.body);

    // The fixed places: picture top left, name and car beside it, floor and time at the right edge.
    EXPECT_DOUBLE_EQ(r->imgProperty()->x(), 20);
    EXPECT_DOUBLE_EQ(r->imgProperty()->y(), 20);
    EXPECT_DOUBLE_EQ(r->imgProperty()->width(), 69);
    EXPECT_DOUBLE_EQ(r->imgProperty()->height(), 69);
    EXPECT_EQ(atlasX(r->imgProperty()->texture()), atlasXOf("grussbg"));
    // The picture ends at 20 + 69 = 89, so the texts start 20 further right.
    EXPECT_DOUBLE_EQ(r->nameText()->x(), 109);
    EXPECT_DOUBLE_EQ(r->nameText()->y(), 20);
    EXPECT_DOUBLE_EQ(r->titleText()->x(), 109);
    EXPECT_DOUBLE_EQ(r->titleText()->y(), 65);
    // The floor label is placed by its right edge, so its x changes with the text: "12345楼" starts
    // further left than "2楼". The time below takes over that same x.
    EXPECT_DOUBLE_EQ(r->typeText()->x() + r->typeText()->width(), kWidth - 20);
    EXPECT_DOUBLE_EQ(r->timeText()->x(), r->typeText()->x());
    EXPECT_DOUBLE_EQ(r->timeText()->y(), 65);
    ASSERT_NE(r->textAndImg(), nullptr);
    EXPECT_DOUBLE_EQ(r->textAndImg()->y(), 120);
    EXPECT_GT(r->textAndImg()->height(), 0);
    // The row's height follows its body: 120 above it and 80 below make the fixed 200.
    EXPECT_DOUBLE_EQ(r->height(), r->textAndImg()->height() + 200);
    EXPECT_TRUE(r->isLoadComplete());
  }
  EXPECT_TRUE(requested().empty()) << "no row named a picture";
}

TEST_F(PostDetailsListItemRendererTest, GrowsWithItsBodyAndAsksThePageForALayout) {
  auto page = std::make_shared<FakePostPage>();
  // Set before show(), because the row finds the page through this locator when its height
  // changes.
  InteractiveModelLocator::getInstance().driverBBSDetailAllScreen = page;
  Post p;
  p.message = "第一段。<br/>第二段。<br/>第三段。";
  show({p});
  auto r = row(0);
  ASSERT_NE(r, nullptr);
  // Kept as a number, since the body is about to be replaced and can no longer be measured.
  const double oneBody = r->textAndImg()->height();
  EXPECT_EQ(bodyTexts(*r).size(), 3u);
  EXPECT_GT(page->layouts, 0);

  // Another post in the same row: only its own text, from the top of the body.
  const int before = page->layouts;
  Post other;
  other.message = "换了一篇。";
  show({other});
  // Stops the test if the list made a new renderer: r would then be a row no longer on show, and
  // the checks below would say nothing about replacing a body.
  ASSERT_EQ(row(0), r) << "the row is reused";
  EXPECT_EQ(bodyTexts(*r), std::vector<std::string>{"换了一篇。"});
  EXPECT_LT(r->textAndImg()->height(), oneBody);
  EXPECT_DOUBLE_EQ(r->height(), r->textAndImg()->height() + 200);
  EXPECT_GT(page->layouts, before);

  // The tab page takes the body away when the detail leaves the stage: the row shrinks back.
  r->setTextAndImg(nullptr);
  // Without a body only the fixed 200 remains, and the row counts as not loaded again.
  EXPECT_DOUBLE_EQ(r->height(), 200);
  EXPECT_FALSE(r->isLoadComplete());
}

// A long body keeps its pieces in spriteArr(), but only those near the visible part are attached
// to it. With a list height of 200 and a scroll position of 900, a piece belongs on show when its
// bottom edge lies from 500 to 1300, two list heights either way.
TEST_F(PostDetailsListItemRendererTest, KeepsOnlyThePiecesNearTheScrollPositionInItsBody) {
  constexpr double kListHeight = 200;
  constexpr double kScroll = 900;
  list->setSize(kWidth, kListHeight);
  Post p;
  for (int i = 1; i <= 60; ++i) p.message += "第" + std::to_string(i) + "段，说说这台车开起来的感受。<br/>";
  show({p});
  auto r = row(0);
  ASSERT_NE(r, nullptr);
  // The member scrolls down; each rest lets the row lay out a little more of its body.
  for (int i = 0; i < 50 && list->verticalScrollPosition() < kScroll; ++i) {
    list->setVerticalScrollPosition(std::min(kScroll, list->maxVerticalScrollPosition()));
    r->addImg();
    validateAll();
  }
  ASSERT_DOUBLE_EQ(list->verticalScrollPosition(), kScroll);
  int shown = 0, hidden = 0;
  for (const auto& piece : r->textAndImg()->spriteArr()) {
    // Adds row, body top and piece offsets to get the piece's bottom edge in the same coordinates
    // as the scroll position.
    const double bottom = r->y() + Row::kBodyTop + piece->y() + piece->height();
    const bool near = bottom >= kScroll - 2 * kListHeight && bottom <= kScroll + 2 * kListHeight;
    EXPECT_EQ(piece->parent() == r->textAndImg().get(), near) << "piece ending at " << bottom;
    EXPECT_EQ(piece->visible(), near) << "piece ending at " << bottom;
    ++(near ? shown : hidden);
  }
  // Both counts must be above zero, otherwise the loop would have tested just one side of the
  // band.
  EXPECT_GT(shown, 0);
  EXPECT_GT(hidden, 0);
}

TEST_F(PostDetailsListItemRendererTest, FetchesOnlyPicturesTheLoaderAccepts) {
  struct Case {
    std::string authorimg;
    std::string fetched;  // empty: nothing may be requested
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"noextension", ""},
      {"attachment/avatar/20417.jpg", "https://club.test/attachment/avatar/20417.jpg"},
      {"https://cdn.club.test/a/1.jpg", "https://cdn.club.test/a/1.jpg"},
      {"http://cdn.club.test/a/2.jpg", "http://cdn.club.test/a/2.jpg"},
      {"ftp://files.test/a.jpg", ""},
      {"file:///etc/passwd.png", ""},
      {"javascript:alert(1).png", ""},
      {"data:image/png;base64,AAAA.png", ""},
      {"httpx://evil.test/a.jpg", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.authorimg);
    const std::size_t seen = rt.http.requests().size();
    Post p;
    p.authorimg = c.authorimg;
    // The address is part of the message, so each case has a body that can be told from the one
    // before it in the same row.
    p.message = "正文 " + c.authorimg;
    show({p});
    auto r = row(0);
    ASSERT_NE(r, nullptr);
    if (c.fetched.empty()) {
      EXPECT_TRUE(requested(seen).empty());
      // The row is reused, so after a case that loaded a picture this also proves that the old
      // portrait gives way to the placeholder.
      EXPECT_EQ(atlasX(r->imgProperty()->texture()), atlasXOf("grussbg"));
      // With no address the message is "正文 ", whose trailing space does not show.
      const std::string shown = c.authorimg.empty() ? "正文" : p.message;
      EXPECT_EQ(bodyTexts(*r), std::vector<std::string>{shown}) << "the body follows at once";
      continue;
    }
    ASSERT_EQ(requested(seen), std::vector<std::string>{c.fetched});
    // The previous case's body may still be there, so the check is only that the new text has not
    // arrived.
    EXPECT_TRUE(bodyTexts(*r).empty() || bodyTexts(*r).back() != p.message) << "no new body while the picture is on its way";
    // Sets the size of the decoded picture; it has to be in place before the reply is delivered.
    rt.images.setSize(120, 120);
    rt.http.replyBytes(rt.http.last().id, {0x89, 'P', 'N', 'G'});
    advanceFrames(2);
    validateAll();
    EXPECT_NE(atlasX(r->imgProperty()->texture()), atlasXOf("grussbg"));
    EXPECT_EQ(bodyTexts(*r), std::vector<std::string>{p.message});
  }

  // A picture that cannot be fetched leaves the placeholder, and the body comes all the same.
  const std::size_t seen = rt.http.requests().size();
  Post broken;
  broken.authorimg = "attachment/avatar/broken.jpg";
  broken.message = "图片坏了也要显示正文";
  show({broken});
  ASSERT_EQ(requested(seen).size(), 1u);
  // A failed request must end the wait just as a good one does, or the post's text would never
  // appear.
  rt.http.reply(rt.http.last().id, "", 0, 404);
  advanceFrames(2);
  validateAll();
  EXPECT_EQ(atlasX(row(0)->imgProperty()->texture()), atlasXOf("grussbg"));
  EXPECT_EQ(bodyTexts(*row(0)), std::vector<std::string>{"图片坏了也要显示正文"});
}

TEST_F(PostDetailsListItemRendererTest, HostileTextShowsAsTextAndLoadsNothing) {
  Post p;
  p.item = 2;
  p.author = "<b>版主</b><script>steal()</script>";
  p.carname = "<a href='event:openScreen'>S7</a>";
  // Puts a "<" and a quoted tag inside a script, a link, a picture with a refused address, a style
  // block and a script that is never closed into one body.
  p.message =
      "<script type='text/javascript'>if (a < b) document.write('<b>x</b>')</script>正文"
      "<a href='event:openScreen'>点我</a>"
      "<img src='javascript:alert(1).png'/><style>body{display:none}</style>尾声<SCRIPT>late()";
  // A plain post goes first so that the one under test is row 1.
  show({Post{}, p});
  auto r = row(1);
  ASSERT_NE(r, nullptr);
  // Member fields are plain text: the markup shows as typed and means nothing.
  EXPECT_FALSE(r->nameText()->isHTML());
  // Nine bytes are "<b>" plus two characters of three UTF-8 bytes each. Only the start is
  // compared, as a long name may be cut at its end.
  EXPECT_EQ(r->nameText()->text().substr(0, 9), "<b>版主");
  EXPECT_FALSE(r->titleText()->isHTML());
  // rfind with position 0 can match only at the start, so this means "begins with".
  EXPECT_EQ(r->titleText()->text().rfind("爱车 :<a href=", 0), 0u);
  // The body keeps the text of links and nothing of scripts (whose "<" would otherwise
  // start lines of their own), styles or refused pictures.
  EXPECT_EQ(bodyTexts(*r), (std::vector<std::string>{"正文", "点我", "尾声"}));
  EXPECT_EQ(bodyPictures(*r), 0);
  EXPECT_TRUE(requested().empty());
}

TEST(PostBodyMarkup, DropsScriptAndStyleBlocksOnly) {
  struct Case {
    std::string in, out;
  };
  // Tag names match in any case, a closing tag may hold a space, and a self-closed block drops
  // only itself. A block without an end takes the rest of the text along. Longer names such as
  // "scripts" and "stylex" and a lone "<" are left alone.
  const std::vector<Case> cases = {
      {"平常的<b>文字</b><img src='a/b.jpg'/>", "平常的<b>文字</b><img src='a/b.jpg'/>"},
      {"前<script>x()</script>后", "前后"},
      {"前<SCRIPT type=x>a</SCRIPT >后", "前后"},
      {"前<style>p{}</style>后<Style>q{}</sTyle>", "前后"},
      {"前<script>没有结尾", "前"},
      {"<scripts>不是脚本</scripts><stylex>", "<scripts>不是脚本</scripts><stylex>"},
      {"1 < 2 <", "1 < 2 <"},
      {"<script/>后", "后"},
  };
  for (const auto& c : cases) EXPECT_EQ(Row::bodyMarkup(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace app
