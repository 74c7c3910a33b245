#pragma once

#include <memory>
#include <string>

#include "app/mvc/BaseMediator.h"
#include "platform/base/Value.h"
#include "platform/display/Texture.h"

namespace app {

class ReplyScreen;

// The editor's mediator, made for each visit: it holds the visit's attached picture,
// listens to the send, camera and album buttons while the editor is on the stage,
// and sends "NEW_THREAD_EVENT" or "REPLY_THREAD_EVENT". A tap while the previous post
// of that kind is still on its way sends nothing; a successful post empties the texts
// before the opener is shown, so that a text is never sent to a second thread.
class ReplyScreenMediator : public BaseMediator {
 public:
  static constexpr const char* kNoMessage = "请输入内容";
  static constexpr const char* kNoSubject = "请输入主题";
  // The client address every post carries: the club's servers ask for one and the app
  // has no address of its own to give, so a private placeholder stands for it.
  static constexpr const char* kClientIp = "192.168.1.100";

  ~ReplyScreenMediator() override;

  void init(platform::display::Event& e) override;
  void destroy() override;

  // The attached picture's bytes; empty while none is attached in this visit.
  const platform::runtime::Bytes& picbit() const { return picbit_; }
  // A picture came back from the camera or the album.
  void attach(platform::runtime::Bytes bytes, const platform::display::Bitmap* picture);

  std::string className() const override { return "ReplyScreenMediator"; }

 private:
  std::shared_ptr<ReplyScreen> view() const;
  void stopListening();
  void onSubmit(platform::display::Event& e);
  void onCamera(platform::display::Event& e);
  void onAlbum(platform::display::Event& e);
  // The request both kinds of post share (the table of fields of the editor).
  Value request(const std::shared_ptr<ReplyScreen>& shown) const;

  std::weak_ptr<ReplyScreen> screen_;
  platform::runtime::Bytes picbit_;
};

}  // namespace app
