<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TCheckedDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TDateField</name>
    <message>
        <source>Pick the date</source>
        <translation>Datum wählen</translation>
    </message>
</context>
<context>
    <name>TfrmAward</name>
    <message>
        <source>Award Match</source>
        <translation>Spiel werten</translation>
    </message>
    <message>
        <source>Awarded to</source>
        <translation>Gewertet für</translation>
    </message>
    <message>
        <source>With the &amp;score</source>
        <translation>Mit dem &amp;Ergebnis</translation>
    </message>
    <message>
        <source>Home goals</source>
        <translation>Heimtore</translation>
    </message>
    <message>
        <source>Away goals</source>
        <translation>Auswärtstore</translation>
    </message>
    <message>
        <source>&amp;Reason:</source>
        <translation>&amp;Grund:</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>TfrmCal</name>
    <message>
        <source>Not a date: type %1 or YYYY-MM-DD</source>
        <translation>Kein Datum: %1 oder JJJJ-MM-TT eingeben</translation>
    </message>
    <message>
        <source>Previous month (PageUp)</source>
        <translation>Voriger Monat (Bild auf)</translation>
    </message>
    <message>
        <source>Next month (PageDown)</source>
        <translation>Nächster Monat (Bild ab)</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
</context>
<context>
    <name>TfrmCalendarOptions</name>
    <message>
        <source>Season Calendar</source>
        <translation>Spielkalender</translation>
    </message>
    <message>
        <source>Matchdays</source>
        <translation>Spieltage</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>&amp;First matchday:</source>
        <translation>&amp;Erster Spieltag:</translation>
    </message>
    <message>
        <source>&amp;Between matchdays:</source>
        <translation>&amp;Zwischen den Spieltagen:</translation>
    </message>
    <message>
        <source>&amp;Leave Out</source>
        <translation>&amp;Auslassen</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>&amp;Dates left out:</source>
        <translation>Ausgelassene &amp;Termine:</translation>
    </message>
    <message>
        <source>&amp;Remove Date</source>
        <translation>Termin ent&amp;fernen</translation>
    </message>
    <message>
        <source>Second half</source>
        <translation>Rückrunde</translation>
    </message>
    <message>
        <source>&amp;Mirrors the first</source>
        <translation>&amp;Spiegelt die Hinrunde</translation>
    </message>
    <message>
        <source>Meetings &amp;at least</source>
        <translation>Begegnungen &amp;mindestens</translation>
    </message>
    <message>
        <source> rounds apart</source>
        <translation> Spieltage auseinander</translation>
    </message>
    <message>
        <source>Teams sharing a ground</source>
        <translation>Mannschaften mit gemeinsamem Stadion</translation>
    </message>
    <message>
        <source>&amp;Share</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>Remove &amp;Pair</source>
        <translation>&amp;Paar entfernen</translation>
    </message>
    <message>
        <source> to </source>
        <translation> bis </translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Give the date to leave out, or the first and the last date of a break</source>
        <translation>Geben Sie den auszulassenden Termin an oder den ersten und den letzten Tag einer Pause</translation>
    </message>
    <message>
        <source>A team can share its ground with one other team only.</source>
        <translation>Eine Mannschaft kann ihr Stadion nur mit einer anderen teilen.</translation>
    </message>
    <message>
        <source>The first matchday is not a date.</source>
        <translation>Der erste Spieltag ist kein Datum.</translation>
    </message>
