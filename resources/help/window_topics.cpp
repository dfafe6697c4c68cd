/*
 * Provides the help for copying the last result to the clipboard, as a one-entry constant array
 * that HelpTopics() merges with the other groups.
 */
#include "resources/help_topics.h"

namespace qvk {

namespace {

// The menu path is written with &gt; because the body is HTML; PlainText() turns it back into ">"
// for the hint. The colon inside the first sentence does no harm, since only a hint that ends in
// one gets list names appended.
constexpr HelpTopic kTopics[] = {
    {970, "Ergebnis kopieren",
     "<p><b>Bearbeiten &gt; Ergebnis kopieren</b> (Strg+Umschalt+C) legt das Ergebnis der "
     "letzten Berechnung in die Zwischenablage: eine Zeile mit der Beschriftung des "
     "Ergebnisfelds und dem Wert, getrennt durch einen Tabulator, und bei eingeschalteten "
     "Sensitivitätskennzahlen je eine Zeile für Delta, Gamma, Theta, Vega, Rho und Omega. "
     "In einer Tabellenkalkulation eingefügt, steht jede Angabe in einer eigenen Zelle.</p>"
     "<p>Beispiel: nach einer Berechnung des theoretischen Werts ergibt das Einfügen die "
     "Zeilen \"Theor. Wert 58,19\", \"Delta 0,5811\" und so fort. Solange kein Ergebnis "
     "angezeigt wird, gibt es nichts zu kopieren; das Programm gibt dann einen Signalton.</p>"
     "<p>Die Zahlen stehen so in der Zwischenablage, wie sie im Formular erscheinen, also "
     "mit dem Dezimalzeichen Ihrer Ländereinstellung.</p>"},
};

}  // namespace

// Help topics of the commands of the main window beyond the forms (copying results).
std::span<const HelpTopic> WindowHelpTopics() { return kTopics; }

}  // namespace qvk
