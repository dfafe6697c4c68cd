/*
 * Maps a dialog resource name and a module to the class that builds the form, and wraps each built
 * form so that the main window can drive it through ShellForm. InstrumentForms returns the
 * factory; at each call it looks the form up in kForms and hands the services, the host and the
 * shared InstrumentState to the form's constructor function. FormResultDecimals walks the same
 * table, but builds the forms against a headless platform and a state of its own to read their
 * descriptions.
 */
#include "shell/instrument_forms.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "shell/form_table.h"
#include "windows/bond_future_option_window.h"
#include "windows/bond_future_window.h"
#include "windows/bond_option_window.h"
#include "windows/bond_window.h"
#include "windows/commodity_future_option_window.h"
#include "windows/commodity_future_window.h"
#include "windows/commodity_option_window.h"
#include "windows/currency_future_option_window.h"
#include "windows/currency_future_window.h"
#include "windows/currency_option_window.h"
#include "windows/stock_future_option_window.h"
#include "windows/stock_future_window.h"
#include "windows/stock_option_window.h"

namespace qvk {

namespace {

// One line per form.
constexpr FormEntry kForms[] = {
    {"QVK_AKTIEN_OPTION", &ConstructForm<StockOptionWindow>},
    {"QVK_RENTEN_OPTION", &ConstructForm<BondOptionWindow>},
    {"QVK_RENTEN_ANLEIHE", &ConstructForm<BondWindow>},
    {"QVK_RENTEN_OF", &ConstructForm<BondFutureOptionWindow>},
    {"QVK_RENTEN_FUTURE", &ConstructForm<BondFutureWindow>},
    {"QVK_RENTEN_FFA", &ConstructForm<NotionalFutureWindow>},
    {"QVK_RENTEN_FA", &ConstructForm<FutureSettlementWindow>},
    {"QVK_WAREN_OPTION", &ConstructForm<CommodityOptionWindow>},
    {"QVK_WAREN_FUTURE", &ConstructForm<CommodityFutureWindow>},
    {"QVK_DEVISEN_OPTION", &ConstructForm<CurrencyOptionWindow>},
    {"QVK_DEVISEN_FUTURE", &ConstructForm<CurrencyFutureWindow>},
    {"QVK_DEVISEN_OF", &ConstructForm<CurrencyFutureOptionWindow>},
    {"QVK_DEVISEN_TERMIN", &ConstructForm<ForwardRateOptionWindow>},
    {"QVK_AKTIEN_FUTURE", &ConstructForm<StockFutureWindow>},
    {"QVK_AKTIEN_OF", &ConstructForm<StockFutureOptionWindow>, kStockModule},
    {"QVK_AKTIEN_OF", &ConstructForm<CommodityFutureOptionWindow>, kCommodityModule},
};

// The first row that fits wins, and a row with kEveryModule fits whatever module is asked for.
// "QVK_AKTIEN_OF" has two rows with a module of their own: kCommodityModule passes over the stock
// row and finds CommodityFutureOptionWindow, and a module that is neither of the two gets nullptr.
const FormEntry* FindForm(std::string_view resourceName, std::uint8_t module) {
  const auto it = std::find_if(std::begin(kForms), std::end(kForms), [&](const FormEntry& e) {
    return e.resourceName == resourceName && (e.module == kEveryModule || e.module == module);
  });
  return it == std::end(kForms) ? nullptr : &*it;
}

class InstrumentForm final : public ShellForm {
 public:
  explicit InstrumentForm(FormPtr form) : form_(std::move(form)) {}

