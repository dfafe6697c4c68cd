#include "resources/help_topics.h"

namespace qvk {

// Help topics of the commands of the main window beyond the forms (copying results).
std::span<const HelpTopic> WindowHelpTopics() { return {}; }

}  // namespace qvk
