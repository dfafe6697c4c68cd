#include "resources/help_topics.h"

namespace qvk {

// Help topics of the three commodity forms.
std::span<const HelpTopic> CommodityHelpTopics() { return {}; }

}  // namespace qvk
