#include "resources/help_topics.h"

namespace qvk {

// Help topics of the bond future, the notional-bond future and the future settlement.
std::span<const HelpTopic> BondFutureHelpTopics() { return {}; }

}  // namespace qvk
