#pragma once

#include "platform/base/Value.h"

namespace app {

// One row of a form table: `data` holds `title` (text, may be HTML) and
// `content` (a text, a control, or an array of controls, by row type). The
// owner keeps its own references to the controls it hands over.
struct TabDataVO {
  static constexpr unsigned CONTENT_TYPE = 0;
  static constexpr unsigned INPUT_TYPE = 1;
  static constexpr unsigned CHOOSE_TYPE = 2;
  static constexpr unsigned IMAGE_TYPE = 3;
  static constexpr unsigned VERIFICATION_TYPE = 4;
  static constexpr unsigned RADIOBTN = 5;
  static constexpr unsigned BUTTON = 6;
  static constexpr unsigned LABEL = 7;
  static constexpr unsigned TEXT_AREA = 8;
  static constexpr unsigned CHECKBOX = 9;
  static constexpr unsigned BUTTON_LIST = 10;
  static constexpr unsigned INPUT_NUM_TYPE = 11;
  static constexpr unsigned CHOOSE2_TYPE = 12;

  explicit TabDataVO(platform::runtime::Value fields = platform::runtime::Value::object(),
                     unsigned rowType = CONTENT_TYPE)
      : data(std::move(fields)), type(rowType) {}

  platform::runtime::Value title() const { return data.get("title"); }
  platform::runtime::Value content() const { return data.get("content"); }

  platform::runtime::Value data;
  unsigned type;
};

}  // namespace app
