<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Football Tablewick for Linux</source>
        <translation>Football Tablewick für Linux</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>The Tablewick developers</source>
        <translation>den Entwicklern von Tablewick</translation>
    </message>
    <message>
        <source>See the README file for help</source>
        <translation>Hilfe steht in der Datei README</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Old Version files were ignored</source>
        <translation>Dateien alter Versionen wurden übergangen</translation>
    </message>
    <message>
        <source>Football Tablewick</source>
        <translation>Football Tablewick</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open selected table</source>
        <translation>Die gewählte Tabelle öffnen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new league table</source>
        <translation>Eine neue Tabelle anlegen</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Make a league table of a season file</source>
        <translation>Eine Tabelle aus einer Saisondatei machen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Display program version information</source>
        <translation>Die Version des Programms zeigen</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Set program options</source>
        <translation>Die Einstellungen des Programms ändern</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit Tablewick</source>
        <translation>Tablewick beenden</translation>
    </message>
    <message>
        <source>You have not selected a table to open</source>
        <translation>Sie haben keine Tabelle zum Öffnen gewählt</translation>
    </message>
    <message>
        <source>Import a Season</source>
        <translation>Eine Saison importieren</translation>
    </message>
</context>
<context>
    <name>TfrmNew</name>
    <message>
        <source>Create new League Division Table</source>
        <translation>Neue Tabelle anlegen</translation>
    </message>
    <message>
        <source>Procedure:</source>
        <translation>Vorgehen:</translation>
    </message>
    <message>
        <source>To start the league table creation process, click the Next button.</source>
        <translation>Um eine neue Tabelle anzulegen, klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>To cancel the entire process, click the Cancel button.</source>
        <translation>Um den ganzen Vorgang abzubrechen, klicken Sie auf „Abbrechen“.</translation>
    </message>
    <message>
        <source>Step 1:</source>
        <translation>Schritt 1:</translation>
    </message>
    <message>
        <source>Enter the table name.</source>
        <translation>Geben Sie den Namen der Tabelle ein.</translation>
    </message>
    <message>
        <source>Enter the number of teams (8 to 24).</source>
        <translation>Geben Sie die Zahl der Mannschaften ein (8 bis 24).</translation>
    </message>
    <message>
        <source>Indicate how many points are awarded for a win.</source>
        <translation>Geben Sie an, wie viele Punkte es für einen Sieg gibt.</translation>
    </message>
    <message>
        <source>Specify how many times teams play each other</source>
        <translation>Geben Sie an, wie oft die Mannschaften gegeneinander spielen</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Tabellenname:</translation>
    </message>
    <message>
        <source>No. of Teams:</source>
        <translation>Anzahl Mannschaften:</translation>
    </message>
    <message>
        <source>Points for a Win:</source>
        <translation>Punkte für einen Sieg:</translation>
    </message>
    <message>
        <source>Teams play each other:</source>
        <translation>Mannschaften spielen gegeneinander:</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>Step 2: Enter the team Names</source>
        <translation>Schritt 2: Geben Sie die Namen der Mannschaften ein</translation>
    </message>
    <message>
        <source>To add a team, type the name in the top box and click the Add button.</source>
        <translation>Um eine Mannschaft hinzuzufügen, geben Sie ihren Namen oben ein und klicken Sie auf „Hinzufügen“.</translation>
    </message>
    <message>
        <source>To change a name, select it in the list box and click the Edit button</source>
        <translation>Um einen Namen zu ändern, wählen Sie ihn in der Liste und klicken Sie auf „Ändern“</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>Step 3:</source>
        <translation>Schritt 3:</translation>
    </message>
    <message>
        <source>Pick your team</source>
        <translation>Wählen Sie Ihre Mannschaft</translation>
    </message>
    <message>
        <source>Indicate how many teams go up or down.</source>
        <translation>Geben Sie an, wie viele Mannschaften auf- oder absteigen.</translation>
    </message>
    <message>
        <source>Promotion/Relegation</source>
        <translation>Auf- und Abstieg</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>Aufsteiger:</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>Absteiger:</translation>
    </message>
    <message>
        <source>Season calendar</source>
        <translation>Spielkalender</translation>
    </message>
    <message>
        <source>Make the ca&amp;lendar</source>
        <translation>Spiel&amp;kalender anlegen</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>The first matchday, the dates left out, the second half and the teams sharing a ground</source>
        <translation>Der erste Spieltag, die ausgelassenen Termine, die Rückrunde und die Mannschaften mit gemeinsamem Stadion</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>Cancel Creation Process</source>
        <translation>Das Anlegen abbrechen</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>Go back to the previous step</source>
        <translation>Zum vorigen Schritt zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>Go on to the next step</source>
        <translation>Weiter zum nächsten Schritt</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig stellen</translation>
    </message>
    <message>
        <source>Save your table details.</source>
        <translation>Die Tabelle speichern.</translation>
    </message>
    <message>
        <source>The division was saved as &quot;%1&quot;.

