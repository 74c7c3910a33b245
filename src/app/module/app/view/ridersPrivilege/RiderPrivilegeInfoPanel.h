#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/BasePanel.h"

namespace platform::controls {
class Check;
class Label;
class ScrollContainer;
}  // namespace platform::controls

namespace app {

// The campaign's participation agreement: the text scrolls under the header, and
// ticking the box under it closes the panel and then runs the caller's function (the
// join tab). One instance for the run; each opening unticks the box.
class RiderPrivilegeInfoPanel : public BasePanel {
 public:
  using Flags = std::vector<std::string>;

  static constexpr double kSideRoom = 20;
  static constexpr double kBottomRoom = 200;
  static constexpr double kGap = 20;

  // Opens the panel with the agreement `text` and the function a tick runs; the other
  // arguments are those of the app's message panels and are not shown. False when the
  // top layer refused it.
  static bool show(const std::string& text, const std::string& title = "", int gold = 0, const std::string& key = "",
                   const std::string& type = "", std::optional<Flags> flags = std::nullopt, Callback okFun = nullptr,
                   Callback cancelFunl = nullptr, const std::string& textAlign = "center");
  static const std::shared_ptr<RiderPrivilegeInfoPanel>& instance();

  RiderPrivilegeInfoPanel();
  ~RiderPrivilegeInfoPanel() override;

  const std::shared_ptr<platform::controls::Label>& textLabel() const { return text_; }
  const std::shared_ptr<platform::controls::Check>& agreeCheck() const { return check_; }

  std::string className() const override { return "RiderPrivilegeInfoPanel"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  static std::shared_ptr<RiderPrivilegeInfoPanel>& single();
  void onCheck(platform::display::Event& e);

  std::shared_ptr<platform::controls::ScrollContainer> scroller_;
  std::shared_ptr<platform::controls::Label> text_;
  std::shared_ptr<platform::controls::Check> check_;
  Callback okFun_;
};

}  // namespace app
