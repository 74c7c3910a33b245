/*
 * Builds the page's controls once in initialize, places them again on every draw, and turns taps
 * into screens, panels or events. A row's label is also its key: the table gives the text to the
 * button, and a tap compares the button's label with the same texts. The header moves between two
 * states through setRoleVO and reset, which share isLogin_ and pictureUrl_; a picture that arrives
 * late is shown only if pictureUrl_ still names it. The header and the layout need the controls,
 * so until initialize has run a draw stops after the base's part and a member record is ignored.
 */
#include "app/module/my/MyScreen.h"

#include <array>

#include "app/core/AppConfig.h"
#include "app/core/Data.h"
#include "app/core/MainConfigManager.h"
#include "app/core/UIManager.h"
#include "app/core/mainconfig/MyConfig.h"
#include "app/enum/ScreenName.h"
#include "app/event/UserInfoEvent.h"
#include "app/expand/Alert.h"
#include "app/expand/BottomTip.h"
#include "app/model/GameData.h"
#include "app/model/RoleVO.h"
#include "app/module/interactive/InteractiveModelLocator.h"
#include "app/module/my/BasicInfoPanel.h"
#include "app/module/my/ChangePasswordPanel.h"
#include "app/module/my/LoginPanel.h"
#include "app/module/my/MyPhonePanel.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/ResoucesManager.h"
#include "app/utils/LocalStoreManager.h"
#include "app/utils/MvcEventDispatcher.h"
#include "platform/base/Lifetime.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

constexpr const char* kChangePasswordFlagId = "10000168";
constexpr const char* kClearCacheTitleId = "10000243";
constexpr const char* kClearCacheTextId = "10000244";
constexpr const char* kClearCacheDoneId = "10000245";
// Viewports taller than this lose a taller strip to the bottom bar and the status line.
constexpr double kTallViewport = 1000;
constexpr double kBottomRoom = 100;
constexpr double kTallBottomRoom = 156;

// RowEntry::section indexes this array, and kSectionTitleY is read with the same index, so the
// three must change together.
constexpr std::array<const char*, 4> kSections = {"我的俱乐部", "我的社区", "我的商城", "我的安全设置"};

struct RowEntry {
  int section;  // -1: a full-width row under the sections
  const char* label;
  const char* icon;
};

// The order is the order on the page. Rows of one section must stay next to each other, because
// layout starts a new block whenever the section number changes. The labels are compared again in
// runRow, so a changed text has to be changed in both places.
constexpr std::array<RowEntry, 15> kRows = {{
    {0, "我的帐户", "kCoinIcon"},
    {0, "我的资料", "nomalinfoIcon"},
    {1, "我的帖子", "mytipIcon"},
    {1, "我的圈子", "mygroupIcon"},
    {1, "关注帖子", "shoucangIcon"},
    {1, "我的好友", "myfriendIcon"},
    {2, "我的购物车", "catIcon"},
    {2, "历史订单", "historyCatIcon"},
    {2, "关注的商品", "shoucangIcon"},
    {2, "收货地址", "addssIcon"},
    {3, "修改密码", "passwordIcon"},
    {3, "手机验证", "aboutAppIcon"},
    {-1, "去AppStore评个5星吧!", "pingfen2Icon"},
    {-1, "关于本APP", "aboutAppIcon"},
    {-1, "清除缓存", "deleIcon"},
}};

std::shared_ptr<display::Image> placeholder() {
  return std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("uiImg", "headImgbg"));
}

// May give null, so callers test the result before they read the uid.
std::shared_ptr<RoleVO> member() { return Data::getInstance().gameData->roleVO(); }

void show(std::string_view id, const Value& data = Value::null()) { UIManager::getInstance().showScreen(id, data); }

}  // namespace

MyScreen::MyScreen() : TabTopScreen(true) {
  // Before the screen reaches the stage, so that the tab's screens and commands exist from its first show.
  MainConfigManager::getInstance().addConfig<MyConfig>();
}

MyScreen::~MyScreen() = default;

