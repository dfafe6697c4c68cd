#include "resources/help_topics.h"

namespace qvk {

// Help topics of the stock future and the option on a stock future.
std::span<const HelpTopic> StockFutureHelpTopics() { return {}; }

}  // namespace qvk
