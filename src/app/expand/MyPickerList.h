#pragma once

#include <memory>

#include "platform/controls/ListCollection.h"
#include "platform/controls/PickerList.h"

namespace app {

// The picker of every form. A list that arrives while nothing or the first
// item is selected selects the first item, and the change it announces carries
// the forms' cascades (province, city, district) one level on; a later
// selection stays while the new list still has that item, otherwise the first
// item is selected and announced. An empty or missing list selects nothing.
// Items show their "text" (a value object's text() getter, a plain record's key);
// a tap while the list is empty opens nothing.
class MyPickerList : public platform::controls::PickerList {
 public:
  MyPickerList();

  void setDataProvider(std::shared_ptr<platform::controls::ListCollection> collection) override;
  // Takes a list and preselects `currentIndex` when the picker held the first
  // item or none; -1 (or an index outside the list) preselects nothing.
  void setDataProvider(std::shared_ptr<platform::controls::ListCollection> collection, int currentIndex);

  void setSelectedIndex(int index) override;

  std::string className() const override { return "MyPickerList"; }

 protected:
  void initialize() override;

 private:
  static constexpr int kNoPreselection = -1;
  void receive(std::shared_ptr<platform::controls::ListCollection> collection, bool preselecting, int currentIndex);

  // While a list is being taken, the kit's own clearing of an index past the end waits for the rule above.
  bool receiving_ = false;
};

}  // namespace app