void MyScreen::initialize() {
  const double width = viewportWidth();
  auto& assets = AssetsManager::getInstance();

  scroller_ = std::make_shared<controls::ScrollContainer>();
  scroller_->setHasElasticEdges(false);

  topImage_ = std::make_shared<display::Image>(assets.getTexture("uiImg", "mytopimg"));
  topImage_->setWidth(width);
  scroller_->addContent(topImage_);

  headbtn_ = std::make_shared<controls::Button>();
  headbtn_->setStyleName(MyTheme::ALPHA_BUTTON);
  headbtn_->setDefaultIcon(placeholder());
  headbtn_->addEventListener(display::Event::TRIGGERED, this, &MyScreen::onHeadTriggered);
  scroller_->addContent(headbtn_);

  headtitlebtn_ = std::make_shared<controls::Button>();
  headtitlebtn_->setStyleName(MyTheme::WRIGHT_ALPHA_BUTTON);
  headtitlebtn_->setLabel(kLoginTitle);
  headtitlebtn_->addEventListener(display::Event::TRIGGERED, this, &MyScreen::onTitleTriggered);
  scroller_->addContent(headtitlebtn_);

  // The lookup may give nothing; the titles then use a default TextFormat.
  const auto titleFormat = FontManager::getInstance().getTextFormatByName(FontManager::BLU_BIG_TITLE_TEXTFORMAT);
  for (std::size_t i = 0; i < kSections.size(); ++i) {
    auto title = std::make_shared<display::TextField>(width - 2 * kSideMargin, 0, kSections[i],
                                                      titleFormat ? *titleFormat : display::TextFormat{});
    // The height passed above is 0 and follows the text from here on; layout reads it to place the
    // rows under the title.
    title->setAutoSize(display::TextField::AutoSize::Vertical);
    title->setX(kSideMargin);
    title->setY(kSectionTitleY[i]);
    titles_.push_back(title);
    scroller_->addContent(title);
  }

  // Two columns share the width with three margins. A viewport of 640 gives (640 - 60) / 2 = 290:
  // the left button spans 20 to 310 and the right one 330 to 620, while a full-width row is 600.
  const double halfWidth = (width - 3 * kSideMargin) / 2;
  for (const auto& entry : kRows) {
    auto button = std::make_shared<controls::Button>();
    button->setStyleName(MyTheme::RIGHT_ARROWS_BTN);
    button->setLabel(entry.label);
    button->setDefaultIcon(std::make_shared<display::Image>(assets.getTexture("mainIcon", entry.icon)));
    // The style reads this width for its label box, so it is set before the row is added.
    button->setWidth(entry.section < 0 ? width - 2 * kSideMargin : halfWidth);
    button->addEventListener(display::Event::TRIGGERED, this, &MyScreen::onRowTriggered);
    // Added in table order, since layout pairs rows_[i] with kRows[i] by index alone.
    rows_.push_back(button);
    scroller_->addContent(button);
  }
  addChild(scroller_);
  TabTopScreen::initialize();
}

void MyScreen::draw() {
  TabTopScreen::draw();
  if (!scroller_) return;
  const double height = viewportHeight();
  // The limit itself still counts as the lower case: a height of 1000 leaves 900 for the scroller,
  // a height of 1001 leaves 845.
  scroller_->setSize(viewportWidth(), height - (height > kTallViewport ? kTallBottomRoom : kBottomRoom));
  layout();
}

// Walks the rows once, carrying the current section, the position within it and the bottom of the
// last pair. With buttons 60 high and titles 30 high, the second section starts at 470 + 30 + 36 =
// 536, its next pair stands at 536 + 60 + 14 = 610, and the last section's only pair ends at 1081
// + 30 + 36 + 60 = 1207.
void MyScreen::layout() {
  const double width = viewportWidth();
  headbtn_->validate();
  headbtn_->setX((width - headbtn_->width()) / 2);
  headbtn_->setY(kHeadButtonY);
  headtitlebtn_->setY(kTitleButtonY);
  initLoginBtnPosition();

  // Rows stand in pairs, the first of each pair on the left.
  double y = kFirstRowsY;
  int section = -1;
  int inSection = 0;
  double pairBottom = 0;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    auto& button = rows_[i];
    button->validate();
    const int s = kRows[i].section;
    if (s < 0) {
      // The wide gap is for the first full-width row only: after a pair ending at 1207 it stands
      // at 1267. Setting section to -1 makes the following rows keep the y already advanced by
      // height and gap, so the next one, with a height of 60, stands at 1341.
      y = section >= 0 ? pairBottom + kSectionsToWideRows : y;
      section = -1;
      button->setX(kSideMargin);
      button->setY(y);
      y += button->height() + kRowGap;
      continue;
    }
    if (s != section) {
      section = s;
      inSection = 0;
      const auto& title = titles_[std::size_t(s)];
      // The first section keeps the fixed kFirstRowsY; the others hang from their own title, so a
      // title that wraps pushes its rows down.
      if (s > 0) y = title->y() + title->height() + kTitleToRows;
    } else if (inSection % 2 == 0) {
      // Reached by the third, fifth and later odd rows of a section, since its first row took the
      // branch above. The second of a pair changes nothing and shares the y of the first.
      y = pairBottom + kRowGap;
    }
    const bool left = inSection % 2 == 0;
    button->setX(left ? kSideMargin : width - kSideMargin - button->width());
    button->setY(y);
    // Taken from the button placed last, so in a full pair the right button decides where the next
    // pair starts.
    pairBottom = y + button->height();
    ++inSection;
  }
  scroller_->readjustLayout();
}

