/*
 * Turns a message number into its German text by binary search in a table compiled into the
 * program. The table is constant and its order is checked while compiling, so a lookup needs no
 * loading step, changes no state and allocates nothing. Numbers may have gaps, and a number in a
 * gap gives an empty result instead of a neighbouring text. A new message needs only a new entry
 * at its sorted place.
 */
#include "resources/string_table.h"

#include <algorithm>
#include <iterator>

namespace qvk {

namespace {

// One row of the table. Long texts are written as several adjacent literals, which the compiler
// joins with nothing in between, so each piece that breaks between words has to end with its own
// space.
struct StringEntry {
  // The search key, and the number by which other code asks for the text. Renumbering an entry
  // therefore means changing its users too: kErrorCaptionString, kCalculationErrorString and
  // kNoSolutionString in the header stand for 110, 111 and 120.
  int id;
  // A view that owns nothing. It is filled from string literals, which live as long as the
  // program; a view of a temporary string would dangle.
  std::string_view text;
};

// Sorted by number.
constexpr StringEntry kStrings[] = {
    // The main window.
    {0, "Möchten Sie den Zandorix wirklich beenden?"},
    {1, "Programmhinweis im Zandorix"},
    // What an input field holds that is not a valid value of its quantity.
    {2, "Der Wert für den Kurs ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {3, "Der Wert für den Aktienkurs ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {4, "Der Wert für den Futurekurs ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {5, "Der Wert für den Anleihekurs ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {6, "Der Wert für den Basispreis ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {7, "Der Wert für die Basis ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {8, "Der Wert für den Zins ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {9, "Der Wert für den inländischen Zins ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {10, "Der Wert für den ausländischen Zins ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {11, "Der Wert für die Volatilität ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {12, "Der Wert für die Dividende ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {13, "Der Wert für die Dividendenrendite ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {14, "Der Wert für den Nominalwert ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {15, "Der Wert für den Nominalzins ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {16, "Der Wert für die Rendite ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {17, "Der Wert für das Berechnungsdatum ist ungültig. Geben Sie bitte ein gültiges Datum ein. "},
    {18, "Der Wert für das Verfalldatum ist ungültig. Geben Sie bitte ein gültiges Datum ein. "},
    {19, "Der Wert für das nächste Dividendendatum ist ungültig. Geben Sie bitte ein gültiges Datum ein. "},
    {20, "Der Wert für das Lieferdatum ist ungültig. Geben Sie bitte ein gültiges Datum ein. "},
    {21, "Der Wert für die Fälligkeit der Anleihe ist ungültig. Geben Sie bitte ein gültiges Datum ein. "},
    {22, "Der Wert für den theoretischen Wert ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {23, "Der Wert für die Fälligkeit der CTD-Anleihe ist ungültig. Geben Sie bitte ein gültiges Datum ein. "},
    {24, "Der Wert für die Cost of Carry ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {25, "Der Wert für die Convenience Yield ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {26, "Der Wert für den Nominalzins der CTD-Anleihe ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    {27, "Der Wert für den Terminkurs ist ungültig. Geben Sie bitte einen gültigen Wert ein. "},
    // Dates that do not fit the instrument.
    {40, "Das eingegebene Fälligkeitsdatum der Anleihe ist zu klein. Es muß größer als das "
         "Berechnungsdatum und mindestens so groß wie das Verfalldatum der Option sei."},
    {41, "Das eingegebene Fälligkeitsdatum der Anleihe ist zu groß. Es darf aus "
         "berechnungstechnischen Gründen nicht mehr als 250 Jahre nach dem Berechnungsdatum "
         "liegen."},
    {42, "Die eingegebene Option ist verfallen. Korrigieren Sie bitte das Verfall- und/oder "
         "das Berechnungsdatum."},
    {43, "Das Lieferdatum darf nicht vor dem Berechnungsdatum liegen. Korrigieren Sie es bitte "
         "entsprechend."},
    {44, "Das Lieferdatum ist zu groß. Es darf aus berechnungstechnischen Gründen maximal 25 "
         "Jahre nach dem Berechnungsdatum liegen. Korrigieren Sie es bitte entsprechend."},
    {45, "Die vorgegebene Restlaufzeit der Option ist zu groß. Das Verfalldatum darf aus "
         "berechnungstechnischen Gründen maximal 25 Jahre nach dem Berechnungsdatum liegen. "
         "Korrigieren Sie bitte das Verfall- und/oder das Berechnungsdatum."},
    {46, "Das von Ihnen als nächstes Dividendendatum eingegebene Datum ist kleiner oder gleich "
         "dem Berechnungsdatum. Geben Sie bitte ein Dividendendatum ein, das größer als das "
         "Berechnungsdatum ist."},
    {47, "Das Dividendendatum ist kein gültiges Datum. Geben Sie bitte hierfür ein Datum ein."},
    {48, "Das eingegebene Fälligkeitsdatum der Anleihe ist zu klein. Es muß größer als das "
         "Berechnungsdatum sein."},
    {49, "Das eingegebene Fälligkeitsdatum der Anleihe ist zu klein. Es muß größer als das "
         "Berechnungsdatum und mindestens so groß wie das Lieferdatum sein."},
    {50, "Das eingegebene Fälligkeitsdatum der CTD-Anleihe ist zu klein. Es muß größer als das "
         "Berechnungsdatum und mindestens so groß wie das Lieferdatum sein."},
    {51, "Das eingegebene Fälligkeitsdatum der CTD-Anleihe ist zu groß. Es darf aus "
         "berechnungstechnischen Gründen nicht mehr als 250 Jahre nach dem Berechnungsdatum "
         "liegen."},
    {52, "Das Lieferdatum ist zu groß. Es darf aus berechnungstechnischen Gründen maximal 250 "
         "Jahre nach dem Berechnungsdatum liegen. Korrigieren Sie es bitte entsprechend."},
    // The data file and the defaults file.
    {80, "Die Datei hat nicht die richtige Versionsnummer. Bitte löschen Sie die Datei bei "
         "nächster Gelegenheit."},
    {81, "Diese Datei ist keine QVK-Datei."},
    {83, "Die ausgewählte Datei konnte zwar geöffnet, aber nicht geschrieben werden."},
    {84, "Die gewünschte Datei konnte nicht geöffnet werden."},
    {85, "Die Datei 'default.qvk' konnte nicht geöffnet werden."},
    {86, "Die Datei 'default.qvk' konnte zwar geöffnet, aber nicht geschrieben werden."},
    {87, "Für dieses Programm steht nicht genügend Speicher zur Verfügung. Bitte schließen Sie "
         "eine oder mehrere andere Anwendungen und starten Sie den Zandorix erneut."},
    // Error boxes.
    {110, "Fehlermeldung im Zandorix"},
    {111, "Die von Ihnen gewählte Parameterkonstellation erlaubt die gewünschte Berechnung "
          "nicht. Korrigieren Sie bitte die Eingabewerte und starten Sie dann die Berechnung "
          "erneut."},
    {112, "Der Arbeitsspeicher wird knapp. Aus Sicherheitsgründen wird das Programm daher "
          "beendet. Schließen Sie bitte eine oder mehrere andere Anwendungen und starten Sie "
          "dann den Zandorix erneut."},
    {120, "Zu dem eingegebenen Wert gibt es im zulässigen Bereich keine Lösung. Prüfen Sie bitte "
          "die Eingaben."},
    {121, "Bei der Bearbeitung ist ein interner Fehler aufgetreten. Ihre Eingaben bleiben "
          "erhalten; speichern Sie sie bitte und starten Sie das Programm neu."},
};

// The binary search in LoadString gives right answers only on a sorted table, so an entry in the
// wrong place stops the build here. With 83 placed before 81, for example, the comparison finds 81
// < 83 for a later entry and the assertion fails. Equal neighbours pass, because neither is less
// than the other; the search would then return the first of the two, so uniqueness of the numbers
// is left to whoever edits the table.
static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; }));

}  // namespace

// The returned view points into the table's literals, so a caller may keep it without copying the
// text. Any int is accepted, negative ones included: -1 stops the search at entry 0, whose number
// differs, and gives nullopt.
std::optional<std::string_view> LoadString(int id) {
  // Finds the first entry whose number is not below the wanted one. That is the entry itself if it
  // exists, otherwise the next higher one, or the end of the table. Asking for 82 skips 81 and
  // stops at 83.
  const auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                   [](const StringEntry& e, int wanted) { return e.id < wanted; });
  // The end has to be tested first, since there is no entry to read there: 200 lies above the last
  // number, 121, and ends here. The second test rejects a stop in a gap, such as 83 when 82 was
  // wanted.
  if (it == std::end(kStrings) || it->id != id) return std::nullopt;
  return it->text;
}

}  // namespace qvk