The table list shows only the divisions in &quot;%2&quot;, so it will not list this one.</source>
        <translation>Die Liga wurde als „%1“ gespeichert.

Die Tabellenliste zeigt nur die Ligen in „%2“, diese also nicht.</translation>
    </message>
    <message>
        <source>You must enter a name for this table</source>
        <translation>Sie müssen einen Namen für diese Tabelle eingeben</translation>
    </message>
    <message>
        <source>You have not yet added all the team names</source>
        <translation>Sie haben noch nicht alle Mannschaften eingegeben</translation>
    </message>
    <message>
        <source>Duplicate team names entered, please correct</source>
        <translation>Doppelte Mannschaftsnamen eingegeben, bitte korrigieren</translation>
    </message>
    <message>
        <source>** None **</source>
        <translation>** Keine **</translation>
    </message>
    <message>
        <source>All teams entered</source>
        <translation>Alle Mannschaften eingegeben</translation>
    </message>
    <message>
        <source>One more team required</source>
        <translation>Noch eine Mannschaft nötig</translation>
    </message>
    <message>
        <source>%1 more teams required</source>
        <translation>Noch %1 Mannschaften nötig</translation>
    </message>
    <message>
        <source>League Division|*.div</source>
        <translation>Liga|*.div</translation>
    </message>
</context>
<context>
    <name>TfrmSetup</name>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Element Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>&amp;Promoted Teams</source>
        <translation>&amp;Aufsteiger</translation>
    </message>
    <message>
        <source>&amp;Teams in Playoffs</source>
        <translation>&amp;Relegationsplätze</translation>
    </message>
    <message>
        <source>&amp;Relegated Teams</source>
        <translation>Ab&amp;steiger</translation>
    </message>
    <message>
        <source>&amp;Your Own Team</source>
        <translation>&amp;Eigene Mannschaft</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Show Possible-Points in Table</source>
        <translation>&amp;Mögliche Punkte in der Tabelle zeigen</translation>
    </message>
    <message>
        <source>Short &amp;Form Table Display</source>
        <translation>&amp;Kurzform der Tabelle</translation>
    </message>
    <message>
        <source>Mark &amp;decided places</source>
        <translation>Entschiedene &amp;Plätze markieren</translation>
    </message>
    <message>
        <source>Mark the teams whose place the results have already decided</source>
        <translation>Die Mannschaften markieren, deren Platz die Ergebnisse schon entschieden haben</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Spra&amp;che:</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Die des Systems</translation>
    </message>
    <message>
        <source>The language of the windows and printouts from the next start on</source>
        <translation>Die Sprache der Fenster und Ausdrucke ab dem nächsten Start</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>Your Own Team colour cannot be the same as one of the other three</source>
        <translation>Die Farbe der eigenen Mannschaft darf keiner der drei anderen gleichen</translation>
    </message>
    <message>
        <source>Tablewick speaks the language chosen from its next start on.</source>
        <translation>Tablewick spricht die gewählte Sprache ab dem nächsten Start.</translation>
    </message>
</context>
</TS>
