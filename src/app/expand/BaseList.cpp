/*
 * Runs a list's paging, pull-to-refresh and row picture loading. A scroll past an end picks a
 * zone, a touch that ends there calls release(), and startRefresh() moves the page index and sends
 * the request. Rows come back through setDataProvider() and the outcome through the endList
 * callback; both can lead to refreshData(), whose timer applies the pending page and lets go of
 * the list. Separately, a drawn data change or a finished scroll starts a picture walk that loads
 * one row at a time. Request and walk numbers keep late callbacks of older rounds from moving
 * either process on.
 */
#include "app/expand/BaseList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

#include "app/core/Data.h"
#include "app/expand/BottomTip.h"
#include "app/expand/LoadImgDefaultListItemRenderer.h"
#include "app/net/RequestOptions.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/FontManager.h"
#include "app/themes/MyAssetManager.h"
#include "app/themes/ResoucesManager.h"
#include "app/utils/MyJson.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/Touch.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace {

namespace display = platform::display;
using platform::controls::ListCollection;

// Given as the horizontal target of a scroll, so that only the vertical one carries a position.
constexpr double kKeep = std::numeric_limits<double>::quiet_NaN();
constexpr double kIconGap = 5;
constexpr double kIconCentreX = 100;
constexpr double kNoRecordY = 10;

platform::runtime::Scheduler& scheduler() { return *platform::runtime::Runtime::current().scheduler; }

double designWidth() { return Data::getInstance().screenData.viewPort().width; }

display::TextFormat grayFormat() {
  auto format = FontManager::getInstance().getTextFormatByName(FontManager::GRAY_TEXTFORMAT);
  return format ? *format : display::TextFormat{};
}

std::shared_ptr<display::TextField> makeLabel() {
  auto label = std::make_shared<display::TextField>(0, 0, "", grayFormat());
  label->setAutoSize(display::TextField::AutoSize::Both);
  label->setTouchable(false);
  return label;
}

// A dot is the whole test: "a/b.png" is loaded, while "12" or an empty url gets the row's
// placeholder.
bool isPictureUrl(const std::string& url) { return url.find('.') != std::string::npos; }

void showPlaceholder(LoadImgDefaultListItemRenderer& row) {
  if (const auto& img = row.imgProperty()) img->setTexture(row.texture());
}

}  // namespace

BaseList::BaseList(bool isPaging)
    : isPaging_(isPaging),
      requestObj_(Value::object()),
      pageProperty_(std::make_shared<PageProperty>()),
      pictureTimer_(scheduler()),
      completionTimer_(scheduler()),
      replaceShowTimer_(scheduler()) {
  // Only a paging list can be pulled past its ends, so only it listens for SCROLL; the other kind
  // gets no elastic edges.
  if (isPaging_)
    addEventListener(display::Event::SCROLL, this, &BaseList::onScroll);
  else
    setHasElasticEdges(false);
}

BaseList::~BaseList() = default;

void BaseList::initialize() {
  List::initialize();
  addEventListener(SCROLL_COMPLETE, this, &BaseList::onScrollComplete);
}

void BaseList::draw() {
  // Read before the base draw, so that the answer does not depend on what List::draw() does with
  // the flag. While the list scrolls, the walk is left to onScrollComplete().
  const bool dataChanged = isInvalid(INVALIDATION_FLAG_DATA);
  List::draw();
  if (dataChanged && !isScrolling()) restartPictureWalk();
}

// The timers hold a bare `this` and the callbacks given away may still be called, so both are
// stopped before the base class takes the list apart.
void BaseList::dispose() {
  collection_.reset();
  pending_.reset();
  clearAddImg();
  replaceShowTimer_.cancel();
  handedOut_.end();
  List::dispose();
}

// ---- requests ----

BaseList::Value BaseList::pagePropertyObj() {
  // A new number makes the endList of earlier requests stale, and clearing refreshFailed_ lets
  // setDataProvider() accept rows again.
  const std::uint64_t request = ++latestRequest_;
  refreshFailed_ = false;
  auto ended = std::make_shared<bool>(false);
  auto endList = Value::function(platform::base::guard(handedOut_, [this, request, ended](std::span<const Value> args) -> Value {
    // The service layer may report one request more than once (a failure, then
    // its cancellation), and a newer request is in charge of the list.
    if (*ended) return {};
    *ended = true;
    if (latestRequest_ != request) return {};
    const bool isError = !args.empty() && args[0].toBoolean();
    // A pull that reached nothing keeps the rows it had until the next request.
    if (isError && refreshing_) refreshFailed_ = true;
    refreshData(isError);
    return {};
  }));
  // pulledDown_ keeps its value after the refresh ends, until the next release changes it. After a
  // pull up from page 1 it is false and pageIndex is 2, so page 2 is asked for.
  Value obj = Value::object({{"page", pulledDown_ ? 1 : pageProperty_->pageIndex},
                             {"num", pageProperty_->pageSize},
                             {std::string(RequestOptions::kEndListKey), endList}});
  return MyJson::concatJson(obj, requestObj_);
}

