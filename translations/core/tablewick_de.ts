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
    <name>DecidedPlaces</name>
    <message>
        <source>The decided places cannot be worked out: %1 could not be loaded (%2)</source>
        <translation>Die entschiedenen Plätze lassen sich nicht ermitteln: %1 konnte nicht geladen werden (%2)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>The decided places cannot be worked out: %1 has no %2</source>
        <translation>Die entschiedenen Plätze lassen sich nicht ermitteln: %1 hat kein %2</translation>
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
    <name>Import</name>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is not UTF-8</source>
        <translation>ist kein UTF-8</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the header names no %1 column</source>
        <translation>die Kopfzeile nennt keine Spalte %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of the form dd/mm/yy</source>
        <translation>„%1“ ist kein Datum der Form tt/mm/jj</translation>
    </message>
    <message>
        <source>&apos;%1-%2&apos; is not a possible score</source>
        <translation>„%1-%2“ ist kein mögliches Ergebnis</translation>
    </message>
    <message>
        <source>the result &apos;%1&apos; does not agree with the score %2-%3</source>
        <translation>das Ergebnis „%1“ passt nicht zum Spielstand %2-%3</translation>
    </message>
    <message>
        <source>the result &apos;%1&apos; is given without a score</source>
        <translation>das Ergebnis „%1“ steht ohne Spielstand</translation>
    </message>
    <message>
        <source>a match that is not an object</source>
        <translation>eine Begegnung, die kein Objekt ist</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date of the form YYYY-MM-DD</source>
        <translation>„%1“ ist kein Datum der Form JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>the full-time score is not a pair of goal counts</source>
        <translation>der Endstand ist kein Paar von Torzahlen</translation>
    </message>
    <message>
        <source>the score is not a possible one</source>
        <translation>das Ergebnis ist nicht möglich</translation>
    </message>
    <message>
        <source>&quot;matches&quot; is not a list</source>
        <translation>„matches“ ist keine Liste</translation>
    </message>
    <message>
        <source>the JSON cannot be read: %1</source>
        <translation>das JSON kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the JSON is not an object with a season&apos;s matches</source>
        <translation>das JSON ist kein Objekt mit den Begegnungen einer Saison</translation>
    </message>
    <message>
        <source>&quot;rounds&quot; is not a list</source>
        <translation>„rounds“ ist keine Liste</translation>
    </message>
    <message>
        <source>a round without &quot;matches&quot;</source>
        <translation>ein Spieltag ohne „matches“</translation>
    </message>
    <message>
        <source>the JSON has neither &quot;matches&quot; nor &quot;rounds&quot;</source>
        <translation>das JSON hat weder „matches“ noch „rounds“</translation>
    </message>
    <message>
        <source>the date has no year, and no heading names the season</source>
        <translation>das Datum hat kein Jahr, und keine Überschrift nennt die Saison</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date</source>
        <translation>„%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>%1 was a %2, not a %3</source>
        <translation>%1 war ein %2, kein %3</translation>
    </message>
    <message>
        <source>a second heading: the file holds more than one season</source>
        <translation>eine zweite Überschrift: die Datei enthält mehr als eine Saison</translation>
    </message>
    <message>
        <source>a &apos;[&apos; without its &apos;]&apos;</source>
        <translation>ein „[“ ohne sein „]“</translation>
    </message>
    <message>
        <source>the mark &apos;[%1]&apos; is not one the importer knows</source>
        <translation>die Markierung „[%1]“ kennt der Import nicht</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time of day</source>
        <translation>„%1“ ist keine Uhrzeit</translation>
    </message>
    <message>
        <source>the half-time score has no &apos;)&apos;</source>
        <translation>der Halbzeitstand hat kein „)“</translation>
    </message>
    <message>
        <source>a cancelled match with a score</source>
        <translation>eine abgesagte Begegnung mit Ergebnis</translation>
    </message>
    <message>
        <source>this line is none of a heading, a round, a date or a match</source>
        <translation>diese Zeile ist weder Überschrift noch Spieltag, Datum oder Begegnung</translation>
    </message>
    <message>
        <source>an awarded match without its score</source>
        <translation>eine am grünen Tisch gewertete Begegnung ohne Ergebnis</translation>
    </message>
    <message>
        <source>the result has no date line before it</source>
        <translation>vor dem Ergebnis steht keine Datumszeile</translation>
    </message>
    <message>
        <source>text after the end of the JSON value</source>
        <translation>Text nach dem Ende des JSON-Werts</translation>
    </message>
    <message>
        <source>a value that is not JSON</source>
        <translation>ein Wert, der kein JSON ist</translation>
    </message>
    <message>
        <source>values nested too deep</source>
        <translation>zu tief verschachtelte Werte</translation>
    </message>
    <message>
        <source>the JSON ends where a value should be</source>
        <translation>das JSON endet, wo ein Wert stehen sollte</translation>
    </message>
    <message>
        <source>an unexpected &apos;%1&apos;</source>
        <translation>ein unerwartetes „%1“</translation>
    </message>
    <message>
        <source>a number without digits</source>
        <translation>eine Zahl ohne Ziffern</translation>
    </message>
    <message>
        <source>a number without digits after its point</source>
        <translation>eine Zahl ohne Ziffern nach dem Punkt</translation>
    </message>
    <message>
        <source>a number without digits in its exponent</source>
        <translation>eine Zahl ohne Ziffern im Exponenten</translation>
    </message>
    <message>
        <source>a \u escape cut short</source>
        <translation>ein abgeschnittenes \u-Escape</translation>
    </message>
    <message>
        <source>a \u escape that is not hexadecimal</source>
        <translation>ein \u-Escape, das nicht hexadezimal ist</translation>
    </message>
    <message>
        <source>a string that is never closed</source>
        <translation>eine Zeichenkette, die nie geschlossen wird</translation>
    </message>
    <message>
        <source>a line break inside a string</source>
        <translation>ein Zeilenumbruch in einer Zeichenkette</translation>
    </message>
    <message>
        <source>half a surrogate pair</source>
        <translation>ein halbes Surrogatpaar</translation>
    </message>
    <message>
        <source>an unknown escape &apos;\%1&apos;</source>
        <translation>ein unbekanntes Escape „\%1“</translation>
    </message>
    <message>
        <source>an array that is never closed</source>
        <translation>ein Array, das nie geschlossen wird</translation>
    </message>
    <message>
        <source>a &apos;,&apos; or &apos;]&apos; missing in an array</source>
        <translation>ein „,“ oder „]“ fehlt in einem Array</translation>
    </message>
    <message>
        <source>a member without a name</source>
        <translation>ein Element ohne Namen</translation>
    </message>
    <message>
        <source>a &apos;:&apos; missing in an object</source>
        <translation>ein „:“ fehlt in einem Objekt</translation>
    </message>
    <message>
        <source>an object that is never closed</source>
        <translation>ein Objekt, das nie geschlossen wird</translation>
    </message>
    <message>
        <source>a &apos;,&apos; or &apos;}&apos; missing in an object</source>
        <translation>ein „,“ oder „}“ fehlt in einem Objekt</translation>
    </message>
    <message>
        <source>the file is larger than the 16 MiB the importer reads</source>
        <translation>die Datei ist größer als die 16 MiB, die der Import liest</translation>
    </message>
    <message>
        <source>the file is in none of the formats the importer reads (football-data CSV, Football.TXT, football.json, a Tablewick export)</source>
        <translation>die Datei hat keines der Formate, die der Import liest (football-data-CSV, Football.TXT, football.json, ein Tablewick-Export)</translation>
    </message>
    <message>
        <source>the file holds no matches</source>
        <translation>die Datei enthält keine Begegnungen</translation>
    </message>
    <message>
        <source>the match names no home team or no away team</source>
        <translation>die Begegnung nennt keine Heim- oder keine Gastmannschaft</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot play itself</source>
        <translation>„%1“ kann nicht gegen sich selbst spielen</translation>
    </message>
    <message>
        <source>the result has no date</source>
        <translation>das Ergebnis hat kein Datum</translation>
    </message>
    <message>
        <source>detected from the content</source>
        <translation>am Inhalt erkannt</translation>
    </message>
    <message>
        <source>football-data CSV</source>
        <translation>football-data-CSV</translation>
    </message>
    <message>
        <source>Tablewick export</source>
        <translation>Tablewick-Export</translation>
    </message>
    <message>
        <source>%1 team</source>
        <translation>%1 Mannschaft</translation>
    </message>
    <message>
        <source>%1 teams</source>
        <translation>%1 Mannschaften</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>%1 %2: give the team a name that can be stored</source>
        <translation>%1 %2: Geben Sie der Mannschaft einen Namen, der sich speichern lässt</translation>
    </message>
    <message>
        <source>the name given for %1, %2, %3</source>
        <translation>der für %1 angegebene Name %2 %3</translation>
    </message>
    <message>
        <source>%1 and %2 would both be named %3</source>
        <translation>%1 und %2 hießen beide %3</translation>
    </message>
    <message>
        <source>the file names %1; a division has 8 to 24</source>
        <translation>die Datei nennt %1; eine Liga hat 8 bis 24</translation>
    </message>
    <message>
        <source>%1 are at home to %2 more often than teams meeting %3 times are</source>
        <translation>%1 empfängt %2 öfter zu Hause, als es bei Mannschaften möglich ist, die %3-mal aufeinandertreffen</translation>
    </message>
    <message>
        <source>the division needs a table name</source>
        <translation>die Liga braucht einen Tabellennamen</translation>
    </message>
    <message>
        <source>the table name %1 %2</source>
        <translation>der Tabellenname %1 %2</translation>
    </message>
    <message>
        <source>the points for a win are 2 or 3</source>
        <translation>ein Sieg bringt 2 oder 3 Punkte</translation>
    </message>
    <message>
        <source>the promotion, play-off and relegation places are more than the %1</source>
        <translation>die Aufstiegs-, Relegations- und Abstiegsplätze sind mehr als die %1</translation>
    </message>
    <message>
        <source>there is no team number %1</source>
        <translation>es gibt keine Mannschaft Nummer %1</translation>
    </message>
    <message>
        <source>the sort rules %1 are not one to sixteen different codes of rules (1 to 9, A to C)</source>
        <translation>die Sortierregeln %1 sind nicht ein bis sechzehn verschiedene Regelcodes (1 bis 9, A bis C)</translation>
    </message>
    <message>
        <source>%1 is not a team of the file</source>
        <translation>%1 ist keine Mannschaft der Datei</translation>
    </message>
    <message>
        <source>the reason %1 %2</source>
        <translation>der Grund %1 %2</translation>
    </message>
    <message>
        <source>%1 is not a team of the division</source>
        <translation>%1 ist keine Mannschaft der Liga</translation>
    </message>
    <message>
        <source>%1 and %2 are both taken as %3</source>
        <translation>%1 und %2 werden beide als %3 übernommen</translation>
    </message>
    <message>
        <source>%1 are at home to %2 more often than the division&apos;s meetings allow</source>
        <translation>%1 empfängt %2 öfter zu Hause, als die Begegnungen der Liga erlauben</translation>
    </message>
    <message>
        <source>the points adjustments of the file are not imported into a division that exists</source>
        <translation>die Punktkorrekturen der Datei werden nicht in eine bestehende Liga übernommen</translation>
    </message>
    <message>
        <source>The file has %1; nothing was imported</source>
        <translation>Die Datei hat %1; nichts wurde importiert</translation>
    </message>
    <message>
        <source>%1 result of the file differs from the recorded ones; nothing was imported</source>
        <translation>%1 Ergebnis der Datei weicht von den eingetragenen ab; nichts wurde importiert</translation>
    </message>
    <message>
        <source>%1 results of the file differ from the recorded ones; nothing was imported</source>
        <translation>%1 Ergebnisse der Datei weichen von den eingetragenen ab; nichts wurde importiert</translation>
    </message>
    <message>
        <source>holds %1, which a division file cannot store</source>
        <translation>enthält %1, das eine Ligadatei nicht speichern kann</translation>
    </message>
    <message>
        <source>Results imported from %1</source>
        <translation>Ergebnisse importiert aus %1</translation>
    </message>
    <message>
        <source>%1 added, %2 replaced</source>
        <translation>%1 hinzugefügt, %2 ersetzt</translation>
    </message>
    <message>
        <source>a quote is opened and never closed</source>
        <translation>ein Anführungszeichen wird geöffnet und nie geschlossen</translation>
    </message>
    <message>
        <source>day, month, year</source>
        <translation>Tag, Monat, Jahr</translation>
    </message>
    <message>
        <source>month, day, year</source>
        <translation>Monat, Tag, Jahr</translation>
    </message>
    <message>
        <source>year, month, day</source>
        <translation>Jahr, Monat, Tag</translation>
    </message>
    <message>
        <source>the column heading of &quot;%1&quot; is missing</source>
        <translation>die Spaltenüberschrift von „%1“ fehlt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date in the order %2</source>
        <translation>„%1“ ist kein Datum in der Reihenfolge %2</translation>
    </message>
    <message>
        <source>the line has %1 fields; %2 has %3</source>
        <translation>die Zeile hat %1 Felder; %2 hat %3</translation>
    </message>
    <message>
        <source>this line belongs to no block of the export</source>
        <translation>diese Zeile gehört zu keinem Block des Exports</translation>
    </message>
    <message>
        <source>a result</source>
        <translation>ein Ergebnis</translation>
    </message>
    <message>
        <source>a fixture</source>
        <translation>eine Begegnung</translation>
    </message>
    <message>
        <source>an adjustment</source>
        <translation>eine Korrektur</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an adjustment of -99 to 99 points</source>
        <translation>„%1“ ist keine Korrektur von -99 bis 99 Punkten</translation>
    </message>
    <message>
        <source>a row of the table</source>
        <translation>eine Tabellenzeile</translation>
    </message>
    <message>
        <source>a row of the table without its team</source>
        <translation>eine Tabellenzeile ohne ihre Mannschaft</translation>
    </message>
    <message>
        <source>%1 v %2: awarded</source>
        <translation>%1 – %2: am grünen Tisch gewertet</translation>
    </message>
    <message>
        <source>%1 v %2: cancelled</source>
        <translation>%1 – %2: abgesagt</translation>
    </message>
    <message>
        <source>UTF-8 with byte-order mark</source>
        <translation>UTF-8 mit Byte-Order-Mark</translation>
    </message>
    <message>
        <source>UTF-16 with byte-order mark</source>
        <translation>UTF-16 mit Byte-Order-Mark</translation>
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
    <name>Settings</name>
    <message>
        <source>Unable to write to %1
