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
    <name>TfrmNew</name>
    <message>
        <source>Create new League Division Table</source>
        <translation>Crea una nuova classifica</translation>
    </message>
    <message>
        <source>Procedure:</source>
        <translation>Procedura:</translation>
    </message>
    <message>
        <source>To start the league table creation process, click the Next button.</source>
        <translation>Per iniziare a creare la classifica, fai clic su Avanti.</translation>
    </message>
    <message>
        <source>To cancel the entire process, click the Cancel button.</source>
        <translation>Per annullare l&apos;intera procedura, fai clic su Annulla.</translation>
    </message>
    <message>
        <source>Step 1:</source>
        <translation>Passo 1:</translation>
    </message>
    <message>
        <source>Enter the table name.</source>
        <translation>Inserisci il nome della classifica.</translation>
    </message>
    <message>
        <source>Enter the number of teams (8 to 24).</source>
        <translation>Inserisci il numero di squadre (da 8 a 24).</translation>
    </message>
    <message>
        <source>Indicate how many points are awarded for a win.</source>
        <translation>Indica quanti punti vale una vittoria.</translation>
    </message>
    <message>
        <source>Specify how many times teams play each other</source>
        <translation>Specifica quante volte le squadre si affrontano</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>No. of Teams:</source>
        <translation>N. di squadre:</translation>
    </message>
    <message>
        <source>Points for a Win:</source>
        <translation>Punti per vittoria:</translation>
    </message>
    <message>
        <source>Teams play each other:</source>
        <translation>Le squadre si affrontano:</translation>
    </message>
    <message>
        <source>times</source>
        <translation>volte</translation>
    </message>
    <message>
        <source>Step 2: Enter the team Names</source>
        <translation>Passo 2: Inserisci i nomi delle squadre</translation>
    </message>
    <message>
        <source>To add a team, type the name in the top box and click the Add button.</source>
        <translation>Per aggiungere una squadra, scrivi il nome nella casella in alto e fai clic su Aggiungi.</translation>
    </message>
    <message>
        <source>To change a name, select it in the list box and click the Edit button</source>
        <translation>Per cambiare un nome, selezionalo nell&apos;elenco e fai clic su Modifica</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;ggiungi</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Step 3:</source>
        <translation>Passo 3:</translation>
    </message>
    <message>
        <source>Pick your team</source>
        <translation>Scegli la tua squadra</translation>
    </message>
    <message>
        <source>Indicate how many teams go up or down.</source>
        <translation>Indica quante squadre salgono o scendono.</translation>
    </message>
    <message>
        <source>Promotion/Relegation</source>
        <translation>Promozioni/Retrocessioni</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>Promosse:</translation>
    </message>
    <message>
        <source>Down:</source>
        <translation>Retrocesse:</translation>
    </message>
    <message>
        <source>Season calendar</source>
        <translation>Calendario della stagione</translation>
    </message>
    <message>
        <source>Make the ca&amp;lendar</source>
        <translation>Crea il ca&amp;lendario</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>The first matchday, the dates left out, the second half and the teams sharing a ground</source>
        <translation>La prima giornata, le date escluse, il girone di ritorno e le squadre che condividono lo stadio</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cancel Creation Process</source>
        <translation>Annulla la creazione</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Indietro</translation>
    </message>
    <message>
        <source>Go back to the previous step</source>
        <translation>Torna al passo precedente</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>Ava&amp;nti &gt;</translation>
    </message>
    <message>
        <source>Go on to the next step</source>
        <translation>Vai al passo successivo</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fine</translation>
    </message>
    <message>
        <source>Save your table details.</source>
        <translation>Salva i dati della classifica.</translation>
    </message>
    <message>
        <source>The division was saved as &quot;%1&quot;.

The table list shows only the divisions in &quot;%2&quot;, so it will not list this one.</source>
        <translation>Il campionato è stato salvato come «%1».

L&apos;elenco delle classifiche mostra solo i campionati in «%2», quindi non mostrerà questo.</translation>
    </message>
    <message>
        <source>You must enter a name for this table</source>
        <translation>Devi inserire un nome per questa classifica</translation>
    </message>
    <message>
        <source>You have not yet added all the team names</source>
        <translation>Non hai ancora aggiunto tutti i nomi delle squadre</translation>
    </message>
    <message>
        <source>Duplicate team names entered, please correct</source>
        <translation>Hai inserito nomi di squadra doppi, correggili</translation>
    </message>
    <message>
        <source>** None **</source>
        <translation>** Nessuna **</translation>
    </message>
    <message>
        <source>All teams entered</source>
        <translation>Tutte le squadre inserite</translation>
    </message>
    <message>
        <source>One more team required</source>
        <translation>Manca una squadra</translation>
    </message>
    <message>
        <source>%1 more teams required</source>
        <translation>Mancano %1 squadre</translation>
    </message>
    <message>
        <source>League Division|*.div</source>
        <translation>Campionato|*.div</translation>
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
