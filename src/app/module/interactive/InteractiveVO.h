#pragma once

#include <cstdint>
#include <string>

#include "platform/base/NativeObject.h"
#include "platform/base/Value.h"

namespace app {

// The interactive tab's hand-off record: what the next screen opens, its
// title, where it returns to, and which outer tab, inner tab and left-column
// row to select on the way back. One instance lives in InteractiveModelLocator
// and is handed on as screen data itself, so every holder sees later changes.
// Its id is null (it is never kept in a keyed list).
class InteractiveVO : public platform::runtime::NativeObject {
 public:
  // Stores the six values, not `tid`; arguments left out reset their field.
  void setData(std::string screenID_ = {}, std::string title_ = {}, std::int32_t fid_ = 0,
               std::int32_t backIndex_ = 0, std::int32_t backIndex1_ = 0, std::int32_t backIndex2_ = 0) {
    screenID = std::move(screenID_);
    title = std::move(title_);
    fid = fid_;
    backIndex = backIndex_;
    backIndex1 = backIndex1_;
    backIndex2 = backIndex2_;
  }

  platform::runtime::Value id() const { return platform::runtime::Value(nullptr); }

  std::int32_t tid = 0;
  std::int32_t fid = 0;
  std::string screenID;
  std::int32_t backIndex = 0;
  std::int32_t backIndex1 = 0;
  std::int32_t backIndex2 = 0;
  std::string title;

  std::string className() const override { return "InteractiveVO"; }
};

}  // namespace app