// The label decides the button's width, so this has to follow each change of label. Before
// initialize there is no button and the call does nothing.
void MyScreen::initLoginBtnPosition() {
  if (!headtitlebtn_) return;
  headtitlebtn_->validate();
  headtitlebtn_->setX((viewportWidth() - headtitlebtn_->width()) / 2);
}

// A null or a value of another type leaves the header as it is; the way back to the logged-out
// header is reset. A record that comes before initialize is not kept, so it has to be applied
// again later.
void MyScreen::setRoleVO(const Value& value) {
  auto role = value.as<RoleVO>();
  if (!role || !headtitlebtn_) return;
  headtitlebtn_->setLabel("欢迎您  " + role->username.value_or("") + " 点击退出");
  initLoginBtnPosition();
  isLogin_ = true;
  const std::string path = role->userimg.value_or("");
  // The picture asked for already is on its way or shown; asking again would load it twice.
  if (path.empty() || path == pictureUrl_) return;
  // Stored before the request: were the callback to run inside setData, it would otherwise find
  // the old path and drop the picture.
  pictureUrl_ = path;
  // The callback holds its own copy of the path to compare with pictureUrl_ on arrival. If a.png
  // was asked for and b.png after it, the answer for a.png fails the test and the one for b.png is
  // shown.
  ResoucesManager::getInstance().setData(
      platform::base::guard(lifetime(),
                            [this, path](const std::shared_ptr<display::Texture>& texture) {
                              // A picture of a member who has left since it was asked for is dropped.
                              if (!texture || path != pictureUrl_) return;
                              setPicture(texture, kPictureWidth, kPictureHeight);
                            }),
      path);
}

