<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Football Tablewick for Linux</source>
        <translation>Football Tablewick per Linux</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>The Tablewick developers</source>
        <translation>gli sviluppatori di Tablewick</translation>
    </message>
    <message>
        <source>See the README file for help</source>
        <translation>L&apos;aiuto è nel file README</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Old Version files were ignored</source>
        <translation>I file di versioni vecchie sono stati ignorati</translation>
    </message>
    <message>
        <source>Football Tablewick</source>
        <translation>Football Tablewick</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open selected table</source>
        <translation>Apri la classifica scelta</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>Create a new league table</source>
        <translation>Crea una nuova classifica</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>Make a league table of a season file</source>
        <translation>Fai una classifica da un file di stagione</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>In&amp;formazioni</translation>
    </message>
    <message>
        <source>Display program version information</source>
        <translation>Mostra la versione del programma</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>Impo&amp;stazioni</translation>
    </message>
    <message>
        <source>Set program options</source>
        <translation>Cambia le impostazioni del programma</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit Tablewick</source>
        <translation>Esci da Tablewick</translation>
    </message>
    <message>
        <source>You have not selected a table to open</source>
        <translation>Non hai scelto una classifica da aprire</translation>
    </message>
    <message>
        <source>Import a Season</source>
        <translation>Importa una stagione</translation>
    </message>
</context>
<context>
    <name>TfrmSetup</name>
    <message>
        <source>Setup</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Element Colours</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>&amp;Promoted Teams</source>
        <translation>&amp;Promosse</translation>
    </message>
    <message>
        <source>&amp;Teams in Playoffs</source>
        <translation>Squadre ai p&amp;layoff</translation>
    </message>
    <message>
        <source>&amp;Relegated Teams</source>
        <translation>&amp;Retrocesse</translation>
    </message>
    <message>
        <source>&amp;Your Own Team</source>
        <translation>La &amp;tua squadra</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>&amp;Show Possible-Points in Table</source>
        <translation>&amp;Mostra i punti possibili in classifica</translation>
    </message>
    <message>
        <source>Short &amp;Form Table Display</source>
        <translation>Classifica in forma &amp;breve</translation>
    </message>
    <message>
        <source>Mark &amp;decided places</source>
        <translation>Segna i posti &amp;decisi</translation>
    </message>
    <message>
        <source>Mark the teams whose place the results have already decided</source>
        <translation>Segna le squadre il cui posto è già deciso dai risultati</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Lin&amp;gua:</translation>
    </message>
    <message>
        <source>The system&apos;s</source>
        <translation>Quella del sistema</translation>
    </message>
    <message>
        <source>The language of the windows and printouts from the next start on</source>
        <translation>La lingua delle finestre e delle stampe dal prossimo avvio</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Your Own Team colour cannot be the same as one of the other three</source>
        <translation>Il colore della tua squadra non può essere uguale a uno degli altri tre</translation>
    </message>
    <message>
        <source>Tablewick speaks the language chosen from its next start on.</source>
        <translation>Tablewick userà la lingua scelta dal prossimo avvio.</translation>
    </message>
</context>
</TS>
