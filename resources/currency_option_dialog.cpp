// The currency option form: an option on the spot exchange rate with a domestic and a foreign
// interest rate.

#include "resources/currency_option_layout.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace {

constexpr auto kControls = dialog::CurrencyOptionControls<true>(
    {"Kurs", "Theor. Wert", "Impliziter Kurs"});

}  // namespace

const DialogTemplate kCurrencyOptionDialog{"QVK_DEVISEN_OPTION", "KELDAN : Zandorix : DEVISEN",
                                           dialog::kCurrencyOptionWidth,
                                           dialog::CurrencyOptionHeight(kControls), "Helv", 7,
                                           kControls};

}  // namespace qvk
