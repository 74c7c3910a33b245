#pragma once

#include "platform/base/Value.h"

namespace platform::controls {
class Button;
}  // namespace platform::controls

namespace app {

// What an entry form offers its mediator: the save button, the checks it runs before
// a save, the request it sends, and the pickers to fill at each arrival.
class ICostForm {
 public:
  virtual ~ICostForm() = default;
  virtual platform::controls::Button* saveButton() const = 0;
  // Runs the form's checks; a failure shows the text of the last failing one.
  virtual bool check() { return true; }
  // The request of a save, built now; null when the form must send nothing.
  virtual platform::runtime::Value requestObj() = 0;
  // Gives the pickers the static option tables anew.
  virtual void fillPickers() {}
};

}  // namespace app
