#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ThemeFixture.h"
#include "app/expand/MyPickerList.h"
#include "app/expand/TopHeader.h"
#include "platform/controls/Button.h"
#include "platform/controls/Check.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/NumericStepper.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/Radio.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Quad.h"
#include "platform/qt/QtFontRegistry.h"
#include "platform/qt/QtRasterizer.h"

namespace {

namespace fs = std::filesystem;
namespace controls = platform::controls;
namespace display = platform::display;
using app::MyTheme;
using controls::Button;
using platform::runtime::Value;

constexpr double kSheetHeight = 1400;
constexpr const char* kAppFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Whether a pixel is clearly of one hue: its channel leads the other two by `margin`.
bool leads(display::Color c, int channel, int margin) {
  const int v[3] = {int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)};
  return v[channel] - v[(channel + 1) % 3] >= margin && v[channel] - v[(channel + 2) % 3] >= margin;
}
constexpr int kRed = 0, kBlue = 2;

// Every look of the theme that the screens show, on one sheet drawn through the
// Qt painter as the window draws it, kept as a picture for a person to look at.
class ThemeSheetTest : public app::testing::ThemeFixture {
 protected:
  ThemeSheetTest() : ThemeFixture(kSheetHeight) {}

  void SetUp() override {
    // The app font, registered as the root's mediator registers it at start.
    std::ifstream in(kAppFontFile, std::ios::binary);
    platform::runtime::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::qt::QtFontRegistry fonts;
    if (auto family = fonts.registerFont(bytes)) {
      MyTheme::fontName = *family;
      app::Data::getInstance().embedFonts = true;
    }
    theme();
  }

  template <class T = Button>
  std::shared_ptr<T> button(const char* style, std::string label, double x, double y, double w = 0, double h = 0) {
    auto b = std::make_shared<T>();
    if (style) b->addStyleName(style);
    b->setLabel(std::move(label));
    b->setPosition(x, y);
    if (w > 0) b->setWidth(w);
    if (h > 0) b->setHeight(h);
    return add(b);
  }
  std::shared_ptr<display::Image> icon(const char* atlas, const char* name) {
    auto t = app::AssetsManager::getInstance().getTexture(atlas, name);
    return t ? std::make_shared<display::Image>(t) : nullptr;
  }
  std::shared_ptr<app::TopHeader> header(const char* style, std::string title, double x, double y, double w,
                                         bool hasBack = false) {
    auto h = std::make_shared<app::TopHeader>(hasBack);
    h->addStyleName(style);
    h->setTitle(std::move(title));
    h->setPosition(x, y);
    h->setSize(w, 77);
    return add(h);
  }
  // A row of toggle tabs of one style (or one style each), the first selected.
  void tabRow(const std::vector<const char*>& styles, const std::vector<std::string>& labels, double y, double w,
              double h) {
    for (size_t i = 0; i < labels.size(); ++i) {
      auto b = button(styles[std::min(i, styles.size() - 1)], labels[i], double(i) * w, y, w, h);
      b->setIsToggle(true);
      b->setIsSelected(i == 0);
    }
  }

