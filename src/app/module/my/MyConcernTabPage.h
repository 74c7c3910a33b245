#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"
#include "app/module/my/ITickedRows.h"
#include "app/module/my/TickedIds.h"

namespace platform::controls {
class Button;
}
namespace platform::display {
class Sprite;
}

namespace app {

class MyConcernScreen;

// What the two favourites pages share: a paged list of rows with check boxes and, under
// it, the bar of edit mode with "删除" (remove the ticked favourites) and "清空" (remove
// every favourite the list holds). The ticks are kept here by favourite record id, for
// the records of the list, and are forgotten whenever a new list replaces the rows.
class MyConcernTabPage : public TabTopScreen, public ITickedRows {
 public:
  static constexpr const char* kDeleteLabel = "删除";
  static constexpr const char* kClearLabel = "清空";
  // The header, the frame's tab strip and the room of the bar under the list.
  static constexpr double kRoomAround = 77 + 80 + 150;
  static constexpr double kBarGap = 10;

  MyConcernTabPage();
  ~MyConcernTabPage() override;

  // The frame this page is shown in, or null while it is away.
  MyConcernScreen* frame() const;

  const std::shared_ptr<platform::display::Sprite>& btnSprite() const { return btnSprite_; }
  const std::shared_ptr<platform::controls::Button>& deleteBtn() const { return deleteBtn_; }
  const std::shared_ptr<platform::controls::Button>& clearBtn() const { return clearBtn_; }

  // Every row the list has built shows or hides its check box for the mode.
  void initList();
  void setBarVisible(bool on);

  // The favourite record id of a row's record (0 for none).
  virtual int recordId(const Value& record) const = 0;

  // ITickedRows: the frame's mode, and the ticks by record id.
  bool editing() const override;
  bool isTicked(const Value& record) const override;
  void setTicked(const Value& record, bool ticked) override;
  void clearTicks() { ticked_.clear(); }

  // The ticked records of the list, in list order, joined by ","; empty when none is ticked.
  std::string tickedIds() const;
  // Every record the list holds (all its pages), joined by ",".
  std::string allIds() const;

  std::string className() const override { return "MyConcernTabPage"; }

 protected:
  // Makes the list (with the page's rows) and the bar; a subclass calls it from initSprite().
  void makeListAndBar(platform::controls::List::ItemRendererFactory rows);
  void draw() override;

 private:
  TickedIds ticked_;
  std::shared_ptr<platform::display::Sprite> btnSprite_;
  std::shared_ptr<platform::controls::Button> deleteBtn_;
  std::shared_ptr<platform::controls::Button> clearBtn_;
};

}  // namespace app
