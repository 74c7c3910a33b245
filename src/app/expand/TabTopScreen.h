#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/BaseScreen.h"
#include "app/expand/TabScreenDataVO.h"
#include "app/themes/MyTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/ToggleGroup.h"
#include "platform/display/Sprite.h"

namespace app {

class BaseList;
class BaseScreenNavigator;
class TopHeader;

// The screen base of nearly every feature screen: a TopHeader in a named header
// style, an optional strip of toggle tab buttons (one per TabScreenDataVO in
// screenVector) whose selection shows that tab's screen in an inner navigator
// with a 0.1 s fade, one list or scroll container under the header, and the
// bottom bar's visibility, set when the screen's transition has ended.
//
// Subclasses set their styles in their constructor, build their header, list
// and other children in initialize() and call this initialize() last. Every
// layout pass lays the tabs out and selects the first tab again (initSelect).
// Sizes are design pixels of the viewport.
class TabTopScreen : public BaseScreen {
 public:
  using DisplayObjectPtr = std::shared_ptr<platform::display::DisplayObject>;

  static constexpr double kHeaderHeight = 77;
  // The width of each tab button when the tabs sit in the header.
  static constexpr double kTopTabWidth = 100;
  static constexpr double kTabFadeSeconds = 0.1;
  static constexpr const char* DEFAULT_HEADER_STYLE = MyTheme::HEADER_BLUE;
  static constexpr const char* DEFAULT_TAB_BUTTON_STYLE = MyTheme::TAB_BTN;
  static constexpr const char* TOP_GROUP_LEFT_BTN = MyTheme::TOP_GROUP_LEFT_BTN;
  static constexpr const char* TOP_GROUP_RIGHT_BTN = MyTheme::TOP_GROUP_RIGHT_BTN;

  // bottomBarVisible: what this screen sets the main UI's bottom bar to when shown.
  explicit TabTopScreen(bool bottomBarVisible = true);
  ~TabTopScreen() override;

  const std::shared_ptr<TopHeader>& topHeader() const { return _topHeader; }
  const std::string& topHeaderStyle() const { return topHeaderStyle_; }
  // Both style names, for headers and tab buttons made afterwards; call it in the constructor.
  void setTopStyle(std::string topHeaderStyle, std::optional<std::string> topTabButtonStyle = std::nullopt);
  // The tab buttons sit inside the header; call it before initialisation.
  void setTabBtnOnTop(bool flag) { btnOnTop = flag; }

  // Makes a scroll container holding `value` in order, and adds it.
  const std::shared_ptr<platform::controls::ScrollContainer>& addScrollContainer(
      const std::vector<DisplayObjectPtr>& value);

  const std::shared_ptr<BaseList>& list() const { return _list; }
  const std::shared_ptr<platform::controls::ScrollContainer>& scroll() const { return _scroll; }
  // Which screen id each tab button shows.
  const std::map<const platform::controls::Button*, std::string>& btnDict() const { return btnDict_; }
  const std::vector<std::shared_ptr<platform::controls::Button>>& buttons() const { return buttons_; }
  const std::shared_ptr<BaseScreenNavigator>& navigator() const { return _navigator; }
  const std::shared_ptr<platform::display::Sprite>& btnLayer() const { return _btnLayer; }
  const std::shared_ptr<platform::controls::ToggleGroup>& btnGroup() const { return _btnGroup; }

  // The header button with icon `name` that UIManager makes.
  std::shared_ptr<platform::controls::Button> getHeaderBtnByName(const std::string& name) const;

  // List heights for screens under the header and above the bottom bar.
  int newsHeight() const;
  int bbsHeight() const;
  int hotClassHeight() const;

  // BaseScreen's, then the bottom bar set to this screen's flag.
  void initComplete() override;

  std::string className() const override { return "TabTopScreen"; }

 protected:
  // Makes the header with its defaults in the current header style, with the
  // title and items when given, as the bottom-most child.
  const std::shared_ptr<TopHeader>& addTopHeader(std::optional<std::string> value = std::nullopt,
                                                 std::optional<std::vector<DisplayObjectPtr>> leftItems = std::nullopt,
                                                 std::optional<std::vector<DisplayObjectPtr>> rightItems = std::nullopt);

  // Makes a BaseList with the row factory (and layout, when given), adds it and gives it `collection` (may be null).
  const std::shared_ptr<BaseList>& addList(std::shared_ptr<platform::controls::ListCollection> collection,
                                           platform::controls::List::ItemRendererFactory itemRendererType,
                                           std::shared_ptr<platform::controls::Layout> layout = nullptr,
                                           bool isPaging = false);

  void initialize() override;
  void draw() override;

  // The tab strip: the inner navigator, the buttons and their registrations.
  virtual void initScreenAndButton();
  // The tab layout, then initSelect().
  virtual void initScreenButtonDraw();
  // Clears the selection, attaches the change handler and selects the first tab.
  virtual void initSelect();
  // Shows the selected button's screen in the inner navigator, with no data.
  virtual void btnGroup_changeHandler(platform::display::Event& event);

  // The viewport's size in design pixels.
  static double viewportWidth();
  static double viewportHeight();

  std::optional<std::vector<TabScreenDataVO>> screenVector;
  unsigned gap = 0;
  unsigned buttonFirstX = 0;
  int bgHeight = 77;
  unsigned navigatorPaddTop = 77;
  unsigned navigatorPaddLeft = 0;
  unsigned navigatorPaddBottom = 0;
  unsigned navigatorPaddRight = 0;
  bool btnOnTop = false;

  std::shared_ptr<TopHeader> _topHeader;
  std::shared_ptr<BaseScreenNavigator> _navigator;
  std::shared_ptr<platform::controls::ToggleGroup> _btnGroup;
  std::shared_ptr<platform::display::Sprite> _btnLayer;
  std::shared_ptr<BaseList> _list;
  std::shared_ptr<platform::controls::ScrollContainer> _scroll;

 private:
  // Width and height this screen lays out in: the ones set on it, else the viewport's.
  double layoutWidth() const;
  double layoutHeight() const;
  // Places a list or scroll container under the header.
  void placeBelowHeader(platform::controls::Control& control) const;

  std::string topHeaderStyle_ = DEFAULT_HEADER_STYLE;
  std::optional<std::string> topTabButtonStyle_ = std::string(DEFAULT_TAB_BUTTON_STYLE);
  bool bottomBarVisible_ = true;
  std::map<const platform::controls::Button*, std::string> btnDict_;
  std::vector<std::shared_ptr<platform::controls::Button>> buttons_;
  bool changeHandlerAttached_ = false;
};

}  // namespace app
