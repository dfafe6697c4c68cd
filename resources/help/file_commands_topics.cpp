/*
 * Explains how stored instruments are opened, saved, deleted, renamed, imported and exported, as
 * constant HTML topics returned through one span. The texts describe a single data file and
 * identify an entry by title, module and kind together, which is why the same title may occur once
 * for each kind and why a dialog offers only the titles of the form on screen. Import and export
 * describe the same line format from both sides, so a change to the columns concerns both topics.
 * HelpTopics() merges the entries into the sorted list that links and hints are looked up in.
 */
#include "resources/help_topics.h"

namespace qvk {

namespace {

// The sample line in 950 has 17 fields, in the order of the column list above it: field 9, the
// theoretical value, is X and therefore the one to be computed, while field 10 is the price
// 100,50. The sample in 960 keeps these 17 columns and adds three: calculation date, model and 30
// steps, inside the stated range of 15 to 55. A title with a semicolon or tab would split into two
// fields, and a title X would read as not given, hence the export limits. The point in
// qvkdaten.qvk does not cut a hint short, because a letter follows it.
constexpr HelpTopic kTopics[] = {
    {910, "Dialog Öffnen",
     "<p>Die Liste zeigt die Titel aller Instrumente, die für das angezeigte Modul und die "
     "angezeigte Art in der Datei qvkdaten.qvk gespeichert sind, alphabetisch sortiert. Eine "
     "gespeicherte Aktienoption erscheint also nur, wenn gerade das Formular der Aktienoption "
     "zu sehen ist.</p>"
     "<p>Wählen Sie einen Titel aus oder tippen Sie ihn in das Feld <b>Finanztitel</b> und "
     "drücken Sie <b>Öffnen</b>; ein Doppelklick auf den Titel wirkt ebenso. Das Formular "
     "zeigt dann die gespeicherten Werte. Als Berechnungsdatum gilt das heutige Datum, "
     "gleich welches Datum gespeichert wurde. Beispiel: „BASF Call Juni“ öffnet die unter "
     "diesem Titel gesicherte Option, die Titelleiste lautet danach "
     "„QVK: AKTIEN - BASF Call Juni“.</p>"
     "<p>Groß- und Kleinschreibung zählen: „basf“ ist ein anderer Titel als „BASF“. "
     "<b>Abbrechen</b> schließt den Dialog, ohne etwas zu laden.</p>"},
    {920, "Dialog Speichern",
     "<p>Tragen Sie in das Feld <b>Finanztitel</b> den Titel ein, unter dem das angezeigte "
     "Instrument gesichert werden soll, zum Beispiel „Bayer Put Dez 96“, oder wählen Sie einen "
     "vorhandenen Titel aus der Liste. Ein Titel hat höchstens 31 Zeichen; was darüber "
     "hinausgeht, wird abgeschnitten. Ein leerer Titel oder einer, der mit einem Leerzeichen "
     "beginnt, wird nicht gespeichert.</p>"
     "<p>Gibt es den Titel für dieses Modul und diese Art schon, werden seine Werte ersetzt; "
     "der Eintrag behält seinen Platz in der Datei. Sonst kommt ein neuer Eintrag hinzu. "
     "Derselbe Titel darf für jede Art einmal vorkommen, etwa als Aktienoption und als "
     "Aktienfuture.</p>"
     "<p>Zeichen, die der Windows-Zeichensatz der Datei nicht kennt, werden als „?“ "
     "gespeichert. Die Datei wird erst ersetzt, wenn ihr neuer Inhalt vollständig geschrieben "
     "ist: scheitert das Schreiben, bleibt der alte Stand erhalten.</p>"},
    {930, "Dialog Löschen",
     "<p>Wählen Sie den Titel des Instruments, das aus der Datei qvkdaten.qvk entfernt werden "
     "soll, und drücken Sie <b>Löschen</b> oder doppelklicken Sie auf den Titel. Es wird ohne "
     "Rückfrage gelöscht. Angeboten werden nur die Titel des angezeigten Moduls und der "
     "angezeigten Art; ein gleichnamiger Eintrag einer anderen Art bleibt erhalten.</p>"
     "<p>Der Dialog bleibt danach offen, die Liste zeigt den neuen Stand, und die Auswahl "
     "steht wieder an derselben Stelle der Liste. So können Sie mehrere Titel nacheinander "
     "löschen, zum Beispiel alle verfallenen Optionen. Mit <b>Abbrechen</b> schließen Sie den "
     "Dialog.</p>"},
    {940, "Dialog Umbenennen",
     "<p>Wählen Sie in der Liste den Titel, den Sie ändern möchten, und drücken Sie "
     "<b>Umbenennen</b>. Im folgenden Dialog <b>Finanztitel umbenennen</b> steht der alte "
     "Titel im Feld <b>Umbenennen in</b>; ändern Sie ihn, zum Beispiel von „BASF Call Juni“ "
     "in „BASF Call Juni 96“, und bestätigen Sie mit <b>Umbenennen</b>. Auch der neue Titel "
     "hat höchstens 31 Zeichen.</p>"
     "<p>Die gespeicherten Werte bleiben unverändert. Das angezeigte Instrument behält in der "
     "Titelleiste seinen bisherigen Titel, auch wenn Sie gerade dieses umbenannt haben. Der "
     "Dialog bleibt offen, bis Sie <b>Abbrechen</b> drücken.</p>"},
    {950, "Dialog Importieren",
     "<p>Der Befehl <b>Importieren</b> liest Instrumente aus einer Textdatei, etwa aus einer "
     "Tabellenkalkulation gespeichert, und legt jedes unter seinem Titel in der Datei "
     "qvkdaten.qvk ab. Wählen Sie im Dateidialog die Datei (Muster *.txt) und drücken Sie "
     "<b>Importieren</b>.</p>"
     "<p>Die ersten drei Zeilen nennen Modul, Art und Version, zum Beispiel:<br>"
     "<tt>Modul=Aktien<br>Art=Option<br>Version=1</tt><br>"
     "Module sind Aktien, Renten, Waren und Devisen; Arten sind Option, Future, FutureFA (nur "
     "Renten), OOF (Option auf Future) und Option(TK) (nur Devisen). Danach folgt ein "
     "Instrument je Zeile, die Felder durch Semikolon oder Tabulator getrennt, in der festen "
     "Spaltenfolge der Art; bei der Aktienoption: Titel, Call/Put (C oder P), amerikanisch/"
     "europäisch (A oder E), Dividendenschutz (DG), Basispreis, Verfall, Zins, Volatilität, "
     "Theor. Wert, Kurs, Dividenden 1 bis 4, Dividendenrendite, nächster Dividendentermin, "
     "Dividendenzahlung (J jährlich, H halbjährlich, V vierteljährlich). Beispiel:<br>"
     "<tt>BASF Call Juni;C;A;X;95;20.06.1997;5;25;X;100,50;1,5;X;X;X;X;01.06.1997;J</tt></p>"
     "<p>Daten werden als TT.MM.JJJJ geschrieben, Zahlen mit dem Dezimalzeichen der "
     "Ländereinstellung (ein Punkt gilt auch). Ein leeres Feld oder „X“ heißt: nicht "
     "angegeben. Fehlt der Wert, den die Berechnung sucht (etwa der Kurs), wird er beim "
     "Öffnen berechnet; sind alle Werte angegeben, wird der theoretische Wert berechnet. Eine "
     "leere Zeile beendet die Daten. Eine Zeile hat höchstens 255 Zeichen. Die Datei darf im "
     "Windows-Zeichensatz oder in UTF-8 geschrieben sein.</p>"
     "<p>Vor dem Speichern zeigt die <b>Vorschau</b> jede Zeile mit ihrem Titel, der Größe, "
     "die sie berechnet, und ihren Werten; fehlerhafte Zeilen stehen rot mit ihrer Meldung "
     "darin, alle auf einmal. <b>Importieren</b> speichert die Zeilen vor der ersten "
     "fehlerhaften und meldet dann den Fehler; <b>Abbrechen</b> speichert nichts. Eine Zeile "
     "ersetzt nur ein gespeichertes Instrument desselben Titels, Moduls und derselben Art; "
     "gibt es keines, kommt ein neues hinzu. Eine Zeile ohne Titel wird übergangen.</p>"
     "<p>Hinter den festen Spalten darf eine Zeile weitere tragen, wie sie der Befehl "
     "<b>Exportieren</b> schreibt: Berechnungsdatum, Modell, Binomialschritte (15 bis 55) und "
     "bei Waren die Art der Carry-Kosten (R relativ, A absolut). Ist der zuletzt importierte "
     "Titel gerade zu sehen, zeigt das Formular danach die importierten Werte.</p>"},
    {960, "Dialog Exportieren",
     "<p>Der Befehl <b>Exportieren</b> schreibt alle Instrumente des angezeigten Moduls und "
     "der angezeigten Art aus der Datei qvkdaten.qvk in eine Textdatei, im Format des "
     "Imports: die Zeilen Modul, Art und Version, dann ein Instrument je Zeile, die Felder "
     "durch Semikolon getrennt. Eine Tabellenkalkulation öffnet die Datei; mit "
     "<b>Importieren</b> lässt sie sich, auch nach Änderungen, wieder einlesen.</p>"
     "<p>Zahlen stehen mit dem Dezimalzeichen der Ländereinstellung und so genau, wie sie "
     "gespeichert sind, Daten als TT.MM.JJJJ, nicht angegebene Werte als „X“. Hinter den "
     "Spalten des Imports folgen das Berechnungsdatum, das Modell, die Zahl der "
     "Binomialschritte und bei Waren die Art der Carry-Kosten (R relativ, A absolut). "
     "Beispiel einer Zeile einer Aktienoption:<br>"
     "<tt>BASF Call Juni;C;A;N;95;20.06.1997;5;25;X;100,5;1,5;X;X;X;X;01.06.1997;J;"
     "02.01.1997;Binomialmodell;30</tt></p>"
     "<p>Wählen Sie im Dateidialog Verzeichnis und Dateinamen und drücken Sie "
     "<b>Exportieren</b>; eine vorhandene Datei wird erst nach Rückfrage ersetzt. Ein Titel "
     "mit Semikolon oder Tabulator, oder der Titel „X“, lässt sich nicht exportieren; die "
     "Meldung am Ende nennt, wie viele Instrumente geschrieben wurden. Für die Anleihe und "
     "die Abrechnung eines Futures gibt es kein Importformat: dort ist der Befehl nicht "
     "verfügbar.</p>"},
};

}  // namespace

// Help topics of the file commands, the import and the export.
std::span<const HelpTopic> FileCommandHelpTopics() { return kTopics; }

}  // namespace qvk
