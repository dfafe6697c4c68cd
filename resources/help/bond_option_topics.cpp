/*
 * Supplies the German help texts on bond inputs, yield, coupon frequency and what Start computes,
 * as a constant table returned through a span. The texts form a web rather than a sequence: a body
 * refers to another topic by a link of the form qvk:number, where the number is the first value of
 * the target entry. Some targets lie in other tables, such as 380, 620 and 695 among the bond
 * future topics, and those topics link back here, for example to 615. The span refers to static
 * storage, so it needs no owner and stays valid while the program runs.
 */
#include "resources/help_topics.h"

namespace qvk {

namespace {

// Entries stand in ascending order of number; changing a number also means changing each link that
// names it, here and in the other topic tables. Most examples share one bond, 8 % yearly to
// 15.07.2002 seen on 01.03.1993, so their figures must agree. From 15.07.1992 seven 30-day months
// and 16 days make 226 days, and 8 × 226 / 360 gives 5,02 accrued interest. At a yield of 0 % ten
// coupons of 8 plus 100 make 180, less 5,02 is the 174,98 quoted under both 385 and 660. The
// 250-year limit in 350 is repeated in topic 355.
constexpr HelpTopic kTopics[] = {
    {310, "Nominalwert",
     "<p>Nennbetrag der Anleihe, auf den sich die Option bezieht, in Währungseinheiten, zum "
     "Beispiel 100000. Anleihekurs und Basispreis gelten in Prozent dieses Betrags; der "
     "<a href=\"qvk:405\">theoretische Wert</a> gilt für den ganzen Nominalwert. Beispiel: "
     "Ein Kurs von 103 % bei einem Nominalwert von 100000 entspricht einem Marktwert von "
     "103000.</p>"
     "<p>Beim Renten-Future ist es der Nennbetrag der Anleihe, die geliefert wird; in der "
     "Future-Abrechnung der Nennbetrag, für den der <a href=\"qvk:695\">Rechnungsbetrag</a> "
     "gilt (vorgegeben 250000).</p>"},
    {315, "Anleihekurs",
     "<p>Kurs der Anleihe in Prozent des Nominalwerts, ohne Stückzinsen (Clean Price), zum "
     "Beispiel 103,22.</p>"
     "<p><b>Stückzinsen</b> sind der Zins, der seit dem letzten Kupontermin aufgelaufen ist; "
     "der Käufer zahlt sie dem Verkäufer zusätzlich zum Kurs. Gezählt wird in Monaten zu 30 "
     "Tagen. Beispiel: Nominalzins 8 %, jährliche Zahlung am 15. Juli; am 01.03.1993 sind "
     "seit dem 15.07.1992 226 Zinstage vergangen, die Stückzinsen betragen 8 × 226 / 360 = "
     "5,02 %. Zu zahlen sind also 103,22 + 5,02 = 108,24 % des Nominalwerts (Dirty "
     "Price).</p>"
     "<p>Im Formular Anleihe berechnet der Modus <a href=\"qvk:660\">Theoretischer "
     "Anleihekurs</a> den Kurs aus der <a href=\"qvk:385\">Rendite</a>; im Formular "
     "Renten-Option steht hier im Modus Impliziter Anleihekurs das Ergebnis.</p>"},
    {350, "Fälligkeit",
     "<p>Tag der Rückzahlung der Anleihe zu 100 %, zugleich der letzte Kupontermin, zum "
     "Beispiel 15.07.2002. Alle Kupontermine werden von diesem Datum aus zurückgerechnet, im "
     "Abstand der <a href=\"qvk:615\">Zinszahlung</a>.</p>"
     "<p>Die Fälligkeit muss nach dem <a href=\"qvk:330\">Berechnungsdatum</a> liegen und "
     "darf höchstens 250 Jahre danach liegen. Bei einer Option auf die Anleihe darf die "
     "Anleihe nicht vor dem <a href=\"qvk:335\">Verfalldatum</a> der Option fällig "
     "werden.</p>"},
    {375, "Nominalzins",
     "<p>Jährlicher Kupon der Anleihe in Prozent des Nominalwerts, zum Beispiel 8 für 8 %. "
     "Bei halbjährlicher Zahlung werden zweimal im Jahr je 4 % gezahlt, bei "
     "vierteljährlicher viermal je 2 % (<a href=\"qvk:615\">Zinszahlung</a>).</p>"
     "<p>Beim Future auf eine fiktive Anleihe und in der Future-Abrechnung ist es der Kupon "
     "der fiktiven Anleihe des Kontrakts, meist 6 %; mit ihm wird der "
     "<a href=\"qvk:620\">Conversion Factor</a> gerechnet. Der Kupon der gelieferten "
     "Anleihe steht unter <a href=\"qvk:380\">Nominalzins CTD-Anleihe</a>.</p>"},
    {385, "Rendite",
     "<p>Rendite der Anleihe bis zur Fälligkeit in Prozent pro Jahr, jährlich verzinst: der "
     "Zins, mit dem abgezinst die Kupons und die Rückzahlung zusammen genau den Kurs mit "
     "Stückzinsen ergeben. Die Laufzeiten zählen in Tagen / 365,25.</p>"
     "<p>Beispiel: Nominalzins 8 %, jährlich, Fälligkeit 15.07.2002, Berechnungsdatum "
     "01.03.1993 und Rendite 7,5 % ergeben einen Anleihekurs von 103,22. Umgekehrt ergibt "
     "der Kurs 103,22 eine implizite Rendite von 7,4996 % (der Kurs ist gerundet).</p>"
     "<p>Die implizite Rendite ist nie negativ. Liegt der Kurs über der Summe der noch "
     "ausstehenden Zahlungen ohne Abzinsung (im Beispiel 174,98), gibt es keine Rendite ab "
     "0 %; das Programm meldet dann, dass es keine Lösung gibt.</p>"},
    {400, "Volatilität der Anleihe",
     "<p>Erwartete Schwankungsbreite des Anleihekurses in Prozent pro Jahr, zum Beispiel 6. "
     "Anleihen schwanken meist deutlich weniger als Aktien. Im Modus "
     "<a href=\"qvk:627\">Implizite Volatilität</a> steht hier das Ergebnis.</p>"},
    {615, "Zinszahlung",
     "<p>Wie oft die Anleihe ihren Kupon zahlt: <b>jährlich</b>, <b>halbjährlich</b> oder "
     "<b>vierteljährlich</b>. Der <a href=\"qvk:375\">Nominalzins</a> wird auf die Termine "
     "verteilt, die von der <a href=\"qvk:350\">Fälligkeit</a> aus im Abstand von 12, 6 oder "
     "3 Monaten zurückgerechnet werden.</p>"
     "<p>Beispiel: Nominalzins 8 %, Fälligkeit 15.07.2002. Jährlich: 8 % an jedem 15. Juli. "
     "Halbjährlich: 4 % an jedem 15. Januar und 15. Juli. Vierteljährlich: 2 % an jedem 15. "
     "Januar, April, Juli und Oktober. Die Zinszahlung bestimmt auch die Stückzinsen, die "
     "seit dem letzten Termin aufgelaufen sind.</p>"},
    {627, "Berechnung (Renten-Option)",
     "<p>Was Start berechnet:</p><ul>"
     "<li><b>Theoretischer Wert</b>: den Wert der Option auf den ganzen Nominalwert aus "
     "Anleihekurs, Basispreis, Laufzeit, kurzfristigem Zins und Volatilität.</li>"
     "<li><b>Impliziter Anleihekurs</b>: den Anleihekurs in Prozent, bei dem die Option den "
     "eingegebenen theoretischen Wert hat.</li>"
     "<li><b>Implizite Volatilität</b>: die Volatilität der Anleihe, bei der die Option den "
     "eingegebenen theoretischen Wert hat.</li></ul>"
     "<p>Beispiel: Anleihekurs 103, Nominalwert 100000, Nominalzins 8 % jährlich, Fälligkeit "
     "15.07.2002, Basispreis 102, Berechnungsdatum 01.03.1993, Verfall 01.03.1994, Zins 7 %, "
     "Volatilität 6 %: ein europäischer Call ist 2522,75 wert, ein Put 2064,39.</p>"},
    {660, "Berechnung (Anleihe)",
     "<p>Was Start berechnet:</p><ul>"
     "<li><b>Theoretischer Anleihekurs</b>: den Kurs ohne Stückzinsen in Prozent aus "
     "Nominalzins, Fälligkeit, Berechnungsdatum und <a href=\"qvk:385\">Rendite</a>.</li>"
     "<li><b>Implizite Rendite</b>: die Rendite, die den eingegebenen "
     "<a href=\"qvk:315\">Anleihekurs</a> ergibt.</li></ul>"
     "<p>Beispiel: Nominalzins 8 % jährlich, Fälligkeit 15.07.2002, Berechnungsdatum "
     "01.03.1993: bei einer Rendite von 7,5 % ergibt sich der Kurs 103,22; bei einer Rendite "
     "von 0 % der Kurs 174,98, die Summe der ausstehenden Zahlungen abzüglich der "
     "Stückzinsen.</p>"},
};

}  // namespace

// Help topics of the bond option, the bond and the option on a bond future.
std::span<const HelpTopic> BondOptionHelpTopics() { return kTopics; }

}  // namespace qvk
