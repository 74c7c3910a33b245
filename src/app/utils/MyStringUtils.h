#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Value.h"

namespace app {

class AppServices;

// The app's string toolbox, one shared instance (the constructor is private, so no
// second one can be made). Indices and lengths count UTF-16
// code units, as the original runtime's strings did; case changes touch A to Z only.
class MyStringUtils {
 public:
  static constexpr std::string_view C_EMPTY = "";
  static constexpr std::string_view C_BLANK = " ";
  static constexpr std::string_view C_NEW_LINE = "\n";
  static constexpr std::string_view C_TAB = "\t";
  static constexpr std::string_view C_BACKSAPCE = "\b";
  static constexpr std::string_view C_NEXTPAGE = "\f";
  static constexpr std::string_view C_RETURN = "\r";

  // Characters and their entities, in the order encodeXML and decodeXML go through them.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kEntities{{
      {"&", "&amp;"},
      {" ", "&nbsp;"},
      {"<", "&lt;"},
      {">", "&gt;"},
      {"\"", "&quot;"},
      {"'", "&apos;"},
      {"\xC3\x9F", "&szlig;"},  // ß
      {"\"", "&quot;"},
  }};

  static MyStringUtils& getInstance();
  MyStringUtils(const MyStringUtils&) = delete;
  MyStringUtils& operator=(const MyStringUtils&) = delete;

  std::string encodeXML(std::string_view text) const;
  std::string decodeXML(std::string_view text) const;

  bool isEmpty(std::string_view s) const;  // empty after trim
  // Without white space (blank, tab, line feed, vertical tab, form feed, carriage return) at both ends.
  std::string trim(std::string_view s) const;
  std::string trimLeadingWhitespace(std::string_view s) const;   // blanks only
  std::string trimTrailingWhitespace(std::string_view s) const;  // blanks only

  std::string replace(std::string_view src, std::string_view from, std::string_view to) const;  // the first
  std::string replaceAll(std::string_view src, std::string_view from, std::string_view to) const;

  // False when either is empty after trimming or the text is shorter than the affix.
  bool startsWith(std::string_view s, std::string_view prefix) const;
  bool startsWithIgnoreCase(std::string_view s, std::string_view prefix) const;
  bool endsWith(std::string_view s, std::string_view suffix) const;
  bool endsWithIgnoreCase(std::string_view s, std::string_view suffix) const;

  // An optional sign, digits with at most one "." followed by a digit, an optional exponent.
  bool isNumeric(std::string_view s) const;
  bool booleanValue(std::string_view s) const;  // "true", "t", "yes", "1" after trim, any case
  bool equalsIgnoreCase(std::string_view a, std::string_view b) const;

  // Percent-encoding of a URI component and its reverse; a malformed escape stays as it is.
  std::string encodeUTF(std::string_view s) const;
  std::string decodeUTF(std::string_view s) const;

  // For each argument n from 1, the first "{#n}" becomes the argument's text.
  std::string replaceVariableWithParams(std::string_view text, const platform::runtime::ValueList& args) const;

  // Plain string operations; an end or length of -1 means up to the end, a start
  // of -1 for lastIndexOf means from the end. Results are -1 when nothing is found.
  int indexOf(std::string_view s, std::string_view search, int start = 0) const;
  int lastIndexOf(std::string_view s, std::string_view search, int start = -1) const;
  std::string subString(std::string_view s, int start, int end = -1) const;
  std::string substr(std::string_view s, int start, int length = -1) const;
  std::vector<std::string> toArray(std::string_view s) const;  // one text per character
  std::vector<std::string> split(std::string_view s, std::string_view delimiter) const;
  bool contains(std::string_view s, std::string_view search) const;
  bool equals(std::string_view a, std::string_view b) const;
  std::string reverse(std::string_view s) const;  // by characters, so pairs stay whole
  std::string charAt(std::string_view s, int index) const;
  int charCodeAt(std::string_view s, int index) const;  // -1 past the end
  std::string toUpperCase(std::string_view s) const;
  std::string toLowerCase(std::string_view s) const;

 private:
  friend class AppServices;  // the owner of the one instance makes it
  MyStringUtils() = default;
};

}  // namespace app
