// Hostile input into every form of the program's form table: each input field in turn gets
// texts no field expects, typed key by key and pasted, in every calculation mode, then Start.
// Every case ends in a German message of the string table or a finite result on screen; the
// form never lets an exception out, never names a field the user cannot reach, and computes
// again once the field holds its valid text.

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>

#include "engine/text.h"
#include "form_cases.h"
#include "resources/string_table.h"

namespace qvk {
namespace {

// Some of these are well-formed numbers, so a calculation may succeed with them, and the test
// accepts either outcome. The dates include days that do not exist: 1900 is divisible by 100 but
// not by 400, so it has no 29 February. 1e308 lies close to the largest double and 1e-320 below
// the smallest normal one.
constexpr const char* kHostileTexts[] = {
    "",           "abc",        "1e308",       "-5",         "--5",        "12345678901234567890",
    ",",          "1,2,3",      "äöüß",        "\x01\x07\x1b", "31.02.1993", "29.02.1900",
    "01.01.10000", "1e-320",    "9999999999999", "0",
};

bool IsInputField(const FieldDefinition& field) {
  return field.fieldClass == FieldClass::Real || field.fieldClass == FieldClass::Dividend ||
         field.fieldClass == FieldClass::Date;
}

// The two marker values of ParseReal are ruled out by comparison, so the check does not depend on
// their being infinite or NaN. A result field that parses to either marker fails.
bool IsFiniteText(const std::string& text) {
  if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos) return false;
  const double value = ParseReal(text);
  return value != kInvalidReal && value != kEmptyReal && std::isfinite(value);
}

// Compares whole strings for the ids 1 to 199, so a message with a value inserted into its text
// does not match. Ids without a string are skipped.
bool IsStringOfTheTable(const std::string& text) {
  for (int id = 1; id < 200; ++id) {
    const auto string = LoadString(id);
    if (string && *string == text) return true;
  }
  return false;
}

// Each input tried ends up as a message or a result, unless an exception ended the case; then it
// counts only as an input.
struct Counts {
  int inputs = 0;
  int messages = 0;
  int results = 0;
};

// Replaces the whole text of the field, by typing or through the clipboard. Pasting needs
// everything selected first, or the new text would be inserted into the old one.
void Put(BasicFormHost& form, int id, const std::string& text, bool paste) {
  if (!paste) return form.Enter(id, text);
  form.user->Click(id);
  // The selection counts characters, not bytes: "äöüß" has 4 characters but 8 bytes in UTF-8.
  form[id].SetSelection({0, static_cast<int>(DecodeUtf8(form.Text(id)).size())});
  form.platform.Clipboard() = text;
  // An empty text is put in by deleting the selection instead of pasting an empty clipboard.
  form[id].RunEditOperation(text.empty() ? EditOperation::Clear : EditOperation::Paste);
}

TEST(HostileInput, EveryFieldOfEveryFormEndsInAMessageOrAFiniteResult) {
  Counts counts;
  for (const FormEntry& entry : InstrumentFormTable()) {
    SCOPED_TRACE(entry.resourceName);
    // A form added to the table without valid inputs in the form cases stops the test here, so it
    // cannot go untested unnoticed.
    ASSERT_NE(FindFormCase(entry.resourceName), nullptr) << "no case in form_cases.h";
  }
  for (const FormCase& formCaseRef : FormCases()) {
    const FormCase* formCase = &formCaseRef;
    const FormEntry* entry = nullptr;
    for (const FormEntry& e : InstrumentFormTable()) {
      if (e.resourceName == formCase->resourceName) entry = &e;
    }
    ASSERT_NE(entry, nullptr) << formCase->resourceName;
    SCOPED_TRACE(formCase->resourceName);
    const FormDescription* description = nullptr;
    {
      BasicFormHost probe(entry->construct);
      description = &probe.form->Description();
    }
    for (const ModeSpec& mode : description->modes) {
      for (const FieldDefinition& field : description->fields) {
        // The result field of the mode is what gets calculated, so it is not an input in that
        // mode.
        if (!IsInputField(field) || field.id == mode.resultFieldId) continue;
        for (const char* text : kHostileTexts) {
          for (bool paste : {false, true}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode.radioId << ", field " << field.id
                                            << (paste ? ", pasted \"" : ", typed \"") << text << "\"");
            // A new form for each text and each way of entering it keeps one case from influencing
            // the next.
            BasicFormHost form(entry->construct);
            form.user->Click(mode.radioId);
            formCase->EnterValid(form);
            // Only what the user can reach.
            if (!form[field.id].IsEnabled() || !form[field.id].IsVisible()) continue;
            // Read back from the form after the valid entries, to be typed in again at the end of
            // the case.
            const std::string valid = form.Text(field.id);
            ++counts.inputs;
            try {
              Put(form, field.id, text, paste);
              form.Start();
            } catch (const std::exception& e) {
              // Records the failure and goes on with the next case, so one exception does not hide
              // the others.
              ADD_FAILURE() << "an exception left the form: " << e.what();
              continue;
            }
            if (!form.Messages().empty()) {
              ++counts.messages;
              EXPECT_EQ(form.Messages().size(), 1u);
              EXPECT_TRUE(IsStringOfTheTable(form.Messages().front().text) ||
                          form.Messages().front().caption == kRealFieldErrorCaption ||
                          form.Messages().front().caption == kDateFieldErrorCaption)
                  << form.Messages().front().text;
              const int focused = form.user->FocusedId();
              // After a message the focus must be on a control the user can correct, not on a
              // disabled or hidden one.
              EXPECT_TRUE(form[focused].IsEnabled() && form[focused].IsVisible()) << focused;
            } else {
              ++counts.results;
              EXPECT_TRUE(IsFiniteText(form.Text(mode.resultFieldId))) << form.Text(mode.resultFieldId);
              for (int id = kFirstSensitivityValueId; id < kFirstSensitivityValueId + 6; ++id) {
                // Not every form needs to have all six of these fields, so absent and hidden ones
                // are passed over.
                if (form.user->Dialog().Find(id) != nullptr && form[id].IsVisible()) {
                  EXPECT_TRUE(IsFiniteText(form.Text(id))) << id << " " << form.Text(id);
                }
              }
            }
            // Still usable: the valid text computes again.
            form.platform.ClearMessages();
            Put(form, field.id, valid, false);
            form.Start();
            EXPECT_TRUE(form.Messages().empty()) << form.Messages().front().text;
            EXPECT_TRUE(IsFiniteText(form.Text(mode.resultFieldId)));
          }
        }
      }
    }
  }
  std::cout << "hostile input: " << counts.inputs << " inputs tried, " << counts.messages
            << " messages, " << counts.results << " results\n";
  // Keeps the test from passing without having tried anything, for instance if every field were
  // skipped as unreachable.
  EXPECT_GT(counts.inputs, 0);
}

}  // namespace
}  // namespace qvk
