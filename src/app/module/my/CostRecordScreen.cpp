/*
 * Builds a scrolling page with an amount box on top and one four-row table per log entry below it.
 * The box starts at zero when the tab is built, draw fits the scroller to the viewport, and
 * setAccountLogVO swaps in a new record's amount and tables.
 */
#include "app/module/my/CostRecordScreen.h"

#include "app/core/Data.h"
#include "app/expand/TabDataVO.h"
#include "app/model/my/AccountLogSimpleVO.h"
#include "app/model/my/AccountLogVO.h"
#include "app/module/my/AccountScreen.h"
#include "app/themes/AssetsManager.h"
#include "app/utils/MyDateFormat.h"

namespace app {

using platform::runtime::Value;

namespace {

TabDataVO contentRow(const char* titleId, const std::string& content) {
  return TabDataVO(Value::object({{"title", AssetsManager::getInstance().getLanguage(titleId)}, {"content", content}}),
                   TabDataVO::CONTENT_TYPE);
}

}  // namespace

CostRecordScreen::CostRecordScreen() = default;

CostRecordScreen::~CostRecordScreen() = default;

std::string CostRecordScreen::changeTimeText(std::int64_t epochSeconds) {
  // The formatter is given milliseconds, so 1394000000 seconds go in as 1394000000000.
  return MyDateFormat::getDateStringByDate4(double(epochSeconds) * 1000);
}

void CostRecordScreen::initialize() {
  scroller_ = std::make_shared<platform::controls::ScrollContainer>();
  myconinLabe_ = AccountScreen::addBox(*scroller_, kCaption);
  AccountScreen::showAmount(*myconinLabe_, 0);
  addChild(scroller_);
  BaseScreen::initialize();
}

void CostRecordScreen::draw() {
  BaseScreen::draw();
  if (!scroller_) return;
  const auto& viewport = Data::getInstance().screenData.viewPort();
  scroller_->setSize(viewport.width, viewport.height - kRoomAbove);
  AccountScreen::alignAmount(*myconinLabe_);
}

void CostRecordScreen::setAccountLogVO(const Value& value) {
  auto record = value.as<AccountLogVO>();
  // Tested before anything is touched; it also covers a call made before initialize, when the
  // scroller and the label are still null.
  if (!record || !record->log || record->log->empty() || !scroller_) return;
  AccountScreen::showAmount(*myconinLabe_, record->points);
  // The old tables leave the scroller before the list drops its pointers to them.
  for (auto& table : tables_) scroller_->removeContent(table.get(), true);
  tables_.clear();
  double y = kFirstTableY;
  for (const auto& entry : *record->log) {
    // A null entry takes no slot, since y moves only after a table is placed: tables stand at 190,
    // 582, 974 and so on without holes.
    if (!entry) continue;
    auto table = std::make_shared<FormTableSprit>(std::vector<TabDataVO>{
        contentRow(kTimeTitleId, changeTimeText(entry->change_time)),
        contentRow(kOrderTitleId, entry->order_sn.value_or("")),
        contentRow(kPointsTitleId, std::to_string(entry->pay_points)),
        contentRow(kDescTitleId, entry->change_desc.value_or("")),
    });
    table->setPosition(kTableX, y);
    y += kTableStep;
    tables_.push_back(table);
    scroller_->addContent(table);
  }
  scroller_->readjustLayout();
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

}  // namespace app
