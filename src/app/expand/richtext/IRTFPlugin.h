#pragma once

namespace app {

class RichTextField;

// An add-on of the rich text field: it is handed the field once, when added,
// and can be switched off without being removed.
class IRTFPlugin {
 public:
  virtual ~IRTFPlugin() = default;
  virtual void setup(RichTextField& field) = 0;
  virtual bool enabled() const = 0;
  virtual void setEnabled(bool on) = 0;
};

}  // namespace app
