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
