#pragma once

#include "platform/base/Value.h"

namespace app {

// A page whose list rows carry check boxes. The ticked state belongs to the page, by
// record, not to the rows: a list reuses its rows for other records as it scrolls, so a
// row asks the page whether its record is ticked each time it is given one.
class ITickedRows {
 public:
  virtual ~ITickedRows() = default;
  // Whether the page is in edit mode, where the rows show their check boxes.
  virtual bool editing() const = 0;
  virtual bool isTicked(const platform::runtime::Value& record) const = 0;
  virtual void setTicked(const platform::runtime::Value& record, bool ticked) = 0;
};

}  // namespace app
