/*
 * Builds the complete, sorted list of help topics and derives a one-line hint from any of them.
 * The list starts with the general topics kept here, takes in the groups of the other modules and
 * is created once, on first use; after that it is only read. A hint is found by binary search on
 * the topic number, so it depends on that sort. The first paragraph of the body is then reduced to
 * plain text and cut to its first sentence, and if that sentence only introduces a list, the names
 * of the list items complete it.
 */
#include "resources/help_topics.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <iterator>
#include <vector>

namespace qvk {

namespace {

// The order here is for the reader only, since HelpTopics() sorts the merged list. A number must
// not occur twice, here or in another group: the search returns the first entry with that number,
// and the stable sort puts the ones from this array first, so a later duplicate would never supply
// a hint. Keep the opening sentence of a body short and complete, because it is also the hint.
// Where the opening is only a lead-in, as "Bewertungsmodell:" in 510, the items need the form
// <li><b>name</b>.
constexpr HelpTopic kTopics[] = {
    // Overview topics of the help menu.
    {5, "Einführung",
     "<p>Der Zandorix bewertet Optionen, Futures und Forwards auf Aktien, Anleihen (Renten), "
     "Waren und Devisen. Sie wählen im Menü <b>Modul</b> die Anlageklasse und im Feld "
     "<b>Art</b> des Formulars das Instrument. Danach tragen Sie die Marktdaten und die "
     "Vertragsdaten ein und drücken <b>Start</b>.</p>"
     "<p>Berechnet wird entweder der theoretische Wert des Instruments oder eine implizite "
     "Größe, die einen vorgegebenen Wert ergibt, zum Beispiel die implizite Volatilität. Auf "
     "Wunsch zeigt das Programm zusätzlich die <a href=\"qvk:710\">Sensitivitätskennzahlen</a> "
     "an.</p><p>Weiter: <a href=\"qvk:10\">Bedienung</a>, "
     "<a href=\"qvk:15\">Fachbegriffe</a>.</p>"},
    {10, "Bedienung",
     "<p>Das Hauptfenster zeigt immer genau ein Eingabeformular. So arbeiten Sie damit:</p><ul>"
     "<li><b>Tab</b> und <b>Umschalt+Tab</b> gehen zum nächsten bzw. vorigen Feld; das "
     "Ergebnisfeld wird dabei übersprungen.</li>"
     "<li><b>Eingabe</b> startet die Berechnung, wie die Schaltfläche Start.</li>"
     "<li>Die <b>Pfeiltasten</b> wählen in Optionsgruppen und Listen den nächsten oder vorigen "
     "Eintrag und bewegen in Zahlenfeldern die Schreibmarke.</li>"
     "<li>In Zahlenfeldern erhöht <b>+</b> den Wert um 1, <b>-</b> vermindert ihn um 1. In "
     "Datumsfeldern schaltet <b>+</b> einen Tag weiter, <b>-</b> einen Tag zurück.</li>"
     "<li><b>F1</b> zeigt die Hilfe zu dem Feld, in dem die Schreibmarke steht. Drücken Sie F1 "
     "bei geöffnetem Menü, erhalten Sie die Hilfe zum markierten Menüpunkt, ohne ihn "
     "auszuführen.</li></ul>"
     "<p>Jede Änderung einer Eingabe löscht ein angezeigtes Ergebnis, damit nie ein Ergebnis "
     "zu veralteten Eingaben auf dem Bildschirm steht.</p>"},
    {15, "Fachbegriffe",
     "<dl><dt><b>Call / Put</b></dt><dd>Kaufoption / Verkaufsoption.</dd>"
     "<dt><b>Basispreis</b></dt><dd>Preis, zu dem die Option ausgeübt werden kann.</dd>"
     "<dt><b>Volatilität</b></dt><dd>Schwankungsbreite des Kurses, als annualisierte "
     "Standardabweichung der Renditen in Prozent.</dd>"
     "<dt><b>Amerikanisch / europäisch</b></dt><dd>Ausübung jederzeit bis zum Verfall / nur "
     "am Verfalltag.</dd>"
     "<dt><b>Implizite Volatilität</b></dt><dd>Die Volatilität, mit der das Modell genau den "
     "vorgegebenen Optionswert ergibt.</dd>"
     "<dt><b>Delta, Gamma, Theta, Vega, Rho, Omega</b></dt><dd>Sensitivitätskennzahlen, siehe "
     "<a href=\"qvk:710\">Sensitivitätskennzahlen</a>.</dd></dl>"},

    // The commands of the main menu.
    {105, "Neu",
     "<p><b>Datei &gt; Neu</b> (Umschalt+N) leert das Formular: Sie erhalten ein neues, "
     "unbenanntes Instrument derselben Art. Das Berechnungsdatum wird auf heute gesetzt, die "
     "Zahl der Iterationen des Binomialmodells bleibt erhalten.</p>"},
    {110, "Öffnen",
     "<p><b>Datei &gt; Öffnen</b> (Umschalt+Ö) lädt ein unter einem Titel gespeichertes "
     "Instrument aus der Datei qvkdaten.qvk. Angeboten werden die Titel des Moduls und der "
     "Art, die gerade angezeigt werden. Als Berechnungsdatum gilt nach dem Laden das heutige "
     "Datum.</p>"},
    {115, "Speichern",
     "<p><b>Datei &gt; Speichern</b> (Umschalt+S) sichert das angezeigte Instrument unter "
     "seinem Titel. Hat es noch keinen Titel, fragt das Programm wie bei "
     "<a href=\"qvk:120\">Speichern unter</a> danach.</p>"},
    {120, "Speichern unter",
     "<p><b>Datei &gt; Speichern unter</b> (Umschalt+P) sichert das Instrument unter einem "
     "Titel, den Sie eingeben oder aus der Liste wählen. Ein Titel hat bis zu 31 Zeichen, zum "
     "Beispiel „BASF Call Juni“. Gibt es den Titel für dieses Modul und diese Art schon, "
     "werden seine Daten ersetzt.</p>"},
    {125, "Löschen (Datei)",
     "<p><b>Datei &gt; Löschen</b> (Umschalt+L) entfernt gespeicherte Instrumente aus der "
     "Datei. Der Dialog bleibt offen, so dass Sie mehrere Titel nacheinander löschen "
     "können.</p>"},
    {130, "Umbenennen",
     "<p><b>Datei &gt; Umbenennen</b> (Umschalt+U) gibt einem gespeicherten Instrument einen "
     "neuen Titel. Die gespeicherten Werte bleiben unverändert.</p>"},
    {132, "Importieren",
     "<p><b>Datei &gt; Importieren</b> (Umschalt+I) übernimmt Instrumentdaten aus einer "
     "Textdatei (*.txt), etwa aus einem Kursinformationssystem.</p>"},
    {135, "Beenden",
     "<p><b>Datei &gt; Beenden</b> beendet den Zandorix nach einer Rückfrage. Mit Alt+F4 oder "
     "dem Schließfeld des Fensters endet das Programm ohne Rückfrage. Modul, Art und Zahl der "
     "Iterationen werden in der Datei default.qvk für den nächsten Start gemerkt.</p>"},
    {145, "Rückgängig",
     "<p><b>Bearbeiten &gt; Rückgängig</b> (Strg+Alt+Rücktaste) nimmt die letzte Änderung im "
     "aktuellen Eingabefeld zurück.</p>"},
    {150, "Ausschneiden",
     "<p><b>Bearbeiten &gt; Ausschneiden</b> (Umschalt+Entf) entfernt den markierten Text des "
     "Eingabefelds und legt ihn in die Zwischenablage.</p>"},
    {155, "Kopieren",
     "<p><b>Bearbeiten &gt; Kopieren</b> (Strg+Einfg) legt den markierten Text des "
     "Eingabefelds in die Zwischenablage, zum Beispiel einen berechneten Wert.</p>"},
    {160, "Einfügen",
     "<p><b>Bearbeiten &gt; Einfügen</b> (Umschalt+Einfg) fügt den Text der Zwischenablage an "
     "der Schreibmarke ein. Eingefügter Text wird erst bei Start geprüft: steht dann keine "
     "gültige Zahl im Feld, meldet das Programm es.</p>"},
    {165, "Löschen (Bearbeiten)",
     "<p><b>Bearbeiten &gt; Löschen</b> löscht den markierten Text des Eingabefelds, ohne "
     "ihn in die Zwischenablage zu legen. Die Tastenkombination Strg+Entf leert das ganze "
     "Eingabefeld, gleich was markiert ist.</p>"},
    {175, "Modul Aktien",
     "<p><b>Modul &gt; Aktien</b> (Umschalt+A) zeigt die Instrumente auf Aktien: Option, "
     "Future/Forward und Option auf Future. "
     "Zeigt das Fenster dieses Modul schon, bleiben Formular und Eingaben, wie sie sind; "
     "ein leeres Formular gibt <b>Datei &gt; Neu</b>.</p>"},
    {180, "Modul Renten",
     "<p><b>Modul &gt; Renten</b> (Umschalt+R) zeigt die Instrumente auf Anleihen: Optionen, "
     "Futures, Anleihen und die Abrechnung von Futures. "
     "Zeigt das Fenster dieses Modul schon, bleiben Formular und Eingaben, wie sie sind; "
     "ein leeres Formular gibt <b>Datei &gt; Neu</b>.</p>"},
    {185, "Modul Devisen",
     "<p><b>Modul &gt; Devisen</b> (Umschalt+D) zeigt die Instrumente auf Währungen: Option, "
     "Future, Option auf Future und Devisentermingeschäft. "
     "Zeigt das Fenster dieses Modul schon, bleiben Formular und Eingaben, wie sie sind; "
     "ein leeres Formular gibt <b>Datei &gt; Neu</b>.</p>"},
    {190, "Modul Waren",
     "<p><b>Modul &gt; Waren</b> (Umschalt+W) zeigt die Instrumente auf Waren: Option, Future "
     "und Option auf Future. "
     "Zeigt das Fenster dieses Modul schon, bleiben Formular und Eingaben, wie sie sind; "
     "ein leeres Formular gibt <b>Datei &gt; Neu</b>.</p>"},
    {205, "Index", "<p><b>Hilfe &gt; Index</b> zeigt das Verzeichnis aller Hilfethemen.</p>"},
    {210, "Suche Schlüsselwort",
     "<p><b>Hilfe &gt; Suche Schlüsselwort</b> (F1) zeigt die Hilfe zu dem Feld des "
     "Formulars, in dem die Schreibmarke steht.</p>"},
    {215, "Hilfe über Hilfe",
     "<p>Das Hilfefenster zeigt ein Thema nach dem anderen. Unterstrichene Verweise führen zu "
     "verwandten Themen. Mit <b>Zurück</b> und <b>Vor</b> blättern Sie durch die bisher "
     "besuchten Themen, <b>Index</b> zeigt das Verzeichnis aller Themen.</p>"
     "<p>Aus dem Programm erreichen Sie die Hilfe auf drei Wegen: F1 in einem Feld zeigt die "
     "Hilfe zu diesem Feld; F1 bei geöffnetem Menü zeigt die Hilfe zum markierten Menüpunkt; "
     "das Menü <b>Hilfe</b> führt zu Index, <a href=\"qvk:5\">Einführung</a>, "
     "<a href=\"qvk:10\">Bedienung</a> und <a href=\"qvk:15\">Fachbegriffen</a>.</p>"},
    {220, "Befehl Einführung",
     "<p><b>Hilfe &gt; Einführung</b> zeigt den Überblick über das Programm: "
     "<a href=\"qvk:5\">Einführung</a>.</p>"},
    {225, "Befehl Bedienung",
     "<p><b>Hilfe &gt; Bedienung</b> (Strg+F1) erklärt die Tasten und den Ablauf einer "
     "Berechnung: <a href=\"qvk:10\">Bedienung</a>.</p>"},
    {230, "Befehl Fachbegriffe",
     "<p><b>Hilfe &gt; Fachbegriffe</b> erklärt die Begriffe der Bewertung: "
     "<a href=\"qvk:15\">Fachbegriffe</a>.</p>"},
    {240, "Über den QVK",
     "<p><b>Hilfe &gt; Über den QVK</b> zeigt Programmname, Version und Hersteller.</p>"},

    // The fields of the stock option form.
    {317, "Kurs",
     "<p>Aktueller Kurs der Aktie in der Währung des Basispreises, zum Beispiel 185,50. Im "
     "Modus <a href=\"qvk:626\">Impliziter Kurs</a> steht hier das Ergebnis.</p>"},
    {320, "Basispreis",
     "<p>Preis, zu dem die Option ausgeübt werden kann, zum Beispiel 180,00 je Aktie. Bei der "
     "Warenoption ist es ein Preis je Einheit der Ware, bei einer Option auf einen Future der "
     "Futurekurs, zu dem bei Ausübung gekauft (Call) oder verkauft (Put) wird, bei den "
     "Rentenoptionen ein Kurs in Prozent des Nominalwerts.</p>"},
    {330, "Berechnungsdatum",
     "<p>Tag, für den bewertet wird; beim Start ist es das heutige Datum. Eingabe im "
     "Datumsformat der Ländereinstellung, zum Beispiel 15.03.1995. Fehlende Teile ergänzt das "
     "Programm: „15.3“ wird zum 15. März des laufenden Jahres. + und - verschieben das Datum "
     "um einen Tag.</p>"},
    {335, "Verfalldatum",
     "<p>Letzter Tag der Laufzeit der Option. Es muss nach dem "
     "<a href=\"qvk:330\">Berechnungsdatum</a> liegen, bei den Aktien- und Rentenoptionen und "
     "den Optionen auf Futures höchstens 25 Jahre (9131 Tage) danach. Die Devisenoptionen und "
     "die Warenoption kennen keine solche Grenze.</p>"},
    {340, "Nächster Dividendentermin",
     "<p>Datum der nächsten Dividendenzahlung. Es wird gebraucht, sobald eine "
     "<a href=\"qvk:410\">Dividende</a> eingetragen ist, und muss nach dem Berechnungsdatum "
     "liegen. Die weiteren Termine folgen im Abstand von einem Jahr oder einem Vierteljahr "
     "(<a href=\"qvk:607\">Modus</a>).</p>"},
    {360, "Zins",
     "<p>Risikoloser Jahreszins für die Restlaufzeit in Prozent, jährlich verzinst, zum "
     "Beispiel 5,25 für 5,25 %.</p>"},
    {390, "Volatilität",
     "<p>Erwartete Schwankungsbreite des Basiswerts (der Aktie, der Ware oder des Futures) in "
     "Prozent pro Jahr, zum Beispiel 22,5. Im Modus <b>Implizite Volatilität</b> steht hier "
     "das Ergebnis.</p>"},
    {405, "Theoretischer Wert",
     "<p>Der faire Wert des Instruments. Bei einer Option ist es ihr Wert je Stück nach dem "
     "gewählten <a href=\"qvk:510\">Modell</a>, bei einem Future oder Forward sein fairer "
     "Preis. Im Modus Theoretischer Wert berechnet das Programm ihn und zeigt ihn rot an; in "
     "den impliziten Modi geben Sie hier den beobachteten Preis vor, zum Beispiel 12,40 für "
     "eine Option oder 560,40 für einen Aktienfuture.</p>"},
    {410, "Dividende",
     "<p>Bis zu vier erwartete Dividenden je Aktie. Mit der Bildlaufleiste wählen Sie, die "
     "wievielte Dividende das Feld zeigt (1 bis 4). Die erste wird am "
     "<a href=\"qvk:340\">nächsten Termin</a> gezahlt. Beispiel: 2,50 für die Dividende 1.</p>"},
    {415, "Konstante Dividendenrendite",
     "<p>Dividendenrendite der Aktie in Prozent pro Jahr, stetig über die Laufzeit "
     "verteilt, zum Beispiel 1,8. Sie ersetzt die einzelnen Dividenden, wenn "
     "<a href=\"qvk:705\">konstante Dividendenrendite</a> angekreuzt ist.</p>"},
    {500, "Art",
     "<p>Das Instrument des Moduls, etwa Option, Future/Forward oder Option auf Future; die "
     "Liste bietet die Arten an, die das Modul kennt. Die bereits eingegebenen Werte bleiben "
     "beim Wechsel erhalten.</p>"},
    {510, "Modell",
     "<p>Bewertungsmodell:</p><ul>"
     "<li><b>Black/Scholes-Modell</b>: geschlossene Formel für europäische Aktienoptionen.</li>"
     "<li><b>Black-Modell</b>: geschlossene Formel für europäische Optionen auf Futures.</li>"
     "<li><b>Garman-Kohlhagen-Modell</b>: geschlossene Formel für europäische Devisen-, "
     "Waren- und Rentenoptionen.</li>"
     "<li><b>Binomialmodell</b>: Baum mit einzelnen Dividenden, für amerikanische Optionen; "
     "genauer mit mehr <a href=\"qvk:805\">Iterationen</a>.</li>"
     "<li><b>Binomialmodell mit konstanter Dividendenrendite</b>: Baum mit einer "
     "Dividendenrendite.</li>"
     "<li><b>Analytisches Approximationsmodell</b>: schnelle Näherung für amerikanische "
     "Optionen.</li></ul><p>Für europäische Optionen bietet die Liste nur die geschlossene "
     "Formel an.</p>"},
    {600, "Optionstyp Call / Put",
     "<p>Ein <b>Call</b> ist das Recht, den Basiswert (die Aktie, die Fremdwährung, die Ware, "
     "die Anleihe oder den Future) zum Basispreis zu kaufen, ein <b>Put</b> das Recht, ihn zum "
     "Basispreis zu verkaufen.</p>"},
    {605, "Amerikanisch / europäisch",
     "<p>Eine <b>amerikanische</b> Option kann an jedem Tag bis zum Verfall ausgeübt werden, "
     "eine <b>europäische</b> nur am Verfalltag. Die europäische wird mit der geschlossenen "
     "Formel bewertet (Black/Scholes-, Black- oder Garman-Kohlhagen-Modell).</p>"},
    {607, "Dividendenmodus",
     "<p>Abstand der Dividendenzahlungen: <b>Jährlich</b> oder <b>Vierteljährlich</b>, "
     "gerechnet ab dem <a href=\"qvk:340\">nächsten Termin</a>.</p>"},
    {626, "Berechnung",
     "<p>Was Start berechnet:</p><ul><li><b>Theoretischer Wert</b>: den Wert der Option aus "
     "Kurs, Basispreis, Laufzeit, Zins und Volatilität.</li>"
     "<li><b>Impliziter Kurs</b>: den Aktienkurs, bei dem die Option den eingegebenen "
     "theoretischen Wert hat.</li>"
     "<li><b>Implizite Volatilität</b>: die Volatilität, bei der die Option den eingegebenen "
     "Wert hat, in Prozent.</li></ul><p>Das Ergebnisfeld ist rot beschriftet und kann nicht "
     "bearbeitet werden.</p>"},
    {700, "Dividendengeschützt",
     "<p>Angekreuzt, wenn die Option gegen Dividendenzahlungen geschützt ist (der Basispreis "
     "wird bei einer Ausschüttung angepasst). Dividenden und Dividendenrendite werden dann "
     "nicht berücksichtigt und sind gesperrt.</p>"},
    {705, "Konstante Dividendenrendite (Schalter)",
     "<p>Angekreuzt rechnet das Programm mit einer <a href=\"qvk:415\">Dividendenrendite</a> "
     "statt mit einzelnen Dividenden; das Renditefeld muss dann ausgefüllt sein.</p>"},
    {710, "Sensitivitätskennzahlen",
     "<p>Angekreuzt zeigt Start rechts neben dem Formular zusätzlich:</p><ul>"
     "<li><b>Delta</b>: Änderung des theoretischen Werts je 1,00 Änderung des Kurses.</li>"
     "<li><b>Gamma</b>: Änderung des Deltas je 1,00 Änderung des Kurses.</li>"
     "<li><b>Theta</b>: Änderung des Werts je Jahr Restlaufzeit.</li>"
     "<li><b>Vega</b>: Änderung des Werts je 1,00 (100 Prozentpunkte) Volatilität.</li>"
     "<li><b>Rho</b>: Änderung des Werts je 1,00 (100 Prozentpunkte) Zins.</li>"
     "<li><b>Omega</b>: Elastizität, die prozentuale Änderung des Werts je Prozent "
     "Kursänderung.</li></ul><p>Beispiel: Delta 0,5500 heißt, der Call gewinnt etwa 0,55, "
     "wenn die Aktie um 1,00 steigt.</p>"},
    {805, "Iterationen",
     "<p>Zahl der Zeitschritte des Binomialbaums, 15 bis 55. Mehr Schritte rechnen genauer, "
     "aber langsamer. Die Zahl bleibt für den nächsten Programmstart erhalten.</p>"},
    {810, "Eingabeformular",
     "<p>Das Formular im Hauptfenster nimmt die Daten des gewählten Instruments auf: Marktdaten "
     "wie Kurs, Zins und Volatilität und Vertragsdaten wie Basispreis, Verfall- oder "
     "Lieferdatum. Im Feld <a href=\"qvk:500\">Art</a> wählen Sie das Instrument des Moduls, "
     "unter Berechnung, was ausgerechnet wird: der <a href=\"qvk:405\">theoretische Wert</a> "
     "oder eine implizite Größe. Dann drücken Sie Start; das Ergebnis erscheint rot in seinem "
     "Feld, auf Wunsch mit den <a href=\"qvk:710\">Sensitivitätskennzahlen</a>.</p>"
     "<p>Beispiel Aktienoption: Kurs 500,00, Basispreis 550,00, Berechnungsdatum 10.11.1991, "
     "Verfalldatum 31.12.1992, Zins 10,5050 %, Volatilität 25,3800 %, europäischer Call im "
     "Black/Scholes-Modell: Theor. Wert 58,19.</p>"
     "<p>Weiter: <a href=\"qvk:10\">Bedienung</a>, <a href=\"qvk:15\">Fachbegriffe</a>.</p>"},
};

}  // namespace

namespace {

// The text of an HTML fragment: entities resolved, tags that separate words as blanks.
std::string PlainText(std::string_view html) {
  // Each entity is resolved in a single pass: the output is not scanned again, so "&amp;lt;"
  // becomes "&lt;" and not "<", whatever the order of this table. An entity missing here is copied
  // letter by letter and would show up raw in a hint. A non-breaking space becomes an ordinary
  // blank, so FirstSentence() can find word limits by looking for one character.
  constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
      {"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}, {"&nbsp;", " "}, {"&quot;", "\""}};
  std::string text;
  // The loop header does not advance i. Each branch moves it by the length it has consumed: a
  // whole tag, a whole entity or one byte.
  for (std::size_t i = 0; i < html.size();) {
    if (html[i] == '<') {
      const std::size_t close = html.find('>', i);
      // A "<" that is never closed ends the text here; what was collected before it is kept. A
      // literal less-than sign in a body therefore has to be written as &lt;.
      if (close == std::string_view::npos) break;
      const std::string_view tag = html.substr(i, close - i + 1);
      // Formatting tags leave no gap, so "<b>Start</b>," stays "Start,". The comparison is exact
      // and in lower case. "<a " includes the blank in order to match links with attributes but
      // not other tags that begin with the letter a.
      const bool inlineTag = tag == "<b>" || tag == "</b>" || tag == "<i>" || tag == "</i>" ||
                             tag.substr(0, 3) == "<a " || tag == "</a>";
      // Block tags become at most one blank: "</dt><dd>" separates a term from its definition
      // once, and the leading "<p>" adds nothing because the text is still empty.
      if (!inlineTag && !text.empty() && text.back() != ' ') text += ' ';
      i = close + 1;
      continue;
    }
    bool replaced = false;
    for (const auto& [entity, character] : kEntities) {
      // substr() shortens the piece at the end of the text, so an entity cut off there does not
      // match and no read goes past the end.
      if (html.substr(i, entity.size()) == entity) {
        text += character;
        i += entity.size();
        replaced = true;
        break;
      }
    }
    // The comma keeps both steps under the if: after a replaced entity, i already stands behind it
    // and must not move again. Bytes are copied unchanged one at a time, so the multi-byte
    // characters of the German texts come through intact. A line break counts as a blank.
    if (!replaced) text += html[i] == '\n' ? ' ' : html[i], ++i;
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // With the trailing blanks removed, the last character is the real end of the paragraph.
  // HelpHint() relies on this when it tests for a closing colon.
  return text;
}

// Up to the first full stop that ends a sentence: not one after a word of one letter
// ("z. B.") or after a usual abbreviation.
std::string FirstSentence(const std::string& text) {
  // The entries include their full stop, because they are compared with a word that still has it.
  // An abbreviation used in an opening sentence has to be listed here, otherwise the hint ends
  // right after it. In return, a sentence that really ends in "usw." runs on to the next full
  // stop.
  constexpr std::string_view kAbbreviations[] = {"bzw.", "ca.",   "vgl.", "evtl.", "ggf.",
                                                 "Nr.",  "inkl.", "max.", "min.",  "usw."};
  for (std::size_t i = text.find('.'); i != std::string::npos; i = text.find('.', i + 1)) {
    // A full stop followed by anything but a blank belongs to a date such as 15.03.1995, a file
    // name such as qvkdaten.qvk or "z.B." written without a gap. One at the very end of the text
    // does count.
    if (i + 1 < text.size() && text[i + 1] != ' ') continue;
    // The search runs backwards from the full stop to the blank before the word. If there is none,
    // the word begins at the start of the text, which the two conditions below handle.
    const std::size_t blank = text.rfind(' ', i);
    const std::string_view word =
        std::string_view(text).substr(blank == std::string::npos ? 0 : blank + 1,
                                      i + 1 - (blank == std::string::npos ? 0 : blank + 1));
    // Two characters mean one letter and its full stop, so in "z. B." neither stop ends the
    // sentence. A digit fails the test, so "Dividende 1." does end one. The cast is needed because
    // isalpha() is undefined for negative values, which the bytes of an umlaut have where char is
    // signed.
    const bool letter = word.size() == 2 && std::isalpha(static_cast<unsigned char>(word[0]));
    const bool abbreviation = std::find(std::begin(kAbbreviations), std::end(kAbbreviations),
                                        word) != std::end(kAbbreviations);
    // The full stop is part of the result, so a hint taken from a whole sentence needs no
    // punctuation added.
    if (!letter && !abbreviation) return text.substr(0, i + 1);
  }
  // Without a sentence end the whole text is returned. This is the path a lead-in such as "Was
  // Start berechnet:" takes, and it keeps the colon that HelpHint() looks for.
  return text;
}

}  // namespace

// Returns the short plain-text hint for a topic number, or an empty string if there is no such
// topic. The result is normally the first sentence of the first paragraph. For 626 that sentence
// is only "Was Start berechnet:", so the list supplies the rest: "Was Start berechnet:
// Theoretischer Wert, Impliziter Kurs, Implizite Volatilität." Topic 10 also has a list, but its
// paragraph starts with a complete sentence, so the list is left out.
std::string HelpHint(int context) {
  const std::span<const HelpTopic> topics = HelpTopics();
  // The binary search needs the ascending order that HelpTopics() establishes. The comparison
  // takes a topic on the left and a bare number on the right, so no dummy topic has to be built
  // for the search.
  const auto topic = std::lower_bound(
      topics.begin(), topics.end(), context,
      [](const HelpTopic& t, int wanted) { return t.context < wanted; });
  // lower_bound() gives the first topic that is not smaller, which for an unknown number is the
  // next higher one or the end. The end has to be tested first, since it must not be dereferenced.
  if (topic == topics.end() || topic->context != context) return {};
  const std::string_view body = topic->body;
  // If there is no closing tag, the value is npos and substr() below takes the whole body. Topic
  // 15, a definition list without paragraphs, goes this way and gives "Call / Put Kaufoption /
  // Verkaufsoption."
  const std::size_t paragraphEnd = body.find("</p>");
  std::string hint = FirstSentence(PlainText(body.substr(0, paragraphEnd)));
  // The empty test has to come before back(), which is undefined on an empty string. Without a
  // paragraph end there is no position from which to look for a list, so the hint is returned as
  // it is.
  if (hint.empty() || hint.back() != ':' || paragraphEnd == std::string_view::npos) return hint;
  // A paragraph that introduces a list: the names of its items, which the list sets in bold.
  std::string names;
  // The search starts behind the paragraph, so this is the end of the first list after it. If
  // there is no list end, npos is larger than any position found and the loop runs to the last
  // item.
  const std::size_t listEnd = body.find("</ul>", paragraphEnd);
  // Only a bold run directly behind <li> is taken as a name; bold text later in an item is
  // ignored. The test against listEnd keeps out the items of further lists in the same topic.
  // Searching on from item + 1 is enough to leave the current match behind.
  for (std::size_t item = body.find("<li><b>", paragraphEnd);
       item != std::string_view::npos && item < listEnd; item = body.find("<li><b>", item + 1)) {
    // Skips the seven characters of "<li><b>", so that the name starts behind the tags. The number
    // has to follow any change to the search text.
    const std::size_t nameStart = item + 7;
    const std::size_t nameEnd = body.find("</b>", nameStart);
    // An unclosed name stops the collection, but the names found so far are still used.
    if (nameEnd == std::string_view::npos) break;
    // The first name is preceded by a blank, to stand after the colon, and the later ones by a
    // comma. PlainText() is applied again because the piece comes from the raw HTML body and may
    // contain entities.
    names += (names.empty() ? " " : ", ") + PlainText(body.substr(nameStart, nameEnd - nameStart));
  }
  // If no names were found, the hint keeps its bare colon. Otherwise the full stop closes the
  // sentence that the names have completed.
  return names.empty() ? hint : hint + names + ".";
}

// Returns all topics in ascending order of their number. The span points into a list that lives
// until the program ends and is not changed after it has been built, so callers may keep the span
// and the positions in it.
std::span<const HelpTopic> HelpTopics() {
  // The lambda runs on the first call only, and the language guarantees a single initialisation
  // even if several threads arrive together. Later calls cost no copying or sorting.
  static const std::vector<HelpTopic> topics = [] {
    std::vector<HelpTopic> all(std::begin(kTopics), std::end(kTopics));
    // A new group of topics has to be added to this list, or its entries can be neither looked up
    // nor listed. The position matters only for equal numbers, where the earlier group comes first
    // after the sort. The braces need one common element type, so each function has to return the
    // same kind of span.
    for (const std::span<const HelpTopic> group :
         {StockFutureHelpTopics(), CurrencyHelpTopics(), CommodityHelpTopics(),
          BondOptionHelpTopics(), BondFutureHelpTopics(), FileCommandHelpTopics(),
          WindowHelpTopics(), AnalysisHelpTopics()}) {
      all.insert(all.end(), group.begin(), group.end());
    }
    // The groups overlap in range: 300 comes from the stock futures, although 810 from the array
    // above was inserted before it. Without this step the binary search in HelpHint() would miss
    // topics. The stable variant keeps entries with equal numbers in the order of insertion, so
    // the result is the same on each run.
    std::stable_sort(all.begin(), all.end(), [](const HelpTopic& a, const HelpTopic& b) {
      return a.context < b.context;
    });
    return all;
  }();
  return topics;
}

}  // namespace qvk
