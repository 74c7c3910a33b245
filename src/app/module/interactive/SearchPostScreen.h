#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/BasePanel.h"
#include "app/expand/ShowArguments.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"

namespace app {

class FormTableSprit;

// The post search pop-up: a keyword field that keeps its text from one opening to the
// next and a search button that stores the keywords, shows the results screen and
// closes the pop-up. One instance, made on the first show and kept for the run.
class SearchPostScreen : public BasePanel {
 public:
  using Flags = std::vector<std::string>;

  static constexpr const char* kKeywordTitle = "关键词";
  static constexpr const char* kSearchLabel = "搜索";
  // What a second flag would make of the button; no caller passes two.
  static constexpr const char* kAddLabel = "确认添加";
  static constexpr double kHeight = 300;
  static constexpr double kButtonWidth = 180;
  static constexpr double kButtonHeight = 77;

  // Makes the instance on the first call, hands it the arguments and opens it as a
  // modal top pop-up unless it is open. False when the top pop-up layer refused it.
  static bool show(const std::string& text = "", const std::string& title = "", int gold = 0,
                   const std::string& key = "", const std::string& type = "", std::optional<Flags> flags = std::nullopt,
                   Callback okFun = nullptr, Callback cancelFunl = nullptr, const std::string& textAlign = "center");
  // The single instance; null before the first show.
  static const std::shared_ptr<SearchPostScreen>& instance();

  SearchPostScreen();
  ~SearchPostScreen() override;

  // The instance's show: stores the arguments; only the title and the flags are shown.
  void showContents(const std::string& text, const std::string& title, int gold, const std::string& key,
                    const std::string& type, std::optional<Flags> flags, Callback okFun, Callback cancelFunl,
                    const std::string& textAlign);

  const std::shared_ptr<platform::controls::TextInput>& searchPostInput() const { return searchPostInput_; }
  const std::shared_ptr<platform::controls::Button>& okbtn() const { return okbtn_; }
  const std::string& shownTitle() const { return shown_.title; }

  std::string className() const override { return "SearchPostScreen"; }

 protected:
  void initialize() override;
  void draw() override;

 private:
  static std::shared_ptr<SearchPostScreen>& single();
  void onSearch(platform::display::Event& e);

  std::shared_ptr<platform::controls::TextInput> searchPostInput_;
  std::shared_ptr<platform::controls::Button> okbtn_;
  std::shared_ptr<FormTableSprit> form_;

  // Stored as the callers pass them.
  ShowArguments shown_;
};

}  // namespace app
