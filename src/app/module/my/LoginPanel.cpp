/*
 * Keeps one login pop-up in a shared slot and reuses it for later shows. The constructor makes the
 * inputs and buttons, initialize puts them into a scroller and connects the handlers, and draw
 * stacks them from top to bottom for the current viewport. A login goes out as a UserInfoEvent
 * carrying a callback that closes the panel, while the other buttons close the panel first and
 * then open their own target. Quick login returns through the web page's location changes, which
 * static code reads, so that path needs no panel.
 */
#include "app/module/my/LoginPanel.h"

#include "app/expand/SinglePanel.h"
#include <algorithm>
#include <initializer_list>
#include <span>

#include "app/core/Data.h"
#include "app/core/UIManager.h"
#include "app/core/WebPageManager.h"
#include "app/event/UserInfoEvent.h"
#include "app/expand/FormTableSprit.h"
#include "app/expand/GamePopUpManager.h"
#include "app/expand/IconButton.h"
#include "app/expand/TabDataVO.h"
#include "app/module/my/AccountForm.h"
#include "app/module/my/FindPwdPanel.h"
#include "app/module/my/KRegisterScreen.h"
#include "app/module/my/RegisterScreen.h"
#include "app/net/ServiceList.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyTheme.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/Singleton.h"
#include "platform/runtime/WebAddress.h"

