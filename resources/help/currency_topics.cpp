/*
 * Supplies the German help for the currency option, the option on a forward rate and the currency
 * forward, as constant topics behind one span. The texts keep two ways of pricing apart: a spot
 * rate grows with the difference between the domestic and the foreign rate, while a forward rate
 * is only discounted at the domestic one. The array has static storage, so the span stays valid
 * for the whole run, and HelpTopics() copies its entries into the common list. Terms explained in
 * several topics, such as the two interest rates, are tied together by links that carry the number
 * of the target topic.
 */
#include "resources/help_topics.h"

namespace qvk {

namespace {

// The examples share one set of inputs: 1.6925, strike 1.70, 180 days, 9 % and 6 %. Years are days
// / 365.25, so the forward in 640 is 1.6925 × (1.09 / 1.06)^(180 / 365.25) = 1.7159; a year of 365
// days would round to 1.7160. In 629 the put exceeds the call by the discounted gap between strike
// and forward, 0.0075 / 1.09^(180 / 365.25) = 0.0072, which is 0.0583 − 0.0511. The first
// paragraphs of 628, 629 and 640 contain no full stop and end in a colon, which makes HelpHint()
// append the bold names from the list that follows.
constexpr HelpTopic kTopics[] = {
    {318, "Terminkurs",
     "<p>Devisenterminkurs, auf den sich die Option bezieht: Preis einer Einheit der "
     "Fremdwährung in inländischer Währung, zahlbar zum Verfalldatum, zum Beispiel 1,6925 "
     "DM je Dollar. Der Terminkurs wächst nicht mit den Zinsen; abgezinst wird nur mit dem "
     "<a href=\"qvk:365\">inländischen Zins</a>.</p><p>Im Modus <b>Impliziter Terminkurs</b> "
     "berechnet das Programm den Terminkurs, zu dem die Option den eingegebenen theoretischen "
     "Wert hat, und zeigt ihn hier rot an.</p>"},
    {325, "Basis",
     "<p>Basispreis der Devisenoption: der Wechselkurs, zu dem die Fremdwährung bei Ausübung "
     "gekauft (Call) oder verkauft (Put) werden kann, in inländischer Währung je Einheit der "
     "Fremdwährung, zum Beispiel 1,7000. Er wird wie der Kurs mit vier Nachkommastellen "
     "eingegeben.</p>"},
    {365, "Inländischer Zins",
     "<p>Risikoloser Jahreszins der inländischen Währung für die Restlaufzeit, in Prozent und "
     "jährlich verzinst, zum Beispiel 9 für 9 %. Mit ihm wird der Wert der Option abgezinst; "
     "beim Devisentermingeschäft bestimmt er zusammen mit dem "
     "<a href=\"qvk:370\">ausländischen Zins</a> den Abstand zwischen Kassa- und "
     "Terminkurs.</p><p>Im Modus <b>Impliziter inländischer Zins</b> des Formulars "
     "Future/Forward steht hier das Ergebnis: der inländische Zins, bei dem der eingegebene "
     "Terminkurs fair ist.</p>"},
    {370, "Ausländischer Zins",
     "<p>Risikoloser Jahreszins der Fremdwährung für die Restlaufzeit, in Prozent und jährlich "
     "verzinst, zum Beispiel 6 für 6 %. Wer die Fremdwährung hält, erhält diesen Zins; er wirkt "
     "auf den Devisenkurs wie eine Dividendenrendite auf eine Aktie.</p><p>Im Modus "
     "<b>Impliziter ausländischer Zins</b> des Formulars Future/Forward steht hier das "
     "Ergebnis.</p>"},
    {395, "Devisenkursvolatilität",
     "<p>Erwartete Schwankungsbreite des Wechselkurses in Prozent pro Jahr, als annualisierte "
     "Standardabweichung der Kursrenditen, zum Beispiel 12 für 12 %.</p><p>Im Modus "
     "<b>Implizite Volatilität</b> berechnet das Programm die Volatilität, bei der die Option "
     "den eingegebenen theoretischen Wert hat, und zeigt sie hier in Prozent an.</p>"},
    {628, "Berechnung (Devisenoption)",
     "<p>Was Start bei der Option auf den Kassakurs berechnet:</p><ul>"
     "<li><b>Theoretischer Wert</b>: den Wert der Option je Einheit der Fremdwährung aus Kurs, "
     "Basis, Laufzeit, inländischem und ausländischem Zins und Volatilität. Beispiel: Kurs "
     "1,6925, Basis 1,70, 180 Tage, 9 % und 6 %, Volatilität 12 % ergeben für den "
     "europäischen Call 0,0630.</li>"
     "<li><b>Impliziter Kurs</b>: den Kassakurs, bei dem die Option den eingegebenen Wert "
     "hat.</li>"
     "<li><b>Implizite Volatilität</b>: die Volatilität in Prozent, bei der die Option den "
     "eingegebenen Wert hat.</li></ul><p>Das Ergebnisfeld ist rot beschriftet und kann nicht "
     "bearbeitet werden.</p>"},
    {629, "Berechnung (Option auf den Terminkurs)",
     "<p>Was Start bei der Option auf den Terminkurs berechnet:</p><ul>"
     "<li><b>Theoretischer Wert</b>: den Wert der Option aus Terminkurs, Basis, Laufzeit, "
     "inländischem Zins und Volatilität. Beispiel: Terminkurs 1,6925, Basis 1,70, 180 Tage, "
     "9 %, Volatilität 12 % ergeben für den europäischen Call 0,0511 und für den Put "
     "0,0583.</li>"
     "<li><b>Impliziter Terminkurs</b>: den Terminkurs, bei dem die Option den eingegebenen "
     "Wert hat.</li>"
     "<li><b>Implizite Volatilität</b>: die Volatilität in Prozent, bei der die Option den "
     "eingegebenen Wert hat.</li></ul><p>Rho gibt die Änderung des Werts an, wenn der "
     "inländische Zins steigt und der Terminkurs gleich bleibt.</p>"},
    {640, "Berechnung (Devisentermingeschäft)",
     "<p>Was Start beim Devisenfuture oder -forward berechnet; der Terminkurs ist "
     "Kurs × ((1 + inländischer Zins) / (1 + ausländischer Zins)) hoch Laufzeit in "
     "Jahren:</p><ul>"
     "<li><b>Theoretischer Wert</b>: den fairen Terminkurs. Beispiel: Kurs 1,6925, 180 Tage, "
     "9 % und 6 % ergeben 1,7159.</li>"
     "<li><b>Impliziter Kurs</b>: den Kassakurs, zu dem der eingegebene Terminkurs fair "
     "ist.</li>"
     "<li><b>Impliziter inländischer Zins</b> und <b>Impliziter ausländischer Zins</b>: den "
     "Zins in Prozent, bei dem der eingegebene Terminkurs fair ist.</li></ul><p>Das "
     "Lieferdatum muss nach dem Berechnungsdatum liegen.</p>"},
};

}  // namespace

// Help topics of the four currency forms.
std::span<const HelpTopic> CurrencyHelpTopics() { return kTopics; }

}  // namespace qvk
