#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/expand/BasePanel.h"
#include "platform/base/Value.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"

namespace app {

class AlbumSimpleVO;
class FormTableSprit;
class MyPickerList;

// The album panel: the title, the description and the privacy of an album, to create one
// (key "CREATE") or to edit the album it is shown with. Editing starts from the album's
// current texts and privacy; creating starts empty, with the new record's texts as
// prompts. OK needs both texts and sends the privacy chosen, or the album's own when the
// static tables offer none. There is one panel per title: a show with another title makes
// a new one, a show with the same title reuses it with the new album.
class EditPhotoPanel : public BasePanel {
 public:
  using Flags = std::vector<std::string>;

  static constexpr const char* CREATE = "CREATE";
  static constexpr const char* kTitleRow = "相册标题";
  static constexpr const char* kDescriptionRow = "相册描述";
  static constexpr const char* kPrivacyRow = "隐私设置";
  static constexpr const char* kPrivacyPrompt = "请选择相册";
  // Language ids of the prompts and the check messages of the two texts.
  static constexpr const char* kNoTitleId = "12000020";
  static constexpr const char* kNoDescriptionId = "12000021";
  static constexpr double kSideInset = 20;
  static constexpr double kPanelHeight = 492;
  static constexpr double kButtonWidth = 180;
  static constexpr double kButtonHeight = 77;

  // Opens the panel of this title (made when none exists or the last one made has
  // another title) with the album of `data`. False when the top pop-up layer refused it.
  static bool show(const std::string& text = "", const std::string& title = "", int gold = 0,
                   const std::string& key = "", const std::string& type = "", std::optional<Flags> flags = std::nullopt,
                   Callback okFun = nullptr, Callback cancelFun = nullptr, const std::string& textAlign = "center",
                   const platform::runtime::Value& data = platform::runtime::Value());
  // The last panel made; null before the first show.
  static const std::shared_ptr<EditPhotoPanel>& instance();

  explicit EditPhotoPanel(std::string title);
  ~EditPhotoPanel() override;

  // The instance's show: keeps the arguments and fills the form from the album.
  void showContents(const std::string& key, std::optional<Flags> flags, Callback okFun, Callback cancelFun,
                    const platform::runtime::Value& data);
  // The OK button's action: the checks, the request, then the panel closes.
  void submit();

  const std::string& panelTitle() const { return title(); }
  bool creates() const { return key_ == CREATE; }
  const std::shared_ptr<AlbumSimpleVO>& album() const { return album_; }
  const std::shared_ptr<platform::controls::TextInput>& titleInput() const { return titleInput_; }
  const std::shared_ptr<platform::controls::TextInput>& depictInput() const { return depictInput_; }
  const std::shared_ptr<MyPickerList>& privacyPicker() const { return privacyPicker_; }
  const std::shared_ptr<platform::controls::Button>& okButton() const { return okBtn_; }
  const std::shared_ptr<FormTableSprit>& form() const { return form_; }

  std::string className() const override { return "EditPhotoPanel"; }

 protected:
  void initialize() override;
  void draw() override;
  void clear() override;

 private:
  static std::shared_ptr<EditPhotoPanel>& single();
  void fill();
  void onOk(platform::display::Event& e);

  std::shared_ptr<platform::controls::TextInput> titleInput_;
  std::shared_ptr<platform::controls::TextInput> depictInput_;
  std::shared_ptr<MyPickerList> privacyPicker_;
  std::shared_ptr<platform::controls::Button> okBtn_;
  std::shared_ptr<FormTableSprit> form_;

  std::shared_ptr<AlbumSimpleVO> album_;
  std::string key_;
  Flags flags_{std::string(OK)};
  Callback okFun_;
  Callback cancelFun_;
};

}  // namespace app
