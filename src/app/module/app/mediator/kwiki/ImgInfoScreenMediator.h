#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"
#include "platform/base/Lifetime.h"

namespace app {

class BaseList;
class WikiImgViewVO;

// On each arrival of the picture viewer with a picture entry: asks for the entry's
// pictures, gives them to the pager, and at each scroll of the pager fills the details
// table from the picture on show once that picture has loaded (its size read from it).
class ImgInfoScreenMediator : public BaseMediator {
 public:
  ~ImgInfoScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  void setView(const Value& value);

  // The picture entry that arrived during this show, or null.
  const std::shared_ptr<WikiImgViewVO>& current() const { return current_; }

  std::string className() const override { return "ImgInfoScreenMediator"; }

 private:
  void onPagerScroll(platform::display::Event& e);
  void fill(std::size_t index, double width, double height);
  void stopListening();

  std::shared_ptr<WikiImgViewVO> current_;
  std::weak_ptr<BaseList> pager_;
  platform::base::Lifetime loads_;
};

}  // namespace app
