#include "resources/help_topics.h"

namespace qvk {

namespace {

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
};

}  // namespace

// Help topics of the file commands, the import and the export.
std::span<const HelpTopic> FileCommandHelpTopics() { return kTopics; }

}  // namespace qvk
