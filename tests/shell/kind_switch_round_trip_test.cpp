// Within a module the "Art" list moves between the forms keeping what the user entered: for
// every pair of forms of the stock, currency and commodity modules, a form filled in (with its
// radios away from their defaults) looks exactly as before after a visit to the other form.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell_host.h"

namespace qvk {
namespace {

// One form of a module with the entries that fill it in. The combo box for the kind has a
// different id on some forms, so each form names its own, along with the item in that list that
// leads to it.
struct FormInputs {
  std::string_view dialog;
  int kindCombo;
  std::string_view kindItem;
  // Texts typed into fields (in their display format) and, with an empty text, controls
  // clicked, in this order.
  std::vector<std::pair<int, std::string>> inputs;
};

// The command that opens a module, and the forms its kind list can reach. The test pairs forms
// only within one such entry.
struct ModuleForms {
  int moduleCommand;
  std::vector<FormInputs> forms;
};

// Built once, on the first call. A dialog name is unique only within a module: QVK_AKTIEN_OF
// occurs under commands 100 and 103 with different values. Clicks come first in each list, so the
// fields are filled in with the radio buttons already set.
const std::vector<ModuleForms>& Modules() {
  static const std::vector<ModuleForms> modules = {
      {100,
       {{"QVK_AKTIEN_OPTION", 135, "Option",
         {{157, ""}, {139, ""}, {124, "500,00"}, {116, "550,00"}, {118, "10.11.1991"},
          {120, "31.12.1992"}, {122, "10,5050"}, {114, "25,3800"}, {164, "2,50"},
          {136, "15.05.1992"}}},
        {"QVK_AKTIEN_FUTURE", 135, "Future/Forward",
         {{157, ""}, {124, "500,00"}, {118, "10.11.1991"}, {120, "31.12.1992"},
          {122, "10,5050"}, {164, "2,50"}, {155, "15.05.1992"}, {169, ""}, {171, "3,00"}}},
        {"QVK_AKTIEN_OF", 135, "Option auf Future",
         {{157, ""}, {153, ""}, {124, "500,0000"}, {116, "550,0000"}, {118, "10.11.1991"},
          {120, "31.12.1992"}, {122, "10,5050"}, {114, "25,3800"}}}}},
      {102,
       {{"QVK_DEVISEN_OPTION", 135, "Option (ausld.Zins)",
         {{160, ""}, {145, ""}, {124, "1,6925"}, {116, "1,7000"}, {118, "01.03.1993"},
          {120, "28.08.1993"}, {122, "9,0000"}, {155, "6,0000"}, {154, "12,0000"}}},
        {"QVK_DEVISEN_TERMIN", 135, "Option (Terminkurs)",
         {{160, ""}, {145, ""}, {124, "1,6925"}, {116, "1,7000"}, {118, "01.03.1993"},
          {120, "28.08.1993"}, {122, "9,0000"}, {154, "12,0000"}}},
        {"QVK_DEVISEN_FUTURE", 135, "Future/Forward",
         {{124, "1,6925"}, {118, "01.03.1993"}, {120, "28.08.1993"}, {122, "9,0000"},
          {155, "6,0000"}}},
        {"QVK_DEVISEN_OF", 135, "Option auf Future",
         {{157, ""}, {153, ""}, {124, "1,6925"}, {116, "1,7000"}, {118, "01.03.1993"},
          {120, "28.08.1993"}, {122, "9,0000"}, {114, "12,0000"}}}}},
      {103,
       {{"QVK_WAREN_OPTION", 181, "Option",
         {{199, ""}, {188, ""}, {185, ""}, {168, "380,0000"}, {169, "400,0000"},
          {170, "01.03.1993"}, {171, "01.03.1994"}, {172, "6,0000"}, {183, "18,0000"},
          {190, "8,0000"}, {192, "3,0000"}}},
        {"QVK_WAREN_FUTURE", 122, "Future/Forward",
         {{121, ""}, {102, "380,0000"}, {103, "01.03.1993"}, {104, "01.03.1994"},
          {105, "6,0000"}, {114, "8,0000"}, {116, "3,0000"}}},
        {"QVK_AKTIEN_OF", 135, "Option auf Future",
         {{157, ""}, {153, ""}, {124, "408,0837"}, {116, "400,0000"}, {118, "01.03.1993"},
          {120, "01.03.1994"}, {122, "6,0000"}, {114, "18,0000"}}}}},
  };
  return modules;
}

class KindSwitchRoundTripTest : public ShellTest {
 protected:
  std::string_view FormName() { return platform_.LastDialog()->Template().name; }