void MyScreen::setPicture(const std::shared_ptr<display::Texture>& texture, double width, double height) {
  auto image = texture ? std::make_shared<display::Image>(texture) : placeholder();
  // Only a loaded picture is forced to the given size; the placeholder keeps its own.
  if (texture) {
    image->setWidth(width);
    image->setHeight(height);
  }
  headbtn_->setDefaultIcon(image);
  // The new icon can change the button's width, and layout is what centres it.
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

// Clearing pictureUrl_ does two things: a picture still on its way no longer matches and is
// dropped, and the same member's picture is asked for again at the next login. The state is
// cleared even when the controls do not exist yet.
void MyScreen::reset() {
  isLogin_ = false;
  pictureUrl_.clear();
  if (!headtitlebtn_) return;
  headtitlebtn_->setLabel(kLoginTitle);
  headbtn_->setDefaultIcon(placeholder());
  initLoginBtnPosition();
}

std::shared_ptr<controls::Button> MyScreen::row(const std::string& label) const {
  for (const auto& button : rows_)
    if (button->label() == label) return button;
  return nullptr;
}

// Logging out is only requested here. The header keeps its welcome text and isLogin_ stays true
// until the receiver of the event calls `back`, which runs reset.
void MyScreen::onTitleTriggered(display::Event&) {
  if (!isLogin_) {
    LoginPanel::show();
    return;
  }
  auto back = Value::function(platform::base::guard(lifetime(), [this](std::span<const Value>) {
    reset();
    return Value();
  }));
  MvcEventDispatcher::dispatch(
      std::make_shared<UserInfoEvent>(UserInfoEvent::LOGOUT_EVENT, Value::object({{"back", back}})));
}

void MyScreen::onHeadTriggered(display::Event&) { LoginPanel::show(); }

void MyScreen::onRowTriggered(display::Event& e) {
  // currentTarget is the object the listener was added to, so a tap on the icon or label inside
  // still gives the button.
  if (auto* button = dynamic_cast<controls::Button*>(e.currentTarget())) runRow(button->label());
}

// Compares the label with each known text in turn; a label that matches none does nothing. Rows
// that need the member's record here test it first and open the login panel in its place.
void MyScreen::runRow(const std::string& label) {
  if (label == "我的帐户") {
    show(ScreenName::ACCOUNT_SCREEN);
  } else if (label == "我的资料") {
    BasicInfoPanel::show("", "", 0, "", "", BasicInfoPanel::Flags{});
  } else if (label == "我的帖子") {
    auto role = member();
    if (!role) {
      LoginPanel::show();
      return;
    }
    auto& locator = InteractiveModelLocator::getInstance();
    // The locator is shared and outlives this call, so all three values are written before the
    // list opens and none is left from an earlier visit.
    locator.interactiveVO->screenID = std::string(ScreenName::MY_SCREEN);
    locator.interactiveVO->fid = 0;
    locator.interactiveVO->backIndex1 = 0;
    // Captures nothing of this screen, so it can be called whatever has become of the screen by
    // then.
    auto back = Value::function([](std::span<const Value>) {
      show(ScreenName::MY_SCREEN);
      return Value();
    });
    show(ScreenName::INTERACTIVE_LIST_SCREEN,
         Value::object({{"authorid", role->uid}, {"title", "我的帖子"}, {"back", back}}));
  } else if (label == "我的圈子") {
    show(ScreenName::MY_CIRCLE_SCREEN);
  } else if (label == "关注帖子") {
    show(ScreenName::MY_CONCERN_SCREEN);
  } else if (label == "我的好友") {
    show(ScreenName::MY_FRIEND_SCREEN);
  } else if (label == "我的购物车") {
    // The cart's back then returns here.
    InteractiveModelLocator::getInstance().mallCartBack = 1;
    show(ScreenName::SHOPPING_CART_SCREEN);
  } else if (label == "历史订单") {
    show(ScreenName::HISTORY_ORDER_SCREEN);
  } else if (label == "关注的商品") {
    // The followed posts row opens this same screen with null data; the object passed here is what
    // tells the two apart.
    show(ScreenName::MY_CONCERN_SCREEN, Value::object({{"goods", ""}}));
  } else if (label == "收货地址") {
    show(ScreenName::MY_FLOW_SCREEN);
  } else if (label == "修改密码") {
    ChangePasswordPanel::show("", "", 0, "", "",
                              ChangePasswordPanel::Flags{AssetsManager::getInstance().getLanguage(kChangePasswordFlagId)});
  } else if (label == "手机验证") {
    auto role = member();
    // A record whose uid is 0 counts as no member for this row.
    if (!role || role->uid == 0) {
      LoginPanel::show();
      return;
    }
    MyPhonePanel::show("");
  } else if (label == "关于本APP") {
    show(ScreenName::ABOUTAPP_SCREEN);
  } else if (label == "清除缓存") {
    clearCache();
  }
  // "去AppStore评个5星吧!" has no store page to open on this platform.
}

// Nothing is cleared by the call itself; the work is in the function handed to the alert. That
// function captures nothing and fetches its singletons again, so it does not depend on this
// screen. The header and isLogin_ are not touched here.
void MyScreen::clearCache() {
  auto& assets = AssetsManager::getInstance();
  Alert::show(assets.getLanguage(kClearCacheTextId), assets.getLanguage(kClearCacheTitleId),
              Alert::Flags{std::string(Alert::OK), std::string(Alert::CANCEL)}, [] {
                // Every key of the store at once, the saved login and the first-start mark included.
                LocalStoreManager::clearServer(AppConfig::POINT);
                // The saved login's key is kept apart; it goes with the copy it belongs to.
                Data::forgetSavedPassKey();
                BottomTip::show(AssetsManager::getInstance().getLanguage(kClearCacheDoneId));
              });
}

}  // namespace app
