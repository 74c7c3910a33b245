#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace demo {

// Small readers and writers of the club's JSON that every part of the server shares.
namespace reply {

using Json = nlohmann::ordered_json;

// A uid as the app sends it: a number or its decimal text.
std::string uidText(const Json& v);
// A field as text: a text as it stands, a number as its decimal text, else empty.
std::string text(const Json& body, const char* key);
// A field as a whole number: a number or a text of digits, else nothing.
std::optional<int> intOf(const Json& body, const char* key);
// {"error": error}
Json error(const Json& error);
// The error object as the club server words it: its text in `msg`.
Json refusal(const std::string& msg);
// Cuts the reply's `array` to the page the request asks for ("page", "num"), when it asks
// for one; `count` tells how many there are in all.
void page(Json& reply, const Json& body, int defaultSize = 20);
// The time now in epoch seconds, as replies date things.
long long nowSeconds();
// Strict Base64 (padding optional, line breaks allowed), as `picbit` carries a picture;
// nothing for any other character.
std::optional<std::string> decodeBase64(const std::string& in);
// The picture's own kind by its first bytes (".jpg" or ".png"): the club takes JPEG and PNG.
std::optional<std::string> pictureExtension(const std::string& bytes);

}  // namespace reply
}  // namespace demo
