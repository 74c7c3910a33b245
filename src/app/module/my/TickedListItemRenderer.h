#pragma once

#include <memory>
#include <string>

#include "app/expand/LoadImgDefaultListItemRenderer.h"

namespace platform::controls {
class Check;
}

namespace app {

class ITickedRows;

// A list row with a check box at its right edge, shown exactly while its page is in
// edit mode. The tick shown is the page's for the row's record: the row reads it each
// time it is given a record and writes it back when the member taps the box.
class TickedListItemRenderer : public LoadImgDefaultListItemRenderer {
 public:
  static constexpr double kCheckRightMargin = 20;

  // `page` owns the list that owns this row. checkSize 0: the check box's own size.
  TickedListItemRenderer(ITickedRows* page, double rowWidth, double rowHeight, double checkSize = 0,
                         std::shared_ptr<platform::display::Texture> texture = nullptr, double imgWidth = 0,
                         double imgHeight = 220);
  ~TickedListItemRenderer() override;

  // Whether the check box is ticked.
  bool checkable() const;
  // Shows the check box exactly while the page is in edit mode.
  void showStatus();

  const std::shared_ptr<platform::controls::Check>& check() const { return check_; }

  std::string className() const override { return "TickedListItemRenderer"; }

 protected:
  void initialize() override;
  // The tick and the check box's visibility for the record now shown; subclasses call it.
  void commitData() override;
  void draw() override;
  // Places the check box at the right edge, vertically centred.
  void placeCheck();

  double rowWidth_;
  double rowHeight_;

 private:
  void onCheckChange(platform::display::Event& e);

  ITickedRows* page_;
  double checkSize_;
  bool showingRecord_ = false;
  std::shared_ptr<platform::controls::Check> check_;
};

}  // namespace app
