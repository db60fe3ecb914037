<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Calendar</name>
    <message>
        <source>The calendar has rounds 1 to %1.</source>
        <translation>Der Spielplan hat die Spieltage 1 bis %1.</translation>
    </message>
    <message>
        <source>There is no match %1 (the matches are 1 to %2).</source>
        <translation>Es gibt keine Begegnung %1 (die Begegnungen sind 1 bis %2).</translation>
    </message>
    <message>
        <source>The new date of the match is not a date.</source>
        <translation>Der neue Termin der Begegnung ist kein Datum.</translation>
    </message>
    <message>
        <source>The kick-off time is not a time of day.</source>
        <translation>Die Anstoßzeit ist keine Uhrzeit.</translation>
    </message>
    <message>
        <source>This division has no calendar yet.</source>
        <translation>Diese Liga hat noch keinen Spielplan.</translation>
    </message>
    <message>
        <source>The first matchday is not a date.</source>
        <translation>Der erste Spieltag ist kein Datum.</translation>
    </message>
    <message>
        <source>The days between matchdays must be 1 to %1.</source>
        <translation>Zwischen den Spieltagen müssen 1 bis %1 Tage liegen.</translation>
    </message>
    <message>
        <source>A range of dates left out does not run from one date to the same or a later one.</source>
        <translation>Ein ausgelassener Zeitraum reicht nicht von einem Datum bis zum selben oder einem späteren.</translation>
    </message>
    <message>
        <source>The dates of the rounds run past the last date there is.</source>
        <translation>Die Termine der Spieltage reichen über das letzte mögliche Datum hinaus.</translation>
    </message>
    <message>
        <source>The fixtures of this division are not every pair of teams once at home and once away in each cycle, so no calendar can be made for them.</source>
        <translation>Die Begegnungen dieser Liga sind nicht in jeder Runde jedes Paar einmal zu Hause und einmal auswärts, daher lässt sich kein Spielplan für sie erstellen.</translation>
    </message>
    <message>
        <source>The results already played do not fit a calendar with these options: the matches played would have to move to other rounds.</source>
        <translation>Die bereits gespielten Ergebnisse passen nicht zu einem Spielplan mit diesen Einstellungen: Die gespielten Begegnungen müssten auf andere Spieltage rücken.</translation>
    </message>
    <message>
        <source>With %1 teams the meetings of a pair can be 1 to %2 rounds apart.</source>
        <translation>Bei %1 Mannschaften können die Begegnungen eines Paares 1 bis %2 Spieltage auseinanderliegen.</translation>
    </message>
    <message>
        <source>A ground is shared by two different teams of the division.</source>
        <translation>Ein Stadion wird von zwei verschiedenen Mannschaften der Liga geteilt.</translation>
    </message>
    <message>
        <source>A team can share its ground with one other team only.</source>
        <translation>Eine Mannschaft kann ihr Stadion nur mit einer anderen Mannschaft teilen.</translation>
    </message>
