#include "resources/help_topics.h"

namespace qvk {

// Help topics of the bond option, the bond and the option on a bond future.
std::span<const HelpTopic> BondOptionHelpTopics() { return {}; }

}  // namespace qvk
