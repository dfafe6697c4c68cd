/*
 * Has StockFutureOptionWindow::Describe build the form description from the bond dialog, module
 * and "Art" list, and passes it to the currency future option form, which supplies the behaviour.
 */
#include "windows/bond_future_option_window.h"

#include "resources/dialog_templates.h"
#include "state/instrument_codes.h"
#include "windows/bond_forms.h"

namespace qvk {

namespace {

const FormDescription kDescription =
    StockFutureOptionWindow::Describe(kBondFutureOptionDialog, kBondModule, kBondKinds);

}  // namespace

BondFutureOptionWindow::BondFutureOptionWindow(const FormContext& context)
    : CurrencyFutureOptionWindow(context, kDescription) {}

}  // namespace qvk