</context>
<context>
    <name>ChangeText</name>
    <message>
        <source>%1 v %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 promoted, %2 in play-offs, %3 relegated</source>
        <translation>%1 Aufsteiger, %2 in der Relegation, %3 Absteiger</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 Spieltage</translation>
    </message>
    <message>
        <source>%1 rounds from %2 to %3</source>
        <translation>%1 Spieltage vom %2 bis %3</translation>
    </message>
    <message>
        <source>awarded to %1, %2</source>
        <translation>für %1 gewertet, %2</translation>
    </message>
    <message>
        <source>awarded to %1 without goals</source>
        <translation>für %1 gewertet, ohne Tore</translation>
    </message>
    <message>
        <source>void</source>
        <translation>annulliert</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>postponed from %1</source>
        <translation>verlegt vom %1</translation>
    </message>
    <message>
        <source>postponed</source>
        <translation>verlegt</translation>
    </message>
    <message>
        <source>record stands</source>
        <translation>Wertung bleibt</translation>
    </message>
    <message>
        <source>record expunged, left out</source>
        <translation>Wertung annulliert, nicht in der Tabelle</translation>
    </message>
    <message>
        <source>record expunged</source>
        <translation>Wertung annulliert</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 match</source>
        <translation>%1 Begegnung</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 Begegnungen</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Tabellenname</translation>
    </message>
    <message>
        <source>Own team</source>
        <translation>Eigene Mannschaft</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <source>Points for a win</source>
        <translation>Punkte für einen Sieg</translation>
    </message>
    <message>
        <source>Division header changed</source>
        <translation>Kopfdaten der Liga geändert</translation>
    </message>
    <message>
        <source>Sort rules</source>
        <translation>Sortierregeln</translation>
    </message>
    <message>
        <source>Decided order</source>
        <translation>Festgelegte Reihenfolge</translation>
    </message>
    <message>
        <source>Result recorded</source>
        <translation>Ergebnis eingetragen</translation>
    </message>
    <message>
        <source>Result corrected</source>
        <translation>Ergebnis korrigiert</translation>
    </message>
    <message>
        <source>Result cancelled</source>
        <translation>Ergebnis gestrichen</translation>
    </message>
    <message>
        <source>Prediction</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Match changed</source>
        <translation>Begegnung geändert</translation>
    </message>
    <message>
        <source>Results recorded</source>
        <translation>Ergebnisse eingetragen</translation>
    </message>
    <message>
        <source>Results corrected</source>
        <translation>Ergebnisse korrigiert</translation>
    </message>
    <message>
        <source>Results cancelled</source>
        <translation>Ergebnisse gestrichen</translation>
    </message>
    <message>
        <source>Predictions</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Matches changed</source>
        <translation>Begegnungen geändert</translation>
    </message>
    <message>
        <source>match %1</source>
        <translation>Begegnung %1</translation>
    </message>
    <message>
        <source>Team renamed</source>
        <translation>Mannschaft umbenannt</translation>
    </message>
    <message>
        <source>Team records changed</source>
        <translation>Mannschaftsdaten geändert</translation>
    </message>
    <message>
        <source>%1 adjustment</source>
        <translation>%1 Korrektur</translation>
    </message>
    <message>
        <source>%1 adjustments</source>
        <translation>%1 Korrekturen</translation>
    </message>
    <message>
        <source>Adjustment added</source>
        <translation>Korrektur hinzugefügt</translation>
    </message>
    <message>
        <source>Adjustment removed</source>
        <translation>Korrektur entfernt</translation>
    </message>
    <message>
        <source>Adjustment changed</source>
        <translation>Korrektur geändert</translation>
    </message>
    <message>
        <source>Points adjustments changed</source>
        <translation>Punktkorrekturen geändert</translation>
    </message>
    <message>
        <source>Calendar made</source>
        <translation>Spielplan erstellt</translation>
    </message>
    <message>
        <source>Calendar removed</source>
        <translation>Spielplan entfernt</translation>
    </message>
    <message>
        <source>Calendar made again</source>
        <translation>Spielplan neu erstellt</translation>
    </message>
    <message>
        <source>Match moved</source>
        <translation>Begegnung verlegt</translation>
    </message>
    <message>
        <source>Matches re-dated</source>
        <translation>Begegnungen neu terminiert</translation>
    </message>
    <message>
        <source>Calendar changed</source>
        <translation>Spielplan geändert</translation>
    </message>
    <message>
        <source>Match state</source>
        <translation>Spielstatus</translation>
    </message>
    <message>
        <source>Match states</source>
        <translation>Spielstatus</translation>
    </message>
    <message>
        <source>Team withdrew</source>
        <translation>Mannschaft zurückgezogen</translation>
    </message>
    <message>
        <source>Withdrawal taken back</source>
        <translation>Rückzug aufgehoben</translation>
    </message>
    <message>
        <source>Withdrawal changed</source>
        <translation>Rückzug geändert</translation>
    </message>
    <message>
        <source>count</source>
        <translation>zählen</translation>
    </message>
    <message>
        <source>do not count</source>
        <translation>zählen nicht</translation>
    </message>
    <message>
        <source>Awarded matches in head-to-head</source>
        <translation>Am grünen Tisch gewertete Spiele im direkten Vergleich</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 geändert</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>%1 block</source>
        <translation>Block %1</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ungültige Angaben für ein Datum</translation>
    </message>
