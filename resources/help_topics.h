#pragma once
// The help topics of the program, in German, one per help context number.

#include <span>
#include <string>

#include "platform/help_topic.h"

namespace qvk {

// Every topic, sorted by context number.
std::span<const HelpTopic> HelpTopics();

// The topics of each group of forms and commands, one file each below resources/help.
std::span<const HelpTopic> StockFutureHelpTopics();  // the stock future and the option on a stock future
std::span<const HelpTopic> CurrencyHelpTopics();  // the four currency forms
std::span<const HelpTopic> CommodityHelpTopics();  // the three commodity forms
std::span<const HelpTopic> BondOptionHelpTopics();  // the bond option, the bond and the option on a bond future
std::span<const HelpTopic> BondFutureHelpTopics();  // the bond future, the notional-bond future and the future settlement
std::span<const HelpTopic> FileCommandHelpTopics();  // the file commands, the import and the export
std::span<const HelpTopic> WindowHelpTopics();  // the commands of the main window beyond the forms (copying results)
std::span<const HelpTopic> AnalysisHelpTopics();  // the chart and the model comparison


// The first sentence of the topic of a context as plain text (tags and entities resolved), as
// a one-line hint; empty when there is no such topic.
std::string HelpHint(int context);

// The topic that explains the help window itself.
inline constexpr int kHelpOnHelpContext = 215;

}  // namespace qvk