void BaseList::setDataProvider(Collection value) {
  // Rows that come while a pull is being asked for, or after it failed, are a stored
  // copy given back, not the page the pull asked for: the list stays as it was.
  if (refreshFailed_ || (refreshing_ && asking_)) return;
  const double v = verticalScrollPosition();
  // Such data skips the delay. With a page size of 10, 7 rows for page 1 of a list resting at its
  // top are shown at once, while 10 rows go on to wait as the pending page.
  const bool nothingNew = !value || value->isEmpty() ||
                          (isPaging_ && v == 0 && pageProperty_->pageIndex == 1 &&
                           value->length() < pageProperty_->pageSize);
  if (nothingNew) {
    // An empty page after the first must not wipe the rows already held.
    if (isPaging_ && pageProperty_->pageIndex != 1 && collection_ && !collection_->isEmpty()) {
      stepBackEmptyPage();
      return;
    }
    show(value);
    collection_ = value;
    noteLastPage(value);
    // The page answered a refresh without the delay: let go of the held list.
    if (refreshing_) {
      completionTimer_.cancel();
      endRefresh();
      setIconVisible(false);
    }
    return;
  }
  if (isPaging_) {
    // Only parked here: completeRefresh() puts the page into the list when the timer fires.
    pending_ = std::move(value);
    refreshData(false);
    return;
  }
  show(value);
  collection_ = value;
  noteLastPage(value);
}

void BaseList::show(const Collection& value) {
  // Calls the base version by name, since this class's own override would start the paging
  // decisions over again.
  List::setDataProvider(value);
  if (!noRecordLabel_) {
    noRecordLabel_ = makeLabel();
    noRecordLabel_->setText(AssetsManager::getInstance().getLanguage(kNoRecordTextId));
    noRecordLabel_->setPosition((designWidth() - noRecordLabel_->width()) / 2, kNoRecordY);
    addChild(noRecordLabel_);
  }
  // Null does not count as empty, so the label stays hidden while replaceWith() has the list blank
  // between two pages.
  const bool empty = value && value->isEmpty();
  noRecordLabel_->setVisible(empty);
  if (empty) {
    noRecordLabel_->setX((actualWidth() - noRecordLabel_->width()) / 2);
    setIconVisible(false);
  }
}

// Undoes the step startRefresh() took, say from 3 back to 2. lastPageFull_ stays as the last
// applied page left it, so another pull up can ask for page 3 again.
void BaseList::stepBackEmptyPage() {
  pageProperty_->pageIndex -= 1;
  released_ = false;
  returnToRest();
  setMessage("");
  BottomTip::show(AssetsManager::getInstance().getLanguage(kEmptyPageNoticeId));
  setIconVisible(false);
  refreshing_ = false;
}

// Setting the pending page and endList may both come here for one request; the timer slot is
// replaced, so one completion follows, counted from the later call. The outcome is kept in failed_
// until then.
void BaseList::refreshData(bool isError) {
  failed_ = isError;
  if (strip_) {
    if (!isError && verticalScrollPosition() != 0)
      setMessage(kRefreshedText);
    else
      setMessage("");
    setIconVisible(false);
  }
  // pageIndex already names the page being fetched: page 1 waits 500 ms, page 2 and later 1000 ms.
  const double delay = pageProperty_->pageIndex <= 1 ? kFirstPageApplyMs : kLaterPageApplyMs;
  completionTimer_.replace(delay, [this] { completeRefresh(); });
}

void BaseList::completeRefresh() {
  if (failed_) {
    // The index was raised before the request went out, so a failure takes it back: 3 becomes 2,
    // and 1 stays 1.
    pageProperty_->pageIndex = std::max(1, pageProperty_->pageIndex - 1);
    failed_ = false;
  } else {
    applyPending();
  }
  endRefresh();
}

