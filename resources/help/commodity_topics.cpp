/*
 * Holds the German help texts for the commodity option, the commodity future and the carry choice
 * that governs two of their inputs, and hands them out as a read-only span over a constant array.
 * HelpTopics() copies the entries into one list with the other groups and sorts it by the leading
 * number. That number is also the target of the qvk: links inside the texts, so renumbering a
 * topic means changing the links that point to it. HelpHint() builds its short hint from the
 * opening paragraph of a body, so that paragraph has to make sense on its own.
 */
#include "resources/help_topics.h"

namespace qvk {

namespace {

// The figures depend on each other and have to change together. The relative example compounds the
// rates instead of adding them: with T = 365 / 365.25, 380 × (1.06 × 1.02 / 1.01)^T gives
// 406.7692, the value quoted in 420, 425 and 650. In 630 the relative call and put differ by
// (406.7692 − 400) / 1.06^T = 6.3862, which is 30.5935 − 24.2073. The 7.60 in 610 is plainly 2 %
// of 380 without interest, hence the word for "roughly". Topics 630 and 650 open with a complete
// sentence, so HelpHint() stops there and does not append the names of their list items.
constexpr HelpTopic kTopics[] = {
    {420, "Cost of Carry",
     "<p>Die <b>Cost of Carry</b> sind die Kosten, die das Halten der Ware bis zur Lieferung "
     "verursacht: Lagerung, Versicherung, Transport. Sie erhöhen den fairen Preis eines Futures "
     "oder Forwards, denn wer die Ware heute kauft und bis zur Lieferung hält, trägt sie.</p>"
     "<p>Wie der Wert zu lesen ist, bestimmt die Wahl unter "
     "<a href=\"qvk:610\">Carry-Angaben</a>:</p><ul>"
     "<li><b>relativ (in Prozent p.a.)</b>: ein jährlicher Satz in Prozent des Kurses, jährlich "
     "verzinst wie der Zins. Er erhöht die Wachstumsrate des Kurses bis zur Lieferung.</li>"
     "<li><b>absolut</b>: ein Betrag je Einheit der Ware, der bis zum Lieferdatum (beim Future) "
     "bzw. bis zum Verfalldatum (bei der Option) insgesamt anfällt, in der Währung des Kurses. "
     "Er zählt zum Berechnungsdatum und wird mit dem Zins bis zur Lieferung aufgezinst.</li></ul>"
     "<p>Beispiel: Kurs 380, Ber.datum 01.03.1993, Lieferdatum 01.03.1994, Zins 6 %, "
     "Convenience Yield 1 %. Eine relative Cost of Carry von 2 % ergibt einen theoretischen "
     "Futurewert von 406,7692. Absolut gerechnet ergeben Lagerkosten von 8 je Einheit bei einer "
     "Convenience Yield von 3 je Einheit den Wert (380 + 8 − 3) × 1,06<sup>T</sup> = 408,0837 "
     "(T = 365 / 365,25 Jahre).</p>"
     "<p>Mit dem Modus <b>Implizite Cost of Carry</b> berechnet der Zandorix die Cost of Carry, "
     "die zum eingegebenen Futurepreis führt: im relativen Modus in Prozent pro Jahr, im "
     "absoluten als Betrag je Einheit. In der Warenoption geht eine Cost of Carry von 0 oder "
     "darunter nicht in die Bewertung ein.</p>"},
    {425, "Convenience Yield",
     "<p>Die <b>Convenience Yield</b> ist der Nutzen, den der Besitz der Ware selbst bringt: "
     "wer sie auf Lager hat, kann Engpässe überbrücken oder die Produktion fortführen, ohne auf "
     "die Lieferung zu warten. Dieser Nutzen entgeht dem Käufer eines Futures; er senkt deshalb "
     "den fairen Preis des Futures oder Forwards.</p>"
     "<p>Wie die <a href=\"qvk:420\">Cost of Carry</a> wird sie nach der Wahl unter "
     "<a href=\"qvk:610\">Carry-Angaben</a> gelesen:</p><ul>"
     "<li><b>relativ (in Prozent p.a.)</b>: ein jährlicher Satz in Prozent des Kurses; er mindert "
     "die Wachstumsrate des Kurses bis zur Lieferung.</li>"
     "<li><b>absolut</b>: ein Betrag je Einheit, der bis zum Lieferdatum bzw. Verfalldatum "
     "insgesamt anfällt; er wird zum Berechnungsdatum vom Kurs abgezogen und mit dem Zins "
     "aufgezinst.</li></ul>"
     "<p>Beispiel: Kurs 380, Lieferung nach einem Jahr (01.03.1993 bis 01.03.1994), Zins 6 %, "
     "Cost of Carry 2 %. Eine Convenience Yield von 1 % ergibt den theoretischen Wert 406,7692; "
     "ohne Convenience Yield wäre er höher. Wählen Sie <b>Impliziter Convenience Yield</b> und "
     "geben als Theor. Wert 406,7692 ein, zeigt das Feld wieder 1,0000.</p>"},
    {610, "Carry-Angaben: relativ / absolut",
     "<p>Diese beiden Schaltflächen legen fest, wie <a href=\"qvk:420\">Cost of Carry</a> und "
     "<a href=\"qvk:425\">Convenience Yield</a> gemeint sind. Die Wahl gilt immer für beide "
     "Felder zugleich.</p><ul>"
     "<li><b>relativ (in Prozent p.a.)</b>: beide Werte sind jährliche Sätze in Prozent, wie der "
     "Zins. Hinter den Feldern steht das Zeichen %.</li>"
     "<li><b>absolut (bis zum Lieferdatum)</b> im Future, <b>absolut (bis zum Verfalldatum)</b> "
     "in der Option: beide Werte sind Beträge je Einheit der Ware, in der Währung des Kurses, "
     "die über die ganze Laufzeit anfallen. Die Felder werden breiter, das %-Zeichen "
     "verschwindet.</li></ul>"
     "<p>Ein Wechsel leert beide Felder und setzt die Schreibmarke in das Feld Cost of Carry, "
     "denn ein Satz in Prozent lässt sich nicht als Betrag weiterverwenden. Beispiel: Lagerkosten "
     "von 2 % p.a. bei einem Kurs von 380 entsprechen über ein Jahr ungefähr einem Betrag von "
     "7,60 je Einheit.</p>"
     "<p>Die Wahl wird mit dem Instrument gespeichert und beim Öffnen wiederhergestellt.</p>"},
    {630, "Berechnung (Warenoption)",
     "<p>Wählen Sie, was die Schaltfläche <b>Start</b> berechnen soll. Das Ergebnisfeld wird rot "
     "dargestellt und kann nicht bearbeitet werden.</p><ul>"
     "<li><b>Theoretischer Wert</b>: der Preis der Option auf die Ware aus Kurs, Basispreis, "
     "Laufzeit, Zins, Volatilität, Cost of Carry und Convenience Yield.</li>"
     "<li><b>Impliziter Kurs</b>: der Kurs der Ware, bei dem das Modell genau den eingegebenen "
     "theoretischen Wert ergibt.</li>"
     "<li><b>Implizite Volatilität</b>: die Volatilität in Prozent, die zum eingegebenen Wert "
     "führt.</li></ul>"
     "<p>Beispiel: Kurs 380, Basispreis 400, Ber.datum 01.03.1993, Verfalldatum 01.03.1994, "
     "Zins 6 %, Volatilität 18 %, Cost of Carry 2 % und Convenience Yield 1 % relativ: der "
     "europäische Call ist im Garman-Kohlhagen-Modell 30,5935 wert, der Put 24,2073. Der "
     "amerikanische Put kostet im Analytischen Approximationsmodell 28,8918. Mit absoluten "
     "Carry-Beträgen von 8 und 3 je Einheit ist der Call 31,2854 wert, der Put 23,6981.</p>"},
    {650, "Berechnung (Warenfuture)",
     "<p>Wählen Sie, was die Schaltfläche <b>Start</b> berechnen soll. Das Ergebnisfeld wird rot "
     "dargestellt und kann nicht bearbeitet werden. Alle Größen hängen über den fairen Preis "
     "zusammen: Kurs × Wachstum durch Zins und Cost of Carry abzüglich Convenience Yield bis zur "
     "Lieferung.</p><ul>"
     "<li><b>Theoretischer Wert</b>: der faire Preis des Futures oder Forwards.</li>"
     "<li><b>Impliziter Kurs</b>: der Kassakurs der Ware, der zum eingegebenen Futurepreis "
     "passt.</li>"
     "<li><b>Impliziter Zins</b>: der Zins in Prozent p.a., der den Futurepreis erklärt.</li>"
     "<li><b>Implizite Cost of Carry</b>, <b>Impliziter Convenience Yield</b>: die Carry-Größe, "
     "die zum Futurepreis führt; relativ in Prozent pro Jahr, absolut als Betrag je Einheit "
     "(siehe <a href=\"qvk:610\">Carry-Angaben</a>).</li></ul>"
     "<p>Beispiel: Kurs 380, Ber.datum 01.03.1993, Lieferdatum 01.03.1994, Zins 6 %, Cost of "
     "Carry 2 %, Convenience Yield 1 %: Theor. Wert 406,7692. Aus dem Futurepreis 406,7692 ergibt "
     "der Modus Implizite Cost of Carry wieder 2,0000, der Modus Impliziter Zins 6,0000.</p>"},
};

}  // namespace

// Help topics of the three commodity forms.
std::span<const HelpTopic> CommodityHelpTopics() { return kTopics; }

}  // namespace qvk
