#pragma once
// Hosts a form on the headless platform, as the main window will: the comma locale of a German
// desktop, a fixed today, and a user who types, clicks and presses keys.

#include <string>
#include <string_view>

#include "engine/calendar.h"
#include "engine/locale_settings.h"
#include "engine/text.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/user_driver.h"
#include "state/instrument_state.h"
#include "windows/instrument_window.h"
#include "engine/number_text.h"

namespace qvk {

inline const LocaleSettings kGermanLocale{",", ".", "dd.MM.yyyy"};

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

}  // namespace qvk
