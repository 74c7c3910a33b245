#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class NewsOfficialScreen;

// The official page's mediator: on each arrival of the page it binds the
// carousel and the official list to the data store, asks for the adverts, the
// official titles and the carousel pictures, and asks for the static tables
// whenever a non-empty official list arrives while they are missing. A tap on
// a carousel picture opens its article.
class NewsOfficialScreenMediator : public BaseMediator {
 public:
  static constexpr int kAdvertCate = 2;

  ~NewsOfficialScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  void setList(const Value& value);
  void setAdImgList(const Value& value);

  std::string className() const override { return "NewsOfficialScreenMediator"; }

 private:
  std::shared_ptr<NewsOfficialScreen> view() const;
  void listChange(platform::display::Event& e);
  void stopListening();

  // The carousel whose selection this listens to.
  std::weak_ptr<platform::display::DisplayObject> carousel_;
};

}  // namespace app
