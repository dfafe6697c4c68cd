#pragma once
// The help topics of the program, in German, one per help context number.

#include <span>

#include "platform/help_topic.h"

namespace qvk {

std::span<const HelpTopic> HelpTopics();

// The topic that explains the help window itself.
inline constexpr int kHelpOnHelpContext = 215;

}  // namespace qvk
