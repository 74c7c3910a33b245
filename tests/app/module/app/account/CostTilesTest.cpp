#include <gtest/gtest.h>

#include "CostFormsFixture.h"
#include "app/expand/BaseList.h"
#include "app/model/app/CarLastOilVO.h"
#include "app/expand/BaseScreenNavigator.h"
#include "app/module/app/screen/icar/account/MyIcarAccountScreen.h"
#include "app/module/app/screen/icar/account/ItemCostScreen.h"
#include "app/module/app/screen/icar/account/OilCostScreen.h"
#include "app/module/app/view/icar/account/ProjectItemRenderer.h"
#include "app/module/app/view/icar/account/AccountListItemRanderer.h"
#include "app/expand/VoCollection.h"
#include "app/utils/TypedList.h"
#include "platform/controls/Label.h"

namespace app::testing {
namespace {

using S = AccountDetailScreen;

class CostTiles : public CostFormsFixture {};

TEST_F(CostTiles, TheTilesShowEachCategorysTotalAndOpenItsForm) {
  // The tab asked for car 301's totals as it arrived.
  ASSERT_EQ(sentOf("car/fee").size(), 1u);
  EXPECT_EQ(sentOf("car/fee")[0].get("carid").toInt32(), 301);
  ASSERT_TRUE(answer("car/fee", R"({"array":{"oil":1200,"beauty":12.5,"buy":150000,"maintian":860}})"));
  settle();
  ASSERT_NE(tiles(), nullptr);
  const auto rows = rowsOf<AccountListItemRanderer>(*tiles()->list());
  ASSERT_EQ(rows.size(), 13u);
  struct Tile {
    int index;
    const char* title;
    const char* total;
  };
  // Categories 3 and 9 are titled otherwise than the picker lists them; a missing total shows 0.
  for (const Tile& t : {Tile{0, "改装费用", "0"}, Tile{2, "购置费用", "150000"}, Tile{8, "美容费用", "12.5"},
                        Tile{9, "加油费用", "1200"}, Tile{12, "保养费用", "860"}})
    EXPECT_EQ(rows[t.index]->label()->text(), AccountListItemRanderer::labelText(t.title, std::stod(t.total)))
        << t.title;
  EXPECT_NE(rows[9]->label()->text().find("￥1200<"), std::string::npos);

  tiles()->list()->setSelectedIndex(8);
  settle();
  ASSERT_NE(frame(), nullptr);
  EXPECT_EQ(frame()->formNavigator()->activeScreenID(), S::WACH_COST);
  EXPECT_EQ(entries(*frame()->picker())[8], "洗车费用");
  // The frame's picker moves between categories.
  frame()->picker()->setSelectedIndex(0);
  settle();
  EXPECT_EQ(frame()->formNavigator()->activeScreenID(), S::REFIT_COST);
}

TEST_F(CostTiles, APickedCarsTotalsAreAskedForWhileTheTilesAreShownOnly) {
  auto picker = std::make_shared<MyPickerList>();
  stage()->addChild(picker);
  AppModelLocator::getInstance().myCarPlickList = picker;
  // The tiles listen to the picker from their next arrival on.
  tab()->showDetail(S::BUY_COST);
  settle();
  auto cars = makeVoList<CarSimpleVO>();
  for (const auto& [id, name] : {std::pair{301, "Kavlo S7"}, std::pair{302, "Kavlo S3"}}) {
    auto vo = std::make_shared<CarSimpleVO>();
    vo->carid = id;
    vo->subtypename = name;
    cars->push_back(vo);
  }
  picker->setDataProvider(collectionOf(cars));
  picker->setSelectedIndex(1);
  settle();
  // A pick while a form is shown asks for nothing.
  EXPECT_EQ(sentOf("car/fee").size(), 1u);
  tab()->showScreen();
  settle();
  picker->setSelectedIndex(0);
  settle();
  picker->setSelectedIndex(1);
  settle();
  const auto asked = sentOf("car/fee");
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[2].get("carid").toInt32(), 301);
  EXPECT_EQ(asked[3].get("carid").toInt32(), 302);
}

TEST_F(CostTiles, TheTabAreaIsAsTallAsTheTilesOrTheFormShownAndGrowsWithItsItems) {
  auto* book = dynamic_cast<MyIcarAccountScreen*>(mainUI()->navigator()->activeScreen().get());
  ASSERT_NE(book, nullptr);
  const auto& tabArea = book->navigator();
  EXPECT_EQ(tabArea->height(), AccountListScreen::kHeight);
  auto* repair = open<ItemCostScreen>(S::MAINTAIN_COST);
  ASSERT_NE(repair, nullptr);
  const double bottom = repair->submitBtn()->y() + repair->submitBtn()->height();
  EXPECT_EQ(frame()->formNavigator()->height(), bottom + ItemCostScreen::kBottomMargin);
  const double oneRow = tabArea->height();
  EXPECT_EQ(oneRow, frame()->formNavigator()->y() + frame()->formNavigator()->height());
  // The first item takes the room of the no-record text; the second adds a row.
  addItem(*repair->addBtn(), 0, "前轮", "100", "");
  EXPECT_EQ(tabArea->height(), oneRow);
  addItem(*repair->addBtn(), 0, "后轮", "100", "");
  EXPECT_EQ(tabArea->height(), oneRow + ProjectItemRenderer::kHeight);
}

TEST_F(CostTiles, WithoutACarNoTotalsAreAskedFor) {
  AppModelLocator::getInstance().carid = 0;
  tab()->showDetail(S::BUY_COST);
  settle();
  tab()->showScreen();
  settle();
  EXPECT_EQ(sentOf("car/fee").size(), 1u);
}

TEST_F(CostTiles, TheFuelFormShowsTheLastRefuelling) {
  auto* fuel = open<OilCostScreen>(S::OIL_COST);
  ASSERT_NE(fuel, nullptr);
  ASSERT_EQ(sentOf("car/last").size(), 1u);
  EXPECT_EQ(sentOf("car/last")[0].get("carid").toInt32(), 301);
  // 2026-03-05 12:00 UTC, the same day in every zone from UTC-11 to UTC+11.
  ASSERT_TRUE(answer("car/last", R"({"array":{"mileage":"15200","updatetime":1772712000,"memo":"上次加油 40 升"}})"));
  settle();
  EXPECT_EQ(fuel->dateHint()->text(), "2026-03-05");
  EXPECT_EQ(fuel->mileageHint()->text(), "15200(公里)");
  EXPECT_EQ(fuel->note()->text(), "上次加油 40 升");
  // The save stands below the note, and the frame is as tall as the form.
  EXPECT_GT(fuel->submitBtn()->y(), fuel->note()->y());
  EXPECT_GE(frame()->formNavigator()->height(), fuel->submitBtn()->y() + fuel->submitBtn()->height());
}

}  // namespace
}  // namespace app::testing