  // What every control of the form on screen shows.
  std::map<int, std::string> Screen() {
    // Keyed by control id, so two snapshots can be compared as a whole and a failure shows which
    // control differs.
    std::map<int, std::string> screen;
    HeadlessDialog& dialog = *platform_.LastDialog();
    for (const ControlTemplate& item : dialog.Template().controls) {
      const Control* control = dialog.Find(item.id);
      if (control == nullptr) continue;
      std::string shown = control->Text();
      if (item.controlClass == ControlClass::RadioButton ||
          item.controlClass == ControlClass::CheckBox) {
        // The text of a button is its label and stays the same when clicked, so its state is
        // recorded instead. A scroll bar is recorded by its position for a similar reason.
        shown = control->IsChecked() ? "checked" : "unchecked";
      } else if (item.controlClass == ControlClass::ScrollBar) {
        shown = std::to_string(control->Position());
      }
      // Added to the text so that a control which comes back with the right value but hidden or
      // disabled still counts as a difference.
      if (!control->IsVisible()) shown += " (hidden)";
      if (!control->IsEnabled()) shown += " (disabled)";
      screen[item.id] = shown;
    }
    return screen;
  }

  // Selects the kind of the target form in the list of the current one; `from` serves only to find
  // that list.
  void Choose(const FormInputs& from, const FormInputs& to) {
    User().Choose(from.kindCombo, to.kindItem);
    // The switch arrives as a posted command, so the old form stays up until the queue is worked
    // off.
    frame_.PumpPostedCommands();
    ASSERT_EQ(FormName(), to.dialog);
  }

  // The form of `inputs`, afresh ("&Neu"), filled in.
  void Open(const ModuleForms& module, const FormInputs& inputs) {
    // Goes to another module first, 102 when the wanted one is 100 and 100 otherwise, so that the
    // next command really changes the module, even if it was already open from the previous pair.
    frame_.ChooseMenuItem(module.moduleCommand == 100 ? 102 : 100);
    frame_.ChooseMenuItem(module.moduleCommand);
    // The module may come up with any of its forms. The loop finds the entry of the one on screen,
    // because its combo box is needed to move on to the wanted form.
    for (const FormInputs& form : module.forms) {
      if (form.dialog == FormName() && form.dialog != inputs.dialog) {
        Choose(form, inputs);
        break;
      }
    }
    ASSERT_EQ(FormName(), inputs.dialog);
    // Clears what earlier pairs left in the shared state, so each pair starts from the same
    // values.
    frame_.ChooseMenuItem(108);
    UserDriver user = User();
    for (const auto& [id, text] : inputs.inputs) {
      // For a radio button or check box the click is the whole entry; for a field it sets the
      // focus that typing needs.
      user.Click(id);
      if (text.empty()) continue;
      // 40 exceeds the length of the texts in the table, so typing replaces the old content
      // instead of adding to it.
      user[id].SetSelection({0, 40});
      user.Type(text);
    }
    user.Click(inputs.kindCombo);  // the last field loses the focus
  }
};

// Runs through ordered pairs, as going from A to B and back may lose other values than going from
// B to A. With 3, 4 and 3 forms that makes 6 + 12 + 6 = 24 pairs.
TEST_F(KindSwitchRoundTripTest, EveryFormLooksAsBeforeAfterAVisitToAnotherFormOfItsModule) {
  for (const ModuleForms& module : Modules()) {
    for (const FormInputs& first : module.forms) {
      for (const FormInputs& other : module.forms) {
        if (first.dialog == other.dialog) continue;
        SCOPED_TRACE(std::string(first.dialog) + " -> " + std::string(other.dialog));
        Open(module, first);
        // Taken after the last field has lost the focus, so the comparison is between finished
        // entries and not a half-edited field.
        const std::map<int, std::string> before = Screen();
        Choose(first, other);
        // The other form is left as it came up, with nothing typed into it, so any difference
        // afterwards comes from the switching itself.
        Choose(other, first);
        EXPECT_EQ(Screen(), before);
        // Messages are not cleared between pairs, so one that appears early also fails the pairs
        // after it; the first failing trace is the one to look at.
        EXPECT_TRUE(platform_.Messages().empty());
      }
    }
  }
}

}  // namespace
}  // namespace qvk
