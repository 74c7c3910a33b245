#pragma once

#include <memory>

#include "app/mvc/IViewMap.h"
#include "platform/display/Display.h"
#include "platform/mvc/MediatorMap.h"
#include "platform/base/Lifetime.h"

namespace app {

// Gives views of the display list their mediators. It listens on the display's
// stage for "added" and "removed", which travel from the object itself up through
// its ancestors, and offers only that object: the children of a moved subtree
// keep the mediators they have, and a view added to a container off the stage
// gets none. When the display reports its root made, the stage itself is offered
// once.
class ViewMap : public IViewMap {
 public:
  // The display framework instance and the mediator map are its injected fields;
  // it listens from the moment it is made.
  ViewMap(const std::shared_ptr<platform::display::Display>& displayFramework,
          platform::mvc::MediatorMap& mediatorMap);
  ~ViewMap() override;
  ViewMap(const ViewMap&) = delete;
  ViewMap& operator=(const ViewMap&) = delete;

  void addView(const std::shared_ptr<platform::display::DisplayObject>& view) override;
  void removeView(const std::shared_ptr<platform::display::DisplayObject>& view) override;

  // What this object listens to, and the closures it guarded, end with it.
  platform::base::Lifetime& lifetime() { return lifetime_; }

 private:
  void onAdded(platform::display::Event& e);
  void onRemoved(platform::display::Event& e);
  void onRootCreated(platform::display::Event& e);

  std::weak_ptr<platform::display::Display> displayFramework_;
  std::weak_ptr<platform::display::Stage> stage_;
  platform::mvc::MediatorMap& mediatorMap_;
  platform::base::Lifetime lifetime_;
};

}  // namespace app
