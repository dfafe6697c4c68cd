// Every form of the program's form table against its dialog template and the help topics.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "shell/form_table.h"
#include "shell/instrument_forms.h"
#include "windows/form_host.h"
#include "resources/help_topics.h"

namespace qvk {
namespace {

ControlClass ClassOf(FieldClass fieldClass) {
  switch (fieldClass) {
    case FieldClass::Real:
    case FieldClass::Dividend:
    case FieldClass::Date:
    case FieldClass::Text: return ControlClass::Edit;
    case FieldClass::Radio: return ControlClass::RadioButton;
    case FieldClass::CheckBox: return ControlClass::CheckBox;
    case FieldClass::ComboBox: return ControlClass::ComboBox;
    case FieldClass::ScrollBar: return ControlClass::ScrollBar;
  }
  return ControlClass::Static;
}

bool HasTopic(int context) {
  const auto topics = HelpTopics();
  return std::any_of(topics.begin(), topics.end(),
                     [&](const HelpTopic& topic) { return topic.context == context; });
}

TEST(FormConsistency, FieldTablesTemplatesAndHelpAgree) {
  for (const FormEntry& entry : InstrumentFormTable()) {
    SCOPED_TRACE(entry.resourceName);
    BasicFormHost form(entry.construct);
    const FormDescription& description = form.form->Description();
    const DialogTemplate& dialog = description.dialog;
    EXPECT_EQ(dialog.name, entry.resourceName);

    std::set<int> inTable;
    for (const FieldDefinition& field : description.fields) {
      inTable.insert(field.id);
      const ControlTemplate* control = dialog.Find(field.id);
      ASSERT_NE(control, nullptr) << field.id;
      EXPECT_EQ(control->controlClass, ClassOf(field.fieldClass)) << field.id;
    }
    // Whatever the table omits only shows text, frames or is the Start button.
    for (const ControlTemplate& control : dialog.controls) {
      if (inTable.count(control.id) != 0) continue;
      const bool passive = control.controlClass == ControlClass::Static ||
                           control.controlClass == ControlClass::GroupBox ||
                           control.controlClass == ControlClass::PushButton;
      EXPECT_TRUE(passive) << control.id << " is not in the field table";
    }
    for (const ModeSpec& mode : description.modes) {
      EXPECT_EQ(inTable.count(mode.radioId), 1u) << mode.radioId;
      EXPECT_EQ(inTable.count(mode.resultFieldId), 1u) << mode.resultFieldId;
      EXPECT_NE(dialog.Find(mode.captionId), nullptr) << mode.captionId;
    }
    // A form with a calculation date and a later date shows the days between them in a static
    // of its own, which is no field.
    std::set<int> dateFields;
    for (const FieldDefinition& field : description.fields) {
      if (field.fieldClass == FieldClass::Date) dateFields.insert(field.id);
    }
    EXPECT_EQ(description.dayCounts.empty(), dateFields.size() < 2)
        << "a form with a calculation date and a later date names its day count display in "
           "FormDescription::dayCounts";
    for (const DayCountDisplay& count : description.dayCounts) {
      EXPECT_EQ(dateFields.count(count.fromDateId), 1u) << count.fromDateId;
      EXPECT_EQ(dateFields.count(count.toDateId), 1u) << count.toDateId;
      const ControlTemplate* display = dialog.Find(count.displayId);
      ASSERT_NE(display, nullptr) << count.displayId;
      EXPECT_EQ(display->controlClass, ControlClass::Static) << count.displayId;
      EXPECT_EQ(inTable.count(count.displayId), 0u) << count.displayId;
    }
    for (const HelpEntry& help : description.help) {
      EXPECT_NE(dialog.Find(help.controlId), nullptr) << help.controlId;
      EXPECT_TRUE(HasTopic(help.context)) << help.context;
    }
    EXPECT_TRUE(HasTopic(810));  // the help of any other control

    // The form's record is an instrument of the table (whose every mode and model the
    // valuation table and the hostile-input sweep cover), and the fields of its inputs show
    // the slots the definition names.
    const InstrumentDefinition* instrument = description.instrument;
    ASSERT_NE(instrument, nullptr);
    const auto all = AllInstruments();
    EXPECT_NE(std::find(all.begin(), all.end(), instrument), all.end());
    {
      for (const FieldDefinition& field : description.fields) {
        if (field.slot.type == Slot::Type::None) continue;
        const auto inputs = instrument->inputs;
        EXPECT_TRUE(std::any_of(inputs.begin(), inputs.end(),
                                [&](const InputDefinition& input) { return input.slot == field.slot; }))
            << field.id;
      }
    }
  }
}

// The caption bar of a form names the module it belongs to, also where two modules share the
// controls of one dialog.
TEST(FormConsistency, TheCaptionBarNamesTheModule) {
  for (const FormEntry& entry : InstrumentFormTable()) {
    SCOPED_TRACE(entry.resourceName);
    BasicFormHost form(entry.construct);
    const FormDescription& description = form.form->Description();
    std::string module(ModuleCaptionPrefix(description.module));
    module = module.substr(0, module.find(' '));  // "WAREN - " names "WAREN"
    std::string caption(description.dialog.caption);
    std::transform(caption.begin(), caption.end(), caption.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_NE(caption.find(module), std::string::npos) << description.dialog.caption;
  }
}

// A form opens with the focus on its first tab stop, as a dialog does: the first keys the user
// types land in the form, and the status line tells what that control is for (not what the
// focused control of the previous form was for).
TEST(FormConsistency, TheFirstTabStopHasTheFocusWhenTheFormOpens) {
  for (const FormEntry& entry : InstrumentFormTable()) {
    SCOPED_TRACE(entry.resourceName);
    BasicFormHost form(entry.construct);
    const Dialog& dialog = *form.platform.LastDialog();
    const int first = NextTabStop(dialog, 0, false);
    ASSERT_NE(first, 0);
    EXPECT_EQ(dialog.FocusedId(), first);
    int context = 0;
    for (const HelpEntry& help : form.form->Description().help) {
      if (help.controlId == first) context = help.context;
    }
    ASSERT_NE(context, 0) << first;
    EXPECT_EQ(form.host.Hint(), HelpHint(context));
    EXPECT_FALSE(form.host.Hint().empty());
  }
}

// The day count follows either date as the user types, and shows nothing while a date is
// missing.
TEST(FormConsistency, DayCountsFollowTheDates) {
  for (const FormEntry& entry : InstrumentFormTable()) {
    SCOPED_TRACE(entry.resourceName);
    BasicFormHost form(entry.construct);
    for (const DayCountDisplay& count : form.form->Description().dayCounts) {
      form.Enter(count.fromDateId, "24.12.2026");
      form.Enter(count.toDateId, "24.12.2027");
      EXPECT_EQ(form.Text(count.displayId), "365 Tage");
      form.Enter(count.fromDateId, "23.12.2027");
      EXPECT_EQ(form.Text(count.displayId), "1 Tag");
      form.Enter(count.fromDateId, "");
      EXPECT_EQ(form.Text(count.displayId), "");
      form.Enter(count.fromDateId, "24.12.2026");
      form.Enter(count.toDateId, "");
      EXPECT_EQ(form.Text(count.displayId), "");
    }
  }
}

}  // namespace
}  // namespace qvk