</context>
<context>
    <name>DivisionFile</name>
    <message>
        <source>This division cannot be saved: it holds %1 points adjustments, and a division file holds at most %2.</source>
        <translation>Diese Liga kann nicht gespeichert werden: Sie enthält %1 Punktkorrekturen, eine Ligadatei fasst höchstens %2.</translation>
    </message>
    <message>
        <source>The points adjustments in %1 could not be read. The division is opened without them; saving it replaces them.</source>
        <translation>Die Punktkorrekturen in %1 konnten nicht gelesen werden. Die Liga wird ohne sie geöffnet; beim Speichern werden sie ersetzt.</translation>
    </message>
    <message>
        <source>Some of the data at the end of %1 could not be read. The division is opened with everything before it; saving it drops what could not be read.</source>
        <translation>Einige Daten am Ende von %1 konnten nicht gelesen werden. Die Liga wird mit allem davor geöffnet; beim Speichern entfällt, was nicht gelesen werden konnte.</translation>
    </message>
    <message>
        <source>The points adjustments in this file could not be read. Saving replaces them with the adjustments shown now. Save anyway?</source>
        <translation>Die Punktkorrekturen in dieser Datei konnten nicht gelesen werden. Beim Speichern werden sie durch die jetzt angezeigten Korrekturen ersetzt. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Some of the data at the end of this file could not be read. Saving drops it and keeps what is shown now. Save anyway?</source>
        <translation>Einige Daten am Ende dieser Datei konnten nicht gelesen werden. Beim Speichern entfallen sie, und es bleibt, was jetzt angezeigt wird. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>This division cannot be saved: its calendar does not fit its matches.</source>
        <translation>Diese Liga kann nicht gespeichert werden: Ihr Spielplan passt nicht zu ihren Begegnungen.</translation>
    </message>
    <message>
        <source>Invalid division file: a win gives %1 points, not 2 or 3</source>
        <translation>Ungültige Ligadatei: Ein Sieg bringt %1 Punkte, nicht 2 oder 3</translation>
    </message>
    <message>
        <source>This division cannot be saved: its file would take %1 bytes, and a division file holds at most %2.</source>
        <translation>Diese Liga kann nicht gespeichert werden: Ihre Datei wäre %1 Byte groß, eine Ligadatei fasst höchstens %2.</translation>
    </message>
    <message>
        <source>Invalid division file</source>
        <translation>Ungültige Ligadatei</translation>
    </message>
    <message>
        <source>%1 bytes, last changed %2</source>
        <translation>%1 Byte, zuletzt geändert %2</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program after you opened it.

Yes saves your division there again, No saves it under another name, Cancel goes back to it.</source>
        <translation>%1 wurde von einem anderen Programm entfernt oder umbenannt, nachdem Sie die Datei geöffnet haben.

Ja speichert Ihre Liga wieder dort, Nein speichert sie unter einem anderen Namen, Abbrechen kehrt zu ihr zurück.</translation>
    </message>
    <message>
        <source>%1 was changed by another program after you opened it: its content is different at the same size and time (%2).

Yes replaces it with your division, No saves your division under another name, Cancel goes back to it.</source>
        <translation>%1 wurde von einem anderen Programm geändert, nachdem Sie die Datei geöffnet haben: Ihr Inhalt ist bei gleicher Größe und Zeit ein anderer (%2).

Ja ersetzt sie durch Ihre Liga, Nein speichert Ihre Liga unter einem anderen Namen, Abbrechen kehrt zu ihr zurück.</translation>
    </message>
    <message>
        <source>%1 was changed by another program after you opened it: it was %2; it is now %3.

