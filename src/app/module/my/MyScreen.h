#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/expand/TabTopScreen.h"
#include "platform/base/Value.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace app {

// The "my" tab's top screen ("MY_SCREEN"): the member's picture and a title
// button that logs in or out over the tab's backdrop, then twelve entry rows in
// four titled sections and three full-width rows, all in one scroll container.
// Making it installs the "my" configuration, once per run, so the tab's further
// screens and commands exist from its first show.
class MyScreen : public TabTopScreen {
 public:
  static constexpr const char* kLoginTitle = "点击登录Kavlo关爱俱乐部账号";
  static constexpr double kPictureWidth = 115;
  static constexpr double kPictureHeight = 132;
  static constexpr double kHeadButtonY = 42;
  static constexpr double kTitleButtonY = 190;
  static constexpr double kSideMargin = 20;
  static constexpr double kRowGap = 14;
  static constexpr double kTitleToRows = 36;
  static constexpr double kSectionsToWideRows = 60;
  static constexpr double kFirstRowsY = 350;
  static constexpr double kSectionTitleY[4] = {290, 470, 774, 1081};

  MyScreen();
  ~MyScreen() override;

  const std::shared_ptr<platform::controls::Button>& headbtn() const { return headbtn_; }
  const std::shared_ptr<platform::controls::Button>& headtitlebtn() const { return headtitlebtn_; }
  bool isLogin() const { return isLogin_; }
  // Validates the title button and centres it horizontally in the viewport.
  void initLoginBtnPosition();

  // The member record from the data store; null changes nothing.
  void setRoleVO(const platform::runtime::Value& value);
  // Back to the logged-out header: the login prompt and the placeholder picture.
  void reset();

  // The entry rows in table order (twelve section rows, then the three full-width rows).
  const std::vector<std::shared_ptr<platform::controls::Button>>& rows() const { return rows_; }
  // The row with this label, or null.
  std::shared_ptr<platform::controls::Button> row(const std::string& label) const;
  const std::vector<std::shared_ptr<platform::display::TextField>>& sectionTitles() const { return titles_; }
  const std::shared_ptr<platform::controls::ScrollContainer>& scroller() const { return scroller_; }
  // The path of the member picture asked for or shown; empty with the placeholder.
  const std::string& pictureUrl() const { return pictureUrl_; }

  std::string className() const override { return "MyScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void layout();
  void setPicture(const std::shared_ptr<platform::display::Texture>& texture, double width, double height);
  void onTitleTriggered(platform::display::Event& e);
  void onHeadTriggered(platform::display::Event& e);
  void onRowTriggered(platform::display::Event& e);
  void runRow(const std::string& label);
  void clearCache();

  std::shared_ptr<platform::controls::ScrollContainer> scroller_;
  std::shared_ptr<platform::display::Image> topImage_;
  std::shared_ptr<platform::controls::Button> headbtn_;
  std::shared_ptr<platform::controls::Button> headtitlebtn_;
  std::vector<std::shared_ptr<platform::display::TextField>> titles_;
  std::vector<std::shared_ptr<platform::controls::Button>> rows_;
  bool isLogin_ = false;
  std::string pictureUrl_;
};

}  // namespace app
