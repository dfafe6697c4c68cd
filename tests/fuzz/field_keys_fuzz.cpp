// Key sequences into the number and date fields of the stock option form through the headless
// driver, as a user types them: characters of every kind, Backspace, clicks on any control,
// the keys of the keyboard commands and Start, in any order. The form must stay usable: no
// crash, no sanitizer report, and every real field reads as a number or a sentinel.

#include <cmath>
#include <stdexcept>

#include "engine/number_text.h"
#include "engine/text.h"
#include "fuzz_input.h"
#include "windows/form_host.h"
#include "windows/stock_option_window.h"

using namespace qvk;

namespace {

constexpr char32_t kTypical[] = U"0123456789,.-+eE /\b";
constexpr Key kKeys[] = {Key::Tab, Key::ShiftTab, Key::Enter, Key::ShiftEnter,
                         Key::Right, Key::Down, Key::Left, Key::Up};
constexpr int kMaxActions = 300;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  FormHost<StockOptionWindow> host;
  UserDriver& user = *host.user;
  const auto controls = host.platform.LastDialog()->Template().controls;
  for (int action = 0; action < kMaxActions && !input.Empty(); ++action) {
    const std::uint8_t what = input.Byte();
    try {
      switch (what % 8) {
        case 0:
        case 1:
        case 2: {  // a character a user types into a number or date field
          const char32_t c = kTypical[input.Byte() % (std::size(kTypical) - 1)];
          user.Type(EncodeUtf8(std::u32string(1, c)));
          break;
        }
        case 3: {  // any character at all, letters and umlauts included
          const char32_t c = static_cast<char32_t>(input.Bits<std::uint16_t>());
          if (c >= 0xD800 && c <= 0xDFFF) break;
          user.Type(EncodeUtf8(std::u32string(1, c)));
          break;
        }
        case 4:
          user.Click(controls[input.Byte() % controls.size()].id);
          break;
        case 5:
          user.Press(kKeys[input.Byte() % std::size(kKeys)]);
          break;
        case 6: {  // a selection in the focused field, then a key over it
          HeadlessControl* focused = host.platform.LastDialog()->Find(user.FocusedId());
          if (focused != nullptr) focused->SetSelection({input.Byte() % 24, input.Byte() % 24});
          break;
        }
        case 7:
          host.Start();
          break;
      }
    } catch (const std::logic_error&) {
      // What no user could do (typing with a button focused, clicking a hidden control).
    }
  }
  for (const ControlTemplate& control : controls) {
    if (control.controlClass != ControlClass::Edit) continue;
    const double value = ParseReal(user[control.id].Text());
    fuzz::Require(!std::isnan(value));
  }
  return 0;
}