Yes replaces it with your division, No saves your division under another name, Cancel goes back to it.</source>
        <translation>%1 wurde von einem anderen Programm geändert, nachdem Sie die Datei geöffnet haben: Sie hatte %2, jetzt hat sie %3.

Ja ersetzt sie durch Ihre Liga, Nein speichert Ihre Liga unter einem anderen Namen, Abbrechen kehrt zu ihr zurück.</translation>
    </message>
    <message>
        <source>The division is being changed by another program; try again</source>
        <translation>Die Liga wird gerade von einem anderen Programm geändert; bitte erneut versuchen</translation>
    </message>
    <message>
        <source>This division cannot be saved: the name &quot;%1&quot; is not valid.</source>
        <translation>Diese Liga kann nicht gespeichert werden: Der Name „%1“ ist ungültig.</translation>
    </message>
    <message>
        <source>This division cannot be saved: its sort rules or decided order are not valid.</source>
        <translation>Diese Liga kann nicht gespeichert werden: Ihre Sortierregeln oder ihre festgelegte Reihenfolge sind ungültig.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>%1 pts</source>
        <translation>%1 Pkt.</translation>
    </message>
    <message>
        <source>%1 pts: %2</source>
        <translation>%1 Pkt.: %2</translation>
    </message>
    <message>
        <source>%1 pts, %2</source>
        <translation>%1 Pkt., %2</translation>
    </message>
    <message>
        <source>%1 pts, %2: %3</source>
        <translation>%1 Pkt., %2: %3</translation>
    </message>
    <message>
        <source>* points adjusted</source>
        <translation>* Punkte korrigiert</translation>
    </message>
