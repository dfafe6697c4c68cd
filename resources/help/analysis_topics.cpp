#include "resources/help_topics.h"

namespace qvk {

// Help topics of the chart and the model comparison.
std::span<const HelpTopic> AnalysisHelpTopics() { return {}; }

}  // namespace qvk
