#pragma once
// Hosts a form on the headless platform, as the main window will: the comma locale of a German
// desktop, a fixed today, and a user who types, clicks and presses keys.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/calendar.h"
#include "engine/locale_settings.h"
#include "engine/text.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/user_driver.h"
#include "resources/string_table.h"
#include "state/instrument_state.h"
#include "windows/instrument_window.h"
#include "engine/number_text.h"

namespace qvk {

inline const LocaleSettings kGermanLocale{",", ".", "dd.MM.yyyy"};

// The number a field shows, and the items of a combo box.
inline double FieldNumber(const std::string& text) { return ParseReal(text); }

inline std::vector<std::string> ComboItems(const Control& combo) {
  std::vector<std::string> items;
  for (int i = 0; i < combo.ItemCount(); ++i) items.push_back(combo.ItemText(i));
  return items;
}

// A form of any class on the headless platform.
struct BasicFormHost {
  explicit BasicFormHost(FormConstructor construct, DayNumber today = DateToDayNumber(24, 12, 2026),
                         const LocaleSettings& locale = kGermanLocale)
      : construct_(construct) {
    FixToday(today);
    InitCalendar(locale, today);
    InitNumberText(locale);
    state.Reset(today);
    Build();
  }
  ~BasicFormHost() {
    form.reset();
    FixToday(kNoDate);
  }
  BasicFormHost(const BasicFormHost&) = delete;
  BasicFormHost& operator=(const BasicFormHost&) = delete;

  void Build() {
    form = construct_({platform.Services(), host, state});
    form->Create();
    user = std::make_unique<UserDriver>(*platform.LastDialog());
  }
  HeadlessControl& operator[](int id) { return (*user)[id]; }
  std::string Text(int id) { return (*user)[id].Text(); }

  // Clicks into the field, selects what it holds and types over it.
  void Enter(int id, std::string_view text) {
    user->Click(id);
    HeadlessControl& field = (*user)[id];
    field.SetSelection({0, static_cast<int>(DecodeUtf8(field.Text()).size())});
    if (text.empty()) {
      user->Type("\b");
    } else {
      user->Type(text);
    }
  }

  void Start() { user->Click(kStartButtonId); }

  // Replaces the whole text of the field as a paste would, or empties it.
  void Paste(int id, std::string_view text) {
    user->Click(id);
    (*user)[id].SetSelection({0, 20});
    platform.Clipboard() = std::string(text);
    (*user)[id].RunEditOperation(text.empty() ? EditOperation::Clear : EditOperation::Paste);
  }

  // The one message box shown since the last call: its string, its caption and the field that
  // has the focus afterwards.
  void ExpectMessage(int stringId, std::string_view caption, int focusedId) {
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, *LoadString(stringId));
    EXPECT_EQ(Messages()[0].caption, caption);
    EXPECT_EQ(user->FocusedId(), focusedId);
    platform.ClearMessages();
  }

  const std::vector<RecordedMessage>& Messages() const { return platform.Messages(); }

  HeadlessPlatform platform;
  HeadlessHost host;
  InstrumentState state;
  FormPtr form;
  std::unique_ptr<UserDriver> user;

 private:
  FormConstructor construct_;
};

template <class Form>
struct FormHost : BasicFormHost {
  explicit FormHost(DayNumber today = DateToDayNumber(24, 12, 2026),
                    const LocaleSettings& locale = kGermanLocale)
      : BasicFormHost(&ConstructForm<Form>, today, locale) {}

  Form& Window() { return static_cast<Form&>(*form); }
};

// The reference case of the stock option form: a european call, no dividends.
inline void EnterStockReferenceCase(BasicFormHost& form) {
  form.user->Click(153);
  form.Enter(124, "500");
  form.Enter(116, "550");
  form.Enter(118, "10.11.1991");
  form.Enter(120, "31.12.1992");
  form.Enter(122, "10.505");
  form.Enter(114, "25,38");
}

// The date rules of a form whose reference case is entered with its calculation date
// 10.11.1991: the date of `fieldId` on the calculation date gives `notAfterMessage`, 9132 days
// after it message 45, 9131 days after it a result in field 107.
inline void ExpectEndDateRules(BasicFormHost& form, int fieldId, int notAfterMessage) {
  constexpr std::string_view kCaption = "Fehlermeldung im Zandorix";
  form.Enter(fieldId, "10.11.1991");
  form.Start();
  form.ExpectMessage(notAfterMessage, kCaption, fieldId);
  EXPECT_EQ(form[fieldId].Selection(), (TextSelection{0, 10}));

  const DayNumber calculation = DateToDayNumber(10, 11, 1991);
  form.Enter(fieldId, FormatDayNumber("dd/mm/yyyy", calculation + 9132));
  form.Start();
  form.ExpectMessage(45, kCaption, fieldId);

  form.Enter(fieldId, FormatDayNumber("dd/mm/yyyy", calculation + 9131));
  form.Start();
  EXPECT_TRUE(form.Messages().empty());
  EXPECT_NE(form.Text(107), "");
  EXPECT_EQ(form.platform.CursorHistory().size(), 2u);
}

}  // namespace qvk
