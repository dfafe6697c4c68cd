#include "resources/help_topics.h"

namespace qvk {

namespace {

// By context number.
constexpr HelpTopic kTopics[] = {
    {355, "Fälligkeit CTD-Anleihe",
     "<p>Tag der Rückzahlung der <a href=\"qvk:690\">CTD-Anleihe</a>, zugleich ihr letzter "
     "Kupontermin, zum Beispiel 15.07.2002. Von ihm aus werden die Kupontermine im Abstand der "
     "<a href=\"qvk:615\">Zinszahlung</a> zurückgerechnet, und nach ihm richtet sich der "
     "<a href=\"qvk:620\">Conversion Factor</a>.</p>"
     "<p>Die Fälligkeit muss nach dem <a href=\"qvk:330\">Berechnungsdatum</a> und darf nicht "
     "vor dem <a href=\"qvk:345\">Lieferdatum</a> liegen: eine Anleihe, die vor der Lieferung "
     "zurückgezahlt wird, kann nicht geliefert werden. Sie darf höchstens 250 Jahre (91312 "
     "Tage) nach dem Berechnungsdatum liegen. In der Future-Abrechnung gelten diese Regeln nur, "
     "wenn ein Berechnungsdatum eingegeben ist.</p>"},
    {380, "Nominalzins CTD-Anleihe",
     "<p>Jährlicher Kupon der <a href=\"qvk:690\">CTD-Anleihe</a> in Prozent ihres "
     "Nominalwerts, zum Beispiel 8 für 8 %. Er ist nicht zu verwechseln mit dem Nominalzins der "
     "fiktiven Anleihe des Kontrakts (meist 6 %), auf den der Future lautet.</p>"
     "<p>Aus beiden Kupons, der Fälligkeit und dem Lieferdatum ergibt sich der "
     "<a href=\"qvk:620\">Conversion Factor</a>: Beispiel 8 % bis 15.07.2002, fiktive Anleihe "
     "6 %, Lieferung im Juni 1993, DTB Bund: 1,1368101.</p>"},
    {620, "Conversion Factor Modus",
     "<p>Der <b>Conversion Factor</b> (Preisfaktor) macht eine lieferbare Anleihe mit der "
     "fiktiven Anleihe des Kontrakts vergleichbar: Er ist der Kurs je 1 Nominal, den die "
     "lieferbare Anleihe am Liefertag hätte, wenn ihre Rendite gleich dem Nominalzins der "
     "fiktiven Anleihe wäre, ohne Stückzinsen. Wer liefert, erhält Futurekurs × Conversion "
     "Factor zuzüglich Stückzinsen (<a href=\"qvk:695\">Rechnungsbetrag</a>). Jede Börse "
     "rechnet ihn nach ihrer eigenen Regel; hier wählen Sie die Börse:</p><ul>"
     "<li><b>DTB Bund</b>: jährliche Verzinsung mit dem Nominalzins r der fiktiven Anleihe, "
     "gerechnet vom 10. des Liefermonats. Die Restlaufzeit zählt in ganzen Jahren n und in "
     "ganzen Monaten bis zum nächsten Kupon (Bruchteil f eines Jahres); abgezogen werden die "
     "Stückzinsen (1 − f) × Kupon. Beispiel: 8 % bis 15.07.2002, r = 6 %, Lieferung im Juni "
     "1993: 1,1368101.</li>"
     "<li><b>CBoT TBond</b>: halbjährliche Verzinsung mit r / 2; die Restlaufzeit zählt in "
     "Halbjahren n bis zur Fälligkeit, ein überzähliges Vierteljahr wird mit halbem Zinsschritt "
     "und einem Vierteljahreskupon abgezogen. Beispiele bei r = 6 % und Lieferung im März "
     "2001: 10 % bis 15.05.2021 ergibt 1,4622954, 8 % bis 15.07.2019 ergibt 1,2198620.</li>"
     "<li><b>LIFFE Gilts</b>: halbjährliche Verzinsung mit r / 2, gerechnet vom Ersten des "
     "Liefermonats bis zum nächsten Halbjahreskupon (in Tagen / 182,5), abzüglich der "
     "Stückzinsen des laufenden Halbjahres. Beispiel: 8 % bis 15.07.2002, r = 6 %, Lieferung im "
     "Juni 1993: 1,1387897.</li></ul>"
     "<p>Ein Nominalzins der fiktiven Anleihe von 0 ergibt keinen Faktor; das Programm meldet "
     "dann einen Berechnungsfehler.</p>"},
    {665, "Berechnung (Renten-Future)",
     "<p>Was Start für einen Future oder Forward auf eine Anleihe berechnet:</p><ul>"
     "<li><b>Theoretischer Wert</b>: der Wert für den ganzen Nominalwert. Der Kurs mit "
     "Stückzinsen wird mit dem Zins bis zum Lieferdatum aufgezinst; abgezogen werden die "
     "Stückzinsen am Lieferdatum und jeder Kupon, der bis zur Lieferung gezahlt wird, samt "
     "seinen Zinsen bis dahin.</li>"
     "<li><b>Impliziter Zins</b>: der Zins, bei dem der eingegebene theoretische Wert fair "
     "ist (nie negativ).</li>"
     "<li><b>Impliziter Anleihekurs</b>: der Kurs in Prozent, bei dem der eingegebene "
     "theoretische Wert fair ist.</li></ul>"
     "<p>Beispiel: Anleihekurs 103, Nominalwert 100000, Nominalzins 8 % jährlich, Fälligkeit "
     "15.07.2002, Berechnungsdatum 01.03.1993, Lieferdatum 10.06.1993, Zins 7 %. Die "
     "Stückzinsen betragen heute 5022,22 (226 Zinstage), bei Lieferung 7222,22 (325 "
     "Zinstage); 108022,22 aufgezinst über 101 Tage ergibt 110062,25, abzüglich 7222,22 ist "
     "der theoretische Wert 102840,03. Mit diesem Wert ergeben die impliziten Modi wieder "
     "den Kurs 103 und den Zins 7 %.</p>"
     "<p>Liegt die Lieferung am Berechnungsdatum, hängt der Wert nicht vom Zins ab; einen "
     "impliziten Zins gibt es dann nicht.</p>"},
    {685, "Berechnung (Future auf fiktive Anleihe)",
     "<p>Ein Börsen-Future auf eine fiktive Anleihe wird über die "
     "<a href=\"qvk:690\">CTD-Anleihe</a> bewertet: deren Terminwert für 100 Nominal, geteilt "
     "durch ihren <a href=\"qvk:620\">Conversion Factor</a>. Start berechnet:</p><ul>"
     "<li><b>Theoretischer Wert</b>: den fairen Futurekurs in Punkten.</li>"
     "<li><b>Impliziter Zins</b>: den Zins bis zur Lieferung, bei dem der eingegebene "
     "Futurekurs fair ist (nie negativ).</li>"
     "<li><b>Impliziter Anleihekurs</b>: den Kurs der CTD-Anleihe, bei dem der eingegebene "
     "Futurekurs fair ist.</li></ul>"
     "<p>Beispiel: fiktive Anleihe 6 %, DTB Bund; CTD-Anleihe zu 103 mit 8 % jährlich bis "
     "15.07.2002, Berechnungsdatum 01.03.1993, Lieferdatum 10.06.1993, Zins 7 %. Der "
     "Terminwert der CTD-Anleihe ist 102,84003, der Conversion Factor 1,1368101, der "
     "theoretische Wert also 90,46. Ein Futurekurs von 90 ergibt einen impliziten Zins von "
     "5,16 %.</p>"},
    {690, "CTD-Anleihe (Cheapest to Deliver)",
     "<p>In einen Future auf eine fiktive Anleihe darf der Verkäufer jede Anleihe liefern, "
     "die die Börse zulässt; er erhält dafür den <a href=\"qvk:695\">Rechnungsbetrag</a>. Er "
     "wählt die Anleihe, die ihn am wenigsten kostet: die <b>Cheapest to Deliver</b> "
     "(CTD-Anleihe). Das ist die Anleihe, bei der Kaufpreis mit Stückzinsen und "
     "Rechnungsbetrag am wenigsten auseinanderliegen, gleichbedeutend mit der höchsten "
     "<a href=\"qvk:697\">Implied Repo Rate</a>.</p>"
     "<p>Beispiel: Futurekurs 90,46, Lieferung am 10.06.1993. Die Anleihe 8 % bis 15.07.2002 "
     "kostet am 01.03.1993 mit Stückzinsen 108,0222 und bringt bei Lieferung 90,46 × 1,1368101 "
     "+ 7,2222 = 110,0580: eine Implied Repo Rate von 6,85 %. Bringt jede andere lieferbare "
     "Anleihe weniger, etwa 6,5 %, ist die 8-%-Anleihe die CTD-Anleihe, und der Future folgt "
     "ihrem Terminkurs, geteilt durch ihren Conversion Factor.</p>"},
    {695, "Rechnungsbetrag",
     "<p>Der Betrag, den der Käufer eines Futures auf eine fiktive Anleihe bei Lieferung "
     "zahlt: Nominalwert × (Futurekurs × <a href=\"qvk:620\">Conversion Factor</a> + "
     "Stückzinsen der gelieferten Anleihe am Lieferdatum). Die Stückzinsen zählen hier nach "
     "der Börsenregel 30E/360 (jeder Monat 30 Tage, der 31. zählt als 30.); liegt die "
     "Lieferung zwischen dem Ex-Tag und dem Kupontermin, erhält der Käufer den Kupon nicht "
     "mehr und die Stückzinsen sind negativ. Das Berechnungsdatum spielt keine Rolle.</p>"
     "<p>Beispiel: Nominalwert 250000, Futurekurs 90,46, Conversion Factor 1,1368101, 8 % "
     "jährlich bis 15.07.2002, Lieferung 10.06.1993 (325 Zinstage, Stückzinsen 7,2222 %): "
     "250000 × (0,9046 × 1,1368101 + 0,072222) = 275145,15.</p>"
     "<p>Der Rechnungsbetrag wird nur berechnet, wenn Futurekurs und Nominalwert eingegeben "
     "sind.</p>"},
    {697, "Implied Repo Rate",
     "<p>Der Zins pro Jahr, den man verdient, wenn man die CTD-Anleihe am Berechnungsdatum "
     "kauft (Kurs plus Stückzinsen), bis zur Lieferung hält und dann in den Future liefert "
     "(<a href=\"qvk:695\">Rechnungsbetrag</a> plus die Kupons, die man unterwegs erhält). "
     "Die Zeit zählt nach 30E/360. Ist die Implied Repo Rate höher als der Zins, zu dem man "
     "das Geld leihen kann, lohnt sich Kauf und Lieferung.</p>"
     "<p>Beispiel: Kurs CTD-Anleihe 103, 8 % jährlich bis 15.07.2002, Kauf am 01.03.1993 "
     "(Stückzinsen 5,0222 %), Lieferung am 10.06.1993 (99 Tage), Futurekurs 90,46, Conversion "
     "Factor 1,1368101: Kauf 108,0222, Lieferung 110,0580, Implied Repo Rate 6,85 %.</p>"
     "<p>Sie wird nur berechnet, wenn außer Futurekurs und Nominalwert auch Berechnungsdatum "
     "und Kurs der CTD-Anleihe eingegeben sind. Liegt der Kauf am Lieferdatum, gibt es keine "
     "Zeit, in der ein Zins entstehen könnte; das Programm meldet dann einen "
     "Berechnungsfehler.</p>"},
};

}  // namespace

// Help topics of the bond future, the notional-bond future and the future settlement.
std::span<const HelpTopic> BondFutureHelpTopics() { return kTopics; }

}  // namespace qvk
