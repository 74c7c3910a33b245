#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class ApplicationScreen;

// The application tab's mediator: at each arrival of the tab it resets the
// interactive tab's back indexes, binds the banner to the adverts and asks for
// the adverts of category 1.
class ApplicationScreenMediator : public BaseMediator {
 public:
  static constexpr int kAdvertCate = 1;

  ~ApplicationScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  void setAdImgList(const Value& value);

  std::string className() const override { return "ApplicationScreenMediator"; }

 private:
  std::shared_ptr<ApplicationScreen> view() const;
};

}  // namespace app
