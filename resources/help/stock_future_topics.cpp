/*
 * Holds the help for the stock future and the option on a future, as a constant array returned
 * through one span. Several topics also speak for other modules: the spot price, the futures price
 * and the delivery date describe currency, commodity or bond forms as well, so an edit made for
 * stocks must still hold there. HelpTopics() sorts the entries in among the main topics by number.
 */
#include "resources/help_topics.h"

namespace qvk {

namespace {

// The examples use one case: 10.11.1991 to 31.12.1992 is 366 + 51 = 417 days, or 417 / 365.25 =
// 1.14 years, and 500 × 1.10505^1.1417 gives the 560.40 of topic 635. The day limits come from the
// same year length, rounded down: 25 × 365.25 is 9131 and 250 × 365.25 is 91312. Topics 625 and
// 635 open with a bare "Was Start berechnet:", which means little by itself; HelpHint() completes
// it with the bold item names, so each item has to begin with its name in bold.
constexpr HelpTopic kTopics[] = {
    {300, "Kurs des Basiswerts",
     "<p>Heutiger Kassakurs des Basiswerts. Beim Aktienfuture ist es der Kurs der Aktie oder "
     "der Stand des Index, mit zwei Nachkommastellen, zum Beispiel 500,00; bei den Devisen der "
     "Kassakurs einer Einheit der Fremdwährung in inländischer Währung, zum Beispiel 1,6925; "
     "bei den Waren der Kassapreis der Ware, zum Beispiel 380,0000. Devisen- und Warenkurse "
     "haben vier Nachkommastellen.</p>"
     "<p>Im Modus <b>Impliziter Kurs</b> berechnet das Programm den Kurs, zu dem der "
     "eingegebene <a href=\"qvk:405\">theoretische Wert</a> des Futures, Forwards oder der "
     "Option passt, und zeigt ihn rot an.</p>"},
    {305, "Futurekurs",
     "<p>Heutiger Kurs des Futures, auf den die Option geschrieben ist. Er wird mit bis zu "
     "vier Nachkommastellen eingegeben, zum Beispiel 500,0000. Die Option wird mit dem "
     "Black-Modell oder dem Analytischen Approximationsmodell bewertet; der Futurekurs wird "
     "dabei mit dem <a href=\"qvk:360\">Zins</a> abgezinst, Dividenden oder Kupons sind im "
     "Futurekurs bereits enthalten. Im Modus <b>Impliziter Futurekurs</b> berechnet das "
     "Programm den Futurekurs, bei dem die Option den eingegebenen theoretischen Wert hat.</p>"
     "<p>In der Future-Abrechnung ist es der Kurs in Prozent, zu dem der Future auf die "
     "fiktive Anleihe abgerechnet wird, zum Beispiel 90,46; aus ihm ergeben sich der "
     "<a href=\"qvk:695\">Rechnungsbetrag</a> und die <a href=\"qvk:697\">Implied Repo "
     "Rate</a>.</p>"},
    {345, "Lieferdatum",
     "<p>Tag, an dem der Future oder Forward geliefert wird oder fällig ist. Es muss nach dem "
     "<a href=\"qvk:330\">Berechnungsdatum</a> liegen, beim Aktienfuture höchstens 25 Jahre "
     "(9131 Tage) danach; beim Devisen- und beim Warenfuture gibt es keine solche Grenze. Die "
     "Zeit bis zur Lieferung zählt in Tagen geteilt durch 365,25. Beispiel: "
     "Berechnungsdatum 10.11.1991, Lieferdatum 31.12.1992 ergibt eine Laufzeit von 417 Tagen "
     "oder rund 1,14 Jahren.</p>"
     "<p>Bei den Renten-Futures darf die Lieferung auch auf das Berechnungsdatum fallen, beim "
     "Renten-Future höchstens 25 Jahre danach; beim "
     "Future auf eine fiktive Anleihe und in der Future-Abrechnung darf sie bis zu 250 Jahre "
     "(91312 Tage) nach dem Berechnungsdatum liegen.</p>"},
    {625, "Berechnung (Option auf Future)",
     "<p>Was Start berechnet:</p><ul>"
     "<li><b>Theoretischer Wert</b>: den Wert der Option aus Futurekurs, Basispreis, "
     "Laufzeit, Zins und Volatilität.</li>"
     "<li><b>Impliziter Futurekurs</b>: den Futurekurs, bei dem die Option den eingegebenen "
     "theoretischen Wert hat.</li>"
     "<li><b>Implizite Volatilität</b>: die Volatilität in Prozent, bei der die Option den "
     "eingegebenen Wert hat.</li></ul>"
     "<p>Beispiel: Futurekurs 500, Basispreis 550, Laufzeit 417 Tage, Zins 10,505 %, "
     "Volatilität 25,38 % ergibt für einen europäischen Call mit dem Black-Modell den Wert "
     "31,2828. Das Ergebnisfeld ist rot beschriftet und kann nicht bearbeitet werden.</p>"},
    {635, "Berechnung (Aktienfuture)",
     "<p>Was Start berechnet:</p><ul>"
     "<li><b>Theoretischer Wert</b>: den fairen Preis des Futures aus Kurs, Laufzeit bis zur "
     "Lieferung, Zins und den Dividenden bzw. der Dividendenrendite.</li>"
     "<li><b>Impliziter Kurs</b>: den Aktienkurs, zu dem der eingegebene Futurepreis fair "
     "ist.</li>"
     "<li><b>Impliziter Zins</b>: den Zins in Prozent, zu dem Kurs und eingegebener "
     "Futurepreis zusammenpassen; er erscheint rot im Feld Zins.</li></ul>"
     "<p>Beispiel: Kurs 500, Berechnungsdatum 10.11.1991, Lieferdatum 31.12.1992, Zins "
     "10,505 % ohne Dividenden ergibt den theoretischen Wert 560,40.</p>"},
};

}  // namespace

// Help topics of the stock future and the option on a stock future.
std::span<const HelpTopic> StockFutureHelpTopics() {
  // The array converts to a span that takes its length from the array type, so a new entry needs
  // no count to be updated. Nothing is copied, and the data outlives the call because the array
  // has static storage.
  return kTopics;
}

}  // namespace qvk
