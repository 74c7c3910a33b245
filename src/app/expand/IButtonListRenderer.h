#pragma once

namespace app {

// What the form table reads of the button-row control of a BUTTON_LIST row:
// the height it laid itself out to, once validated.
class IButtonListRenderer {
 public:
  virtual ~IButtonListRenderer() = default;
  virtual int iheight() const = 0;
};

}  // namespace app