namespace app {

namespace controls = platform::controls;
namespace display = platform::display;
using platform::runtime::Value;

namespace {

constexpr double kSideInset = 20;        // the panel is the viewport less this wide
constexpr double kBottomInset = 100;     // and less this high
constexpr double kScrollerInset = 230;   // the scroller is the viewport less this high
constexpr double kContentTop = 20;
constexpr double kGap = 30;              // between the form's pieces, top to bottom
constexpr double kWideButtonInset = 40;  // the arrow buttons are the panel less this wide
constexpr const char* kRegisterLabel = "提交注册";

}  // namespace

// Returns the slot itself by reference, so that show can fill it and later calls find the same
// panel.
std::shared_ptr<LoginPanel>& LoginPanel::single() { return singlePanel<LoginPanel>(); }

const std::shared_ptr<LoginPanel>& LoginPanel::instance() { return single(); }

// The inputs and buttons exist from here on, but scroller_ and table_ stay null until initialize
// has run.
LoginPanel::LoginPanel() {
  setName("LoginPanel");
  userName_ = form::input("用户名/邮箱/手机", "username");
  password_ = form::input("请输入密码", "password", true);
  loginBtn_ = form::button(MyTheme::RED_BIG_BTN, "登陆", "login");
  findPwdBtn_ = form::button(MyTheme::RIGHTARROW_BTN, "找回密码", "findPwd");
  registerBtn_ = form::button(MyTheme::RIGHTARROW_BTN, "普通会员注册", "register");
  kRegisterBtn_ = form::button(MyTheme::RIGHTARROW_BTN, "新车主注册", "kRegister");
  sinaBtn_ = iconButton("mainIcon", "sinaIcon");
  sinaBtn_->setStyleName(MyTheme::ALPHA_BUTTON);
  taobaoBtn_ = iconButton("mainIcon", "taobaoIcon");
  taobaoBtn_->setStyleName(MyTheme::ALPHA_BUTTON);
  thirdPartyLabel_ = std::make_shared<controls::Label>();
  thirdPartyLabel_->setName("thirdParty");
  thirdPartyLabel_->setText("第三方登录");
}

LoginPanel::~LoginPanel() = default;

bool LoginPanel::show(const std::string& title, [[maybe_unused]] Callback okFun, [[maybe_unused]] Callback cancelFun,
                      [[maybe_unused]] const std::string& textAlign,
                      [[maybe_unused]] const platform::runtime::Value& data) {
  auto& panel = single();
  if (!panel) {
    panel = std::make_shared<LoginPanel>();
    // Taken only when the panel is made, because initialize builds the header once from it: after
    // a first show with "A", a show with "B" still reads "A".
    panel->firstTitle_ = title;
  }
  // A kept panel was laid out for the viewport of its last draw, so it is marked for a new layout
  // before it opens.
  panel->invalidate();
  return openOnTop(panel);
}

void LoginPanel::hid() {
  if (auto& panel = single()) panel->onBackButton();
}

void LoginPanel::initialize() {
  BasePanel::initialize();
  addHeader(firstTitle_);
  scroller_ = std::make_shared<controls::ScrollContainer>();
  scroller_->setName("scroller");
  addChild(scroller_);
  // The two inputs reach the scroller as rows of this table, which is why they are not in the list
  // of pieces below.
  table_ = std::make_shared<FormTableSprit>(
      std::vector<TabDataVO>{form::inputRow("用户名:", userName_), form::inputRow("密码:", password_)});
  table_->setName("form");
  // The lookup can come back empty; the label then keeps the format it has.
  if (auto format = FontManager::getInstance().getTextFormatByName(FontManager::BLU_BIG_TITLE_TEXTFORMAT))
    thirdPartyLabel_->setTextFormat(*format);
  // Adding a piece gives it no place. Whatever joins this list also needs its position and its
  // share of y in draw.
  for (const auto& piece : std::initializer_list<std::shared_ptr<display::DisplayObject>>{
           table_, loginBtn_, findPwdBtn_, thirdPartyLabel_, sinaBtn_, taobaoBtn_, registerBtn_, kRegisterBtn_})
    scroller_->addContent(piece);

  loginBtn_->addEventListener(display::Event::TRIGGERED, this, &LoginPanel::onLogin);
  findPwdBtn_->addEventListener(display::Event::TRIGGERED, this, &LoginPanel::onFindPwd);
  registerBtn_->addEventListener(display::Event::TRIGGERED, this, &LoginPanel::onRegister);
  kRegisterBtn_->addEventListener(display::Event::TRIGGERED, this, &LoginPanel::onKRegister);
  sinaBtn_->addEventListener(display::Event::TRIGGERED, this, &LoginPanel::onSina);
  taobaoBtn_->addEventListener(display::Event::TRIGGERED, this, &LoginPanel::onTaobao);
}

// Here y is the top edge of the next piece. Each piece is validated before its size is read, since
// a control's measured size may be out of date until then. For a viewport of 640 by 960 the panel
// becomes 620 by 860 and the scroller 730 high.
void LoginPanel::draw() {
  const auto& viewPort = Data::getInstance().screenData.viewPort();
  const double width = viewPort.width - kSideInset;
  setOwnSize(width, viewPort.height - kBottomInset);
  BasePanel::draw();

  scroller_->setPosition(0, kHeaderHeight);
  scroller_->setSize(width, viewPort.height - kScrollerInset);

  table_->validate();
  table_->setPosition((width - table_->boxWidth()) / 2, kContentTop);
  double y = table_->y() + table_->height() + kGap;

  loginBtn_->validate();
  loginBtn_->setPosition((width - loginBtn_->width()) / 2, y);
  y += loginBtn_->height() + kGap;

  // The width is set before validating, so the height added to y belongs to the final width. With
  // a panel 620 wide the button is 580 wide and starts at 20, leaving 20 free on both sides.
  findPwdBtn_->setWidth(width - kWideButtonInset);
  findPwdBtn_->validate();
  findPwdBtn_->setPosition(kWideButtonInset / 2, y);
  y += findPwdBtn_->height() + kGap;

  thirdPartyLabel_->validate();
  thirdPartyLabel_->setPosition((width - thirdPartyLabel_->width()) / 2, y);
  // Half the gap, 15, keeps the label close to the icons it introduces.
  y += thirdPartyLabel_->height() + kGap / 2;

  sinaBtn_->validate();
  taobaoBtn_->validate();
  // Centres the two icons as one block, as wide as the step plus the second icon. With width 620
  // and an icon 70 wide, (620 - 90 - 70) / 2 = 230: the icons start at 230 and 320, and the block
  // ends at 390, again 230 from the edge.
  const double iconsLeft = (width - kQuickLoginStep - taobaoBtn_->width()) / 2;
  sinaBtn_->setPosition(iconsLeft, y);
  taobaoBtn_->setPosition(iconsLeft + kQuickLoginStep, y);
  // The taller icon decides where the next row starts, so neither can overlap the buttons below.
  y += std::max(sinaBtn_->height(), taobaoBtn_->height()) + kGap;

  for (const auto& button : {registerBtn_, kRegisterBtn_}) {
    button->setWidth(width - kWideButtonInset);
    button->validate();
    button->setPosition(kWideButtonInset / 2, y);
    y += button->height() + kGap / 2;
  }
  // Must follow the last setPosition, so that the scroller works from the final places and sizes
  // of its content.
  scroller_->readjustLayout();
}

// The user name stays, unlike in clear, which empties both inputs.
void LoginPanel::clearSecrets() {
  password_->setText("");
}

void LoginPanel::clear() {
  userName_->setText("");
  password_->setText("");
}

// The "back" function captures nothing and finds the panel through the static hid, so it holds no
// pointer to this object and does nothing if there is no instance.
void LoginPanel::onLogin(display::Event&) {
  // Sent as typed: the server judges empty texts; the panel stays open until its reply.
  MvcEventDispatcher::dispatch(std::make_shared<UserInfoEvent>(
      UserInfoEvent::LOGIN_EVENT, Value::object({{"username", userName_->text()},
                                                 {"password", password_->text()},
                                                 {"back", Value::function([](std::span<const Value>) {
                                                    hid();
                                                    return Value();
                                                  })}})));
}

// Closes this panel before the next one opens, so the two do not stack. The handlers below keep
// the same order.
void LoginPanel::onFindPwd(display::Event&) {
  onBackButton();
  FindPwdPanel::show();
}

void LoginPanel::onRegister(display::Event&) {
  onBackButton();
  RegisterScreen::show("", "", 0, "", "", Flags{kRegisterLabel});
}

void LoginPanel::onKRegister(display::Event&) {
  onBackButton();
  KRegisterScreen::show("", "", 0, "", "", Flags{kRegisterLabel});
}

void LoginPanel::onSina(display::Event&) {
  onBackButton();
  openQuickLogin(ServiceList::QUICK_LOGIN_WEIBO);
}

void LoginPanel::onTaobao(display::Event&) {
  onBackButton();
  openQuickLogin(ServiceList::QUICK_LOGIN_TAOBAO);
}

// The mode is all that differs between the two services. The location handler is static because
// the panel has already been closed when the page opens.
void LoginPanel::openQuickLogin(std::string_view mode) {
  WebPageManager::getInstance().showWebPagePanel(ServiceList::quickLoginUrl(kFormHash, mode), 0,
                                                 &LoginPanel::onQuickLoginLocation);
}

// On the server's origin, a query of "uid=42&kavloAppsid=abc" gives uid "42" and passkey "abc";
// with "uid=42" alone, or with an empty "uid=", the result is nullopt. The origin test comes
// first, so parameters of other pages are not even read.
std::optional<LoginPanel::QuickLogin> LoginPanel::readBackAddress(std::string_view location) {
  if (!platform::runtime::sameOrigin(location, ServiceList::SERVER_IP())) return std::nullopt;
  auto passkey = platform::runtime::queryParameter(location, kPassKeyParameter);
  auto uid = platform::runtime::queryParameter(location, kUidParameter);
  // The presence tests must stand before the empty() calls, which dereference the optionals.
  if (!passkey || !uid || passkey->empty() || uid->empty()) return std::nullopt;
  return QuickLogin{std::move(*passkey), std::move(*uid)};
}

void LoginPanel::onQuickLoginLocation(platform::runtime::LocationChangeEvent& e) {
  // Any other page, also one that shows the key somewhere, leaves the member on the page.
  const auto login = readBackAddress(e.location());
  if (!login) return;
  // Hidden before the dispatch, so the event's listeners run with the web page already out of the
  // way.
  WebPageManager::getInstance().hidePanel();
  MvcEventDispatcher::dispatch(std::make_shared<UserInfoEvent>(
      UserInfoEvent::CHACKING_EVENT, Value::object({{"uid", login->uid}, {"passkey", login->passkey}})));
}

}  // namespace app
