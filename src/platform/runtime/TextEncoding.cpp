/*
 * Converts UTF-8 text to a named character set through iconv. The set's name is normalised, the
 * whole text is checked, and then a loop converts into a growing buffer and flushes the
 * converter's state. Bytes reach the result only once everything has succeeded; otherwise it
 * carries just the reason.
 */
#include "platform/runtime/TextEncoding.h"

#include "platform/base/Utf16.h"

#include <cerrno>
#include <cstdio>

#include <iconv.h>

namespace platform::runtime {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The converter's name for a set: the original's labels first, then the name as given.
std::string converterName(std::string_view charset) {
  const std::string name = lower(charset);
  if (name == "cn-gb" || name == "gb2312" || name == "gbk" || name == "cp936" || name == "x-gbk") {
    return "GBK";  // code page 936, a superset that writes every GB2312 character the same way
  }
  return name;
}

bool isUtf8Name(const std::string& name) { return name == "utf-8" || name == "utf8"; }

std::string notUtf8At(std::size_t offset) {
  return "the text is not valid UTF-8 at byte " + std::to_string(offset);
}

// Checks the whole text, so that the converter only ever sees valid UTF-8.
bool validUtf8(std::string_view s, std::string& error) {
  // The decoder sets len to the size of the character it read, so each step lands on the start of
  // the next one.
  for (std::size_t i = 0, len = 0; i < s.size(); i += len) {
    if (Utf16::decodeUtf8At(s, i, len) < 0) {
      error = notUtf8At(i);
      return false;
    }
  }
  return true;
}

class Converter {
 public:
  explicit Converter(const std::string& to) : cd_(iconv_open(to.c_str(), "UTF-8")) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  // iconv_open reports failure as the value -1 cast to iconv_t, not as null, so a null test would
  // not detect it.
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

}  // namespace

TextEncoding::Result TextEncoding::encode(std::string_view utf8, std::string_view charset) {
  Result result;
  const std::string name = converterName(charset);
  // Checked before the set's name, so malformed text is reported as such even when the set is
  // unknown too.
  if (!validUtf8(utf8, result.error)) return result;
  if (isUtf8Name(name)) {
    result.bytes.assign(utf8.begin(), utf8.end());
    result.ok = true;
    return result;
  }
  const auto unknown = [&] {
    result.error = "unknown character set \"" + std::string(charset) + "\"";
    return result;
  };
  // Suffixes such as "//TRANSLIT" would change how characters are written; they are no set's name.
  if (name.empty() || name.find('/') != std::string::npos) return unknown();
  Converter cd(name);
  if (!cd.ok()) return unknown();

  // A first guess, not a limit: 5 bytes of input start with 26 bytes of room, and the buffer
  // doubles to 52 if that runs out.
  std::vector<std::uint8_t> out(utf8.size() * 2 + 16);
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  std::size_t written = 0;
  bool flushing = false;
  while (true) {
    // Worked out afresh on each round, because a resize may move the buffer.
    char* outPtr = reinterpret_cast<char*>(out.data() + written);
    std::size_t outLeft = out.size() - written;
    const std::size_t rc = flushing ? iconv(cd.get(), nullptr, nullptr, &outPtr, &outLeft)
                                    : iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft);
    // Updated before the result is tested, since iconv may have written part of the output before
    // it failed.
    written = out.size() - outLeft;
    if (rc != static_cast<std::size_t>(-1)) {
      if (flushing) break;
      flushing = true;  // stateful sets write their closing shift here
      continue;
    }
    // iconv has already advanced in and inLeft past what it converted, so the next round resumes
    // there. The flushing flag is kept as well, so a flush that ran out of room is repeated.
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    // iconv stops at the character it could not convert, so the unread count gives its place: with
    // "a€" (4 bytes) and iso-8859-1, 3 bytes are left, giving offset 1 and U+20AC.
    const std::size_t offset = utf8.size() - inLeft;
    std::size_t len = 0;
    const long cp = offset < utf8.size() ? Utf16::decodeUtf8At(utf8, offset, len) : -1;
    if (cp < 0) {
      result.error = notUtf8At(offset);
    } else {
      char code[24];
      std::snprintf(code, sizeof code, "U+%04lX", static_cast<unsigned long>(cp));
      result.error = std::string("character ") + code + " at byte " + std::to_string(offset) +
                     " cannot be written in " + std::string(charset);
    }
    return result;
  }
  out.resize(written);
  result.bytes = std::move(out);
  result.ok = true;
  return result;
}

}  // namespace platform::runtime
