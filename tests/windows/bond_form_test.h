#pragma once
// What the tests of the bond forms share: the kind list, and a fixture hosting one form with
// checks of its messages, its field messages and its help contexts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_host.h"
#include "resources/string_table.h"

namespace qvk {

inline constexpr std::string_view kErrorCaption = "Fehlermeldung im Zandorix";
inline const std::vector<std::string> kBondKindTexts = {
    "Option", "Future/Forward", "Future (fikt. Anleihe)", "Future-Abrechnung", "Option auf Future",
    "Anleihe"};

inline double Number(const std::string& text) {
  return ParseReal(text);
}

inline std::vector<std::string> Items(const Control& combo) {
  std::vector<std::string> items;
  for (int i = 0; i < combo.ItemCount(); ++i) items.push_back(combo.ItemText(i));
  return items;
}

template <class Form>
struct BondFormTest : ::testing::Test {
  FormHost<Form> form;

  void ExpectMessage(int stringId, std::string_view caption, int focusedId) {
    ASSERT_EQ(form.Messages().size(), 1u);
    EXPECT_EQ(form.Messages()[0].text, *LoadString(stringId));
    EXPECT_EQ(form.Messages()[0].caption, caption);
    EXPECT_EQ(form.user->FocusedId(), focusedId);
    form.platform.ClearMessages();
  }
  void ExpectNoMessage() {
    for (const RecordedMessage& message : form.Messages()) ADD_FAILURE() << message.text;
    form.platform.ClearMessages();
  }
  std::string Date(DayNumber day) { return FormatDayNumber("dd/mm/yyyy", day); }
  // Each field in turn emptied (a date) or holding text that is not a number (a real): Start
  // shows the field's message and focuses it; then the field gets its value back.
  struct FieldMessage {
    int id;
    int messageId;
    bool date;
  };
  void ExpectFieldMessages(std::initializer_list<FieldMessage> fields) {
    for (const FieldMessage& field : fields) {
      SCOPED_TRACE(field.id);
      const std::string good = form.Text(field.id);
      form.user->Click(field.id);
      form[field.id].SetSelection({0, 20});
      form.platform.Clipboard() = "abc";
      form[field.id].RunEditOperation(field.date ? EditOperation::Clear : EditOperation::Paste);
      form.Start();
      ExpectMessage(field.messageId, field.date ? "ungültiges Datum" : "Ungültiger Wert", field.id);
      form.Enter(field.id, good);
    }
  }
  // The help context of each control, focused in turn.
  void ExpectHelp(std::initializer_list<std::pair<int, int>> contexts) {
    const std::size_t before = form.platform.HelpRequests().size();
    std::vector<HelpRequest> wanted;
    for (const auto& [id, context] : contexts) {
      form.user->Dialog().SetFocus(id);
      form.Window().ShowFieldHelp();
      wanted.push_back({HelpRequestKind::Context, context});
    }
    const auto& requests = form.platform.HelpRequests();
    EXPECT_EQ(std::vector<HelpRequest>(requests.begin() + static_cast<std::ptrdiff_t>(before),
                                       requests.end()),
              wanted);
  }
};

}  // namespace qvk