// After a pull down the list scrolls to its top; otherwise it keeps its scroll position and only
// the list's y and the strip are put back.
void BaseList::endRefresh() {
  pending_.reset();
  released_ = false;
  if (pulledDown_)
    scrollToPosition(kKeep, 0, kScrollBackSeconds);
  else
    returnToRest();
  setMessage("");
  refreshing_ = false;
}

void BaseList::applyPending() {
  if (!pending_) return;
  // Must look at the page alone, before addAll() below makes the held collection longer than one
  // page.
  noteLastPage(pending_);
  if (pageProperty_->pageIndex <= 1 || !collection_) {
    replaceWith(pending_);
  } else if (pageProperty_->is_add) {
    // Appends in place. The held collection is the very object the owner passed for the first
    // page, so the owner sees it grow as well.
    collection_->addAll(*pending_);
    show(collection_);
  } else {
    replaceWith(pending_);
  }
}

void BaseList::replaceWith(const Collection& page) {
  // The page counts as held from here on, although without is_add its rows appear only after
  // kReplaceShowMs.
  collection_ = page;
  if (pageProperty_->is_add) {
    show(page);
    return;
  }
  // A replaced page first empties the list, so that the new rows come in from the top.
  show(nullptr);
  replaceShowTimer_.replace(kReplaceShowMs, [this, page] { show(page); });
}

void BaseList::returnToRest() {
  // Goes round the override, which would record this y as the rest position if none had been given
  // yet.
  DisplayObject::setY(initY_);
  moveStripAway();
  scrollToPosition(kKeep, verticalScrollPosition(), kScrollBackSeconds);
}

void BaseList::clearAddImg() {
  pictureTimer_.cancel();
  completionTimer_.cancel();
}

void BaseList::setY(double v) {
  if (!initYSet_) {
    initYSet_ = true;
    initY_ = v;
  }
  DisplayObject::setY(v);
}

bool BaseList::offersFurtherPage() const { return collection_ && lastPageFull_; }

// With a page size of 10, a page of 10 rows offers another and one of 9 does not. When the data
// ends exactly on a full page, the next request brings an empty page, which stepBackEmptyPage()
// handles.
void BaseList::noteLastPage(const Collection& page) {
  lastPageFull_ = page && page->length() >= pageProperty_->pageSize;
}

// ---- pull-to-refresh ----

void BaseList::onScroll(display::Event&) {
  const double v = verticalScrollPosition();
  const double max = maxVerticalScrollPosition();
  // Positions above the top are negative. With max 900, -10 is None, -40 TopInner, -70 TopPast,
  // 900 to 960 BottomInner and 961 BottomPast.
  Zone zone = Zone::None;
  if (v <= -kPullDownThreshold)
    zone = Zone::TopPast;
  else if (v < -kPullZoneStart)
    zone = Zone::TopInner;
  else if (v > max + SCROLL_HEIGHT)
    zone = Zone::BottomPast;
  else if (v >= max)
    zone = Zone::BottomInner;

  const bool entering = zone != zone_;
  zone_ = zone;
  // Must come before the switch, whose pull zones use strip_ unchecked.
  if (zone != Zone::None && !strip_) makeStrip();
  const double bottomStripY = height() - SCROLL_HEIGHT;

  switch (zone) {
    case Zone::TopInner:
    case Zone::BottomInner: {
      const bool top = zone == Zone::TopInner;
      // Scroll events keep coming inside one zone, so the text is set only on the way in.
      if (entering) {
        if (!top && !offersFurtherPage())
          setMessage("");
        else if (!refreshing_)
          setMessage(top ? kPullDownText : kPullUpText);
      }
      display::Juggler* juggler = display::Juggler::current();
      // A tween left from moveStripAway() would go on changing y and carry the strip off again.
      if (juggler) juggler->removeTweens(strip_.get());
      strip_->setY(top ? 0 : bottomStripY);
      if (released_) {
        // Hold the list here, the strip in view, until the refresh completes.
        released_ = false;
        // Reached when the list springs back from beyond the threshold after a release.
        stopScrolling();
      }
      break;
    }
    case Zone::TopPast:
    case Zone::BottomPast: {
      const bool top = zone == Zone::TopPast;
      if (entering) setMessage(top || offersFurtherPage() ? kReleaseText : "");
      if (auto* juggler = display::Juggler::current()) juggler->removeTweens(strip_.get());
      strip_->setY(top ? 0 : bottomStripY);
      watchTouches(true);
      break;
    }
    case Zone::None:
      break;
  }
  // A list shorter than its viewport has max 0 and so rests in BottomInner; this clears the text
  // there, as it does near either end of a longer list.
  if (strip_ && ((v >= 0 && v <= kPullZoneStart) || (v > max - kPullZoneStart && v <= max))) setMessage("");
}