</context>
<context>
    <name>TfrmChScore</name>
    <message>
        <source>Change Score</source>
        <translation>Ergebnis ändern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmDecidedOrder</name>
    <message>
        <source>Decided Order</source>
        <translation>Festgelegte Reihenfolge</translation>
    </message>
    <message>
        <source>Teams level on every rule above &quot;Decided order&quot; are ranked in this order, the first highest. Enter it from the drawing of lots, a play-off or the fair-play table.</source>
        <translation>Mannschaften, die nach jeder Regel über „Festgelegte Reihenfolge“ gleichauf sind, stehen in dieser Reihenfolge, die erste am höchsten. Tragen Sie sie nach Losentscheid, Entscheidungsspiel oder Fairplay-Wertung ein.</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmExport</name>
    <message>
        <source>Export Table Data</source>
        <translation>Tabellendaten exportieren</translation>
    </message>
    <message>
        <source>Export What</source>
        <translation>Was exportieren</translation>
    </message>
    <message>
        <source>Leage Table Standings</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Match Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Fixtures</source>
        <translation>Begegnungen</translation>
    </message>
    <message>
        <source>All of the Above</source>
        <translation>Alles davon</translation>
    </message>
    <message>
        <source>Change History</source>
        <translation>Änderungsverlauf</translation>
    </message>
    <message>
        <source>Export Results/Fixtures Date Range:</source>
        <translation>Zeitraum der Ergebnisse/Begegnungen:</translation>
    </message>
    <message>
        <source>Set start date of included matches</source>
        <translation>Erstes Datum der exportierten Spiele wählen</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Set end date of included matches</source>
        <translation>Letztes Datum der exportierten Spiele wählen</translation>
    </message>
    <message>
        <source>This option allows you to export table data to an ASCII file for processing by other programs (such as a spreadsheet). The data is exported as a comma delimited file.</source>
        <translation>Hiermit exportieren Sie die Daten der Tabelle in eine ASCII-Datei, die andere Programme (etwa eine Tabellenkalkulation) weiterverarbeiten. Die Daten werden als kommagetrennte Datei exportiert.</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>CSV (comma delimited)|*.csv|TXT (text file)|*.txt|HTML page|*.html</source>
        <translation>CSV (kommagetrennt)|*.csv|TXT (Textdatei)|*.txt|HTML-Seite|*.html</translation>
    </message>
    <message>
        <source>|iCalendar (the season calendar)|*.ics|JSON (football.json)|*.json</source>
        <translation>|iCalendar (der Spielkalender)|*.ics|JSON (football.json)|*.json</translation>
    </message>
</context>
<context>
    <name>TfrmImport</name>
    <message>
        <source>Line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>%1-%2 on %3</source>
        <translation>%1:%2 am %3</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>kein Datum</translation>
    </message>
    <message>
        <source>%1 %2 %3 %4</source>
        <extracomment>%1 the short name of the day, %2 the day of the month, %3 the short name of the month, %4 the year: &quot;Sat 13 Aug 2016&quot;.</extracomment>
        <translation>%1, %2. %3 %4</translation>
    </message>
    <message>
        <source>Season files (CSV, Football.TXT, football.json)|*.csv;*.txt;*.json|All files|*</source>
        <translation>Saisondateien (CSV, Football.TXT, football.json)|*.csv;*.txt;*.json|Alle Dateien|*</translation>
    </message>
    <message>
        <source>Import Results</source>
        <translation>Ergebnisse importieren</translation>
    </message>
    <message>
        <source>Import a Season</source>
        <translation>Eine Saison importieren</translation>
    </message>
    <message>
        <source>As my short date pattern (%1)</source>
        <translation>Wie mein kurzes Datumsformat (%1)</translation>
    </message>
    <message>
        <source>Day, month, year</source>
        <translation>Tag, Monat, Jahr</translation>
    </message>
    <message>
        <source>Month, day, year</source>
        <translation>Monat, Tag, Jahr</translation>
    </message>
    <message>
        <source>Year, month, day</source>
        <translation>Jahr, Monat, Tag</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>Datei&amp;format:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>Date &amp;order:</source>
        <translation>Datumsreihenf&amp;olge:</translation>
    </message>
    <message>
        <source>Into the division</source>
        <translation>In die Liga</translation>
    </message>
    <message>
        <source>The new division</source>
        <translation>Die neue Liga</translation>
    </message>
    <message>
        <source>Table name:</source>
        <translation>Tabellenname:</translation>
    </message>
    <message>
        <source>T&amp;wo</source>
        <translation>&amp;Zwei</translation>
    </message>
    <message>
        <source>T&amp;hree</source>
        <translation>&amp;Drei</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>&amp;Up:</source>
        <translation>A&amp;ufsteiger:</translation>
    </message>
    <message>
        <source>Pla&amp;y-offs:</source>
        <translation>Re&amp;legation:</translation>
    </message>
    <message>
        <source>&amp;Down:</source>
        <translation>A&amp;bsteiger:</translation>
    </message>
    <message>
        <source>Table &amp;name:</source>
        <translation>&amp;Tabellenname:</translation>
    </message>
    <message>
        <source>Points for a Win:</source>
        <translation>Punkte für einen Sieg:</translation>
    </message>
    <message>
        <source>Teams play &amp;each other:</source>
        <translation>Mannschaften spielen &amp;gegeneinander:</translation>
    </message>
    <message>
        <source>Promotion/Relegation:</source>
        <translation>Auf- und Abstieg:</translation>
    </message>
    <message>
        <source>Own &amp;team:</source>
        <translation>&amp;Eigene Mannschaft:</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In der Datei</translation>
    </message>
    <message>
        <source>Stored as</source>
        <translation>Gespeichert als</translation>
    </message>
    <message>
        <source>Te&amp;ams (double-click a name to change it):</source>
        <translation>&amp;Mannschaften (Doppelklick auf einen Namen ändert ihn):</translation>
    </message>
    <message>
        <source>Differing &amp;results (tick those to replace the recorded ones):</source>
        <translation>Ab&amp;weichende Ergebnisse (ankreuzen, um die erfassten zu ersetzen):</translation>
    </message>
    <message>
        <source>Pro&amp;blems:</source>
        <translation>&amp;Probleme:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>As detected: %1</source>
        <translation>Erkannt: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>** None **</source>
        <translation>** Keine **</translation>
    </message>
    <message>
        <source>Not a team of the division: give its name there</source>
        <translation>Keine Mannschaft der Liga: geben Sie ihren Namen wie dort ein</translation>
    </message>
    <message>
        <source>This name cannot be stored: give another</source>
        <translation>Dieser Name kann nicht gespeichert werden: geben Sie einen anderen ein</translation>
    </message>
    <message>
        <source>Teams: %1    Results: %2    Fixtures to come: %3</source>
        <translation>Mannschaften: %1    Ergebnisse: %2    Offene Begegnungen: %3</translation>
    </message>
    <message>
        <source>Dates from %1 to %2</source>
        <translation>Termine vom %1 bis %2</translation>
    </message>
    <message>
        <source>No dates</source>
        <translation>Keine Termine</translation>
    </message>
    <message>
        <source>
