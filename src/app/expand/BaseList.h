#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/expand/PageProperty.h"
#include "platform/base/Value.h"
#include "platform/controls/List.h"
#include "platform/runtime/Scheduler.h"

namespace platform::display {
class Image;
class Sprite;
class TextField;
class Texture;
}  // namespace platform::display

namespace app {

class LoadImgDefaultListItemRenderer;

// The list of the feature screens. A paging list (made with isPaging true)
// asks its owner for pages through its PageProperty: pulled down past its top
// it reloads the first page, pulled up past its end it asks for the next one;
// a strip behind the rows says what a release will do; each page that
// arrives is applied after a short delay. Every list shows a "no records"
// label over an empty collection and loads the remote pictures of its
// picture rows one at a time while it rests.
class BaseList : public platform::controls::List {
 public:
  using Value = platform::runtime::Value;
  using Collection = std::shared_ptr<platform::controls::ListCollection>;

  // The row properties the picture walk reads.
  static constexpr std::string_view LOAD_URL = "loadUrl";
  static constexpr std::string_view IMG_PROPERTY = "imgProperty";

  // How far past an end the list is pulled before a release refreshes.
  static constexpr double SCROLL_HEIGHT = 60;
  static constexpr double kPullDownThreshold = 70;
  static constexpr double kPullZoneStart = 10;
  // Pages wait this long after they arrive before they are applied.
  static constexpr double kFirstPageApplyMs = 500;
  static constexpr double kLaterPageApplyMs = 1000;
  static constexpr double kPictureStepMs = 100;
  static constexpr double kStripMoveSeconds = 0.11;
  static constexpr double kScrollBackSeconds = 0.5;
  static constexpr double kReplaceShowMs = 500;
  static constexpr double kIconTurnSeconds = 0.5;

  static constexpr std::string_view kPullDownText = "下拉可以刷新";
  static constexpr std::string_view kPullUpText = "上拉可以刷新";
  static constexpr std::string_view kReleaseText = "松开即刷新";
  static constexpr std::string_view kRefreshingText = "正在刷新数据...";
  static constexpr std::string_view kRefreshedText = "刷新成功";
  // Language ids of the notice for an empty later page and of the no-record label.
  static constexpr std::string_view kEmptyPageNoticeId = "10000224";
  static constexpr std::string_view kNoRecordTextId = "10000225";

  explicit BaseList(bool isPaging = false);
  ~BaseList() override;

  bool isPaging() const { return isPaging_; }

  // The owner's extra request fields, merged into every page request.
  const Value& requestObj() const { return requestObj_; }
  void setRequestObj(Value obj) { requestObj_ = std::move(obj); }
  const std::shared_ptr<PageProperty>& pageProperty() const { return pageProperty_; }
  void setPageProperty(std::shared_ptr<PageProperty> p) { pageProperty_ = std::move(p); }

  // A new request object {page, num, endList} with every key of requestObj
  // copied over it. endList(isError) ends this request once: only the latest
  // request's first call counts, so a request cancelled by a newer one, or
  // reported twice, leaves the paging state alone.
  Value pagePropertyObj();

  // How data enters the list: shown at once, or held as the pending page and
  // applied after the delay, or (an empty later page) refused with a notice.
  void setDataProvider(Collection value) override;
  // The rows the list holds: the pages applied so far.
  const Collection& collection() const { return collection_; }

  // The arrival step of a page or of a failure (the endList callback).
  void refreshData(bool isError = false);
  // Cancels the pending picture step and the pending refresh completion.
  void clearAddImg();

  // Records the first y ever given as the rest position, then moves the list.
  void setY(double v) override;
  double initY() const { return initY_; }

  bool isRefreshing() const { return refreshing_; }
  bool isPulledDown() const { return pulledDown_; }
  // The refresh strip and its parts; null until the list first enters a pull zone.
  const std::shared_ptr<platform::display::Sprite>& refreshStrip() const { return strip_; }
  const std::shared_ptr<platform::display::Image>& refreshIcon() const { return icon_; }
  const std::shared_ptr<platform::display::TextField>& refreshMessage() const { return message_; }
  // Null until the first data.
  const std::shared_ptr<platform::display::TextField>& noRecordLabel() const { return noRecordLabel_; }

  void dispose() override;
  std::string className() const override { return "BaseList"; }

 protected:
  void initialize() override;
  void draw() override;

  Collection collection_;

 private:
  bool lastPageFull_ = false;
  enum class Zone { None, TopInner, TopPast, BottomInner, BottomPast };

  void show(const Collection& value);
  void stepBackEmptyPage();
  void completeRefresh();
  // Lets go of the held list and the pull strip once a refresh is over.
  void endRefresh();
  void applyPending();
  void replaceWith(const Collection& page);
  void returnToRest();
  bool offersFurtherPage() const;
  // Whether the page applied last filled a whole page: the rows held grow with every page appended.
  void noteLastPage(const Collection& page);

  void onScroll(platform::display::Event& e);
  void onTouchWhilePulled(platform::display::Event& e);
  void onScrollComplete(platform::display::Event& e);
  void watchTouches(bool on);
  void release();
  void startRefresh();
  void makeStrip();
  void setMessage(std::string_view text);
  void setIconVisible(bool on);
  void moveStripAway();

  void restartPictureWalk();
  void pictureStep(std::uint64_t walk, int index);
  void loadPicture(std::uint64_t walk, int index, std::weak_ptr<LoadImgDefaultListItemRenderer> row);
  // Moves the walk on by one row, unless a newer walk has begun.
  void stepAfter(std::uint64_t walk, int index);

  bool isPaging_;
  Value requestObj_;
  std::shared_ptr<PageProperty> pageProperty_;
  Collection pending_;
  bool pulledDown_ = false;
  bool refreshing_ = false;
  bool failed_ = false;
  // While a pull's request is being sent; and from a pull's failure to the next request.
  bool asking_ = false;
  bool refreshFailed_ = false;
  bool released_ = false;
  bool initYSet_ = false;
  double initY_ = 0;
  Zone zone_ = Zone::None;
  bool watchingTouches_ = false;
  bool iconTurning_ = false;
  // Identifies the latest page request; endList of an older one is ignored.
  std::uint64_t latestRequest_ = 0;
  std::uint64_t walk_ = 0;

  std::shared_ptr<platform::display::Sprite> strip_;
  std::shared_ptr<platform::display::Image> icon_;
  std::shared_ptr<platform::display::TextField> message_;
  std::shared_ptr<platform::display::TextField> noRecordLabel_;

  platform::runtime::TimerSlot pictureTimer_;
  platform::runtime::TimerSlot completionTimer_;
  platform::runtime::TimerSlot replaceShowTimer_;
  // The callbacks given away (endList, picture loads) do nothing once the list is disposed or gone.
  platform::base::Lifetime handedOut_;
};

}  // namespace app
