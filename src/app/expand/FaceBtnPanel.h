#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/expand/BaseControl.h"
#include "app/model/general/SmileSimpleVO.h"
#include "app/utils/TypedList.h"
#include "platform/controls/Button.h"
#include "platform/display/Quad.h"

namespace app {

// The emoticon panel of the post editor: as wide as the viewport and HEIGHT high on a
// dark grey ground, one button for each code of the static emoticon table (at most
// twenty, four rows of five), each showing its emoticon picture and named by its code,
// and a close button in the top right corner that hides the panel. A tap on an
// emoticon hands its code to the click function.
class FaceBtnPanel : public BaseControl {
 public:
  using ClickFunction = std::function<void(const std::string& code)>;

  static constexpr double HEIGHT = 430;
  static constexpr int kColumns = 5;
  static constexpr int kRows = 4;
  static constexpr double kButtonSize = 80;
  static constexpr double kCellHeight = 90;
  static constexpr double kRowsTop = 45;
  // The close button's top stands this far above the panel's edge.
  static constexpr double kCloseRaise = 5;

  explicit FaceBtnPanel(ClickFunction clickFunction = nullptr);
  ~FaceBtnPanel() override;

  // Makes the buttons again when the static tables changed since they were made:
  // the tables may arrive after the panel did.
  void refresh();

  const std::vector<std::shared_ptr<platform::controls::Button>>& faceButtons() const { return buttons_; }
  const std::shared_ptr<platform::controls::Button>& closeButton() const { return closeBtn_; }

  std::string className() const override { return "FaceBtnPanel"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  void onFaceTriggered(platform::display::Event& e);
  void onCloseTriggered(platform::display::Event& e);

  ClickFunction clickFunction_;
  std::shared_ptr<platform::display::Quad> background_;
  std::shared_ptr<platform::controls::Button> closeBtn_;
  std::vector<std::shared_ptr<platform::controls::Button>> buttons_;
  std::vector<int> cells_;  // each button's cell, its picture number less one
  // The emoticon table the buttons were made from.
  VoList<SmileSimpleVO> madeFrom_;
  bool made_ = false;
};

}  // namespace app
