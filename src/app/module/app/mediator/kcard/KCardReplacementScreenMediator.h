#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/mvc/BaseMediator.h"

namespace app {

class KCardReplacementScreen;

// On each arrival of the K卡 replacement form: asks for the provinces and the cost, walks
// the region cascade down (each chosen province or city empties the pickers under it before
// their lookup), and after the first district list asks for a verification picture, whose
// answer stays on the device for the check. "换一张" asks for another picture at any time.
// The submit checks name, mobile, street address and code in that order and stops at the
// first that fails; a tap while a replacement is on its way sends nothing.
class KCardReplacementScreenMediator : public BaseMediator {
 public:
  ~KCardReplacementScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  std::string className() const override { return "KCardReplacementScreenMediator"; }

 private:
  std::shared_ptr<KCardReplacementScreen> view() const;
  void setVerification(const Value& value);
  void setDistricts(const Value& value);
  void ask(int level, const Value& upid);
  void onProvinceChange(platform::display::Event& e);
  void onCityChange(platform::display::Event& e);
  void onRefresh(platform::display::Event& e);
  void onSubmit(platform::display::Event& e);
  void listen(bool on);

  // The first district list after the form's arrival also asks for the first picture.
  bool firstPicturePending_ = true;
  // The expected answer of the latest picture that arrived while the form is shown.
  std::optional<std::string> expected_;
  std::weak_ptr<KCardReplacementScreen> listened_;
};

}  // namespace app
