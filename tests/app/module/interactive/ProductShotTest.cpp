#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ProductFixture.h"
#include "app/expand/BottomTip.h"
#include "app/expand/StageShotFixture.h"
#include "app/module/interactive/ProductDiscussListItemRenderer.h"
#include "app/module/interactive/ProductImgInfo.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"

namespace app::testing {
namespace {

namespace display = platform::display;
using platform::runtime::Value;

// The product screen as a member sees it, fed with the demo club's own product record
// (tools/demo-server/fixtures/mall/details.json), its pictures drawn here.
class ProductShotTest : public StageShotFixture<ProductFixture> {
 protected:
  // The packaged atlases are decoded at the start: through the real decoder, so that the theme draws.
  void beforeStart() override { rt->runtime().images = &codec_; }
  static Value demoProduct(int pid) {
    std::ifstream in(std::filesystem::path(SORVANI_SOURCE_DIR) / "tools/demo-server/fixtures/mall/details.json");
    std::stringstream text;
    text << in.rdbuf();
    return Value::parse(text.str()).get("goods").get(std::to_string(pid));
  }
  // A picture as the club server sends it: a diagonal blend of two colours.
  platform::runtime::Bytes picture(int width, int height, std::uint32_t from, std::uint32_t to) {
    display::Bitmap bits(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const double t = double(x + y) / (width + height);
        auto mix = [t](std::uint32_t a, std::uint32_t b, int shift) {
          return std::uint32_t(((a >> shift) & 0xFF) * (1 - t) + ((b >> shift) & 0xFF) * t) << shift;
        };
        bits.setPixel(x, y, 0xFF000000u | mix(from, to, 16) | mix(from, to, 8) | mix(from, to, 0));
      }
    return *codec_.encodePng(bits);
  }
  void answerPictures(int width, int height) {
    for (int round = 0; round < 6; ++round) {
      for (const auto& [id, url] : pendingPictures()) rt->http.replyBytes(id, picture(width, height, 0xFF0F2A52, 0xFF3C78C8));
      settle(300);
    }
  }
  // The shot under the build tree's screenshots too, where a member's-eye look is kept.
  display::Bitmap keep(const std::string& name) {
    auto bits = shoot(name);
    const auto dir = std::filesystem::path(SORVANI_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(std::filesystem::path(SORVANI_BINARY_DIR) / "test-output" / name, dir / name,
                               std::filesystem::copy_options::overwrite_existing);
    return bits;
  }
};

TEST_F(ProductShotTest, TheProductPageAndItsCommentsAsAMemberSeesThem) {
  const Value demo = demoProduct(2003);
  ASSERT_TRUE(demo.isObject());
  openProduct(2003, demo.get("goods_name").toString());
  ASSERT_TRUE(answer("mall/detail", Value::object({{"array", demo}}).stringify()));
  answerPictures(350, 350);
  trigger(*detail()->productImgInfo()->rightBtn());
  settle(600);
  const auto shot = keep("product_page.png");
  EXPECT_EQ(detail()->productImgInfo()->imageList()->horizontalPageIndex(), 1);
  // The pager's picture is drawn, not its placeholder: its centre differs from the page's background.
  const auto pager = centreOf(*detail()->productImgInfo());
  EXPECT_NE(shot.pixel(int(pager.x), int(pager.y)), shot.pixel(5, int(pager.y) + 200));

  selectTab(2);
  auto comments = Value::array();
  const char* words[] = {"用K币换的，物流很快，第三天就到了，做工比想象的好。", "和原车很搭，装上以后老婆说车里高级了不少。",
                         "积分攒了大半年终于换到了，值！", "东西不错，就是包装盒有点压痕，不影响使用。"};
  const char* names[] = {"老王爱自驾", "S7车主小李", "川藏线上的猫", "周末露营家"};
  for (int i = 0; i < 4; ++i)
    comments.push(Value::object({{"user_name", names[i]}, {"userimg", "mall/comment/" + std::to_string(i + 1) + ".png"},
                                 {"add_time", 1420200000 - i * 90000}, {"comment_rank", 5 - i % 3},
                                 {"content", words[i]}}));
  ASSERT_TRUE(answer("mall/comment", Value::object({{"array", comments}}).stringify()));
  settle(700);
  answerPictures(120, 120);
  keep("product_comments.png");
  EXPECT_EQ(page<ProductDiscussScreen>()->list()->dataProvider()->length(), 4);

  // Logged in, the member adds the goods to the favourites and reads the server's word.
  store().setUid("10086");
  store().setPassKey("demo-key");
  trigger(*product()->collectBtn());
  const auto sent = bodiesOf("mall/collect");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].get("pid").toInt32(), 2003);
  EXPECT_EQ(sent[0].get("uid").toString(), "10086");
  ASSERT_TRUE(answer("mall/collect", R"({"return":"关注成功，可在“我的关注”中查看"})"));
  EXPECT_EQ(BottomTip::instance()->label()->text(), "关注成功，可在“我的关注”中查看");
}

}  // namespace
}  // namespace app::testing
