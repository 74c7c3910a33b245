#pragma once

#include <memory>
#include <string>

#include "app/expand/TabTopScreen.h"
#include "platform/controls/TextArea.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace app {

class FaceBtnPanel;

// The post editor ("BBS_REPLY_SCREEN"): a new thread of the open board (subject and
// text) or a reply to the open thread (text only), with emoticons from the emoticon
// panel and one picture from the camera or the album. The screen is kept: its texts
// and its emoticon panel live on between visits, while the picture belongs to its
// mediator's visit. Opened with {back, isReply}; the header shows the hand-off title.
class ReplyScreen : public TabTopScreen {
 public:
  static constexpr double kSideInset = 20;
  static constexpr double kBoxPadding = 10;
  static constexpr double kSubjectTop = 100;
  static constexpr double kSubjectHeight = 80;
  static constexpr double kTextTopOfReply = 100;
  static constexpr double kTextTopOfThread = 200;
  // The text box is the viewport's height less this.
  static constexpr double kTextRoomBelow = 650;
  static constexpr double kButtonsBelowText = 10;
  static constexpr double kButtonsLeft = 30;
  static constexpr double kButtonGap = 20;
  static constexpr double kPreviewSize = 100;

  ReplyScreen();
  ~ReplyScreen() override;

  // Takes the mode from `isReply` and lays the blocks out for it.
  void setData(Value data) override;

  bool isReply() const { return isReply_; }
  const std::shared_ptr<platform::controls::TextInput>& mainThreadInput() const { return mainThreadInput_; }
  const std::shared_ptr<platform::controls::TextArea>& replyTxtara() const { return replyTxtara_; }
  const std::shared_ptr<platform::controls::Button>& backBtn() const { return backBtn_; }
  const std::shared_ptr<platform::controls::Button>& submitBtn() const { return submitBtn_; }
  const std::shared_ptr<platform::controls::Button>& faceBtn() const { return faceBtn_; }
  const std::shared_ptr<platform::controls::Button>& camarBtn() const { return camarBtn_; }
  const std::shared_ptr<platform::controls::Button>& photoBtn() const { return photoBtn_; }
  const std::shared_ptr<platform::display::Sprite>& imgLayer() const { return imgLayer_; }
  const std::shared_ptr<FaceBtnPanel>& faceBtnPanel() const { return faceBtnPanel_; }
  void setFaceBtnPanel(std::shared_ptr<FaceBtnPanel> panel);

  // Adds an emoticon code at the end of the text (not at the cursor).
  void appendText(const std::string& code);
  // The preview beside the buttons: the picture squeezed to 100 x 100, or none.
  void showPreview(const std::shared_ptr<platform::display::Texture>& picture);
  void clearPreview();
  // Empties the subject and the text, after they were posted.
  void clearTexts();
  // Leaves the editor: the opener's return function with true, else the hand-off screen.
  void leave();

  std::string className() const override { return "ReplyScreen"; }

 protected:
  void initialize() override;
  void draw() override;
  void dispatchBackHandler() override;

 private:
  void onBackTriggered(platform::display::Event& e);
  void onFaceTriggered(platform::display::Event& e);
  void applyHeader();

  bool isReply_ = false;
  std::shared_ptr<platform::controls::Button> backBtn_;
  std::shared_ptr<platform::controls::Button> submitBtn_;
  std::shared_ptr<platform::display::Scale9Image> subjectBox_;
  std::shared_ptr<platform::controls::TextInput> mainThreadInput_;
  std::shared_ptr<platform::display::Scale9Image> textBox_;
  std::shared_ptr<platform::controls::TextArea> replyTxtara_;
  std::shared_ptr<platform::controls::Button> faceBtn_;
  std::shared_ptr<platform::controls::Button> camarBtn_;
  std::shared_ptr<platform::controls::Button> photoBtn_;
  std::shared_ptr<platform::display::Sprite> imgLayer_;
  std::shared_ptr<FaceBtnPanel> faceBtnPanel_;
};

}  // namespace app