void BaseList::watchTouches(bool on) {
  // onScroll() calls this for each event past a threshold, so repeated calls must not add the
  // listener again.
  if (on == watchingTouches_) return;
  watchingTouches_ = on;
  if (on)
    addEventListener(display::TouchEvent::TOUCH, this, &BaseList::onTouchWhilePulled);
  else
    removeEventListener(display::TouchEvent::TOUCH, this, &BaseList::onTouchWhilePulled);
}

void BaseList::onTouchWhilePulled(display::Event& e) {
  auto* te = dynamic_cast<display::TouchEvent*>(&e);
  const display::Touch* touch = te ? te->getTouch(this) : nullptr;
  if (!touch) {
    watchTouches(false);
    return;
  }
  if (touch->phase == display::TouchPhase::Moved) {
    setIconVisible(false);
  } else if (touch->phase == display::TouchPhase::Ended) {
    watchTouches(false);
    release();
  }
}

void BaseList::release() {
  const double v = verticalScrollPosition();
  if (v <= -kPullDownThreshold) {
    // Set before startRefresh(), which reads it to choose the page and the strip's place, as
    // pagePropertyObj() does for the page number.
    pulledDown_ = true;
    startRefresh();
    released_ = true;
  } else if (v >= maxVerticalScrollPosition() + SCROLL_HEIGHT) {
    if (!offersFurtherPage()) {
      setMessage("");
      return;
    }
    // The next page is asked for already: asking again would skip a page.
    if (refreshing_ && !pulledDown_) return;
    pulledDown_ = false;
    startRefresh();
    released_ = true;
  }
}

// Needs the strip to exist: it is reached through the touch listener, which onScroll() adds only
// after makeStrip().
void BaseList::startRefresh() {
  // A new refresh supersedes a page still waiting to be applied.
  completionTimer_.cancel();
  replaceShowTimer_.cancel();
  pending_.reset();
  failed_ = false;
  refreshing_ = true;
  setIconVisible(true);
  setMessage(kRefreshingText);
  if (auto* juggler = display::Juggler::current()) juggler->removeTweens(strip_.get());
  if (pulledDown_) {
    pageProperty_->pageIndex = 1;
    strip_->setY(0);
  } else {
    // Raised ahead of the answer; completeRefresh() or stepBackEmptyPage() lowers it again if no
    // page comes of it.
    pageProperty_->pageIndex += 1;
    strip_->setY(height() - SCROLL_HEIGHT);
  }
  // Cleared however the request call ends.
  struct Asking {
    bool& flag;
    explicit Asking(bool& f) : flag(f) { flag = true; }
    ~Asking() { flag = false; }
  } asking(asking_);
  // Rows handed over during this call are ignored by setDataProvider(), because asking_ falls back
  // to false only when this function returns.
  pageProperty_->request();
}

void BaseList::makeStrip() {
  strip_ = std::make_shared<display::Sprite>();
  strip_->setTouchable(false);
  icon_ = std::make_shared<display::Image>(AssetsManager::getInstance().getTexture("uiImg", "loading-round"));
  const double w = icon_->width(), h = icon_->height();
  // The pivot sits in the middle so that the icon spins in place.
  icon_->setPivotX(w / 2);
  icon_->setPivotY(h / 2);
  icon_->setPosition(kIconCentreX - w / 2, h / 2);
  icon_->setVisible(false);
  message_ = makeLabel();
  strip_->addChild(icon_);
  strip_->addChild(message_);
  // Index 0 puts the strip behind the rows, so it shows only where they are pulled away.
  addChildAt(strip_, 0);
}

void BaseList::setMessage(std::string_view text) {
  if (!message_) return;
  message_->setText(std::string(text));
  // Text and icon are placed anew as the text's width changes. At a design width of 640, a 200
  // wide text gets x 220, and a 40 wide icon gets 220 - 40 - 5 = 175.
  message_->setX((designWidth() - message_->width()) / 2);
  const double iconWidth = icon_->texture() ? icon_->texture()->width() : 0;
  const double iconHeight = icon_->texture() ? icon_->texture()->height() : 0;
  message_->setY((iconHeight - message_->height()) / 2);
  icon_->setX(message_->x() - iconWidth - kIconGap);
}

