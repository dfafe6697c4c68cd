/*
 * Checks the dialog templates and the string table against the ids, classes, captions and
 * positions expected of them. The tests read the constant tables directly and create no dialog.
 * Controls are looked up by id, so renumbering one or changing its class in a template shows up
 * here. Loops attach the dialog's name or the id to each failure, because the same assertion runs
 * for many entries.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "resources/dialog_templates.h"
#include "resources/string_table.h"

namespace qvk {
namespace {

TEST(DialogTemplates, EveryControlHasItsOwnIdAndLiesInsideTheDialog) {
  EXPECT_EQ(FindDialogTemplate("QVK_UNBEKANNT"), nullptr);
  for (const char* name : {"QVK_AKTIEN_OPTION", "QVK_WAREN_FUTURE", "QVK_WAREN_OPTION",
                           "QVK_DEVISEN_OPTION", "QVK_DEVISEN_TERMIN", "QVK_DEVISEN_FUTURE",
                           "QVK_AKTIEN_FUTURE", "QVK_AKTIEN_OF", "QVK_DEVISEN_OF",
                           "QVK_RENTEN_OPTION", "QVK_RENTEN_ANLEIHE", "QVK_RENTEN_OF",
                           "QVK_RENTEN_FUTURE", "QVK_RENTEN_FFA", "QVK_RENTEN_FA", "QVK_DATEI_LADEN",
                           "QVK_DATEI_SICHERN", "QVK_DATEI_LOESCHEN", "QVK_DATEI_UM",
                           "QVK_UMBENENNEN", "QVK_IMPORT_VORSCHAU"}) {
    SCOPED_TRACE(name);
    // The pointer is dereferenced below, so a missing dialog ends the test here, and the trace
    // tells which name it was.
    const DialogTemplate* dialog = FindDialogTemplate(name);
    ASSERT_NE(dialog, nullptr);
    std::set<int> ids;
    for (const ControlTemplate& c : dialog->controls) {
      // insert reports false in second when the id is already in the set, which is how a duplicate
      // is caught.
      EXPECT_TRUE(ids.insert(c.id).second) << c.id;
      EXPECT_GE(c.x, 0) << c.id;
      EXPECT_GE(c.y, 0) << c.id;
      // Touching the edge is allowed: a control at x 260 with width 40 fits a dialog 300 wide, one
      // at 261 does not. Overlap between controls is not checked, as a group box has to enclose
      // others.
      EXPECT_LE(c.x + c.width, dialog->width) << c.id;
      EXPECT_LE(c.y + c.height, dialog->height) << c.id;
    }
  }
}

// The controls a currency form's code addresses, with their classes; captions by their text.
TEST(DialogTemplates, TheCurrencyFormsHaveTheirControls) {
  using C = ControlClass;
  // One expected control. The text is compared only if it is not empty, so for edit fields and
  // combo boxes the id and class alone count.
  struct Expected {
    int id;
    ControlClass controlClass;
    const char* text;
  };
  const struct {
    const DialogTemplate* dialog;
    std::vector<Expected> controls;
  } forms[] = {
      {&kCurrencyOptionDialog,
       {{135, C::ComboBox, ""}, {124, C::Edit, ""}, {116, C::Edit, ""}, {118, C::Edit, ""},
        {120, C::Edit, ""}, {122, C::Edit, ""}, {155, C::Edit, ""}, {154, C::Edit, ""},
        {107, C::Edit, ""}, {159, C::RadioButton, "Call"}, {160, C::RadioButton, "Put"},
        {144, C::RadioButton, "amerikanisch"}, {145, C::RadioButton, "europäisch"},
        {101, C::ComboBox, ""}, {105, C::CheckBox, "Sensitivitätskennzahlen"},
        {111, C::RadioButton, "Theoretischer Wert"}, {112, C::RadioButton, "Impliziter Kurs"},
        {110, C::RadioButton, "Implizite Volatilität"}, {500, C::PushButton, "Start"},
        {123, C::Static, "Kurs"}, {121, C::Static, "Theor. Wert"},
        {152, C::Static, "ausländischer Zins"}, {153, C::Static, "Devisenkursvolatilität"},
        {146, C::GroupBox, "Optionstyp"}, {133, C::GroupBox, "Berechnung"}}},
      {&kCurrencyForwardRateDialog,
       {{135, C::ComboBox, ""}, {124, C::Edit, ""}, {116, C::Edit, ""}, {118, C::Edit, ""},
        {120, C::Edit, ""}, {122, C::Edit, ""}, {154, C::Edit, ""}, {107, C::Edit, ""},
        {159, C::RadioButton, "Call"}, {160, C::RadioButton, "Put"},
        {144, C::RadioButton, "amerikanisch"}, {145, C::RadioButton, "europäisch"},
        {101, C::ComboBox, ""}, {105, C::CheckBox, "Sensitivitätskennzahlen"},
        {112, C::RadioButton, "Impliziter Terminkurs"}, {123, C::Static, "Terminkurs"},
        {121, C::Static, "Theoretischer Wert"}, {500, C::PushButton, "Start"}}},
      {&kCurrencyFutureDialog,
       {{135, C::ComboBox, ""}, {124, C::Edit, ""}, {118, C::Edit, ""}, {120, C::Edit, ""},
        {122, C::Edit, ""}, {155, C::Edit, ""}, {107, C::Edit, ""},
        {169, C::CheckBox, "Sensitivitäts-"}, {170, C::Static, "kennzahlen"},
        {162, C::RadioButton, "Theoretischer Wert"}, {163, C::RadioButton, "Impliziter Kurs"},
        {164, C::RadioButton, "Impliziter inländischer Zins"},
        {168, C::RadioButton, "Impliziter ausländischer Zins"},
        {115, C::Static, "Lieferdatum"}, {165, C::GroupBox, "Berechnung"},
        {500, C::PushButton, "Start"}}},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.dialog->name);
    EXPECT_EQ(form.dialog->caption, "KELDAN : Zandorix : DEVISEN");
    for (const Expected& e : form.controls) {
      const ControlTemplate* c = form.dialog->Find(e.id);
      ASSERT_NE(c, nullptr) << e.id;
      EXPECT_EQ(c->controlClass, e.controlClass) << e.id;
      if (*e.text != 0) {
        EXPECT_EQ(c->text, e.text) << e.id;
      }
    }
    // Visits 200 to 205 and 210 to 215: at 205 the step is 5 instead of 1, which leaves out 206 to
    // 209. These twelve controls must exist and start hidden.
    for (int id = 200; id <= 215; id += id == 205 ? 5 : 1) {
      ASSERT_NE(form.dialog->Find(id), nullptr) << id;
      EXPECT_TRUE(form.dialog->Find(id)->style & kStyleHidden) << id;
    }
  }
}

// The future forms of every module caption their sensitivities check box in two lines,
// "Sensitivitäts-" on the box and "kennzahlen" right under its text.
TEST(DialogTemplates, TheFutureFormsCaptionTheSensitivitiesInTwoLines) {
  for (const DialogTemplate* dialog : {&kStockFutureDialog, &kCommodityFutureDialog,
                                       &kCurrencyFutureDialog, &kBondFutureDialog}) {
    SCOPED_TRACE(dialog->name);
    const ControlTemplate* box = nullptr;
    const ControlTemplate* secondLine = nullptr;
    for (const ControlTemplate& c : dialog->controls) {
      // Matching without the hyphen also finds a box that still has the whole word as its caption.
      // The comparison below then fails and prints that caption, where a stricter match would only
      // report a null pointer.
      if (c.controlClass == ControlClass::CheckBox && c.text.starts_with("Sensitivität")) box = &c;
      if (c.controlClass == ControlClass::Static && c.text == "kennzahlen") secondLine = &c;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text, "Sensitivitäts-");
    ASSERT_NE(secondLine, nullptr);
    // The second line starts exactly where the box ends, without a gap. Its left edge must lie 1
    // to 15 units right of the box's own: for a box at x 10, from 11 to 25.
    EXPECT_EQ(secondLine->y, box->y + box->height);
    EXPECT_GT(secondLine->x, box->x);
    EXPECT_LT(secondLine->x, box->x + 16);
  }
}

TEST(DialogTemplates, TheStockOptionFormHasItsControls) {
  const DialogTemplate& dialog = kStockOptionDialog;
  EXPECT_EQ(dialog.width, 324);  // room for fields of 14 characters and the day count
  EXPECT_EQ(dialog.height, 207);
  EXPECT_EQ(dialog.caption, "KELDAN : Zandorix : AKTIEN");
  // Ids are unique only within one dialog, so this list cannot be shared with the currency forms:
  // 155 is a check box here and an edit field in the currency option form.
  const struct {
    int id;
    ControlClass controlClass;
  } expected[] = {
      {135, ControlClass::ComboBox},  {124, ControlClass::Edit},      {116, ControlClass::Edit},
      {118, ControlClass::Edit},      {120, ControlClass::Edit},      {122, ControlClass::Edit},
      {114, ControlClass::Edit},      {107, ControlClass::Edit},      {156, ControlClass::RadioButton},
      {157, ControlClass::RadioButton}, {152, ControlClass::RadioButton},
      {153, ControlClass::RadioButton}, {155, ControlClass::CheckBox}, {167, ControlClass::CheckBox},
      {169, ControlClass::Edit},      {166, ControlClass::ScrollBar}, {161, ControlClass::Edit},
      {164, ControlClass::Edit},      {136, ControlClass::Edit},      {138, ControlClass::RadioButton},
      {139, ControlClass::RadioButton}, {101, ControlClass::ComboBox}, {165, ControlClass::ScrollBar},
      {149, ControlClass::Edit},      {105, ControlClass::CheckBox},  {111, ControlClass::RadioButton},
      {112, ControlClass::RadioButton}, {110, ControlClass::RadioButton},
      {500, ControlClass::PushButton}, {143, ControlClass::GroupBox},
  };
  for (const auto& e : expected) {
    const ControlTemplate* c = dialog.Find(e.id);
    ASSERT_NE(c, nullptr) << e.id;
    EXPECT_EQ(c->controlClass, e.controlClass) << e.id;
  }
  // 169 is also in the list above: it must be an edit field and start hidden as well.
  for (int id : {200, 205, 210, 215, 168, 169, 170}) {
    EXPECT_TRUE(dialog.Find(id)->style & kStyleHidden) << id;
  }
}

TEST(StringTable, HoldsTheTextsOfTheForms) {
  // The blank at the end belongs to the stored text. The comparison is exact, so trimming the
  // table entry would fail here.
  EXPECT_EQ(LoadString(3),
            "Der Wert für den Aktienkurs ist ungültig. Geben Sie bitte einen gültigen Wert ein. ");
  EXPECT_EQ(LoadString(110), "Fehlermeldung im Zandorix");
  EXPECT_EQ(LoadString(47),
            "Das Dividendendatum ist kein gültiges Datum. Geben Sie bitte hierfür ein Datum ein.");
  for (int id = 2; id <= 27; ++id) {
    // Stops at a missing entry, because the next line dereferences the result.
    ASSERT_TRUE(LoadString(id)) << id;
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix without scanning the rest. It holds for all 26 ids from 2 to 27, including 3, which
    // is compared in full above.
    EXPECT_EQ(LoadString(id)->rfind("Der Wert für ", 0), 0u) << id;
  }
  for (int id : {42, 45, 46, 111}) EXPECT_TRUE(LoadString(id)) << id;
  // An id without an entry gives a result that converts to false, so callers can test for it
  // before using the text.
  EXPECT_FALSE(LoadString(1000));
}

}  // namespace
}  // namespace qvk
