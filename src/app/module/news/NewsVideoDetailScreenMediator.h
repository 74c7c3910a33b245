#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"
#include "platform/base/Value.h"

namespace platform::display {
class Texture;
}  // namespace platform::display

namespace app {

class NewsListSimpleVO;
class NewsVideoDetailScreen;

// Fills the article detail on each arrival: asks for the article ("news/detail"
// with the data's `aid`), shows it when it arrives (head texts; for a video
// article the picture with its play button, the body under the picture once
// the picture has loaded or failed; otherwise the body at once) and shares it
// from the header's share button. When the screen is left the body goes.
class NewsVideoDetailScreenMediator : public BaseMediator {
 public:
  using Value = platform::runtime::Value;

  static constexpr int kGapWithoutPicture = 80;
  static constexpr int kGapBelowPicture = 100;
  static constexpr const char* READ_COUNT_SUFFIX = "次阅读";

  NewsVideoDetailScreenMediator();
  ~NewsVideoDetailScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // The WeChat share request for the article on show; null before one has arrived.
  Value shareMessage() const;
  const std::shared_ptr<NewsListSimpleVO>& article() const { return article_; }

  std::string className() const override { return "NewsVideoDetailScreenMediator"; }

 private:
  void setData(const Value& value);
  // The request failed on the network before this showing had an article: say so.
  void showUnavailable();
  void loadPicture(const std::string& path);
  void setImage(const std::shared_ptr<platform::display::Texture>& texture);
  void pictureFailed();
  void showContent(bool noImg);
  void onShare(platform::display::Event& e);
  NewsVideoDetailScreen* screen() const;

  std::shared_ptr<NewsListSimpleVO> article_;
  // Which article's picture is awaited; a late picture of an earlier article is dropped.
  int pictureToken_ = 0;
  std::weak_ptr<NewsVideoDetailScreen> listenedScreen_;
};

}  // namespace app
