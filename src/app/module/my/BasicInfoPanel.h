#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/BasePanel.h"
#include "platform/base/Value.h"

namespace app {

class FormTableSprit;
class RoleVO;

// The member's basic information, read-only: five rows filled at each show from
// the member logged in at that moment (dashes without one), under a header whose
// close button is the only way out the panel offers.
// One instance, made on the first show and kept for the run.
class BasicInfoPanel : public BasePanel {
 public:
  using Flags = std::vector<std::string>;

  static constexpr const char* kTitleId = "10000169";
  static constexpr const char* kNotLoggedInId = "10000167";
  static constexpr const char* kGenderId = "10000163";
  static constexpr const char* kBirthdayId = "10000164";
  static constexpr const char* kBirthdistId = "10000165";
  static constexpr const char* kResidedistId = "10000166";
  static constexpr double kPanelHeight = 580;
  static constexpr std::size_t kRows = 5;

  // Makes the instance on the first call, hands it the arguments and opens it as
  // a modal top pop-up unless it is open. False when the top pop-up layer refused it.
  static bool show(const std::string& text = "", const std::string& title = "", int gold = 0,
                   const std::string& key = "", const std::string& type = "", std::optional<Flags> flags = std::nullopt,
                   Callback okFun = nullptr, Callback cancelFunl = nullptr, const std::string& textAlign = "center");
  // The single instance; null before the first show.
  static const std::shared_ptr<BasicInfoPanel>& instance();

  BasicInfoPanel();
  ~BasicInfoPanel() override;

  // The instance's show: keeps the arguments (none is shown) and fills the rows
  // from GameData.roleVO as it is now.
  void showContents(const std::string& text, const std::string& title, int gold, const std::string& key,
                    const std::string& type, std::optional<Flags> flags, Callback okFun, Callback cancelFunl,
                    const std::string& textAlign);

  const std::shared_ptr<FormTableSprit>& form() const { return form_; }

  std::string className() const override { return "BasicInfoPanel"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  static std::shared_ptr<BasicInfoPanel>& single();

  void fill(const RoleVO* member);
  // Hands the titles and values to the table's rows (made when it reached the stage).
  void applyRows();

  std::shared_ptr<FormTableSprit> form_;
  // What the last show filled in, top to bottom.
  std::vector<std::string> titles_;
  std::vector<std::string> values_;

  // Kept as the caller passes them; none is shown.
  std::string text_;
  std::string storedTitle_;
  int gold_ = 0;
  std::string key_;
  std::string type_;
  Flags flags_;
  Callback okFun_;
  Callback cancelFun_;
  std::string textAlign_ = "center";
};

}  // namespace app