%2</source>
        <translation>%1 kann nicht geschrieben werden
%2</translation>
    </message>
</context>
<context>
    <name>SortPreset</name>
    <message>
        <source>%1.
&quot;Decided order&quot;: %2</source>
        <translation>%1.
„Festgelegte Reihenfolge“: %2</translation>
    </message>
    <message>
        <source>Premier League, 1992-93 to 2018-19</source>
        <translation>Premier League, 1992-93 bis 2018-19</translation>
    </message>
    <message>
        <source>a play-off</source>
        <translation>ein Entscheidungsspiel</translation>
    </message>
    <message>
        <source>Premier League, from 2019-20</source>
        <translation>Premier League, ab 2019-20</translation>
    </message>
    <message>
        <source>Bundesliga and 2. Bundesliga, DFL match regulations from 2018-19</source>
        <translation>Bundesliga und 2. Bundesliga, Spielordnung der DFL ab 2018-19</translation>
    </message>
    <message>
        <source>La Liga, RFEF general regulations, from 2006-07</source>
        <translation>La Liga, Allgemeine Ordnung der RFEF, ab 2006-07</translation>
    </message>
    <message>
        <source>the fair-play table</source>
        <translation>die Fair-Play-Wertung</translation>
    </message>
    <message>
        <source>Serie A, from 2005-06</source>
        <translation>Serie A, ab 2005-06</translation>
    </message>
    <message>
        <source>lots, or a play-off for the title</source>
        <translation>das Los, oder ein Entscheidungsspiel um den Titel</translation>
    </message>
    <message>
        <source>Ligue 1, 2023-24 and 2024-25</source>
        <translation>Ligue 1, 2023-24 und 2024-25</translation>
    </message>
    <message>
        <source>UEFA club competitions&apos; group stages, 2021-22 to 2023-24</source>
        <translation>Gruppenphasen der UEFA-Klubwettbewerbe, 2021-22 bis 2023-24</translation>
    </message>
    <message>
        <source>disciplinary points, then the club coefficient</source>
        <translation>Disziplinarpunkte, dann der Klubkoeffizient</translation>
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
