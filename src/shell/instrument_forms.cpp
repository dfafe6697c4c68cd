#include "shell/instrument_forms.h"

#include <algorithm>

#include "shell/form_table.h"
#include "windows/stock_option_window.h"

namespace qvk {

namespace {

using FormConstructor = InstrumentWindow* (*)(const FormContext&);

template <class Form>
InstrumentWindow* Construct(const FormContext& context) {
  return new Form(context);
}

struct FormEntry {
  std::string_view resourceName;
  FormConstructor construct;
};

// The forms built so far; the others follow with their instruments.
constexpr FormEntry kForms[] = {
    {"QVK_AKTIEN_OPTION", &Construct<StockOptionWindow>},
};

const FormEntry* FindForm(std::string_view resourceName) {
  const auto it = std::find_if(std::begin(kForms), std::end(kForms),
                               [&](const FormEntry& e) { return e.resourceName == resourceName; });
  return it == std::end(kForms) ? nullptr : &*it;
}

class InstrumentForm final : public ShellForm {
 public:
  explicit InstrumentForm(InstrumentWindow* form) : form_(form) {}

  bool CreateDialogWindow() override {
    form_->Create();
    return true;
  }
  Dialog& FormDialog() override { return form_->GetDialog(); }
  bool OnCommand(int command) override { return form_->OnCommand(command); }
  void ShowFieldHelp() override { form_->ShowFieldHelp(); }
  bool FocusedIsInputField() const override {
    FormField* field = form_->FocusedControl();
    return dynamic_cast<RealEdit*>(field) != nullptr || dynamic_cast<DateEdit*>(field) != nullptr;
  }
  std::string ResultText() const override { return form_->ResultText(); }
  void SaveFocus() override { savedFocus_ = form_->GetDialog().FocusedId(); }
  void RestoreFocus() override {
    // While the window was inactive the form may have moved the focus itself (a field
    // message names the field to correct, and the box took the activation): that choice
    // stands, the remembered control does not come back over it.
    Dialog& dialog = form_->GetDialog();
    const int focused = dialog.FocusedId();
    const int target = focused != 0 && focused != savedFocus_ ? focused : savedFocus_;
    savedFocus_ = 0;
    if (target != 0) dialog.SetFocus(target);
  }

 private:
  FormPtr form_;
  int savedFocus_ = 0;
};

}  // namespace

bool IsFormAvailable(std::string_view resourceName) {
  return FindForm(resourceName) != nullptr;
}

FormFactory InstrumentForms(PlatformServices services, InstrumentState& state) {
  return [services, &state](std::string_view resourceName, std::uint8_t,
                            HostWindow& host) -> std::unique_ptr<ShellForm> {
    const FormEntry* entry = FindForm(resourceName);
    if (entry == nullptr) return nullptr;
    return std::make_unique<InstrumentForm>(entry->construct(FormContext{services, host, state}));
  };
}

}  // namespace qvk
