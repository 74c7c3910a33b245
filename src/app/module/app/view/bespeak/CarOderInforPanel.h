#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/FormTablePanel.h"
#include "platform/base/Value.h"

namespace app {

class MyBookServiceVO;

// One booking in detail: its number, station, car, the dates it was made and of the
// arrival, and its status in red, in a form table that scrolls, over a "确认" button
// that closes the panel. One instance, made on the first show and kept for the run;
// each show takes its own title and booking.
class CarOderInforPanel : public FormTablePanel {
 public:
  using Flags = std::vector<std::string>;

  static constexpr const char* kConfirm = "确认";
  static constexpr double kBottomInset = 150;
  static constexpr double kScrollInset = 280;
  static constexpr std::size_t kRows = 6;

  // Makes the instance on the first call, keeps the booking of `data`, the title, the
  // flags and callbacks, and opens it as a modal top pop-up unless it is open. The
  // text, points, key, type and alignment are not shown. False when the layer refused it.
  static bool show(const std::string& text = "", const std::string& title = "", int gold = 0,
                   const std::string& key = "", const std::string& type = "", std::optional<Flags> flags = std::nullopt,
                   Callback okFun = nullptr, Callback cancelFunl = nullptr, const std::string& textAlign = "",
                   const platform::runtime::Value& data = platform::runtime::Value());
  static const std::shared_ptr<CarOderInforPanel>& instance();

  CarOderInforPanel();
  ~CarOderInforPanel() override;

  // The row titles and the six values the rows show for a booking, top to bottom.
  static const std::vector<std::string>& titles();
  static std::vector<std::string> valuesOf(const MyBookServiceVO& booking);

  const std::shared_ptr<MyBookServiceVO>& booking() const { return booking_; }

  std::string className() const override { return "CarOderInforPanel"; }

 protected:
  void draw() override;

 private:
  static std::shared_ptr<CarOderInforPanel>& single();
  void showContents(const std::string& title, std::optional<Flags> flags, Callback okFun,
                    const platform::runtime::Value& data);
  void onConfirm(platform::display::Event& e) override;

  std::shared_ptr<MyBookServiceVO> booking_;
  Flags flags_;
  Callback okFun_;
};

}  // namespace app
