#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/command/general/GeneralFixture.h"
#include "app/event/UserInfoEvent.h"

namespace app::testing {
namespace {

// The commands of the registration and recovery forms, as mapped at start (no "my"
// tab shown): each form's event, what goes on the wire, and what each command does
// itself on success and on an error reply.
class AccountFormCommandsTest : public GeneralFixture {
 protected:
  int calls = 0;
  Value counter() {
    return Value::function([this](std::span<const Value>) {
      ++calls;
      return Value();
    });
  }
};

struct Form {
  std::string_view type;
  std::string action;
  std::vector<std::string> fields;  // besides the callback
  const char* callback;             // nullptr: the form hands none
  std::string successNotice;
};

const Form kForms[] = {
    {UserInfoEvent::REGISTE_EVENT, "login/register", {"username", "password", "password2", "email"}, "closef",
     "注册成功"},
    {UserInfoEvent::NEWCAR_EVENT,
     "login/carreg",
     {"mobile", "code", "username", "email", "password", "password2", "vin", "customer"},
     "back",
     "注册成功"},
    {UserInfoEvent::MOBILEMSG_EVENT, "login/msg", {"mobile"}, nullptr, "验证码已发送"},
    {UserInfoEvent::FINDPWD_EVENT, "login/findpwd", {"username", "email"}, nullptr, "验证码已发送"},
    {UserInfoEvent::RESETPWD_EVENT, "login/resetpwd", {"code", "newpassword", "newpassword2"}, "back", "重置密码成功"},
};

TEST_F(AccountFormCommandsTest, EachFormIsSentAsTypedAndItsReplyHandledByItsCommand) {
  for (const auto& form : kForms) {
    SCOPED_TRACE(form.action);
    for (const bool success : {true, false}) {
      calls = 0;
      Value data = Value::object();
      for (const auto& field : form.fields) data.set(field, field == "password2" ? " 不一样 " : "值" + field);
      if (form.callback) data.set(form.callback, counter());
      const auto before = sentCount();
      dispatch(std::make_shared<UserInfoEvent>(form.type, data));
      ASSERT_EQ(sentCount(), before + 1) << "mapped at start";
      const Value body = lastBody();
      EXPECT_EQ(body.get("mod").toString() + "/" + body.get("act").toString(), form.action);
      for (const auto& field : form.fields) EXPECT_EQ(body.get(field).toString(), data.get(field).toString()) << field;
      if (form.callback) {
        EXPECT_FALSE(body.has(form.callback)) << "callbacks stay on the device";
      }

      if (success) {
        answer(R"({"ok":1})");
        EXPECT_EQ(notice(), form.successNotice);
        EXPECT_EQ(calls, form.callback ? 1 : 0);
      } else {
        answer(R"({"error":{"Msg":"服务器拒绝","msg":"用户名已被注册"}})");
        EXPECT_EQ(calls, 0);
        // The reply handling's notices (`Msg`, then `msg`); no callback, no success notice.
        EXPECT_EQ(notice(), "用户名已被注册");
      }
      rt.advance(3000);
    }
  }
}

}  // namespace
}  // namespace app::testing