</context>
<context>
    <name>ExportPage</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Home-Team</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Away-Team</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Auswärts</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Aufstieg</translation>
    </message>
    <message>
        <source>Play-off</source>
        <translation>Relegation</translation>
    </message>
    <message>
        <source>Relegation</source>
        <translation>Abstieg</translation>
    </message>
    <message>
        <source>%1: own team</source>
        <translation>%1: eigene Mannschaft</translation>
    </message>
    <message>
        <source>Points Adjustments</source>
        <translation>Punktkorrekturen</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Mannschaft</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Note: Table includes predicted results</source>
        <translation>Hinweis: Die Tabelle enthält getippte Ergebnisse</translation>
    </message>
    <message>
        <source>Match Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Match Fixtures</source>
        <translation>Begegnungen</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Tore</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Gegentore</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Change History</source>
        <translation>Änderungsverlauf</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>%1. Spieltag</translation>
    </message>
    <message>
        <source>No round</source>
        <translation>Ohne Spieltag</translation>
    </message>
    <message>
        <source>Page made on %1</source>
        <translation>Seite erstellt am %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>W</source>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <translation>U</translation>
    </message>
    <message>
        <source>L</source>
        <translation>N</translation>
    </message>
    <message>
        <source>[W], [L]: awarded</source>
        <translation>[S], [N]: am grünen Tisch</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>Top</source>
        <translation>Tabellenführer</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1pt</source>
        <translation>%1 Pkt.</translation>
    </message>
    <message>
        <source>%1pts</source>
        <translation>%1 Pkt.</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Sieg</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Niederlage</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Earlier history was dropped</source>
        <translation>Der frühere Verlauf wurde verworfen</translation>
    </message>
    <message>
        <source>%1 (undone)</source>
        <translation>%1 (rückgängig gemacht)</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>The target is a folder, not a file</source>
        <translation>Das Ziel ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>The file has other names (hard links) that saving would part from it; it was not saved</source>
        <translation>Die Datei hat weitere Namen (harte Links), die das Speichern von ihr trennen würde; sie wurde nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>MatchState</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>awarded to %1: %2 withdrew</source>
        <translation>für %1 gewertet: %2 zurückgezogen</translation>
    </message>
    <message>
        <source>awarded to %1, %2</source>
        <translation>für %1 gewertet, %2</translation>
    </message>
    <message>
        <source>awarded to %1 without goals</source>
        <translation>für %1 gewertet, ohne Tore</translation>
    </message>
    <message>
        <source>void: both teams withdrew</source>
        <translation>annulliert: beide Mannschaften zurückgezogen</translation>
    </message>
    <message>
        <source>void</source>
        <translation>annulliert</translation>
    </message>
    <message>
        <source>abandoned, to be replayed</source>
        <translation>abgebrochen, wird wiederholt</translation>
    </message>
    <message>
        <source>postponed from %1</source>
        <translation>verlegt vom %1</translation>
    </message>
    <message>
        <source>postponed</source>
        <translation>verlegt</translation>
    </message>
    <message>
        <source>expunged with %1</source>
        <translation>annulliert mit %1</translation>
    </message>
    <message>
        <source>%1 withdrew on %2: record expunged</source>
        <translation>%1 am %2 zurückgezogen: Wertung annulliert</translation>
    </message>
    <message>
        <source>%1 withdrew: record expunged</source>
        <translation>%1 zurückgezogen: Wertung annulliert</translation>
    </message>
    <message>
        <source>%1 withdrew on %2: record expunged, left out of the table</source>
        <translation>%1 am %2 zurückgezogen: Wertung annulliert, nicht in der Tabelle</translation>
    </message>
    <message>
        <source>%1 withdrew: record expunged, left out of the table</source>
        <translation>%1 zurückgezogen: Wertung annulliert, nicht in der Tabelle</translation>
    </message>
    <message>
        <source>%1 withdrew on %2: record stands, its remaining matches awarded to the opponents</source>
        <translation>%1 am %2 zurückgezogen: Wertung bleibt, die restlichen Spiele werden für die Gegner gewertet</translation>
    </message>
    <message>
        <source>%1 withdrew: record stands, its remaining matches awarded to the opponents</source>
        <translation>%1 zurückgezogen: Wertung bleibt, die restlichen Spiele werden für die Gegner gewertet</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 awarded match counts as a win for one side and a defeat for the other</source>
        <translation>%1 am grünen Tisch gewertetes Spiel zählt als Sieg für die eine und Niederlage für die andere Seite</translation>
    </message>
    <message>
        <source>%1 awarded match counts as a win for one side and a defeat for the other, in no head-to-head table</source>
        <translation>%1 am grünen Tisch gewertetes Spiel zählt als Sieg für die eine und Niederlage für die andere Seite, in keinem direkten Vergleich</translation>
    </message>
    <message>
        <source>%1 awarded matches count as a win for one side and a defeat for the other</source>
        <translation>%1 am grünen Tisch gewertete Spiele zählen als Sieg für die eine und Niederlage für die andere Seite</translation>
    </message>
    <message>
        <source>%1 awarded matches count as a win for one side and a defeat for the other, in no head-to-head table</source>
        <translation>%1 am grünen Tisch gewertete Spiele zählen als Sieg für die eine und Niederlage für die andere Seite, in keinem direkten Vergleich</translation>
    </message>
    <message>
        <source>withdrawn</source>
        <translation>zurückgezogen</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>The adjustments of %1 would take its points beyond what the table can show (%2 to %3)</source>
        <translation>Die Korrekturen von %1 brächten die Punkte über das hinaus, was die Tabelle zeigen kann (%2 bis %3)</translation>
    </message>
    <message>
        <source>The adjustment is not one a division can hold</source>
        <translation>Diese Korrektur kann eine Liga nicht aufnehmen</translation>
    </message>
    <message>
        <source>All games have been played</source>
        <translation>Alle Spiele sind gespielt</translation>
    </message>
    <message>
        <source>Remaining Game</source>
        <translation>Letztes Spiel</translation>
    </message>
    <message>
        <source>Remaining %1 Games</source>
        <translation>Restliche %1 Spiele</translation>
    </message>
    <message>
        <source>Match %1 is not a match still to be played.</source>
        <translation>Begegnung %1 ist keine noch zu spielende Begegnung.</translation>
    </message>
    <message>
        <source>Predicted result for this match: %1</source>
        <translation>Getipptes Ergebnis dieser Begegnung: %1</translation>
    </message>
