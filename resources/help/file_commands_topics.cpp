#include "resources/help_topics.h"

namespace qvk {

// Help topics of the file commands, the import and the export.
std::span<const HelpTopic> FileCommandHelpTopics() { return {}; }

}  // namespace qvk
