/*
 * Checks how a written phone number is reduced to a tel: address, which is empty when nothing
 * dialable remains.
 */
#include <gtest/gtest.h>

#include "app/utils/TelAddress.h"

namespace app {
namespace {

TEST(TelAddress, KeepsOnlyWhatAPhoneDials) {
  // The script row keeps 10086 and its two later 1s: 1008611.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"400-820-6688", "tel:4008206688"},
      {"+86 (21) 6412 8800", "tel:+862164128800"},
      {"021 6412 8800 转 8", "tel:021641288008"},
      {"*99#", "tel:*99%23"},
      {"10086;ext=1&x=javascript:alert(1)", "tel:1008611"},
      {"8+8", "tel:88"},
      {"热线", ""},
      {"", ""},
  };
  for (const auto& [number, address] : cases) EXPECT_EQ(TelAddress::of(number), address) << number;
}

}  // namespace
}  // namespace app