New: %1    Recorded already: %2    Differing: %3</source>
        <translation>
Neu: %1    Schon erfasst: %2    Abweichend: %3</translation>
    </message>
    <message>
        <source>%1 v %2: the file has %3, recorded %4</source>
        <translation>%1 – %2: in der Datei %3, erfasst %4</translation>
    </message>
    <message>
        <source>note: </source>
        <translation>Hinweis: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>The names given could not be remembered for the next import: %1</source>
        <translation>Die angegebenen Namen konnten für den nächsten Import nicht gemerkt werden: %1</translation>
    </message>
</context>
<context>
    <name>TfrmMoveMatch</name>
    <message>
        <source>Move Match</source>
        <translation>Spiel verlegen</translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Kick-off:</source>
        <translation>&amp;Anstoß:</translation>
    </message>
</context>
<context>
    <name>TfrmPredict</name>
    <message>
        <source>Predict Score</source>
        <translation>Ergebnis tippen</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Match Date:</source>
        <translation>Spieldatum:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmRedate</name>
    <message>
        <source>Re-date Rounds</source>
        <translation>Spieltage neu ansetzen</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>&amp;From round:</source>
        <translation>&amp;Von Spieltag:</translation>
    </message>
    <message>
        <source>&amp;To round:</source>
        <translation>&amp;Bis Spieltag:</translation>
    </message>
    <message>
        <source>&amp;Its date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Between rounds:</source>
        <translation>&amp;Zwischen den Spieltagen:</translation>
    </message>
</context>
<context>
    <name>TfrmStateReason</name>
    <message>
        <source>&amp;Reason:</source>
        <translation>&amp;Grund:</translation>
    </message>
</context>
<context>
    <name>TfrmWithdraw</name>
    <message>
        <source>Withdraw Team</source>
        <translation>Mannschaft zurückziehen</translation>
    </message>
    <message>
        <source>Its record</source>
        <translation>Ihre Bilanz</translation>
    </message>
    <message>
        <source>&amp;Expunged: the team listed last</source>
        <translation>&amp;Annulliert: die Mannschaft als Letzte geführt</translation>
    </message>
    <message>
        <source>Expunged, the team &amp;left out of the table</source>
        <translation>Annulliert, die Mannschaft nicht in der Tabe&amp;lle</translation>
    </message>
    <message>
        <source>S&amp;tands: its remaining matches awarded to the opponents</source>
        <translation>&amp;Bleibt bestehen: die übrigen Spiele für die Gegner gewertet</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Reason:</source>
        <translation>&amp;Grund:</translation>
    </message>
</context>
</TS>