  void buildSheet() {
    header(MyTheme::HEADER_BLUE, "资讯中心", 0, 0, kWidth, true);
    tabRow({MyTheme::TAB_BTN}, {"全部", "精华", "最新"}, 77, kWidth / 3, 70);
    auto round = header(MyTheme::ROUND_HEADER_BLUE, "会员登录", 20, 157, kWidth - 40);
    auto close = std::make_shared<Button>();
    close->setDefaultIcon(icon("mainIcon", "closeIcon"));
    round->setRightItems({close});
    header(MyTheme::HEADER_BLUE, "", 0, 244, kWidth);
    auto left = button(MyTheme::TOP_GROUP_LEFT_BTN, "最新", 180, 254, 140, 56);
    left->setIsToggle(true);
    left->setIsSelected(true);
    button(MyTheme::TOP_GROUP_RIGHT_BTN, "精华", 320, 254, 140, 56)->setIsToggle(true);
    tabRow({MyTheme::NEWS_OFFICIAL_BTN, MyTheme::NEWS_VIDEO_BTN, MyTheme::NEWS_ACTIVITY_BTN}, {"", "", ""}, 331,
           kWidth / 3, 73);
    tabRow({MyTheme::HEADER_DRIVERBBS, MyTheme::HEADER_DRIVERGROUP, MyTheme::HEADER_MALL, MyTheme::HEADER_DRVERACTIVE},
           {"", "", "", ""}, 414, kWidth / 4, 65);

    button(nullptr, "返回", 20, 500);
    button(MyTheme::RED_BIG_BTN, "确定", 150, 500);
    button(MyTheme::RED_BIG_BTN, "提交", 350, 500)->setIsEnabled(false);
    button(MyTheme::ORANGE_BTN, "删除", 20, 600);
    auto group = button(MyTheme::GROUP_BTN, "客服热线", 200, 590, 140, 120);
    group->setDefaultIcon(icon("mainIcon", "hotLineIcon"));
    auto alpha = button(MyTheme::ALPHA_BUTTON, "", 360, 600);
    alpha->setDefaultIcon(icon("mainIcon", "cameraIcon"));
    button(MyTheme::LEFT_BTN, "", 490, 610);
    button(MyTheme::RIGHT_BTN, "", 565, 610);
    button(MyTheme::RIGHTARROW_BTN, "找回密码", 20, 725, kWidth - 40);
    auto entry = button(MyTheme::RIGHT_ARROWS_BTN, "我的积分", 20, 812, 290);
    entry->setDefaultIcon(icon("mainIcon", "accountIcon"));
    auto blue = std::make_shared<display::Quad>(290, 92, display::rgb(0x0066AF));
    blue->setPosition(330, 812);
    add(blue);
    button(MyTheme::WRIGHT_ALPHA_BUTTON, "点击登录", 330, 812, 290, 92);
    button(MyTheme::SHARE_BTN, "分享到微信朋友圈", 20, 915, 290);
    button(MyTheme::SHARE_BTN, "取消", 330, 915, 290)->setIsSelected(true);

    button<controls::Check>(nullptr, "记住密码", 20, 1005)->setIsSelected(true);
    button<controls::Check>(nullptr, "自动登录", 210, 1005);
    button<controls::Radio>(nullptr, "男", 400, 1005)->setIsSelected(true);
    button<controls::Radio>(nullptr, "女", 510, 1005);

    auto stepper = std::make_shared<controls::NumericStepper>();
    stepper->setMaximum(10);
    stepper->setValue(3);
    stepper->setPosition(20, 1095);
    stepper->setSize(260, 60);
    add(stepper);
    auto picker = std::make_shared<app::MyPickerList>();
    auto provinces = std::make_shared<controls::ListCollection>();
    for (const char* p : {"江苏省", "浙江省", "上海市"}) provinces->addItem(Value::object({{"text", p}}));
    picker->setDataProvider(provinces);
    picker->setPosition(300, 1095);
    picker->setSize(320, 60);
    add(picker);

    auto pages = std::make_shared<controls::PageIndicator>();
    pages->setPageCount(5);
    pages->setSelectedIndex(2);
    pages->setPosition(40, 1190);
    add(pages);
    auto input = std::make_shared<controls::TextInput>();
    input->setPrompt("请输入手机号");
    input->setPosition(300, 1180);
    input->setWidth(320);
    add(input);

    auto bar = std::make_shared<controls::TabBar>();
    std::vector<Value> tabs;
    for (const char* name : {"btm-zixun", "btm-hudong", "btm-yingyong", "btm-wode"})
      tabs.push_back(Value::object({{"label", ""}, {"defaultIcon", Value(icon("mainIcon", name))}}));
    bar->setDataProvider(tabs);
    bar->setPosition(0, kSheetHeight - 100);
    bar->setSize(kWidth, 100);
    add(bar);

    rt.advance(100);  // frames validate everything
  }
};

TEST_F(ThemeSheetTest, EveryLookOfTheThemeDrawsOnOneSheet) {
  ASSERT_NE(MyTheme::fontName, "Arial") << "the app font did not register";
  buildSheet();
  const display::Bitmap frame = platform::qt::renderToBitmap(display());
  ASSERT_EQ(frame.width, int(kWidth));
  ASSERT_EQ(frame.height, int(kSheetHeight));

  const fs::path dir = fs::path(SORVANI_BINARY_DIR) / "test-artefacts";
  fs::create_directories(dir);
  auto png = codec.encodePng(frame);
  ASSERT_TRUE(png.has_value());
  std::ofstream((dir / "theme-sheet.png").string(), std::ios::binary)
      .write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));

  // The blue header bar away from its title and items, the red main action, the page behind them.
  EXPECT_TRUE(leads(frame.pixel(600, 40), kBlue, 60));
  EXPECT_TRUE(leads(frame.pixel(160, 520), kRed, 80));
  const display::Color page = frame.pixel(630, 1250);
  EXPECT_GT(int(page & 0xFF), 240);
  EXPECT_GT(int((page >> 16) & 0xFF), 240);
  // The bottom bar's current tab is the blue one, the others dark.
  EXPECT_TRUE(leads(frame.pixel(4, int(kSheetHeight) - 50), kBlue, 60));
  EXPECT_LT(int((frame.pixel(kWidth - 4, int(kSheetHeight) - 50) >> 16) & 0xFF), 80);
}

}  // namespace
