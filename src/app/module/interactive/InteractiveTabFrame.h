#pragma once

#include <set>
#include <string>

#include "app/expand/TabTopScreen.h"

namespace app {

// The base of the interactive tab's frames (the outer frame and the inner frames
// of the forum, the driver groups and the driver activities): a tab row over the
// frame's own navigator, whose pages are made on their first selection and kept.
// Every time the frame comes on screen its row is laid out again, the selection
// is cleared and the tab that tabToSelect() names is selected, since the
// hand-off record may have moved while the frame was away.
//
// A tab may have no page yet (its screen comes with a later feature): it keeps
// its button and label but no registration, so that selecting it leaves the
// navigator's "cannot be shown" line in the log and shows no page.
class InteractiveTabFrame : public TabTopScreen {
 public:
  InteractiveTabFrame();

  std::string className() const override { return "InteractiveTabFrame"; }

 protected:
  // The tab the next selection takes; a value outside the row gives tab 0.
  int selectedTabOnShow() const;
  // The tab chosen from the hand-off record when the frame comes on screen.
  virtual int tabToSelect() const = 0;
  // The data given to the page of the selected tab (none by default).
  virtual Value pageData() const { return Value::null(); }
  // Called after each selection change, with the index now selected (-1: none).
  virtual void tabSelected(int index) { (void)index; }

  // Screen ids of tabs without a page class.
  std::set<std::string> pagelessTabs;

  void initialize() override;
  void draw() override;
  void initScreenAndButton() override;
  void initSelect() override;
  void btnGroup_changeHandler(platform::display::Event& event) override;

  // The pageless tabs get a registration from the base; this is their class until it is taken out again.
  static ScreenClass noPage();

 private:
  void onAddedToStage(platform::display::Event& event);
};

}  // namespace app
