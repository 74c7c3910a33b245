#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/BasePanel.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"

namespace app {

// The app's one message box: an HTML text under an optional title with an OK
// button, a cancel button or both (chosen by the flags), and a callback for
// each. OK closes the box and then calls its callback; cancel calls its
// callback and then closes the box. The back key and a tap on the overlay
// close it without calling either.
class Alert : public BasePanel {
 public:
  using Flags = std::vector<std::string>;

  static constexpr double kMinHeight = 190;
  static constexpr double kButtonWidth = 120;
  static constexpr double kButtonHeight = 50;

  // Fills the single box with these contents and opens it through the top
  // pop-up manager unless it is up already (then it changes in place). No
  // flags: OK alone. False when the top manager refused it (another content is open).
  static bool show(const std::string& text, const std::string& title = "", std::optional<Flags> flags = std::nullopt,
                   Callback okFun = nullptr, Callback cancelFunl = nullptr, const std::string& textAlign = "center");
  // The single box; null before the first show.
  static const std::shared_ptr<Alert>& instance();

  Alert();

  // The instance's show: stores the contents and draws the box anew with them.
  void showContents(const std::string& text, const std::string& title, std::optional<Flags> flags, Callback okFun,
                    Callback cancelFunl, const std::string& textAlign);

  const std::string& text() const { return text_; }
  const Flags& flags() const { return flags_; }
  const std::shared_ptr<platform::controls::Label>& textLabel() const { return label_; }
  const std::shared_ptr<platform::controls::Button>& okButton() const { return okBtn_; }
  const std::shared_ptr<platform::controls::Button>& cancelButton() const { return cancelBtn_; }

  std::string className() const override { return "Alert"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void onOk(platform::display::Event& e);
  void onCancel(platform::display::Event& e);

  // The one box, held with the app's single instances; it leaves the screen when they end.
  static std::shared_ptr<Alert>& single();
  std::string text_;
  Flags flags_{std::string(OK)};
  Callback okFun_;
  Callback cancelFun_;
  std::string textAlign_ = "center";
  std::shared_ptr<platform::controls::Label> label_;
  std::shared_ptr<platform::controls::Button> okBtn_;
  std::shared_ptr<platform::controls::Button> cancelBtn_;
};

}  // namespace app
