/*
 * Holds the German help texts for the chart and the model comparison as a constant table and hands
 * it out as a span. Each entry has a number, a title and a body written as an HTML fragment. The
 * span only points at the table, which is a constant with static storage, so it stays valid for
 * the whole run and the receiver has nothing to free. Its length comes from the array, so a topic
 * added to the table reaches callers without another change.
 */
#include "resources/help_topics.h"

namespace qvk {

namespace {

// The bodies are adjacent string literals that the compiler joins without a separator, so each
// piece has to carry its own space at the break. The texts quote figures such as 200 points, 50 %
// either side of the form's value and 15 to 55 iterations, which must be kept in step with the
// program by hand. In the put example the price 100 gives the range 50 to 150, and the dashed line
// max(95 - Kurs; 0) falls from 45 at 50 to 0 at 95.
constexpr HelpTopic kTopics[] = {
    {980, "Grafik",
     "<p><b>Analyse &gt; Grafik...</b> (Strg+G) zeichnet für das Instrument im Formular eine "
     "Größe gegen eine seiner Eingaben: den theoretischen Wert oder eine der "
     "Sensitivitätskennzahlen Delta, Gamma, Theta, Vega, Rho und Omega, gegen den Kurs, die "
     "Volatilität, den Zins, die Restlaufzeit in Tagen oder, bei Anleihen, die Rendite. "
     "Grundlage sind die Eingaben im Formular; sind sie unvollständig oder ungültig, meldet "
     "das Formular dies wie bei einer Berechnung, und die Grafik öffnet sich nicht.</p>"
     "<p>Der Bereich reicht zunächst von 50 % unter bis 50 % über dem Wert im Formular und "
     "wird in 200 Punkten berechnet; Von, Bis und die Zahl der Punkte können Sie ändern und "
     "mit <b>Zeichnen</b> neu berechnen. Gerechnet wird im Modell des Formulars; unter "
     "<b>Vergleichsmodell</b> wählen Sie ein zweites Modell, dessen Kurve hinzukommt. Bei "
     "Optionen zeigt eine gestrichelte Linie den Wert bei Fälligkeit (Call: "
     "max(Kurs - Basispreis; 0), Put: max(Basispreis - Kurs; 0); bei einer Anleiheoption "
     "bezogen auf den Nominalwert). Ein Punkt markiert den Wert im Formular. Kann ein Punkt "
     "nicht berechnet werden, bleibt die Kurve dort offen.</p>"
     "<p>Zeigt die Maus auf die Kurve, stehen Eingabe und Wert unter der Grafik, mit dem "
     "Dezimalzeichen Ihrer Ländereinstellung. <b>Als PNG speichern...</b> legt das Bild ab, "
     "<b>Als CSV speichern...</b> die Punkte als Tabelle: Spalten durch Semikolon getrennt, "
     "Zahlen mit Ihrem Dezimalzeichen, eine leere Zelle für einen Punkt ohne Wert.</p>"
     "<p>Beispiel: ein amerikanischer Put mit Kurs 100, Basispreis 95 und Volatilität 25 % "
     "zeigt gegen den Kurs von 50 bis 150 den fallenden Wert über der Linie "
     "max(95 - Kurs; 0).</p>"},
    {990, "Modellvergleich",
     "<p><b>Analyse &gt; Modellvergleich...</b> (Strg+M) bewertet das Instrument im Formular in "
     "jedem Modell seiner Art und stellt die Ergebnisse nebeneinander: theoretischer Wert, "
     "die Differenz zur ersten Zeile und die Sensitivitätskennzahlen. Jedes Modell rechnet "
     "mit der Ausübungsart, für die es gedacht ist; das geschlossene Modell (europäisch) "
     "steht oben, so dass die Differenz der amerikanischen Modelle die Prämie für die "
     "vorzeitige Ausübung zeigt.</p>"
     "<p>Für die Binomialmodelle zeigt die Grafik daneben, wie sich ihr Wert mit der Zahl der "
     "Iterationen von 15 bis 55 ändert, zusammen mit den Werten des geschlossenen Modells und "
     "des Approximationsmodells als waagrechte Linien.</p>"
     "<p>Beispiel: für einen Put auf eine Aktie liegt der Wert im Binomialmodell über dem "
     "Black/Scholes-Wert; die Differenz ist der Wert des Rechts, vor der Fälligkeit "
     "auszuüben. Sind die Eingaben im Formular ungültig, meldet das Formular dies, und der "
     "Vergleich öffnet sich nicht.</p>"},
};

}  // namespace

// Help topics of the chart and the model comparison.
std::span<const HelpTopic> AnalysisHelpTopics() { return kTopics; }

}  // namespace qvk
