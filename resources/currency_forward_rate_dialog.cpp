// The form of the option on the forward exchange rate, discounted at the domestic rate.

#include "resources/currency_option_layout.h"
#include "resources/dialog_templates.h"

namespace qvk {

namespace {

constexpr auto kControls = dialog::CurrencyOptionControls<false>(
    {"Terminkurs", "Theoretischer Wert", "Impliziter Terminkurs"});

}  // namespace

const DialogTemplate kCurrencyForwardRateDialog{"QVK_DEVISEN_TERMIN", "KELDAN : Zandorix : DEVISEN",
                                                dialog::kCurrencyOptionWidth,
                                                dialog::CurrencyOptionHeight(kControls), "Helv",
                                                7, kControls};

}  // namespace qvk