</context>
<context>
    <name>SortRule</name>
    <message>
        <source>Points total</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Goal difference</source>
        <translation>Tordifferenz</translation>
    </message>
    <message>
        <source>Goals scored</source>
        <translation>Erzielte Tore</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Mannschaftsname</translation>
    </message>
    <message>
        <source>Head-to-head points</source>
        <translation>Direkter Vergleich: Punkte</translation>
    </message>
    <message>
        <source>Head-to-head goal difference</source>
        <translation>Direkter Vergleich: Tordifferenz</translation>
    </message>
    <message>
        <source>Head-to-head goals scored</source>
        <translation>Direkter Vergleich: Tore</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Away goals scored</source>
        <translation>Auswärtstore</translation>
    </message>
    <message>
        <source>Away wins</source>
        <translation>Auswärtssiege</translation>
    </message>
    <message>
        <source>Head-to-head away goals</source>
        <translation>Direkter Vergleich: Auswärtstore</translation>
    </message>
    <message>
        <source>Decided order</source>
        <translation>Festgelegte Reihenfolge</translation>
    </message>
</context>
<context>
    <name>SortRulePhrase</name>
    <message>
        <source>points total</source>
        <translation>Punkten</translation>
    </message>
    <message>
        <source>goal difference</source>
        <translation>Tordifferenz</translation>
    </message>
    <message>
        <source>goals scored</source>
        <translation>erzielten Toren</translation>
    </message>
    <message>
        <source>team name</source>
        <translation>Mannschaftsnamen</translation>
    </message>
    <message>
        <source>head-to-head points</source>
        <translation>Punkten im direkten Vergleich</translation>
    </message>
    <message>
        <source>head-to-head goal difference</source>
        <translation>Tordifferenz im direkten Vergleich</translation>
    </message>
    <message>
        <source>head-to-head goals scored</source>
        <translation>Toren im direkten Vergleich</translation>
    </message>
    <message>
        <source>games won</source>
        <translation>Siegen</translation>
    </message>
    <message>
        <source>away goals scored</source>
        <translation>Auswärtstoren</translation>
    </message>
    <message>
        <source>away wins</source>
        <translation>Auswärtssiegen</translation>
    </message>
    <message>
        <source>head-to-head away goals</source>
        <translation>Auswärtstoren im direkten Vergleich</translation>
    </message>
    <message>
        <source>decided order</source>
        <translation>festgelegter Reihenfolge</translation>
    </message>
</context>
<context>
    <name>SortRules</name>
    <message>
        <source>There can be at most %1 sort rules</source>
        <translation>Es sind höchstens %1 Sortierregeln möglich</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a sort rule</source>
        <translation>„%1“ ist keine Sortierregel</translation>
    </message>
    <message>
        <source>The rule &quot;%1&quot; is listed twice</source>
        <translation>Die Regel „%1“ ist doppelt aufgeführt</translation>
    </message>
    <message>
        <source>The decided order names a team that is not in the division, or a team twice</source>
        <translation>Die festgelegte Reihenfolge nennt eine Mannschaft, die nicht in der Liga ist, oder eine Mannschaft doppelt</translation>
    </message>
    <message>
        <source>You must have at least one active sort rule</source>
        <translation>Mindestens eine Sortierregel muss aktiv sein</translation>
    </message>