  // Reports true whenever Create returns, so a failure leaves here as an exception; BuildForm
  // makes this call inside its try block.
  bool CreateDialogWindow() override {
    form_->Create();
    return true;
  }
  Dialog& FormDialog() override { return form_->GetDialog(); }
  bool OnCommand(int command) override { return form_->OnCommand(command); }
  void ShowFieldHelp() override { form_->ShowFieldHelp(); }
  void StoreFields() override { form_->StoreFields(); }
  void ClearResult() override { form_->ClearResult(); }
  // With no focused control the pointer is null, both casts give null, and the answer is false.
  bool FocusedIsInputField() const override {
    FormField* field = form_->FocusedControl();
    return dynamic_cast<RealEdit*>(field) != nullptr || dynamic_cast<DateEdit*>(field) != nullptr;
  }
  std::string ResultText() const override { return form_->ResultText(); }
  bool AnalysisInputs(InstrumentState& inputs) override { return form_->ValuationInputs(inputs); }
  void SaveFocus() override { savedFocus_ = form_->GetDialog().FocusedId(); }
  void RestoreFocus() override {
    // While the window was inactive the form may have moved the focus itself (a field
    // message names the field to correct, and the box took the activation): that choice
    // stands, the remembered control does not come back over it.
    Dialog& dialog = form_->GetDialog();
    const int focused = dialog.FocusedId();
    // With 12 remembered, a focus of 0 or 12 gives 12 back, while a focus of 15 stays at 15.
    const int target = focused != 0 && focused != savedFocus_ ? focused : savedFocus_;
    // Cleared before the focus is set, so that a second activation without a SaveFocus between
    // does not bring back an old control.
    savedFocus_ = 0;
    if (target != 0) dialog.SetFocus(target);
  }

 private:
  FormPtr form_;
  int savedFocus_ = 0;
};

}  // namespace

std::span<const FormEntry> InstrumentFormTable() { return kForms; }

std::optional<int> FormResultDecimals(std::uint8_t module, std::uint8_t kind,
                                      std::uint8_t calcMode) {
  struct ResultField {
    std::uint8_t module, kind, calcMode;
    int decimals;
  };
  // Read once from the form descriptions; a form is constructed without its dialog for that.
  static const std::vector<ResultField> table = [] {
    std::vector<ResultField> fields;
    // These outlive each form of the loop, which is destroyed at the end of its pass. Destroying a
    // form writes to its InstrumentState, so the forms get this local one and the user's values
    // stay untouched.
    HeadlessPlatform platform;
    HeadlessHost host;
    InstrumentState state;
    for (const FormEntry& entry : kForms) {
      const FormPtr form = entry.construct({platform.Services(), host, state});
      const FormDescription& description = form->Description();
      // The result field of each mode, or each result of a form that computes them all.
      for (const std::span<const ModeSpec> modes : {description.modes, description.results}) {
        for (const ModeSpec& mode : modes) {
          for (const FieldDefinition& field : description.fields) {
            if (field.id != mode.resultFieldId) continue;
            // The key is the module and kind from the form's own description, not the module of
            // the table row, which may be kEveryModule.
            fields.push_back({description.module, description.kind, mode.calcMode,
                              field.decimals});
          }
        }
      }
    }
    return fields;
  }();
  // The first hit counts: where a form lists a mode under both modes and results, the entry from
  // modes decides.
  for (const ResultField& field : table) {
    if (field.module == module && field.kind == kind && field.calcMode == calcMode) {
      return field.decimals;
    }
  }
  return std::nullopt;
}

bool IsFormAvailable(std::string_view resourceName, std::uint8_t module) {
  return FindForm(resourceName, module) != nullptr;
}

// The factory keeps a copy of the services but only a reference to the state, so InstrumentState
// must outlive the factory and the forms it builds.
FormFactory InstrumentForms(PlatformServices services, InstrumentState& state) {
  return [services, &state](std::string_view resourceName, std::uint8_t module,
                            HostWindow& host) -> std::unique_ptr<ShellForm> {
    const FormEntry* entry = FindForm(resourceName, module);
    if (entry == nullptr) return nullptr;
    return std::make_unique<InstrumentForm>(entry->construct(FormContext{services, host, state}));
  };
}

}  // namespace qvk
