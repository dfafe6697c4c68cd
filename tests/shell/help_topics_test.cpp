/*
 * Checks the table of help topics from both sides: whatever the menu and the forms refer to must
 * have a topic, and links inside topics must lead to topics too. One helper gathers the contexts
 * of the table into a set, and the first two tests look their numbers up in it. The other two
 * tests read the one-line hints through HelpHint and compare them with the topic texts and titles.
 */
#include "resources/help_topics.h"

#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>
#include <string>

#include "platform/headless/headless_platform.h"
#include "resources/main_window.h"
#include "shell/main_window.h"
#include "windows/bond_option_window.h"
#include "windows/bond_window.h"
#include "windows/currency_future_window.h"
#include "windows/currency_option_window.h"
#include "windows/stock_option_window.h"

namespace qvk {
namespace {

// The insertion reports a context that is already in the set, which is how duplicates show up. The
// checks are EXPECT ones because the ASSERT macros only work in functions returning void.
std::set<int> TopicContexts() {
  std::set<int> contexts;
  for (const HelpTopic& topic : HelpTopics()) {
    EXPECT_TRUE(contexts.insert(topic.context).second) << "twice: " << topic.context;
    EXPECT_FALSE(topic.title.empty());
    EXPECT_GT(topic.body.size(), 60u) << topic.context;
  }
  return contexts;
}

TEST(HelpTopicsTest, EveryContextOfTheMenuAndTheStockOptionFormHasATopic) {
  const std::set<int> topics = TopicContexts();
  // These contexts are required in addition to those collected from the menu and the forms below.
  std::set<int> wanted = {5, 10, 15, kHelpOnHelpContext, 810};
  for (const MenuPopupTemplate& popup : kMainMenu.popups) {
    for (const MenuItemTemplate& item : popup.items) {
      if (item.command != 0) wanted.insert(MenuHelpContext(item.command));
    }
  }
  HeadlessPlatform platform;
  HeadlessHost host;
  InstrumentState state;
  const FormContext context{platform.Services(), host, state};
  const StockOptionWindow stockOption(context);
  const BondOptionWindow bondOption(context);
  const BondWindow bond(context);
  const CurrencyOptionWindow currencyOption(context);
  const ForwardRateOptionWindow forwardRateOption(context);
  const CurrencyFutureWindow currencyFuture(context);
  // The element type is spelled out because the pointers have different types, from which a bare
  // braced list could not deduce a common one.
  for (const InstrumentWindow* form : std::initializer_list<const InstrumentWindow*>{
           &stockOption, &bondOption, &bond, &currencyOption, &forwardRateOption,
           &currencyFuture}) {
    for (const HelpEntry& entry : form->Description().help) wanted.insert(entry.context);
  }
  // A form entry or menu command that maps to context 0 fails here, before the lookup.
  EXPECT_EQ(wanted.count(0), 0u);
  for (int context : wanted) EXPECT_EQ(topics.count(context), 1u) << "no topic " << context;
}

TEST(HelpTopicsTest, LinksLeadToTopics) {
  const std::set<int> topics = TopicContexts();
  const std::regex link("href=\"qvk:([0-9]+)\"");
  for (const HelpTopic& topic : HelpTopics()) {
    // The iterator below points into this string, so it has to be a named variable that lives
    // through the loop.
    const std::string body(topic.body);
    for (auto it = std::sregex_iterator(body.begin(), body.end(), link);
         it != std::sregex_iterator(); ++it) {
      int target = 0;
      const std::string digits = (*it)[1].str();
      // Builds the number digit by digit: "165" gives 1, then 16, then 165.
      for (const char c : digits) target = target * 10 + (c - '0');
      EXPECT_EQ(topics.count(target), 1u) << topic.context << " links to " << target;
    }
  }
}

}  // namespace
}  // namespace qvk

namespace qvk {
namespace {

TEST(HelpTopicsTest, AHintIsTheFirstSentenceOfTheTopicAsPlainText) {
  EXPECT_EQ(HelpHint(165),
            "Bearbeiten > Löschen löscht den markierten Text des Eingabefelds, ohne ihn in die "
            "Zwischenablage zu legen.");
  // A context without a topic gives an empty hint, not an error.
  EXPECT_EQ(HelpHint(999999), "");
  // Every field of the stock option form has a hint of one line: no tag, no entity.
  HeadlessPlatform platform;
  HeadlessHost host;
  InstrumentState state;
  StockOptionWindow form(FormContext{platform.Services(), host, state});
  for (const HelpEntry& entry : form.Description().help) {
    const std::string hint = HelpHint(entry.context);
    EXPECT_FALSE(hint.empty()) << entry.context;
    EXPECT_LT(hint.size(), 250u) << entry.context << ": " << hint;
    EXPECT_EQ(hint.find_first_of("<>&\n"), std::string::npos) << entry.context << ": " << hint;
  }
}

// The topic of a choice ("Call / Put") serves both buttons: the hint the status line shows
// for either button names both alternatives, or neither, never only the first.
TEST(HelpTopicsTest, TheHintOfAChoiceIsNotAboutOneAlternativeOnly) {
  const auto lower = [](std::string text) {
    // The cast matters for the bytes of umlauts, which may be negative as plain char, and
    // std::tolower is undefined for such values.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  for (const HelpTopic& topic : HelpTopics()) {
    const std::string title(topic.title);
    const std::size_t slash = title.find(" / ");
    if (slash == std::string::npos) continue;
    // Takes the word just before the slash. In "Art: Call / Put" the slash pattern starts at 9,
    // the last separator before it is at 4, so the word is the 4 characters from 5, "Call".
    // Without a separator the word starts at 0.
    const std::size_t firstStart = title.find_last_of(" :", slash - 1);
    const std::string first =
        lower(title.substr(firstStart == std::string::npos ? 0 : firstStart + 1,
                           slash - (firstStart == std::string::npos ? 0 : firstStart + 1)));
    const std::string rest = title.substr(slash + 3);
    const std::string second = lower(rest.substr(0, rest.find(' ')));
    const std::string hint = lower(HelpHint(topic.context));
    const bool namesFirst = hint.find(first) != std::string::npos;
    const bool namesSecond = hint.find(second) != std::string::npos;
    // Naming neither word passes as well; only a hint with exactly one of them fails.
    EXPECT_EQ(namesFirst, namesSecond) << topic.context << " (" << first << ", " << second
                                       << "): " << HelpHint(topic.context);
  }
}

}  // namespace
}  // namespace qvk