</context>
<context>
    <name>StateMark</name>
    <message>
        <source>A</source>
        <translation>GT</translation>
    </message>
    <message>
        <source>V</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ab</source>
        <translation>Abb</translation>
    </message>
    <message>
        <source>P</source>
        <translation>V</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>awarded</source>
        <translation>am grünen Tisch gewertet</translation>
    </message>
    <message>
        <source>void</source>
        <translation>annulliert</translation>
    </message>
    <message>
        <source>abandoned, to be replayed</source>
        <translation>abgebrochen, wird wiederholt</translation>
    </message>
    <message>
        <source>postponed</source>
        <translation>verlegt</translation>
    </message>
    <message>
        <source>expunged with a withdrawn team&apos;s record</source>
        <translation>mit der Wertung einer zurückgezogenen Mannschaft annulliert</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>States</name>
    <message>
        <source>A score takes 0 to %1 goals a side</source>
        <translation>Ein Ergebnis hat 0 bis %1 Tore je Mannschaft</translation>
    </message>
    <message>
        <source>The reason is longer than %1 characters</source>
        <translation>Der Grund ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>The reason holds a control character (a tab, a line break, an escape)</source>
        <translation>Der Grund enthält ein Steuerzeichen (Tabulator, Zeilenumbruch, Escape)</translation>
    </message>
    <message>
        <source>There is no match %1 (the division has %2)</source>
        <translation>Es gibt keine Begegnung %1 (die Liga hat %2)</translation>
    </message>
    <message>
        <source>%1 follows the withdrawal of %2: undo the withdrawal to change it</source>
        <translation>%1 folgt aus dem Rückzug von %2: Heben Sie den Rückzug auf, um das zu ändern</translation>
    </message>
    <message>
        <source>A match awarded to %1 takes a score it wins, not %2</source>
        <translation>Eine für %1 gewertete Begegnung braucht ein Ergebnis, das %1 gewinnt, nicht %2</translation>
    </message>
    <message>
        <source>%1 cannot be postponed: it is not a match still to be played</source>
        <translation>%1 kann nicht verlegt werden: Die Begegnung ist nicht mehr zu spielen</translation>
    </message>
    <message>
        <source>There is no team %1 (the division has %2)</source>
        <translation>Es gibt keine Mannschaft %1 (die Liga hat %2)</translation>
    </message>
    <message>
        <source>%1 has withdrawn already</source>
        <translation>%1 ist bereits zurückgezogen</translation>
    </message>
    <message>
        <source>The withdrawal&apos;s date is not a valid date</source>
        <translation>Das Datum des Rückzugs ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>The withdrawal of %1 cannot be undone while %2, which withdrew after it, is withdrawn: undo the withdrawal of %2 first</source>
        <translation>Der Rückzug von %1 kann nicht aufgehoben werden, solange %2, das sich danach zurückzog, zurückgezogen ist: Heben Sie zuerst den Rückzug von %2 auf</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>%1 v %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>TableTitle</name>
    <message>
        <source>Pos</source>
        <translation>Pl.</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Mannschaft</translation>
    </message>
    <message>
        <source>P</source>
        <translation>Sp</translation>
    </message>
    <message>
        <source>W</source>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <translation>U</translation>
    </message>
    <message>
        <source>L</source>
        <translation>N</translation>
    </message>
    <message>
        <source>F</source>
        <translation>T</translation>
    </message>
    <message>
        <source>A</source>
        <translation>GT</translation>
    </message>
    <message>
        <source>GD</source>
        <translation>Diff</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>PP</source>
        <translation>MP</translation>
    </message>
</context>
<context>
    <name>TieReason</name>
    <message>
        <source>%1: %2 v %3</source>
        <translation>%1: %2 zu %3</translation>
    </message>
    <message>
        <source>%1 (mini-league of %2)</source>
        <translation>%1 (Minitabelle aus %2)</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Gleichauf</translation>
    </message>
    <message>
        <source>Level with %1 on every rule: both share place %2, in team-number order</source>
        <translation>Mit %1 nach jeder Regel gleichauf: Beide teilen sich Platz %2, nach Mannschaftsnummer geordnet</translation>
    </message>
    <message>
        <source>Above %1 on %2</source>
        <translation>Vor %1 nach %2</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4) level on every rule: both share place %5, in team-number order</source>
        <translation>%1 (%2) und %3 (%4) nach jeder Regel gleichauf: Beide teilen sich Platz %5, nach Mannschaftsnummer geordnet</translation>
    </message>
    <message>
        <source>%1 (%2) above %3 (%4) on %5</source>
        <translation>%1 (%2) vor %3 (%4) nach %5</translation>
    </message>
</context>
</TS>
