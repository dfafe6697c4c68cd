#include "resources/help_topics.h"

namespace qvk {

// Help topics of the four currency forms.
std::span<const HelpTopic> CurrencyHelpTopics() { return {}; }

}  // namespace qvk
