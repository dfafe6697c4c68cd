#pragma once
// A topic of the program's help: reached by its context number, listed in the index by its
// title. The body is simple HTML; a link to another topic reads href="qvk:<context>", the
// index is href="qvk:index".

#include <string_view>

namespace qvk {

struct HelpTopic {
  int context = 0;
  std::string_view title;
  std::string_view body;
};

}  // namespace qvk
