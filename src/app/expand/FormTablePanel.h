#pragma once

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/expand/BasePanel.h"

namespace platform::controls {
class Button;
class ScrollContainer;
}  // namespace platform::controls

namespace app {

class FormTableSprit;

// A pop-up panel that shows a form table scrolling under its header, over one centred
// confirm button. The panel is as wide as the view port less kSideInset and as high as
// it less the subclass's bottom inset; the scroller is as high as the view port less the
// subclass's scroll inset.
class FormTablePanel : public BasePanel {
 public:
  static constexpr double kSideInset = 20;
  static constexpr double kFormInset = 10;
  static constexpr double kButtonWidth = 180;
  static constexpr double kButtonHeight = 77;
  static constexpr double kButtonBottom = 30;

  ~FormTablePanel() override;

  const std::shared_ptr<FormTableSprit>& form() const { return form_; }
  const std::shared_ptr<platform::controls::Button>& confirmBtn() const { return confirmBtn_; }

 protected:
  FormTablePanel(double bottomInset, double scrollInset);

  // The names the body's parts carry in the run's dump.
  struct PartNames {
    const char* form = "form";
    const char* scroller = "scroller";
    const char* confirm = "confirm";
  };

  // Takes the panel's form and makes its red confirm button.
  void setBody(std::shared_ptr<FormTableSprit> form, const std::string& confirmLabel, PartNames names);
  void setBody(std::shared_ptr<FormTableSprit> form, const std::string& confirmLabel) {
    setBody(std::move(form), confirmLabel, PartNames{});
  }

  // Adds the header with the title, the scroller holding the form and the confirm button.
  void initialize() override;

  // Sizes the panel to the view port and draws its frame; subclasses then place the body.
  void drawFrame();
  // Places the scroller under the header, at most `maxHeight` high (never less than nothing).
  void placeForm(double maxHeight = std::numeric_limits<double>::infinity());
  // Shows the values in the form's rows, top to bottom, when there is one a row.
  void showValues(const std::vector<std::string>& values);
  // Centres the confirm button at the panel's foot.
  void placeConfirm();

  const std::shared_ptr<platform::controls::ScrollContainer>& scroller() const { return scroller_; }

  virtual void onConfirm(platform::display::Event& e) = 0;

 private:
  double bottomInset_;
  double scrollInset_;
  const char* scrollerName_ = "scroller";
  std::shared_ptr<platform::controls::ScrollContainer> scroller_;
  std::shared_ptr<FormTableSprit> form_;
  std::shared_ptr<platform::controls::Button> confirmBtn_;
};

}  // namespace app
