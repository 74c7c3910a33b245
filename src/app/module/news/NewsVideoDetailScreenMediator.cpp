#include "app/module/news/NewsVideoDetailScreenMediator.h"

#include <string>

#include "app/core/Data.h"
#include "app/core/ShareManager.h"
#include "app/device/NativeServiceConfig.h"
#include "app/event/MvcEvent.h"
#include "app/event/NewsEvent.h"
#include "app/expand/share/WebShareContent.h"
#include "app/expand/TopHeader.h"
#include "app/model/GameData.h"
#include "app/model/news/NewsListSimpleVO.h"
#include "app/module/news/NewsDetailsMiddleSprite.h"
#include "app/module/news/NewsDetailsTopSprite.h"
#include "app/module/news/NewsModelLocator.h"
#include "app/module/news/NewsVideoDetailScreen.h"
#include "app/net/RequestManager.h"
#include "app/net/RequestOptions.h"
#include "app/net/ServiceList.h"
#include "app/themes/AssetsManager.h"
#include "app/themes/ResoucesManager.h"
#include "app/utils/MvcEventDispatcher.h"
#include "app/utils/MyDateFormat.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/UrlOpener.h"
#include "platform/runtime/WebAddress.h"

namespace app {

namespace display = platform::display;
using platform::runtime::Value;

namespace {

std::string textOf(const std::optional<std::string>& text) { return text.value_or(std::string()); }

// The article's picture as an address others can fetch: a path on the club server gets the server's base in front.
std::string sharePictureAddress(const std::string& thumbpic) {
  if (platform::runtime::isWebAddress(thumbpic)) return thumbpic;
  return ServiceList::SERVER_IP() + thumbpic;
}

}  // namespace

NewsVideoDetailScreenMediator::NewsVideoDetailScreenMediator() = default;

NewsVideoDetailScreenMediator::~NewsVideoDetailScreenMediator() = default;

NewsVideoDetailScreen* NewsVideoDetailScreenMediator::screen() const {
  return dynamic_cast<NewsVideoDetailScreen*>(viewComponent().get());
}

void NewsVideoDetailScreenMediator::init(display::Event&) {
  auto view = std::dynamic_pointer_cast<NewsVideoDetailScreen>(viewComponent());
  if (!view) return;
  // A new showing names no article yet: the head of an earlier one must not stand over it.
  if (view->newsDetailsTopSprite()) view->newsDetailsTopSprite()->setTexts("", "", "");
  bindSetter([this](const Value& value) { setData(value); }, Data::getInstance().gameData, "currentNewsDetail");

  const Value data = view->data();
  auto request = Value::object();
  // The activity tab hands the id as a text; it goes out as it came.
  if (data.has("aid")) request.set("aid", data.get("aid"));
  request.set(RequestOptions::kNetErrorKey,
              Value::function(platform::base::guard(lifetime(), [this](std::span<const Value>) -> Value {
                if (!article_) showUnavailable();
                return Value();
              })));
  dispatch(std::make_shared<NewsEvent>(NewsEvent::NEWS_DETAIL_EVENT, request));

  if (view->shareBtn()) {
    view->shareBtn()->addEventListener(display::Event::TRIGGERED, this, &NewsVideoDetailScreenMediator::onShare);
    listenedScreen_ = view;
  }
  if (view->topHeader()) {
    const Value title = data.get("title");
    view->topHeader()->setTitle(title.isNullish() ? std::string() : title.toString());
  }
}

void NewsVideoDetailScreenMediator::destroy() {
  BaseMediator::destroy();  // its listeners and late picture answers end here
  if (auto view = listenedScreen_.lock()) {
    if (view->newsDetailsMiddleSprite()) view->newsDetailsMiddleSprite()->clearContent();
  }
  listenedScreen_.reset();
  article_.reset();
  ++pictureToken_;
  // A sheet left open would offer this article on whatever screen comes next.
  if (auto* share = ShareManager::existing())
    if (share->shareContent() && share->shareContent()->stage()) share->shareContent()->hide();
}

void NewsVideoDetailScreenMediator::setData(const Value& value) {
  auto vo = value.as<NewsListSimpleVO>();
  auto* view = screen();
  if (!vo || !view) return;
  // The screen is kept between articles: another article starts at its top, while the
  // same one again (its stored copy, then the reply) keeps the reader's place.
  const bool another = !article_ || article_->aid != vo->aid;
  article_ = vo;
  ++pictureToken_;
  if (another && view->newsList()) view->newsList()->scrollToPosition(0, 0, 0);

  view->newsDetailsTopSprite()->setTexts(textOf(vo->title),
                                         MyDateFormat::getDateStringByDate4(double(vo->dateline) * 1000.0),
                                         std::to_string(vo->viewnum) + READ_COUNT_SUFFIX);

  auto& middle = *view->newsDetailsMiddleSprite();
  middle.clearContent();
  const std::string videourl = textOf(vo->videourl);
  if (videourl.empty()) {
    NewsModelLocator::getInstance().newsGapHeight = kGapWithoutPicture;
    middle.setPlayBtnVisible(false);
    showContent(true);
    return;
  }
  middle.resetImage();
  // Each article replaces the play button's handler, so one tap opens the article on show once.
  middle.setPlayBtnVisible(true, [videourl] {
    auto* opener = platform::runtime::Runtime::current().urlOpener;
    if (opener && platform::runtime::isWebAddress(videourl)) opener->open(videourl);
  });
  loadPicture(textOf(vo->thumbpic));
}

void NewsVideoDetailScreenMediator::showUnavailable() {
  auto* view = screen();
  if (!view) return;
  // The time-out's own words, in place of the title; no picture placeholder, no body.
  view->newsDetailsTopSprite()->setTexts(AssetsManager::getInstance().getLanguage(RequestManager::kTimeOutTextId), "",
                                         "");
  auto& middle = *view->newsDetailsMiddleSprite();
  middle.clearContent();
  middle.setPlayBtnVisible(false);
}

void NewsVideoDetailScreenMediator::loadPicture(const std::string& path) {
  // The loader ignores a path without "." altogether, so such a picture counts as failed at once.
  if (path.find('.') == std::string::npos) {
    pictureFailed();
    return;
  }
  const int token = pictureToken_;
  auto arrived = std::make_shared<bool>(false);
  ResoucesManager::getInstance().setData(
      platform::base::guard(lifetime(),
                            [this, token, arrived](const std::shared_ptr<display::Texture>& texture) {
                              if (token != pictureToken_) return;
                              *arrived = true;
                              setImage(texture);
                            }),
      path, false,
      // Called after a cache hit too, and alone when the load failed.
      platform::base::guard(lifetime(), [this, token, arrived] {
        if (token != pictureToken_ || *arrived) return;
        pictureFailed();
      }));
}

void NewsVideoDetailScreenMediator::setImage(const std::shared_ptr<display::Texture>& texture) {
  auto* view = screen();
  if (!view) return;
  auto& middle = *view->newsDetailsMiddleSprite();
  middle.setImage(texture);
  NewsModelLocator::getInstance().newsGapHeight = int(middle.newsImage()->height()) + kGapBelowPicture;
  showContent(false);
}

void NewsVideoDetailScreenMediator::pictureFailed() {
  auto* view = screen();
  if (!view) return;
  auto& middle = *view->newsDetailsMiddleSprite();
  // The body still shows, laid out without the picture; the play button stays at the top.
  middle.pictureFailed();
  NewsModelLocator::getInstance().newsGapHeight = int(middle.playBtn()->height()) + kGapBelowPicture;
  showContent(true);
}

void NewsVideoDetailScreenMediator::showContent(bool noImg) {
  auto* view = screen();
  if (!view || !article_) return;
  std::weak_ptr<NewsVideoDetailScreen> weakView =
      std::static_pointer_cast<NewsVideoDetailScreen>(view->sharedFromThis());
  view->newsDetailsMiddleSprite()->showContent(textOf(article_->content), noImg, [weakView] {
    if (auto target = weakView.lock()) target->initHeight();
  });
  // The height follows at once for a body that never calls back.
  view->initHeight();
}

Value NewsVideoDetailScreenMediator::shareMessage() const {
  if (!article_) return Value::null();
  return Value::object({{"link", textOf(article_->videourl)},
                        {"title", textOf(article_->title)},
                        {"describe", textOf(article_->content)},
                        {"url", sharePictureAddress(textOf(article_->thumbpic))},
                        {"scene", 0},
                        {"type", std::string(NativeServiceConfig::WEI_XIN_IMG_TYPE)}});
}

void NewsVideoDetailScreenMediator::onShare(display::Event&) {
  const Value message = shareMessage();
  if (message.isNullish()) return;
  auto& web = WebShareContent::getInstance();
  web.pics = {message.get("url").toString()};
  web.summary = message.get("title").toString();
  ShareManager::getInstance().showShare([message] {
    MvcEvent event(std::string(NativeServiceConfig::WEIXIN_SHARE), message);
    MvcEventDispatcher::dispatchEvent(NativeServiceConfig::APP_MAIN, event);
  });
}

}  // namespace app