void BaseList::setIconVisible(bool on) {
  if (!icon_) return;
  icon_->setVisible(on);
  // The icon turns only while it shows, so a list at rest asks for no frames.
  auto* juggler = display::Juggler::current();
  // Without this check a second call with true would put another turn on top of the running one.
  if (!juggler || on == iconTurning_) return;
  iconTurning_ = on;
  if (!on) {
    juggler->removeTweens(icon_.get());
    return;
  }
  display::TweenOptions turn;
  turn.rotation = icon_->rotation() - 2 * std::numbers::pi;
  turn.repeatCount = 0;
  juggler->tween(icon_, kIconTurnSeconds, turn);
}

void BaseList::moveStripAway() {
  if (!strip_) return;
  // The strip is a child of the list, so for a list at y 100 and 800 high the target 900 lies
  // below its bottom edge.
  const double to = y() + height();
  auto* juggler = display::Juggler::current();
  if (!juggler) {
    strip_->setY(to);
    return;
  }
  juggler->removeTweens(strip_.get());
  display::TweenOptions move;
  move.y = to;
  juggler->tween(strip_, kStripMoveSeconds, move);
}

// ---- picture walk ----

void BaseList::onScrollComplete(display::Event&) { restartPictureWalk(); }

void BaseList::restartPictureWalk() {
  // Loads of the previous walk may still report; stepAfter() compares their number with this one
  // and drops them.
  ++walk_;
  pictureTimer_.cancel();
  if (!dataProvider() || itemRenderers().empty()) return;
  pictureStep(walk_, 0);
}

void BaseList::pictureStep(std::uint64_t walk, int index) {
  const auto rows = itemRenderers();
  for (int i = index; i < int(rows.size()); ++i) {
    auto row = std::dynamic_pointer_cast<LoadImgDefaultListItemRenderer>(rows[i]);
    // The first row of another kind, or without data, ends the walk rather than being skipped.
    if (!row || row->data().isNullish()) return;
    if (!isPictureUrl(row->loadUrl())) {
      showPlaceholder(*row);
      continue;
    }
    // Scrolling ends the walk too; onScrollComplete() begins a new one from the first row.
    if (isScrolling()) return;
    pictureTimer_.cancel();
    if (row->hasLoadedPicture()) {
      row->addImg();
      if (row->isLoadComplete()) continue;
      return;
    }
    // Held weakly, so that a waiting timer or load does not keep a dropped row alive.
    std::weak_ptr<LoadImgDefaultListItemRenderer> weakRow = row;
    pictureTimer_.replace(kPictureStepMs, [this, walk, i, weakRow] { loadPicture(walk, i, weakRow); });
    return;
  }
}

void BaseList::loadPicture(std::uint64_t walk, int index, std::weak_ptr<LoadImgDefaultListItemRenderer> weakRow) {
  if (isScrolling()) return;
  auto row = weakRow.lock();
  if (!row || row->data().isNullish()) {
    if (row) showPlaceholder(*row);
    stepAfter(walk, index);
    return;
  }
  // A copy of the url as it was asked for: the row may show another item by the time the picture
  // arrives, and stillWants() then rejects it.
  const std::string url = row->loadUrl();
  // The loader may report an arrival and then a failure for one request: the
  // walk moves on once, and a picture shows only in a row that still wants it.
  auto served = std::make_shared<bool>(false);
  auto stillWants = [weakRow, url]() -> std::shared_ptr<LoadImgDefaultListItemRenderer> {
    auto r = weakRow.lock();
    return r && r->loadUrl() == url ? r : nullptr;
  };
  auto walkOn = platform::base::guard(handedOut_, [this, walk, index] { stepAfter(walk, index); });
  auto arrived = [walkOn, served, stillWants](const std::shared_ptr<display::Texture>& texture) mutable {
    // Comes before the served check, so a picture arriving after a reported failure still replaces
    // the placeholder without moving the walk twice.
    if (auto r = stillWants())
      if (const auto& img = r->imgProperty()) img->setTexture(texture);
    if (*served) return;
    *served = true;
    walkOn();
  };
  auto failed = [walkOn, served, stillWants]() mutable {
    if (*served) return;
    *served = true;
    if (auto r = stillWants()) showPlaceholder(*r);
    walkOn();
  };
  ResoucesManager::getInstance().setData(arrived, url, row->isCache(), failed);
}

void BaseList::stepAfter(std::uint64_t walk, int index) {
  if (walk == walk_) pictureStep(walk, index + 1);
}

}  // namespace app
