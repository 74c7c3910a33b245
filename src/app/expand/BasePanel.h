#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/expand/BaseControl.h"
#include "platform/controls/Button.h"
#include "platform/base/TextFormat.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"

namespace app {

class TopHeader;

// The base of the app's modal panels and of the message box: scaled by mScale,
// sized from the viewport, a nine-slice box under a title band. It is opened
// through the top pop-up content manager and closes itself by sending "close"
// (onBackButton), after which clear() empties its inputs; the back key and a
// tap on the overlay close it without clear().
class BasePanel : public BaseControl {
 public:
  using Callback = std::function<void()>;

  // The button labels, and the flags by which callers ask for those buttons.
  static constexpr std::string_view OK = "确定";
  static constexpr std::string_view CANCEL = "取消";

  static constexpr const char* INVALIDATION_FLAG_TITLE = "title";
  static constexpr double BUTTON_GAP = 30;
  static constexpr double BUTTON_BOTTOM = 30;
  static constexpr double titlePaddingTop = 0;
  static constexpr double textPaddingTop = 95;
  static constexpr double textPaddingLeftAndRight = 46;
  static constexpr double textPaddingBottom = 0;
  // The panels' own header bar: style ROUND_HEADER_BLUE, this high.
  static constexpr double kHeaderHeight = 77;

  BasePanel();
  ~BasePanel() override;

  // A close button's listener: the panel closes itself.
  void closed(platform::display::Event& event);
  void defaultBtnFunction();
  // A function that closes the panel first and then calls okFun (when given).
  Callback getFunction(Callback okFun);
  // Size 38, colour 0x562D03, with the given alignment ("left", "center", "right").
  platform::display::TextFormat getTextForamt(const std::string& align) const;

  const std::shared_ptr<platform::display::Scale9Image>& background() const { return background_; }
  const std::shared_ptr<platform::display::TextField>& titleField() const { return titleField_; }
  // The header bar and its close button of addHeader(); null without one.
  const std::shared_ptr<TopHeader>& header() const { return header_; }
  const std::shared_ptr<platform::controls::Button>& closeButton() const { return closeButton_; }

  std::string className() const override { return "BasePanel"; }

 protected:
  const std::string& title() const { return title_; }
  void setTitle(const std::string& value);

  void initialize() override;
  void draw() override;
  void onRemovedFromStage(platform::display::Event& event);
  // Shows the title in the band; an empty title leaves the band as it was.
  virtual void addTitle();
  // Sends "close" (the top manager takes the panel down), then clear().
  virtual void onBackButton();
  // Empties the subclass's inputs after the panel closed itself.
  virtual void clear() {}
  // Empties the panel's password fields. Runs whenever the panel leaves the stage,
  // however it was closed (also by the back key or a tap on the overlay, which keep
  // the other texts): a typed password never waits in a closed panel.
  virtual void clearSecrets() {}

  // Sets the size in the panel's own units (before the mScale it is drawn at).
  void setOwnSize(double width, double height);

  // Adds the panel's header bar (style ROUND_HEADER_BLUE, kHeaderHeight high, as
  // wide as the panel) with the title and, on its right, the close button (the
  // "closeIcon" picture of "mainIcon"), which closes the panel through onBackButton().
  const std::shared_ptr<TopHeader>& addHeader(const std::string& title);

  std::shared_ptr<platform::display::Scale9Image> background_;
  std::shared_ptr<platform::display::TextField> titleField_;
  std::shared_ptr<TopHeader> header_;
  std::shared_ptr<platform::controls::Button> closeButton_;

 private:
  std::string title_;
};

}  // namespace app
